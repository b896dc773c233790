/*
 * Builds the same picture, palette and save context on each call, and loads a file into an object
 * that also carries the load's error. Load_bytes goes through a temporary file, so bytes and files
 * take one loading path.
 */
#include "files/sample_files.h"

#include <random>

Image_buffer Sample_image(Size size, int colors)
{
    std::minstd_rand random;
    Image_buffer image(size);
    for (int i = 0; i < std::ssize(image.pixels); ++i) {
        // With 16 colours, pixels 300 to 599 form runs of 100 in colours 3, 4 and 5, while pixels
        // 600 to 899 are speckles.
        const bool in_run = i >= colors && i / 300 % 2 == 1;
        image.pixels[i] = static_cast<Color>((i < colors ? i : in_run ? i / 100 : random() / 256) % colors);
    }
    return image;
}

Palette Sample_palette()
{
    Palette palette;
    // Index 10 gives red 64, green 32 and blue 96.
    for (int i = 0; i < Color_count; ++i) palette[i] = Make_rgb(i % 8 * 32, i / 8 % 8 * 32, i / 64 * 4 + i % 3 * 96);
    return palette;
}

Load_save_context Context_for_saving(const std::string& path, File_format format, const Image_buffer& image)
{
    return {.file_name = path,
            .format_id = format,
            .palette = Sample_palette(),
            .screen_size = {320, 240},
            .size = image.size(),
            .layers = {image.view()}};
}

Loaded_file Load_file(const std::string& path, const Palette& palette_before)
{
    Loaded_file file{{.kind = Context_kind::Resource, .file_name = path, .palette = palette_before}};
    file.error = Load_image(file);
    return file;
}

Loaded_file Load_bytes(const Bytes& bytes, const Palette& palette_before)
{
    const Scratch_directory directory;
    Write_bytes(directory / "file", bytes);
    return Load_file(directory / "file", palette_before);
}

std::vector<Rgb> Colors_of(const Image_buffer& image, const Palette& palette)
{
    std::vector<Rgb> colors;
    for (const Color color : image.pixels) colors.push_back(palette[color]);
    return colors;
}
