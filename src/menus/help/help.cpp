/*
 * Shows the help chapters in a scrolling window. Open_help_window and Button_Help choose where to
 * start, and a Help_window then reads the chapter, builds the window and answers keys and clicks
 * until it closes. The chapter and the top line live outside the class, so the next opening can
 * resume there. Moves of the text go through scroll_to, which keeps the scroller, Help_position
 * and the drawn lines in step. A click on a key line leads to the window that changes that
 * shortcut.
 */
#include "menus/help/help.h"

#include "core/input/shortcuts.h"
#include "core/text.h"
#include "menus/help/chapters.h"
#include "menus/help/shortcut_window.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/window/dialog.h"
#include "screen/window/drawing.h"
#include "screen/window/window.h"

#include <algorithm>

namespace {

constexpr int Visible_lines = 16;
// One less than a full window, so the last line before a page down is still there as the first one
// after it.
constexpr int Page_step = Visible_lines - 1;
// Holds 16 lines of 8 pixels and 44 columns of 6 with a small margin: the text takes 264 by 128
// pixels of the 272 by 130.
constexpr Rect Text_area{9, 18, 272, 130};
constexpr Point First_line{13, 19};

struct Chapter_button {
    Rect area;
    const char* label;
    Key_code shortcut;
    General_chapter chapter;
};

constexpr Chapter_button Chapter_buttons[]{
    {{9, 154, 48, 14}, "About", 'a', About_chapter},
    {{61, 154, 64, 14}, "License", 'l', License_chapter},
    {{129, 154, 40, 14}, "Help", 'h', Shortcuts_chapter},
    {{173, 154, 64, 14}, "Credits", 'c', Credits_chapter},
};

// Where the help was left.
int Current_help_section = About_chapter;
int Help_position = 0;  ///< The line at the top of the window.

/// Gives its width in columns.
int Draw_line(Point at, const Help_line& line)
{
    // Lines without keys are drawn uncut, so the help texts themselves must keep to 44 columns,
    // which is 22 characters for a title.
    if (line.type != Help_line_type::Key) return Render_help_line(at, line.text, line.type);

    // Looked up at each drawing, so a redraw is enough to show changed keys. If they read "F1",
    // the stored "(Key:)" with key column 5 becomes "(Key:F1)", with 2 columns highlighted from
    // column 5. The cut to Help_columns keeps long key names inside the text area.
    const std::string keys = Describe_shortcut(line.shortcut);
    const std::string text = Truncated(std::string(line.text).insert(line.key_column, keys), Help_columns);
    return Render_help_line(at, text, line.type, line.key_column, static_cast<int>(keys.size()));
}

// Can give 16, one past the last visible row, because the text area is 130 pixels high and 16 rows
// take 128. The caller has to reject that.
int Row_under_mouse()
{
    return (Mouse_in_window().y - Text_area.y) / Help_glyph_size.height;
}

class Help_window {
public:
    /// Starts at the title if the chapter has it, and else at `Help_position`.
    void run(std::string_view title = {})
    {
        // Must come before scroll_to, which uses the scroller that build() creates.
        build();
        // Compares the upper half of titles only, so the title ends up whole at the top of the
        // window. The match is exact: "SHADE" does not stop at "QUICK SHADE".
        const auto line = std::ranges::find_if(lines_, [title](const Help_line& candidate) {
            return candidate.type == Help_line_type::Title_top && candidate.text == title;
        });
        scroll_to(line != lines_.end() ? static_cast<int>(line - lines_.begin()) : Help_position);
        Run_window([this](int) { answer_key(); });
    }

private:
    int line_count() const { return static_cast<int>(lines_.size()); }

    void build();
    void show_chapter(int chapter);
    void scroll_to(int position);
    void draw_lines() const;
    void click_line() const;
    void answer_key();

