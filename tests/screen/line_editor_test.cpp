/*
 * Tests the editing of a line of text, first on its own and then inside a dialog. The Edited_line
 * tests send keys straight to the object and compare its text, visible part and cursor. The
 * Line_editor fixture opens a window whose field starts the editor when clicked. The field's
 * action reads the type and text that edit has set before the click, and leaves its result in text
 * and confirmed when the editing ends.
 */
#include "screen/window/dialog.h"
#include "screen/window/edited_line.h"
#include "support/printers.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

namespace {

TEST(Edited_line, Each_type_takes_its_own_characters)
{
    // Each type gets the same keys. A decimal refuses the second minus but lets a second point
    // through, an integer takes digits alone, and a file name loses the slash and the star.
    const struct {
        Input_type type;
        const char* text;
    } cases[] = {
        {Input_type::Text, "--1.aG/*.\xE9 "}, {Input_type::File_name, "--1.aG.\xE9 "}, {Input_type::Integer, "1"},
        {Input_type::Decimal, "-1.."},        {Input_type::Hexadecimal, "1a"},
    };
    for (const auto& expected : cases) {
        Edited_line line("", 20, 20, expected.type);
        // Unsigned, so that the byte 0xE9 arrives as 233 and not as a negative key.
        for (const unsigned char key : std::string_view("--1.aG/*.\xE9\x1B ")) line.press(key);
        line.press(SDLK_F1);
        EXPECT_EQ(line.text(), expected.text);
    }
}

TEST(Edited_line, A_long_text_scrolls_to_keep_the_cursor_off_the_marks)
{
    Edited_line line("abcdefg", 5, 8, Input_type::Text);
    // A mark covers the character in its place, so the view moves by one when the cursor would
    // land there. The fourth step left would put it on the left mark; instead the view now begins
    // at the hidden c, and the cursor stays at place 1, on d.
    const struct {
        int key;
        std::string shown;
        int cursor_place;
    } steps[] = {
        {No_key, "<efg ", 4},      {SDLK_LEFT, "<efg ", 3},      {SDLK_LEFT, "<efg ", 2},  {SDLK_LEFT, "<efg ", 1},
        {SDLK_LEFT, "<defg", 1},   {SDLK_LEFT, "<cde>", 1},      {SDLK_HOME, "abcd>", 0},  {SDLK_BACKSPACE, "abcd>", 0},
        {SDLK_RIGHT, "abcd>", 1},  {SDLK_RIGHT, "abcd>", 2},     {SDLK_RIGHT, "abcd>", 3}, {SDLK_RIGHT, "<cde>", 3},
        {SDLK_DELETE, "<cdfg", 3}, {SDLK_BACKSPACE, "<cfg ", 2}, {SDLK_END, "<cfg ", 4},   {SDLK_CLEAR, "     ", 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        line.press(step.key);
        std::string shown = line.shown();
        std::ranges::replace(shown, '\x11', '<');
        std::ranges::replace(shown, '\x10', '>');
        EXPECT_EQ(shown, step.shown);
        EXPECT_EQ(line.cursor_place(), step.cursor_place);
    }
}

TEST(Edited_line, A_full_text_keeps_the_cursor_on_its_last_character)
{
    // Width and limit are both 3, so no free place is left behind the third digit. The 4 is
    // refused, and neither right nor end moves the cursor on.
    Edited_line line("12", 3, 3, Input_type::Integer);
    for (const int key : {int{'3'}, int{'4'}, int{SDLK_RIGHT}, int{SDLK_END}}) line.press(key);
    EXPECT_EQ(line.shown(), "123");
    EXPECT_EQ(line.cursor_place(), 2);
}

/// A window with one field of six characters, its text at (12, 22).
class Line_editor : public testing::Test {
protected:
    Line_editor()
    {
        user.run([this] {
            Open_titled_window({120, 60}, "Edit");
            Window_add_input_field({10, 20}, 6).action = [this] {
                confirmed = Read_text_input_limited({12, 22}, text, 6, type == Input_type::Integer ? 6 : 20, type, 2);
            };
            Add_ok_button({70, 16, 40, 14});
            Run_window();
        });
    }

    Test_user& edit(Input_type input_type, const char* initial_text, Mouse_button button = Left_button)
    {
        type = input_type;
        text = initial_text;
        // If the editing did not end, this would stay empty and fail the comparison, where an old
        // result might pass.
        confirmed.reset();
        // Control 1 is the input field and control 2 the OK button. The editor is still open on
        // return, ready for keys.
        return user.click_control(1, button);
    }

    Test_user user{{.arguments = {"-mode", "320x240"}}};
    Input_type type = Input_type::Text;
    std::string text;
    std::optional<bool> confirmed;
};

TEST_F(Line_editor, The_result_is_tidied_and_shown)
{
    // A decimal keeps two places, drops zeros at the end of its fraction and is padded in the text
    // itself; an integer is padded only on the screen. A text too long for the field shows 5
    // characters and a mark.
    const struct {
        Input_type type;
        const char* initial;
        const char* text;
        const char* shown;
    } cases[] = {
        {Input_type::Integer, "007", "7", "     7"},
        {Input_type::Integer, "", "0", "     0"},
        {Input_type::Decimal, "3.14159", "  3.14", "  3.14"},
        {Input_type::Decimal, "-2.50", "  -2.5", "  -2.5"},
        {Input_type::Decimal, "400.00", "   400", "   400"},
        {Input_type::Decimal, "12345678", "12345678", "12345\x85"},
        {Input_type::File_name, "picture.gif", "picture.gif", "pictu\x85"},
        {Input_type::Hexadecimal, "fF", "fF", "fF    "},
    };
    for (const auto& expected : cases) {
        edit(expected.type, expected.initial).press(SDLK_RETURN);
        EXPECT_EQ(confirmed, true);
        EXPECT_EQ(text, expected.text);
        EXPECT_EQ(user.text_in_window({12, 22}, 6), expected.shown);
    }
    EXPECT_TRUE(user.display_is_up_to_date());
}

TEST_F(Line_editor, Cancelling_gives_back_the_text_that_the_editing_began_with)
{
    for (const Input_type input_type : {Input_type::Text, Input_type::Integer, Input_type::Hexadecimal}) {
        edit(input_type, "123").type("45").press(Platform_cancel_key);
        EXPECT_EQ(confirmed, false);
        EXPECT_EQ(text, "123");
    }
    // The right button empties the text before the editing begins, so cancelling gives back
    // nothing instead of 123.
    edit(Input_type::Text, "123", Right_button).type("45").click_label("Esc");
    EXPECT_EQ(confirmed, false);
    EXPECT_EQ(text, "");
}

TEST_F(Line_editor, The_keys_on_the_screen_type_without_a_keyboard)
{
    constexpr Point a{20, 30}, caps{10, 50}, seven{200, 10}, comma{235, 70}, dollar{310, 75};
    edit(Input_type::Text, "old").click_label("Clr");
    EXPECT_EQ(Top_window().screen_area(), (Rect{0, 121, 320, 87}));
    for (const Point key : {a, caps, a, seven, comma, dollar, a}) user.click_in_window(key);
    // At the end of the text Del takes away the last character, and after home the first, which
    // leaves 4 of the 6 typed.
    user.click_label("Del").press(SDLK_HOME).click_label("Del").click_label("OK");
    EXPECT_EQ(text, "A7,$");

    edit(Input_type::Decimal, "");
    // Numbers have their own layout: the place at (200, 10), which typed 7 above, gives the point
    // here.
    for (const int x : {10, 200, 180, 160}) user.click_in_window({x, 10});
    user.click_label("OK");
    EXPECT_EQ(text, "  1.09");
}

TEST_F(Line_editor, A_click_elsewhere_confirms_and_reaches_what_it_hit)
{
    // Looked up before the editing starts, while the dialog is still the top window.
    const Point ok = user.position_of_control(2);
    edit(Input_type::Hexadecimal, "").type("c0");
    EXPECT_EQ(Windows_open(), 1);
    user.click({0, 0});
    EXPECT_EQ(confirmed, true);

    // One press ends the editing and also reaches OK, so the dialog closes. A press that only
    // confirmed the text would leave it open.
    edit(Input_type::Integer, "").type("5").move_to(ok).hold().release();
    EXPECT_EQ(text, "5");
    EXPECT_EQ(Windows_open(), 0);
}

}  // namespace
