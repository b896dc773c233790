/*
 * Times the GIF and PNG code of the program against giflib and libpng, on one generated picture of
 * 2048x2048. The files to load are written once, before any timing, so that both sides of a load
 * read the same bytes. The comparisons then hold closures over those files and over the picture,
 * all of them locals of `main` that live until `Compare` is done. Both sides rewind their file
 * inside the timed work, and all the timed saves share one scratch file.
 */
#include "harness.h"

#include "core/io/binary_file.h"
#include "files/formats/gif.h"
#include "files/formats/png.h"

#include <gif_lib.h>
#include <png.h>

#include <cstdlib>

// Each side loads into a new picture, and saves to a temporary file without waiting for the disk.

namespace {

constexpr Size Picture_size{2048, 2048};

/// Flat discs on bands of ordered dithering, with a strip of scattered dots.
Image_buffer Shapes_and_dithering()
{
    // Holds 0 to 15 once each, so that adding an entry before the division by 16 rounds up a
    // matching share of the pixels. Where (x + y) / 4 is 24, the 8 entries from 8 up give colour 2
    // and the other 8 give colour 1.
    constexpr int threshold[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    Image_buffer picture(Picture_size);
    std::uint32_t noise = 1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Unsigned arithmetic wraps around, and the seed is fixed, so every run gets the same
            // picture.
            noise = noise * 1664525 + 1013904223;
            const Point cell{x / 160, y / 160};
            const Point offset{x % 160 - 80, y % 160 - 80};
            // From 20 to at most 74, which is less than the 80 from the centre of a cell to its
            // edge, so no disc is cut off by its neighbour's cell.
            const int radius = 20 + (cell.x * 7 + cell.y * 13) % 55;
            // The bands stay within 0 to 64, since (4094 / 4 + 15) / 16 is 64. Below row 1792, the
            // top 4 bits of the noise, also 0 to 15, stand in for the threshold.
            int color = ((x + y) / 4 + (y > 1792 ? static_cast<int>(noise >> 28) : threshold[y % 4][x % 4])) / 16;
            // Cells go up to 12 in both directions, so discs take colours 80 to 248, clear of
            // those of the bands. As cell.y stays below the factor 13, no two discs share a
            // colour.
            if (offset.x * offset.x + offset.y * offset.y < radius * radius) color = 80 + cell.x * 13 + cell.y;
            picture.at(x, y) = static_cast<Color>(color);
        }
    }
    return picture;
}

void Load(Format_loader* load, std::FILE* file)
{
    Load_save_context context;
    File_reader reader(file);
    load(context, reader);
    // Counts as a use of the result, so that the compiler cannot drop the work of the load.
    benchmark::DoNotOptimize(context);
}

void Load_with_giflib(std::FILE* file)
{
    // giflib takes a plain function pointer, so the lambda captures nothing and finds the file in
    // `UserData`, where `DGifOpen` puts its first argument.
    const auto read = [](GifFileType* gif, GifByteType* bytes, int count) {
        return static_cast<int>(std::fread(bytes, 1, count, static_cast<std::FILE*>(gif->UserData)));
    };
    GifFileType* const gif = DGifOpen(file, read, nullptr);
    // `DGifSlurp` decodes the whole file into memory. A failure has to stop the program, since a
    // load that gives up early would pass for a fast one.
    if (!gif || DGifSlurp(gif) != GIF_OK) std::abort();
    DGifCloseFile(gif, nullptr);
}

// The picture is not const because `EGifPutLine` takes a pointer to mutable pixels.
void Save_with_giflib(Image_buffer& picture, std::FILE* file)
{
    const auto write = [](GifFileType* gif, const GifByteType* bytes, int count) {
        return static_cast<int>(std::fwrite(bytes, 1, count, static_cast<std::FILE*>(gif->UserData)));
    };
    GifFileType* const gif = EGifOpen(file, write, nullptr);
    // Without colours to copy, the map is all black. A GIF stores its palette uncompressed, so
    // this takes as many bytes as a real one. giflib copies the map, which is why it is freed here
    // as well.
    ColorMapObject* const colors = GifMakeMapObject(Color_count, nullptr);
    EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, colors);
    EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr);
    for (int y = 0; y < picture.height; ++y) EGifPutLine(gif, &picture.at(0, y), picture.width);
    EGifCloseFile(gif, nullptr);
    GifFreeMapObject(colors);
}

