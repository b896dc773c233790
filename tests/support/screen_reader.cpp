#include "support/screen_reader.h"

#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/skin.h"

#include <algorithm>

namespace {

/// A text as it lies in the memory of the screen's copy.
class Text_pattern {
public:
    Text_pattern(const Image_buffer& screen, std::string_view text)
        : screen_(screen), size_{Text_width(text) * Menu_factor_X, Glyph_side * Menu_factor_Y}
    {
        for (int x = 0; x < Text_width(text); ++x) {
            const auto& glyph = (*Menu_font)[static_cast<unsigned char>(text[x / Glyph_side])];
            for (int y = 0; y < Glyph_side; ++y) {
                const int offset = y * Menu_factor_Y * screen.width + x * Menu_factor_X;
                (glyph.at(x % Glyph_side, y) != 0 ? ink_ : paper_).push_back(offset);
            }
        }
    }

    Size size() const { return size_; }

    /// All the ink is of one colour, and none of the paper is. Blanks alone are all of one colour.
    bool is_at(int x, int y) const
    {
        if (x < 0 || y < 0 || x + size_.width > screen_.width || y + size_.height > screen_.height) return false;
        const Color* corner = screen_.pixels.data() + std::ptrdiff_t{y} * screen_.width + x;
        if (ink_.empty()) return std::ranges::all_of(paper_, [&](int offset) { return corner[offset] == *corner; });

        const Color ink = corner[ink_.front()];
        for (const int offset : paper_) {
            if (corner[offset] == ink) return false;
        }
        return std::ranges::all_of(ink_, [&](int offset) { return corner[offset] == ink; });
    }

private:
    const Image_buffer& screen_;
    Size size_;
    std::vector<int> ink_;
    std::vector<int> paper_;
};

char Read_character(const Image_buffer& screen, Point at)
{
    // From the blank on, so that a letter wins over a sign that looks the same.
    for (int code = ' '; code < ' ' + 256; ++code) {
        const char character = static_cast<char>(code);
        if (Text_pattern(screen, {&character, 1}).is_at(at.x, at.y)) return character;
    }
    return '?';
}

}  // namespace

std::vector<Rect> Find_text(const Image_buffer& screen, Rect area, std::string_view text)
{
    const Text_pattern pattern(screen, text);
    std::vector<Rect> found;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (pattern.is_at(x, y)) found.push_back(Rect_at({x, y}, pattern.size()));
        }
    }
    return found;
}

std::string Read_characters(const Image_buffer& screen, Point start, int length)
{
    std::string text;
    for (int column = 0; column < length; ++column)
        text += Read_character(screen, start + Point{column * Glyph_side * Menu_factor_X, 0});
    return text;
}
