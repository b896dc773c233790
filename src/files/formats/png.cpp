/*
 * Reads and writes PNG through libpng, whose errors jump back into `Call_libpng` and become C++
 * exceptions there. Loading checks the chunk lengths, reads what comes before the pixels, takes
 * the comment, palette and aspect from it, then asks for one byte a sample and stores row by row.
 * The cycling ranges arrive meanwhile through a callback, straight into the context. Saving writes
 * a 256-colour picture, with its settings and ranges ahead of the pixels. Objects with destructors
 * are made outside the guarded calls, and the library's structures are freed on scope exit.
 */
#include "files/formats/png.h"

#include "core/scoped.h"
#include "files/formats/cycle_entries.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace {

constexpr int Signature_size = 8;
constexpr png_byte Cycles_chunk[] = "crNg";
constexpr const char* Comment_key = "Title";

[[noreturn]] void On_png_error(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void On_png_warning(png_structp, png_const_charp) {}

/// Turns an error inside the calls into `Format_error`. The library leaves them by a long jump,
/// so they must make nothing that has a destructor.
[[gnu::noinline]] void Call_libpng(png_structp png, auto&& calls)
{
    // `setjmp` gives 0 when it is set and 1 after a jump. Each call sets it anew, as the jump must
    // land in a function that has not returned yet.
    if (setjmp(png_jmpbuf(png))) throw Format_error{};
    calls();
}

/// The library takes and clears as much memory as a chunk claims, up to 2 GB, before it finds that the file is shorter.
void Check_chunks_before_pixels(File_reader& file)
{
    constexpr int checksum_size = 4;
    file.seek(Signature_size);
    // A chunk is a length, a name of four letters, its data and a checksum. The 64-bit length
    // keeps the sum below from overflowing.
    for (std::int64_t length = file.dword_be(); !file.matches("IDAT"); length = file.dword_be()) {
        file.skip(length + checksum_size);
    }
    file.seek(0);
}

void Read_png_bytes(png_structp png, png_bytep destination, png_size_t count)
{
    auto& file = *static_cast<File_reader*>(png_get_io_ptr(png));
    if (file.read_some(destination, count) != count) png_error(png, "The file ends early");
}

/// The context's ranges must have room for a full table, as no exception may pass through the library.
int PNG_read_unknown_chunk(png_structp png, png_unknown_chunkp chunk)
{
    // What the library expects: a negative value for an error, 0 for a chunk it should treat as
    // unknown, a positive one when done.
    enum Answer { Refused = -1, Not_ours, Handled };
    if (std::memcmp(chunk->name, Cycles_chunk, 4) != 0) return Not_ours;
    if (chunk->size % Cycle_entry_size != 0) return Refused;

    auto& cycles = static_cast<Load_save_context*>(png_get_user_chunk_ptr(png))->cycles;
    const std::string_view bytes(reinterpret_cast<const char*>(chunk->data), chunk->size);
    for (std::size_t i = 0; i < bytes.size() / Cycle_entry_size && i < Gradient_range_count; ++i) {
        const Gradient_range range = Unpack_cycle_entry(bytes.substr(i * Cycle_entry_size));
        // A range of one colour is skipped, but later ones keep their numbers: with entry 1
        // skipped, entry 2 still lands in slot 2, and the resize adds slot 1 as a default range.
        if (range.first == range.last) continue;
        cycles.resize(i + 1);
        cycles[i] = range;
    }
    return Handled;
}

void Take_comment(Load_save_context& context, png_structp png, png_infop info)
{
    png_textp texts = nullptr;
    const int count = png_get_text(png, info, &texts, nullptr);
    for (const png_text& text : std::span(texts, count)) {
        if (std::strcmp(text.key, Comment_key) == 0) Set_context_comment(context, text.text);
    }
}

Pixel_aspect Aspect_of(png_structp png, png_infop info)
{
    // The zeros stay when the picture has no such chunk, and it then counts as square.
    png_uint_32 across = 0;
    png_uint_32 down = 0;
    png_get_pHYs(png, info, &across, &down, nullptr);
    if (across == 0 || down == 0) return Pixel_aspect::Square;
    // Whole division: 3000 across and 6000 down gives 2, so the pixels are wide; 3000 and 5000
    // gives 1, still square.
    if (down / across > 1) return Pixel_aspect::Wide;
    return across / down > 1 ? Pixel_aspect::Tall : Pixel_aspect::Square;
}

void Take_palette(Load_save_context& context, png_structp png, png_infop info)
{
    if (png_get_bit_depth(png, info) < 8) Clear_palette_if_wanted(context);
    png_colorp colors = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colors, &count);
    for (int i = 0; i < count; ++i) context.palette[i] = {colors[i].red, colors[i].green, colors[i].blue};

    png_bytep alphas = nullptr;
    // `count` now becomes the number of alphas, which may be smaller than the palette. The first
    // fully transparent entry is taken; partly transparent ones are ignored.
    if (!png_get_tRNS(png, info, &alphas, &count, nullptr)) return;
    if (const png_bytep clear = std::find(alphas, alphas + count, 0); clear != alphas + count) {
        context.background_is_transparent = true;
        context.transparent_color = static_cast<Color>(clear - alphas);
    }
}