/// Asks for no more than it takes to get a byte for each pixel.
void Load_with_libpng(std::FILE* file)
{
    // No error handlers are given and no jump is set, so an error in libpng ends the program
    // rather than being timed.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_read_info(png, info);
    // Spreads pixels of fewer than 8 bits over a byte each. Without it, a row of 2048 pixels in 4
    // bits would fill only 1024 bytes of the buffer's row.
    if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
    // The size is not asked of the file: the rows only fit because `main` makes its files from
    // pictures of this very size.
    Image_buffer picture(Picture_size);
    for (int y = 0; y < picture.height; ++y) png_read_row(png, &picture.at(0, y), nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
}

/// Writes as many palette entries as the colours that the picture uses, in as few bits as they need.
void Save_with_libpng(const Image_buffer& picture, std::FILE* file, int colors = Color_count, int depth = 8)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, picture.width, picture.height, depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const png_color palette[Color_count]{};
    png_set_PLTE(png, info, palette, colors);
    png_write_info(png, info);
    // The reverse of the packing in `Load_with_libpng`: rows come in with a byte for each pixel,
    // and at depth 4 two pixels go into one byte. Their values must therefore be below 16. It
    // follows `png_write_info`, from which `png` learns the depth.
    if (depth < 8) png_set_packing(png);
    for (int y = 0; y < picture.height; ++y) png_write_row(png, picture.view().row(y).data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

/// A temporary file, read or written from its start each time.
class Scratch_file {
public:
    std::FILE* rewound() const
    {
        // C requires a repositioning between writing and reading the same stream, and this also
        // flushes what was written. Nothing is truncated, so a short save may leave the tail of a
        // longer one behind it, which is harmless in a file that is never loaded.
        std::rewind(stream_.get());
        return stream_.get();
    }

private:
    File stream_{std::tmpfile()};
};

Image_buffer With_16_colors(const Image_buffer& picture)
{
    Image_buffer fewer = picture;
    // Brings every value below 16, as 4 bits and a palette of 16 entries require: 200 becomes 8.
    for (Color& pixel : fewer.pixels) pixel %= 16;
    return fewer;
}

}  // namespace

int main()
{
    Image_buffer picture = Shapes_and_dithering();
    const Image_buffer picture_of_16_colors = With_16_colors(picture);
    const Load_save_context context{.size = Picture_size, .layers = {picture.view()}};

    const Scratch_file saved;
    const Scratch_file gif;
    Save_GIF(context, gif.rewound());
    const Scratch_file png;
    Save_PNG(context, png.rewound());
    // Other programs write no more palette entries than there are colours, and fewer bits for 16 colours or fewer.
    const Scratch_file png_of_16_colors;
    Save_with_libpng(picture_of_16_colors, png_of_16_colors.rewound(), 16);
    const Scratch_file png_of_16_colors_in_4_bits;
    Save_with_libpng(picture_of_16_colors, png_of_16_colors_in_4_bits.rewound(), 16, 4);

    // The closure keeps a reference to the file, not a copy, so the file must outlive the
    // comparisons.
    const auto loads = [](const Scratch_file& file, Format_loader* load) -> Work {
        return [&file, load] { Load(load, file.rewound()); };
    };
    const auto loads_with_libpng = [](const Scratch_file& file) -> Work {
        return [&file] { Load_with_libpng(file.rewound()); };
    };
    // The last number of an entry is its target, the time of the first work over that of the
    // second: 0.5 asks for half of giflib's time, and 1.15 allows 15% more than libpng's.
    const Comparison comparisons[] = {
        {"GIF save, against giflib", [&] { Save_GIF(context, saved.rewound()); },
         [&] { Save_with_giflib(picture, saved.rewound()); }, 1},
        {"GIF load, against giflib", loads(gif, Load_GIF), [&] { Load_with_giflib(gif.rewound()); }, 0.5},
        {"PNG save, against libpng", [&] { Save_PNG(context, saved.rewound()); },
         [&] { Save_with_libpng(picture, saved.rewound()); }, 1.15},
        {"PNG load, 256 colours, against libpng", loads(png, Load_PNG), loads_with_libpng(png), 1.1},
        {"PNG load, 16 colours in 8 bits, against libpng", loads(png_of_16_colors, Load_PNG),
         loads_with_libpng(png_of_16_colors), 1.1},
        {"PNG load, 16 colours in 4 bits, against libpng", loads(png_of_16_colors_in_4_bits, Load_PNG),
         loads_with_libpng(png_of_16_colors_in_4_bits), 1.1},
    };
    Compare(comparisons);
}
