#include "files/image_library.h"

#include "core/io/binary_file.h"
#include "core/io/paths.h"
#include "core/text.h"

#include <SDL_image.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unordered_set>

namespace {

constexpr std::string_view Xpm_signature = "/* XPM */";

/// Takes the next string in double quotes off the front of the text.
std::string_view Take_quoted(std::string_view& text)
{
    const std::size_t open = text.find('"');
    Require(open != text.npos);
    const std::size_t close = text.find('"', open + 1);
    Require(close != text.npos);

    const std::string_view quoted = text.substr(open + 1, close - open - 1);
    text.remove_prefix(close + 1);
    return quoted;
}

/// Lets the library read through our reader, from the start of the file, as it would read a file of its own.
class Library_source {
public:
    explicit Library_source(File_reader& file) : file_(file)
    {
        source_.seek = Seek;
        source_.read = Read;
        source_.write = Write;
        source_.close = Close;
        source_.hidden.unknown.data1 = this;
    }
    Library_source(const Library_source&) = delete;
    Library_source& operator=(const Library_source&) = delete;

    SDL_RWops* get() { return &source_; }

private:
    static Library_source& Of(SDL_RWops* source) { return *static_cast<Library_source*>(source->hidden.unknown.data1); }

    // Like a file, the source may be positioned past its end, where nothing more is read.
    static int SDLCALL Seek(SDL_RWops* source, int offset, int whence)
    {
        Library_source& self = Of(source);
        const std::int64_t base = whence == RW_SEEK_SET   ? 0
                                  : whence == RW_SEEK_CUR ? self.position_
                                                          : self.file_.size();
        const std::int64_t position = base + offset;
        if (position < 0 || position > std::numeric_limits<int>::max()) return -1;
        self.position_ = position;
        return static_cast<int>(position);
    }

    static int SDLCALL Read(SDL_RWops* source, void* destination, int size, int count)
    {
        if (size <= 0 || count <= 0) return 0;
        const std::size_t wanted = static_cast<std::size_t>(size) * static_cast<std::size_t>(count);
        const std::size_t done = Of(source).read_onwards(destination, wanted);
        // Some of the library's readers do not check a read: past the end of the file they find zeros, and not what
        // their memory held before, which would change from one load of the file to the next.
        std::memset(static_cast<std::uint8_t*>(destination) + done, 0, wanted - done);
        return static_cast<int>(done / static_cast<std::size_t>(size));
    }

    // No exception may cross the library, so a failure to read is the end of the file.
    std::size_t read_onwards(void* destination, std::size_t count) noexcept
    {
        if (position_ >= file_.size()) return 0;
        try {
            file_.seek(position_);
        } catch (const Format_error&) {
            return 0;
        }
        const std::size_t done = file_.read_some(destination, count);
        position_ += static_cast<std::int64_t>(done);
        return done;
    }

    static int SDLCALL Write(SDL_RWops*, const void*, int, int) { return 0; }
    static int SDLCALL Close(SDL_RWops*) { return 0; }

