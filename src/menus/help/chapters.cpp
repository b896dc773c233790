/*
 * Turns the help texts into lines that can be drawn. Read_help_chapter picks a text by chapter
 * number, cuts it at its newlines and hands each line to Add_line, which sets the line's type from
 * its markup. A shortcut's label in braces becomes an id here, and the names of its keys are
 * looked up later, when the line is drawn.
 */
#include "menus/help/chapters.h"

#include "core/input/shortcuts.h"
#include "menus/help/text/text.h"

#include <algorithm>
#include <iterator>

namespace {

// A single byte, which the help fonts take as an index, so a degree sign fills one column like
// other characters.
constexpr char Degree_sign = '\xB0';

// clang-format off
constexpr const char* Help_section[]{
    // The position in this table is the chapter number: first the order of General_chapter, then
    // that of the menu button ids, and the detailed settings last. The assertion below checks the
    // count but not the order. Palette_scroll stands twice because two successive button ids share
    // it.
    Help_text::About, Help_text::License, Help_text::Shortcuts, Help_text::Credits,
    Help_text::Hide, Help_text::Layer_menu, Help_text::Layer_color, Help_text::Layer_merge, Help_text::Layer_add,
    Help_text::Layer_remove, Help_text::Layer_up, Help_text::Layer_down, Help_text::Layer_select,
    Help_text::Paintbrush, Help_text::Adjust, Help_text::Draw, Help_text::Curves, Help_text::Lines,
    Help_text::Airbrush, Help_text::Fill, Help_text::Polygons, Help_text::Filled_polygons, Help_text::Rectangles,
    Help_text::Filled_rectangles, Help_text::Circles, Help_text::Filled_circles, Help_text::Gradient_rectangle,
    Help_text::Gradient_circles, Help_text::Brush, Help_text::Lasso, Help_text::Brush_effects, Help_text::Effects,
    Help_text::Text, Help_text::Magnifier, Help_text::Colorpicker, Help_text::Resolution, Help_text::Page,
    Help_text::Save, Help_text::Load, Help_text::Settings, Help_text::Clear, Help_text::Help, Help_text::Undo,
    Help_text::Kill, Help_text::Quit, Help_text::Palette_editor, Help_text::Palette_scroll, Help_text::Palette_scroll,
    Help_text::Choose_color,
    Help_text::Detailed_settings,
};
// clang-format on
static_assert(std::size(Help_section) == Help_chapter_count);

// The label must match in full, spelling and case included. Without a match the line still becomes
// a key line, with Shortcut_id::None.
Shortcut_id Shortcut_labelled(std::string_view label)
{
    const auto row = std::ranges::find(ConfigKey, label, &Shortcut_definition::label);
    return row != ConfigKey.end() ? row->id : Shortcut_id::None;
}

void Add_line(Help_chapter& chapter, std::string text)
{
    // Comes before the label is looked up, so "{90^ brush rotation}" is searched for with the
    // degree sign in it, and the label in ConfigKey has to contain that sign too.
    std::ranges::replace(text, '^', Degree_sign);
    if (text.starts_with("# ")) {
        chapter.push_back({Help_line_type::Title_top, text.substr(2)});
        chapter.push_back({Help_line_type::Title_bottom, text.substr(2)});
    } else if (text.starts_with("* ")) {
        chapter.push_back({Help_line_type::Subheading, text.substr(2)});
    } else if (const auto open = text.find('{'); open != std::string::npos) {
        // Counts both braces, so the closing one must stand on the same line. In "- Load :
        // (Key:{Load brush})" the brace opens at 14 and closes at 25: the length is 12, the label
        // is the 10 characters from 15, and "- Load : (Key:)" remains with key column 14.
        const auto length = text.find('}', open) - open + 1;
        const Shortcut_id shortcut = Shortcut_labelled(text.substr(open + 1, length - 2));
        chapter.push_back({Help_line_type::Key, text.erase(open, length), shortcut, static_cast<int>(open)});
    } else {
        chapter.push_back({Help_line_type::Normal, text});
    }
}

}  // namespace

// The chapter is used as an index without a test, so it must lie from 0 to Help_chapter_count - 1.
Help_chapter Read_help_chapter(int chapter)
{
    Help_chapter lines;
    const std::string_view text = Help_section[chapter];
    // Starts at 1 to skip the newline that follows the opening of each raw string. A line counts
    // only once its newline is found, so a text must end with one or lose its last line.
    for (std::size_t start = 1, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
        Add_line(lines, std::string(text.substr(start, end - start)));
    }
    return lines;
}