/// Has the library give one byte for each sample, and no alpha. It is asked for no more than the picture needs,
/// since any transformation at all also has it check every palette index of every row against a short palette.
void Ask_for_plain_samples(png_structp png, png_infop info)
{
    const int type = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (depth == 16) png_set_strip_16(png);
    if (type & PNG_COLOR_MASK_ALPHA) png_set_strip_alpha(png);
    // Grey samples are scaled to the full range, so 2-bit level 2 becomes 170, to match the
    // 256-step grey palette of `Load_PNG`. Palette indices are unpacked without scaling, or they
    // would name other entries.
    if (depth < 8 && type == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
    if (depth < 8 && type == PNG_COLOR_TYPE_PALETTE) png_set_packing(png);
    // Brings the row size in `info` up to date, which `Read_rows` checks.
    png_read_update_info(png, info);
}

/// The pixels that one pass over the picture brings.
struct Pass {
    Point first;
    Point step;
};
constexpr Pass Single_pass[] = {{{0, 0}, {1, 1}}};
constexpr Pass Interlaced_passes[] = {{{0, 0}, {8, 8}}, {{4, 0}, {8, 8}}, {{0, 4}, {4, 8}}, {{2, 0}, {4, 4}},
                                      {{0, 2}, {2, 4}}, {{1, 0}, {2, 2}}, {{0, 1}, {1, 2}}};

/// The passes are laid out here, because the library would need the whole picture in memory to do it.
template <typename Pixel>
void Read_rows(Load_save_context& context, png_structp png, png_infop info,
               void (*store)(Load_save_context&, Point, std::span<const Pixel>))
{
    std::vector<Pixel> row(context.size.width);
    // The library writes a row without knowing the buffer's size, so a mismatch must stop here.
    // Rows of an interlaced pass are no longer than this.
    Require(png_get_rowbytes(png, info) == row.size() * sizeof(Pixel));
    std::span<const Pass> passes = Single_pass;
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) passes = Interlaced_passes;

    for (const Pass& pass : passes) {
        // Too narrow a picture has no pixels in this pass, and the library skips it too: with a
        // width of 4, the second pass starts at column 4, just outside.
        if (pass.first.x >= context.size.width) continue;
        for (int y = pass.first.y; y < context.size.height; y += pass.step.y) {
            Call_libpng(png, [&] { png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr); });
            if (pass.step.x == 1) {
                store(context, {0, y}, row);
                continue;
            }
            const Pixel* pixel = row.data();
            // The pass's pixels lie side by side in `row`: with a width of 20, the second pass
            // puts `row[0]` at x = 4 and `row[1]` at x = 12.
            for (int x = pass.first.x; x < context.size.width; x += pass.step.x) store(context, {x, y}, {pixel++, 1});
        }
    }
}

void Set_palette(const Load_save_context& context, png_structp png, png_infop info)
{
    std::array<png_color, Color_count> colors;
    std::ranges::transform(context.palette, colors.begin(), [](Rgb c) { return png_color{c.red, c.green, c.blue}; });
    png_set_PLTE(png, info, colors.data(), Color_count);
    if (!context.background_is_transparent) return;

    std::array<png_byte, Color_count> alphas;
    alphas.fill(255);
    alphas[context.transparent_color] = 0;
    // Entries after the last alpha are opaque, so transparent colour 3 needs four: 255, 255, 255,
    // 0.
    png_set_tRNS(png, info, alphas.data(), context.transparent_color + 1, nullptr);
}