    SDL_RWops source_{};
    File_reader& file_;
    std::int64_t position_ = 0;
};

/// What follows the last dot of the name, which tells the library the format of a file that has no signature.
std::string Extension_of(std::string_view path)
{
    const std::string name = Copy_file_part_of_path(path);
    const std::size_t dot = name.rfind('.');
    return dot == name.npos ? "" : name.substr(dot + 1);
}

/// Whether the library's PCX reader would go astray on the file. It reads the corners as signed, and so takes files
/// whose first column we find past their last, and then copies lines longer than those that it decodes, out of
/// whatever memory follows. And it takes a run of 0 for an endless one, which repeats its byte to the end of the
/// picture without reading on: a file cut short of what its header promises keeps it busy for minutes, where a
/// whole file gives at most 63 bytes for each of its own.
bool Leads_the_pcx_reader_astray(File_reader& file)
{
    constexpr int bits_offset = 3;
    constexpr int planes_offset = 65;
    constexpr std::int64_t header_size = 128;
    constexpr std::int64_t longest_run = 63;
    try {
        file.seek(bits_offset);
        const int bits = file.byte();
        const int left = static_cast<std::int16_t>(file.word_le());
        const int top = static_cast<std::int16_t>(file.word_le());
        const int right = static_cast<std::int16_t>(file.word_le());
        const int bottom = static_cast<std::int16_t>(file.word_le());
        file.seek(planes_offset);
        const int planes = file.byte();
        const int line_length = file.word_le();
        const std::int64_t decoded = std::int64_t{line_length} * planes * (bottom - top + 1);
        return line_length * 8 < (right - left + 1) * bits || decoded > longest_run * (file.size() - header_size);
    } catch (const Format_error&) {
        return true;  // Nor would the library find a picture in so short a file.
    }
}

/// The library takes an XPM on trust, and crashes on one that ends early or uses a colour that it does not define.
void Check_xpm(std::string_view text)
{
    Size size;
    int color_count = 0;
    int key_length = 0;
    Require(std::sscanf(std::string(Take_quoted(text)).c_str(), "%6d %6d %9d %2d", &size.width, &size.height,
                        &color_count, &key_length) == 4);
    Require(Is_valid_image_size(size) && key_length > 0);

    std::unordered_set<std::string_view> keys;
    for (int i = 0; i < color_count; ++i) keys.insert(Take_quoted(text).substr(0, key_length));

    for (int y = 0; y < size.height; ++y) {
        const std::string_view row = Take_quoted(text);
        Require(std::ssize(row) == size.width * key_length);
        for (int x = 0; x < size.width; ++x) Require(keys.contains(row.substr(x * key_length, key_length)));
        // It swallows the two characters after a row, whatever they are.
        Require(text.substr(0, 2).find('"') == text.npos);
    }
    Require(text.find("};") != text.npos);
}

/// What the library makes of a file whose reader stands at its start, or null for a file that it must not be shown.
/// The name only tells the library what to expect.
Surface Guarded_library_surface(File_reader& file, std::string_view name)
{
    if (file.size() >= std::ssize(Xpm_signature) && file.matches(Xpm_signature)) {
        try {
            Check_xpm(file.text(static_cast<std::size_t>(file.remaining())));
        } catch (const Format_error&) {
            return nullptr;  // Which is what the library would make of it, if it survived.
        }
    }

    Library_source source(file);
    if (IMG_isPCX(source.get()) && Leads_the_pcx_reader_astray(file)) return nullptr;

    std::string type = Extension_of(name);
    return Surface(IMG_LoadTyped_RW(source.get(), 0, type.data()));
}

void Load_indexed_surface(Load_save_context& context, const SDL_Surface& image)
{
    Announce_picture_size(context, {image.w, image.h});
    context.palette = Copy_surface_palette(*image.format->palette);
    for (int y = 0; y < image.h; ++y) Store_context_row(context, {0, y}, Pixels_of(image).row(y));
}

/// The top 8 bits of what the mask covers, which may be fewer or more. The library takes the masks of a bitmap
/// from the file, which may give a colour 10 bits, and SDL's shifts to 8 bits do not go that way.
std::uint8_t Component_of(std::uint32_t value, std::uint32_t mask)
{
    constexpr int bits = 8;
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int width = std::bit_width(mask >> shift);
    const std::uint32_t part = (value & mask) >> shift;
    return static_cast<std::uint8_t>(width > bits ? part >> (width - bits) : part << (bits - width));
}

void Load_truecolor_surface(Load_save_context& context, const SDL_Surface& image)
{
    const SDL_PixelFormat& format = *image.format;
    std::vector<Rgb> row(image.w);
    Announce_truecolor_picture(context, {image.w, image.h});

    for (int y = 0; y < image.h; ++y) {
        for (int x = 0; x < image.w; ++x) {
            const std::uint32_t value = Read_surface_pixel_truecolor(image, x, y);
            row[x] = {Component_of(value, format.Rmask), Component_of(value, format.Gmask),
                      Component_of(value, format.Bmask)};
        }
        Store_rgb_row(context, {0, y}, row);
    }
}

}  // namespace

bool Belongs_to_image_library(const std::string& path)
{
    const std::string name = To_lower(path);
    if (name.ends_with(".tga") || name.ends_with(".ico")) return true;

    SDL_RWops* const source = SDL_RWFromFile(path.c_str(), "rb");
    if (!source) return false;
    const bool is_signed = IMG_isBMP(source) || IMG_isJPG(source) || IMG_isTIF(source) || IMG_isXCF(source) ||
                           IMG_isXPM(source) || IMG_isPNM(source);
    SDL_RWclose(source);
    return is_signed;
}

void Load_with_image_library(Load_save_context& context, File_reader& file)
{
    const Surface image = Guarded_library_surface(file, context.file_name);
    if (!image) throw No_picture_found{};
    Require(Has_readable_pixels(*image));
    if (image->format->BytesPerPixel == 1) {
        Load_indexed_surface(context, *image);
    } else {
        Load_truecolor_surface(context, *image);
    }
}

Surface Load_image_library_surface(const std::string& path)
{
    const File stream = Open_regular_file_for_reading(path);
    if (!stream) return nullptr;
    File_reader file(stream.get());
    try {
        return Guarded_library_surface(file, path);
    } catch (const Format_error&) {
        return nullptr;  // A file that cannot be read holds no picture.
    }
}