    // Read when the object is created, so Current_help_section must be set before that.
    Help_chapter lines_ = Read_help_chapter(Current_help_section);
    // Null until build() has run. The methods that use it do not test it.
    Window_scroller* scroller_ = nullptr;
};

void Help_window::build()
{
    Open_titled_window({310, 175}, "Help / About...");
    Window_draw_sunken_frame({8, 17, 274, 132});
    Window_fill_rectangle(Text_area, MC_Black);

    Add_cancel_button({266, 153, 35, 14}, "Exit");
    scroller_ = &Window_add_vertical_scroller({290, 18}, 130, line_count(), Visible_lines, 0);
    scroller_->action = [this] { scroll_to(scroller_->position); };
    for (const Chapter_button& button : Chapter_buttons) {
        // The chapter is copied into the action, which runs long after this loop has ended.
        const auto action = [this, chapter = button.chapter] { show_chapter(chapter); };
        Window_add_button(button.area, button.label, 1, button.shortcut).action = action;
    }
    Window_add_hotspot(Text_area).action = [this] { click_line(); };
}

void Help_window::show_chapter(int chapter)
{
    Current_help_section = chapter;
    lines_ = Read_help_chapter(chapter);
    // The scroller has to know the length of the new chapter before scroll_to moves it.
    scroller_->nb_elements = line_count();
    scroll_to(0);
}

void Help_window::scroll_to(int position)
{
    Window_move_scroller(*scroller_, position);
    // Read back from the scroller instead of taken from the argument, because callers ask for
    // places beyond the ends: Up on the first line asks for -1, and End asks for line_count().
    Help_position = scroller_->position;
    draw_lines();
}

void Help_window::draw_lines() const
{
    const auto [width, height] = Help_glyph_size;
    for (int row = 0; row < Visible_lines; ++row) {
        const Point at{First_line.x, First_line.y + row * height};
        const int index = Help_position + row;
        // Rows past the end of the chapter have 0 columns, so the fill below blackens them whole.
        // After the title "SMEAR", which takes 10 columns, it clears the other 34, or 204 pixels,
        // and so removes what a longer line left there.
        const int columns = index < line_count() ? Draw_line(at, lines_[index]) : 0;
        Window_fill_rectangle({at.x + columns * width, at.y, (Help_columns - columns) * width, height}, MC_Black);
    }
}

void Help_window::click_line() const
{
    const int row = Row_under_mouse();
    Swallow_press();
    const int index = Help_position + row;
    // The click counts only if the pointer is on the same row before and after the press is
    // swallowed. The other tests reject the strip under the last row and the empty rows after a
    // short chapter.
    if (row != Row_under_mouse() || row >= Visible_lines || index >= line_count()) return;

    if (lines_[index].type == Help_line_type::Key) Window_set_shortcut(lines_[index].shortcut);
    // The lines hold the id of the shortcut and not its key names, so drawing them again shows the
    // new keys.
    draw_lines();
}

void Help_window::answer_key()
{
    // The scrolling keys are matched first: if one of them is also the shortcut of the help
    // button, it scrolls and does not close the window.
    switch (Key) {
    case SDLK_UP: return scroll_to(Help_position - 1);
    case SDLK_DOWN: return scroll_to(Help_position + 1);
    case SDLK_PAGEUP: return scroll_to(Help_position - Page_step);
    case SDLK_PAGEDOWN: return scroll_to(Help_position + Page_step);
    case Wheel_up_key: return scroll_to(Help_position - Wheel_step);
    case Wheel_down_key: return scroll_to(Help_position + Wheel_step);
    case SDLK_HOME: return scroll_to(0);
    case SDLK_END: return scroll_to(line_count());
    default:
        if (Key == SDLK_RETURN || Key_matches_shortcut(Key, Button_shortcut(Menu_button_id::Help))) {
            End_dialog(Dialog_answer::Confirmed);
        }
    }
}

}  // namespace

void Open_help_window(Help_topic topic)
{
    // Both variables must be set before the Help_window is created, since it loads its lines from
    // the first and falls back on the second if the title is not found. For
    // Detailed_settings_chapter, the sum in Chapter_of gives the last entry of the chapter table.
    Current_help_section = Chapter_of(topic.button);
    Help_position = 0;
    Help_window().run(topic.title);
}

void Button_Help()
{
    const Cursor_lifted lifted;
    // The pointer matters only when a key opened the help. After a mouse click Key is No_key, and
    // the help opens where it was left.
    const std::optional<Menu_button_id> pointed = Key != No_key ? Menu_button_at_mouse() : std::nullopt;
    if (pointed) {
        Open_help_window({*pointed});
    } else {
        Help_window().run();
    }
    Release_menu_button(Menu_button_id::Help);
}
