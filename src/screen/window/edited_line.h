#pragma once

#include "screen/window/line_editor.h"

#include <string>

/// A text being edited in a field that may be too narrow for it: what the keys do, and what there is to see.
class Edited_line {
public:
    /// The cursor starts at the end.
    Edited_line(std::string text, int visible_length, int max_length, Input_type type);

    /// Takes a character or the symbol of an editing key, and ignores what makes no sense here.
    void press(int key);

    const std::string& text() const { return text_; }
    bool cursor_is_at_end() const { return cursor_ == length(); }

    /// Exactly the visible length, with a pointer at either end where the text goes on.
    std::string shown() const;
    /// The cursor's place in `shown()`.
    int cursor_place() const { return cursor_ - offset_; }

private:
    int length() const { return static_cast<int>(text_.size()); }
    bool is_full() const { return length() >= max_length_; }
    bool goes_on_to_the_right() const { return length() > offset_ + visible_length_; }
    /// A full text has no place after its last character.
    int last_cursor() const { return is_full() && length() > 0 ? length() - 1 : length(); }

    bool accepts(int character) const;
    void insert(int character);
    void move_left();
    void move_right();
    void move_to_end();

    std::string text_;
    int visible_length_;
    int max_length_;
    Input_type type_;
    int cursor_ = 0;
    int offset_ = 0;  ///< The first character shown.
};
