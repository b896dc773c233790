/*
 * Applies editing keys to a text and works out which part of it a narrow field shows. The state is
 * the text, the cursor and the offset of the first visible character; the moves adjust the offset
 * along with the cursor, so that the cursor stays in view. Insertions and Backspace go through the
 * same moves.
 */
#include "screen/window/edited_line.h"

#include "core/input/keys.h"
#include "screen/gui_text.h"

#include <algorithm>
#include <utility>

namespace {

bool Is_one_of(int character, std::string_view set)
{
    return std::ranges::find(set, character) != set.end();
}

bool Is_printable(int character)
{
    // Key symbols above 255 fail here, so an unhandled special key does not end up in the text.
    return character >= ' ' && character <= 255;
}

bool Is_filename_char(int character)
{
    return Is_printable(character) && !Is_one_of(character, "/|?*<>");
}

}  // namespace

Edited_line::Edited_line(std::string text, int visible_length, int max_length, Input_type type)
    : text_(std::move(text)), visible_length_(visible_length), max_length_(max_length), type_(type)
{
    move_to_end();
}

void Edited_line::press(int key)
{
    switch (key) {
    case SDLK_LEFT: move_left(); break;
    case SDLK_RIGHT: move_right(); break;
    case SDLK_END: move_to_end(); break;
    case SDLK_CLEAR: text_.clear(); [[fallthrough]];
    case SDLK_HOME: cursor_ = offset_ = 0; break;
    case SDLK_BACKSPACE:
        // Backspace is a step to the left followed by Delete, so at the start it must stop before
        // it deletes the character ahead.
        if (cursor_ == 0) break;
        move_left();
        [[fallthrough]];
    // At the end of the text there is nothing to erase, and the call does nothing.
    case SDLK_DELETE: text_.erase(cursor_, 1); break;
    default: insert(key);
    }
}

std::string Edited_line::shown() const
{
    std::string part = text_.substr(offset_, visible_length_);
    part.resize(visible_length_, ' ');
    // The pointers replace characters in this copy only, not in the text.
    if (offset_ > 0) part.front() = Left_pointer_glyph;
    if (goes_on_to_the_right()) part.back() = Right_pointer_glyph;
    return part;
}

bool Edited_line::accepts(int character) const
{
    const bool is_digit = character >= '0' && character <= '9';
    switch (type_) {
    case Input_type::Text: return Is_printable(character) || character == '\n';
    case Input_type::Integer: return is_digit;
    case Input_type::File_name: return Is_filename_char(character);
    case Input_type::Decimal:
        return is_digit || character == '.' || (character == '-' && cursor_ == 0 && !text_.starts_with('-'));
    case Input_type::Hexadecimal: return is_digit || Is_one_of(character, "ABCDEFabcdef");
    }
    return false;
}

void Edited_line::insert(int character)
{
    if (is_full() || !accepts(character)) return;
    text_.insert(cursor_, 1, static_cast<char>(character));
    // The character that fills the text leaves the cursor on itself: with a maximum of 5, adding
    // "e" to "abcd" keeps it at 4.
    if (!is_full()) move_right();
}

void Edited_line::move_left()
{
    if (cursor_ == 0) return;
    --cursor_;
    // This keeps the cursor off the left pointer: with an offset of 3, moving from 4 to 3 makes
    // the offset 2.
    if (offset_ > 0 && cursor_ <= offset_) --offset_;
}

void Edited_line::move_right()
{
    if (cursor_ >= last_cursor()) return;
    ++cursor_;
    // The last place is taken by the pointer while more text follows. With 10 visible of 20
    // characters, reaching 9 scrolls by one and leaves the cursor at place 8.
    if (cursor_place() >= visible_length_ - (goes_on_to_the_right() ? 1 : 0)) ++offset_;
}

void Edited_line::move_to_end()
{
    cursor_ = last_cursor();
    // A text of 12 that is not full, in a field of 10, gets offset 3, with the cursor in the last
    // place.
    offset_ = std::max(offset_, cursor_ - visible_length_ + 1);
}
