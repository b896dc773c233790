/*
 * Shows the standard message and question boxes, each of which opens a window, prints its text,
 * adds its buttons and runs until an answer ends the dialog. The text helpers work on a view that
 * shrinks: one takes a line off the front, and `Skip_line` drops it together with its newline.
 * Window sizes follow from the text where it varies, and the buttons are placed from those sizes.
 */
#include "screen/window/message_boxes.h"

#include "core/text.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/window/dialog.h"
#include "screen/window/line_editor.h"

#include <algorithm>

namespace {

constexpr int Text_top = 20;
constexpr Size Button_size{40, 14};

int Width_for_text(int text_width)
{
    // Leaves 10 units on each side of the text, and never goes below 120: a text 90 wide also gets
    // 120, one of 150 gets 170.
    return std::max(120, text_width + 20);
}

void Print_centered(int y, std::string_view text)
{
    Window_print({Top_window().size.width / 2 - Text_width(text) / 2, y}, text);
}

void Open_one_line_box(std::string_view title, std::string_view message)
{
    Open_titled_window({Width_for_text(Text_width(message)), 60}, title);
    Print_centered(Text_top, message);
}

/// Gives the top window its one button, and waits for it.
void Run_notice(Point button)
{
    Add_ok_button(Rect_at(button, Button_size), "OK", 1);
    Run_window([](int) {
        if (Key == Platform_cancel_key || Key == 'o') End_dialog(Dialog_answer::Confirmed);
    });
}

/// Up to the first newline, and at most `length` characters.
std::string_view First_line(std::string_view text, std::size_t length = std::string_view::npos)
{
    // Without a newline `find` gives `npos`, the largest value, so `length` decides, and `substr`
    // stops at the end of the text.
    return text.substr(0, std::min(text.find('\n'), length));
}

void Skip_line(std::string_view& text, std::string_view line)
{
    // The line must be the very front of the text. An empty line still removes its newline, which
    // is what lets the loop in `Widest_line` reach the end.
    text.remove_prefix(line.size());
    if (text.starts_with('\n')) text.remove_prefix(1);
}

/// Takes the words that fit on a line off the front of the text.
std::string_view Take_wrapped_line(std::string_view& text, std::size_t length)
{
    std::string_view line = First_line(text, length);
    // With a length of 9, "one two three" is first cut to "one two t" and then, at the last blank,
    // to "one two". A word without any blank is split at the full length, as `rfind` then gives
    // `npos`.
    if (line.size() == length && text.size() > length) line = line.substr(0, line.rfind(' '));
    Skip_line(text, line);
    while (text.starts_with(' ')) text.remove_prefix(1);
    return line;
}

int Widest_line(std::string_view text)
{
    int width = 0;
    while (!text.empty()) {
        const std::string_view line = First_line(text);
        width = std::max(width, Text_width(line));
        Skip_line(text, line);
    }
    return width;
}

}  // namespace

void Show_text_message(std::string_view title, std::string_view text)
{
    constexpr int line_count = 12;
    constexpr int line_length = 35;
    Open_titled_window({300, 160}, title);
    for (int line = 0; line < line_count; ++line) {
        // Once the text is used up this prints empty lines; what is left after the last line is
        // not shown.
        Window_print({10, Text_top + Glyph_side * line}, Take_wrapped_line(text, line_length));
    }
    Run_notice({130, 137});
}

void Show_warning(std::string_view message)
{
    Open_one_line_box("Warning!", message);
    Run_notice({Top_window().size.width / 2 - Button_size.width / 2, 37});
}

void Warn_not_enough_memory()
{
    Open_titled_window({216, 76}, "Not enough memory!");
    Window_print({8, 20}, "Please consult the manual");
    Window_print({24, 28}, "to know how to obtain");
    Window_print({36, 36}, "more memory space.");
    Run_notice({60, 53});
}

std::optional<int> Ask_number(std::string_view message, int initial_value)
{
    constexpr int digits = 4;
    constexpr Point text_origin{11, 39};
    std::string text = std::to_string(initial_value);

    Open_one_line_box("Request", message);
    // The action captures locals by reference, which holds because `Run_window` ends before this
    // function does. Finishing the field also answers the whole dialog.
    Window_add_input_field({10, 37}, digits).action = [&] {
        const bool confirmed = Read_text_input(text_origin, text, digits, Input_type::Integer);
        End_dialog(confirmed ? Dialog_answer::Confirmed : Dialog_answer::Cancelled);
    };
    Window_print(text_origin, Truncated(text, digits));
    Add_answer_button({60, 37, 40, 14}, "OK", 1, 'y', Dialog_answer::Confirmed);
    Add_answer_button({130, 37, 60, 14}, "Cancel", 1, 'n', Dialog_answer::Cancelled);

    const bool confirmed = Run_window([](int) {
        if (Key == SDLK_ESCAPE || Key == Platform_cancel_key) End_dialog(Dialog_answer::Cancelled);
    });
    // The text is still the initial value when the user confirms without editing.
    return confirmed ? std::optional(Leading_integer(text)) : std::nullopt;
}

bool Ask_confirmation(std::string_view message)
{
    constexpr int line_length = 36;
    // One line more than there are newlines, so a message without any still gets its line.
    const int text_height = Glyph_side * (1 + static_cast<int>(std::ranges::count(message, '\n')));
    const int width = std::min(310, Width_for_text(Widest_line(message)));

    Open_titled_window({width, text_height + 52}, "Confirmation");
    for (int y = 0; y < text_height; y += Glyph_side) {
        const std::string_view line = First_line(message, line_length);
        Print_centered(Text_top + y, line);
        Skip_line(message, line);
    }
    const auto button_at = [&](int middle) {
        // The middles lie at one and two thirds of the width: for 120 they are 40 and 80, and the
        // buttons cover 20 to 60 and 60 to 100.
        return Rect_at({middle - Button_size.width / 2, text_height + 29}, Button_size);
    };
    Add_answer_button(button_at(width / 3), "Yes", 1, 'y', Dialog_answer::Confirmed);
    Add_answer_button(button_at(2 * width / 3), "No", 1, 'n', Dialog_answer::Cancelled);

    return Run_window([](int) {
        if (Key == SDLK_RETURN) End_dialog(Dialog_answer::Confirmed);
        End_dialog_on_cancel_key();
    });
}
