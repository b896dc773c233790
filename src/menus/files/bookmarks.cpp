/*
 * Shows the bookmarks of the settings as dropdowns, two to a row, and handles their menus. Whether
 * a bookmark is set is told by its directory alone: an empty one means unset. That decides the
 * label, the choices on offer and which mouse buttons open the menu, so a button is redrawn after
 * an edit. The changes go straight into `Config`.
 */
#include "menus/files/bookmarks.h"

#include "core/io/paths.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/text.h"
#include "screen/gui_text.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"
#include "screen/window/drawing.h"
#include "screen/window/line_editor.h"
#include "screen/window/message_boxes.h"
#include "screen/window/window.h"

namespace {

enum Choice { Set, Rename, Clear };

Point Label_origin(const Window_dropdown& button)
{
    return button.area.origin() + Point{13, 2};
}

void Draw_bookmark_button(Window_dropdown& button, int bookmark)
{
    const Point at = Label_origin(button);
    // Clears the full width of the label, so that a shorter one leaves nothing of the old behind.
    Window_fill_rectangle(Rect_at(at, {Bookmark_label_length * Glyph_side, Glyph_side}), MC_Light);
    if (Config.Bookmark_directory[bookmark].empty()) {
        Window_print_label(at, "--------");
        // An unset bookmark has nowhere to go, so the left button opens the menu too. Once it is
        // set, the left button is left free for the visit.
        button.style.button_mask = Left_button | Right_button;
        button.choices = {{Set, "Set"}};
    } else {
        Window_print_truncated(at, Config.Bookmark_label[bookmark], Bookmark_label_length, MC_Black, MC_Light);
        button.style.button_mask = Right_button;
        button.choices = {{Set, "Set"}, {Rename, "Rename"}, {Clear, "Clear"}};
    }
}

void Edit_bookmark(int bookmark, int choice, Point label_origin)
{
    std::string& directory = Config.Bookmark_directory[bookmark];
    std::string& label = Config.Bookmark_label[bookmark];
    if (choice == Set) {
        directory = Main_current_directory;
        const std::string last_part = Copy_file_part_of_path(directory);
        // A path without a last part, such as a root, serves as its own label.
        label = Truncated(last_part.empty() ? directory : last_part, Bookmark_label_length);
    } else if (choice == Rename) {
        std::string text = label;
        // The ellipsis marks a label that was cut short and is no part of the name, so it is taken
        // off before editing.
        if (text.ends_with(Ellipsis_glyph)) text.pop_back();
        // The text is edited in a copy, and an abandoned input leaves the label alone.
        if (Read_text_input(label_origin, text, Bookmark_label_length, Input_type::Text)) label = text;
    } else if (Ask_confirmation("Erase bookmark ?")) {
        directory.clear();
        label.clear();
    }
}

}  // namespace

void Add_bookmark_buttons(const std::function<void(const std::string& directory)>& visit)
{
    for (int bookmark = 0; bookmark < Bookmark_count; ++bookmark) {
        // Even numbers go left and odd ones right: bookmark 3 lands at x = 127 + 89 = 216 and y =
        // 18 + 12 = 30.
        const Rect area{127 + bookmark % 2 * 89, 18 + bookmark / 2 * 12, 88, 11};
        Window_dropdown& button = Window_add_dropdown(area, "", {.popup_width = 56, .has_arrow = true});
        // `visit` is copied because the action outlives this call. The button is held by
        // reference, so it must stay in place while the window is open.
        button.action = [&button, bookmark, visit] {
            const int choice = Top_window().result_value;
            // A value other than `No_choice` comes from the menu; otherwise this was a plain
            // click.
            if (choice != No_choice) {
                Edit_bookmark(bookmark, choice, Label_origin(button));
                Draw_bookmark_button(button, bookmark);
            } else if (!Config.Bookmark_directory[bookmark].empty()) {
                visit(Config.Bookmark_directory[bookmark]);
            }
        };
        Window_draw_skin_icon(area.origin() + Point{3, 2}, Bookmark_icon);
        Draw_bookmark_button(button, bookmark);
    }
}
