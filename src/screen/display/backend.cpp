#include "screen/display/backend.h"

#include "core/settings/config.h"
#include "screen/display/screen.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace {

Block_view Screen_pixels;
Size Pixel_size{1, 1};
Rect Bounds;  ///< The whole screen pixels that fit the display.

/// The display pixels of an area, as far as it lies on the screen.
Block_view Display_part(Rect area)
{
    area = Intersection(area, Bounds);
    if (area.empty()) return {};
    return Screen_pixels.part({area.x * Pixel_size.width, area.y * Pixel_size.height, area.width * Pixel_size.width,
                               area.height * Pixel_size.height});
}

bool Is_on_screen(int x, int y)
{
    return x >= 0 && x < Bounds.width && y >= 0 && y < Bounds.height;
}

template <int Width, int Height>
struct Backend {
    static void put_pixel(int x, int y, Color color)
    {
        if (!Is_on_screen(x, y)) return;
        const Block_view block = Screen_pixels.part({x * Width, y * Height, Width, Height});
        for (int row = 0; row < Height; ++row) std::memset(&block.at(0, row), color, Width);
    }

    static Color read_pixel(int x, int y) { return Is_on_screen(x, y) ? Screen_pixels.at(x * Width, y * Height) : 0; }

    static void install_if_chosen()
    {
        if (Pixel_size != Size{Width, Height}) return;
        Pixel = put_pixel;
        Read_pixel = read_pixel;
    }
};

template <Pixel_scaler Scaler>
using Backend_of = Backend<Scaler_pixel_size[Scaler].width, Scaler_pixel_size[Scaler].height>;

template <int... Scalers>
void Install_pixel_operations(std::integer_sequence<int, Scalers...>)
{
    (Backend_of<Pixel_scaler{Scalers}>::install_if_chosen(), ...);
}

/// Paints each source pixel as a run of display pixels. A run length that is known when compiling is several times
/// faster; `Any_run` takes it from the argument.
constexpr int Any_run = 0;

/// A colour times this is a word of four display pixels of that colour.
constexpr std::uint32_t Four_times = 0x01010101;

bool Is_word_aligned(const Color* address)
{
    return reinterpret_cast<std::uintptr_t>(address) % alignof(std::uint32_t) == 0;
}

/// Whether a run of that many display pixels is a row of whole words.
constexpr bool Is_whole_words(int run)
{
    return run != Any_run && run % static_cast<int>(sizeof(std::uint32_t)) == 0;
}

/// Paints each source pixel as a run of display pixels with stores of a word. `out` lies on a word boundary, so that
/// even a processor without unaligned stores makes each store one instruction.
template <int Run>
void Paint_runs_of_words(std::span<const Color> source, Color* out)
{
    out = std::assume_aligned<alignof(std::uint32_t)>(out);
    const auto paint = [&](std::size_t index) {
        const std::uint32_t word = source[index] * Four_times;
        for (std::size_t byte = 0; byte < Run; byte += sizeof word) {
            std::memcpy(out + index * Run + byte, &word, sizeof word);
        }
    };

    // The compiler makes vector code of a loop of a fixed count, where the processor has vector registers.
    constexpr std::size_t chunk = 16;
    std::size_t i = 0;
    for (; i + chunk <= source.size(); i += chunk) {
        for (std::size_t k = 0; k < chunk; ++k) paint(i + k);
    }
    for (; i < source.size(); ++i) paint(i);
}

template <int Fixed_run>
void Paint_runs(std::span<const Color> source, Color* out, int any_run, Bitmap_style style)
{
    const std::size_t run = Fixed_run == Any_run ? any_run : Fixed_run;
    const auto paint = [&](std::size_t index, Color color) {
        for (std::size_t i = 0; i < run; ++i) out[index * run + i] = color;
    };

    if (style.kind != Bitmap_style::Kind::Opaque) {
        const bool own_colors = style.kind == Bitmap_style::Kind::Cut_out;
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (source[i] != style.transparent) paint(i, own_colors ? source[i] : style.paint);
        }
    } else if (run == 1) {
        std::memcpy(out, source.data(), source.size());
    } else if (Is_whole_words(Fixed_run) && Is_word_aligned(out)) {
        Paint_runs_of_words<Fixed_run>(source, out);
    } else if (Fixed_run == 3 && !source.empty()) {
        // One store of four bytes beats two smaller ones, and the next pixel covers the byte too many.
        const std::size_t last = source.size() - 1;
#pragma GCC unroll 4
        for (std::size_t i = 0; i < last; ++i) std::memset(out + i * run, source[i], 4);
        paint(last, source[last]);
    } else {
        for (std::size_t i = 0; i < source.size(); ++i) paint(i, source[i]);
    }
}

template <int... Runs>
constexpr auto Make_run_painters(std::integer_sequence<int, Runs...>)
{
    return std::array{&Paint_runs<Runs>...};
}

constexpr int Longest_fixed_run = 16;
constexpr auto Run_painters = Make_run_painters(std::make_integer_sequence<int, Longest_fixed_run + 1>{});