void Add_text(png_structp png, png_infop info, const char* key, const char* value)
{
    const png_text text{PNG_TEXT_COMPRESSION_NONE, const_cast<char*>(key), const_cast<char*>(value)};
    png_set_text(png, info, &text, 1);
}

void Set_aspect(png_structp png, png_infop info, Pixel_aspect aspect)
{
    // A ratio of 2, which `Aspect_of` reads back as the same aspect. Square pixels get no chunk.
    constexpr png_uint_32 sparse = 3000;
    constexpr png_uint_32 dense = 6000;
    if (aspect == Pixel_aspect::Wide) png_set_pHYs(png, info, sparse, dense, PNG_RESOLUTION_METER);
    if (aspect == Pixel_aspect::Tall) png_set_pHYs(png, info, dense, sparse, PNG_RESOLUTION_METER);
}

}  // namespace

Match Detect_PNG(File_reader& file)
{
    std::array<png_byte, Signature_size> signature;
    file.read(signature);
    return Match_if(png_sig_cmp(signature.data(), 0, signature.size()) == 0);
}

void Load_PNG(Load_save_context& context, File_reader& file)
{
    Check_chunks_before_pixels(file);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, On_png_error, On_png_warning);
    png_infop info = png_create_info_struct(png);
    const At_scope_exit release([&] { png_destroy_read_struct(&png, &info, nullptr); });
    // Also catches a failed `png`, since the library makes no info without one. `release` comes
    // first so that `png` is freed here.
    if (!info) throw std::bad_alloc();

    context.cycles.reserve(Gradient_range_count);
    Call_libpng(png, [&] {
        png_set_read_fn(png, &file, Read_png_bytes);
        png_set_read_user_chunk_fn(png, &context, PNG_read_unknown_chunk);
        png_set_user_limits(png, Max_image_side, Max_image_side);
        png_read_info(png, info);
    });
    Take_comment(context, png, info);

    const int type = png_get_color_type(png, info);
    if (type == PNG_COLOR_TYPE_PALETTE) {
        Take_palette(context, png, info);
    } else if (!(type & PNG_COLOR_MASK_COLOR)) {
        for (int level = 0; level < Color_count; ++level) context.palette[level] = Make_rgb(level, level, level);
    }
    // Comes after the palette, as it changes the bit depth that `Take_palette` tests.
    Call_libpng(png, [&] { Ask_for_plain_samples(png, info); });

    const Size size{static_cast<int>(png_get_image_width(png, info)),
                    static_cast<int>(png_get_image_height(png, info))};
    if (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGB_ALPHA) {
        Announce_truecolor_picture(context, size);
        Read_rows(context, png, info, Store_rgb_row);
    } else {
        Announce_picture_size(context, size, Aspect_of(png, info));
        Read_rows(context, png, info, Store_context_row);
    }
}

void Save_PNG(const Load_save_context& context, std::FILE* file)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, On_png_error, On_png_warning);
    png_infop info = png_create_info_struct(png);
    const At_scope_exit release([&] { png_destroy_write_struct(&png, &info); });
    if (!info) throw std::bad_alloc();

    // Packed out here because a string made inside the guarded calls would not be destroyed by a
    // jump.
    const std::string cycles = Pack_cycle_entries(context.cycles);
    Call_libpng(png, [&] {
        png_init_io(png, file);
        png_set_IHDR(png, info, context.size.width, context.size.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        Set_palette(context, png, info);
        Add_text(png, info, "Software", "Quoril");
        if (!context.comment.empty()) Add_text(png, info, Comment_key, context.comment.c_str());
        Set_aspect(png, info, Screen_pixel_aspect());
        png_write_info(png, info);
        if (!cycles.empty()) {
            // Must come before the pixels, since the loader stops reading chunks at the first of
            // them.
            png_write_chunk(png, Cycles_chunk, reinterpret_cast<png_const_bytep>(cycles.data()), cycles.size());
        }

        for (int y = 0; y < context.size.height; ++y) png_write_row(png, context.pixels().row(y).data());
        png_write_end(png, nullptr);
    });
}
