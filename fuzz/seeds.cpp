// fuzz_seeds DIRECTORY: writes a few pictures in every format that we read, for the fuzzer to start from.

#include "core/io/paths.h"
#include "core/picture/pictures.h"
#include "core/text.h"
#include "files/format_table.h"
#include "files/formats/c64.h"

#include <sys/stat.h>

#include <cstdlib>

namespace {

struct Seed {
    Size size;
    int colors;
};

constexpr Seed Seeds[] = {{{1, 1}, 1}, {{13, 5}, 16}, {{40, 21}, 256}};
constexpr Seed C64_seeds[] = {{{320, 200}, 2}, {{160, 200}, 4}};

/// Rows of one colour between rows of many.
Image_buffer Paint(Seed seed)
{
    Image_buffer image(seed.size);
    for (int y = 0; y < image.height; ++y) {
        // Even rows lose the `x * x` term and keep to one colour; odd rows step by squares. With
        // 16 colours row 2 is all 2, and row 3 starts 3, 4, 7, 12, 3.
        for (int x = 0; x < image.width; ++x) image.at(x, y) = static_cast<Color>((y % 2 * x * x + y) % seed.colors);
    }
    return image;
}

bool Write_seed(const std::string& directory, const File_format_entry& format, Seed seed)
{
    const Image_buffer image = Paint(seed);
    Load_save_context context{.comment = "A seed",
                              .background_is_transparent = true,
                              .cycles = {{.first = 1, .last = 9, .speed = 2}},
                              .screen_size = {320, 240},
                              .recorded_path = Recorded_path{"/pictures/", "seed"},
                              .size = seed.size};
    // The three layers of a layered format all show this one picture.
    context.layers.assign(format.holds.layers ? 3 : 1, image.view());
    for (int color = 0; color < seed.colors; ++color) context.palette[color] = Make_rgb(color, color * 3, color * 7);

    // The colour count tells the seeds of a format apart: extensions that begin with "gif" and 16
    // colours give `gif-16`.
    const std::string name = Format("%s-%d", std::string(format.extensions.substr(0, 3)).c_str(), seed.colors);
    const File file(std::fopen(Join_directory_and_name(directory, name).c_str(), "wb"));
    if (!file) return false;
    if (format.id == File_format::C64) {
        Write_C64(context, file.get(), {.address_page = 0x60});  // Its saver takes the address from its window.
    } else {
        format.save(context, file.get());
    }
    // Flushing here brings out a write error, such as a full disk, that closing the file would
    // hide.
    return std::fflush(file.get()) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || !Init_main_and_spare_pages({1, 1})) return EXIT_FAILURE;
    // The result is not needed: an existing directory will do, and without one the first `fopen`
    // fails.
    mkdir(argv[1], 0777);
    for (const File_format_entry& format : File_formats) {
        // A format without a loader has nothing that could read its seed.
        if (!format.load) continue;
        for (const Seed seed : format.id == File_format::C64 ? std::span<const Seed>(C64_seeds) : Seeds) {
            if (!Write_seed(argv[1], format, seed)) return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