/// Widens the same stretch of every row of a bitmap. The stretch may begin and end in the middle of a source pixel.
class Row_painter {
public:
    /// In display pixels: the width of a source pixel, then the start and the length of the stretch.
    Row_painter(int run, int start, int length, Bitmap_style style)
        : run_(run), head_(std::min(length, (run - start % run) % run)), first_whole_((start + run - 1) / run),
          whole_count_((length - head_) / run), tail_((length - head_) % run), style_(style),
          paint_whole_(Run_painters[run <= Longest_fixed_run ? run : Any_run])
    {
    }

    void paint(std::span<const Color> row, Color* out) const
    {
        if (head_ > 0) Paint_runs<Any_run>(row.subspan(first_whole_ - 1, 1), out, head_, style_);
        paint_whole_(row.subspan(first_whole_, whole_count_), out + head_, run_, style_);
        if (tail_ == 0) return;
        Paint_runs<Any_run>(row.subspan(first_whole_ + whole_count_, 1), out + head_ + whole_count_ * run_, tail_,
                            style_);
    }

private:
    int run_;
    int head_;  ///< What shows of a source pixel that is cut on the left; `tail_` is the same on the right.
    int first_whole_;
    int whole_count_;
    int tail_;
    Bitmap_style style_;
    decltype(Run_painters)::value_type paint_whole_;
};

/// Copies a row of the display. The few bytes of a narrow one, such as a row of the separator, are copied inline,
/// since a call of `memcpy` would cost more than they do.
void Copy_bytes(Color* to, const Color* from, std::size_t count)
{
    constexpr std::size_t narrow = 8;
    if (count > narrow) {
        std::memcpy(to, from, count);
        return;
    }
#pragma GCC unroll 8
    for (std::size_t i = 0; i < narrow; ++i) {
        if (i < count) to[i] = from[i];
    }
}

}  // namespace

void (*Pixel)(int x, int y, Color color) = Backend<1, 1>::put_pixel;
Color (*Read_pixel)(int x, int y) = Backend<1, 1>::read_pixel;

void Install_backend(Block_view display, Size block)
{
    Screen_pixels = display;
    Pixel_size = block;
    Bounds = {0, 0, display.width / block.width, display.height / block.height};
    Install_pixel_operations(std::make_integer_sequence<int, Pixel_scaler_count>{});
}

void Block(Rect area, Color color)
{
    Fill_block(Display_part(area), color);
}

void Invert_block(Rect area)
{
    const Block_view part = Display_part(area);
    for (int y = 0; y < part.height; ++y) {
        for (Color& color : part.row(y)) color = static_cast<Color>(~color);
    }
}

void Remap_screen(Rect area, const Color_table& table)
{
    const Block_view part = Display_part(area);
    Remap_block_through_table(table, part, part);
    Add_dirty_rectangle(area);
}

Rect Display_bitmap(Const_block_view bitmap, Point corner, Size cell, Rect clip, Bitmap_style style)
{
    const Rect whole = Rect_at(corner, {bitmap.width * cell.width, bitmap.height * cell.height});
    const Rect area = Intersection(Intersection(whole, clip), Bounds);
    if (area.empty()) return {};

    const Block_view out = Display_part(area);
    const Point skipped = area.origin() - corner;
    const bool opaque = style.kind == Bitmap_style::Kind::Opaque;
    if (opaque && cell == Size{1, 1} && Pixel_size == cell) {
        Copy_block_between_buffers(bitmap.part(Rect_at(skipped, area.size())), out);
        return area;
    }

    const Row_painter painter(cell.width * Pixel_size.width, skipped.x * Pixel_size.width, out.width, style);
    int source_y = skipped.y / cell.height;
    int rows_left_in_cell = cell.height - skipped.y % cell.height;
    for (int y = 0; y < out.height;) {
        // What shows through a transparent pixel may differ from one screen row to the next.
        const int screen_rows = opaque ? rows_left_in_cell : 1;
        const int end = std::min(out.height, y + screen_rows * Pixel_size.height);
        Color* const first = &out.at(0, y);
        painter.paint(bitmap.row(source_y), first);
        while (++y < end) Copy_bytes(&out.at(0, y), first, out.width);

        rows_left_in_cell -= screen_rows;
        if (rows_left_in_cell == 0) {
            ++source_y;
            rows_left_in_cell = cell.height;
        }
    }
    return area;
}

void Display_block(Const_block_view bitmap, Point corner, Size cell)
{
    Display_bitmap(bitmap, corner, cell, Bounds, {});
}

void Display_brush(Const_block_view bitmap, Point corner, Color transparent, Size cell)
{
    Display_bitmap(bitmap, corner, cell, Bounds, {Bitmap_style::Kind::Cut_out, transparent});
}

void Read_block(Block_view bitmap, Point corner)
{
    const Rect area = Intersection(Rect_at(corner, bitmap.size()), Bounds);
    if (area.empty()) return;

    const Block_view source = Display_part(area);
    const Block_view out = bitmap.part(Rect_at(area.origin() - corner, area.size()));
    if (Pixel_size == Size{1, 1}) return Copy_block_between_buffers(source, out);

    const Size step = Pixel_size;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) out.at(x, y) = source.at(x * step.width, y * step.height);
    }
}
