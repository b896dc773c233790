/*
 * Lets the user walk through folders, read a script's opening comment, give it a shortcut and
 * choose it to be run. The rows on the screen are drawn from the shared `Scripts_selector`, which
 * is refilled from `Config.Scripts_directory` whenever a folder is entered, so the scroller's
 * count and the selection must be renewed with it. Choosing a script only stores its path and ends
 * the dialog. The script starts after the dialog has returned, because the runner wants no window
 * open.
 */
#include "script/script_window.h"

#include "core/input/shortcuts.h"
#include "core/io/binary_file.h"
#include "core/io/paths.h"
#include "core/settings/binary_settings.h"
#include "core/settings/config.h"
#include "core/text.h"
#include "files/file_list.h"
#include "menus/dialog.h"
#include "menus/help/help_line.h"
#include "menus/help/shortcut_window.h"
#include "screen/cursor.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/window/events.h"
#include "screen/window/message_boxes.h"
#include "script/runner.h"

#include <algorithm>

namespace {

constexpr int List_lines = 10;
constexpr int Name_width = 35;

constexpr std::size_t Description_lines = 3;
constexpr std::size_t Description_columns = 48;

File_list Scripts_selector;  ///< Never empty in the window: it has at least the way up, or the root.

/// The entry that the list stands on when it is filled: the script that was run last, or the way back.
std::string Last_script_name;

bool Is_script_name(std::string_view name)
{
    // The name has to be longer than the extension, so a file called just ".lua" is left out: 4 >
    // 4 fails.
    return name.size() > std::string_view(".lua").size() && Name_matches_extensions(name, "lua");
}

void Add_script(const Directory_entry& entry)
{
    // `Refresh_script_list` has already put in its own way up, so the one from the directory would
    // be a duplicate.
    if (entry.name == ".." || !Is_fit_for_lists(entry)) return;
    if (entry.is_directory) {
        Push_list_entry(Scripts_selector, entry.name, Name_width, Entry_type::Directory);
    } else if (Is_script_name(entry.name)) {
        Push_list_entry(Scripts_selector, entry.name, Name_width, Entry_type::File);
    }
}

/// Lists the scripts and folders of the scripts directory; when there is none, the drives, with room to indent them.
void Refresh_script_list()
{
    if (Config.Scripts_directory.empty()) {
        Scripts_selector = Collect_mount_points(Name_width - 1);
        return;
    }
    Scripts_selector.clear();
    Push_list_entry(Scripts_selector, "..", Name_width, Entry_type::Directory);
    for (const Directory_entry& entry : Walk_directory_entries(Config.Scripts_directory)) Add_script(entry);
    Order_list_entries(Scripts_selector);
}

void Draw_script_name(Point at, int index, bool highlighted)
{
    const File_list_entry& entry = Scripts_selector[index];
    if (entry.type == Entry_type::Drive) {
        // A drive is shifted by one glyph. Its name was collected for 34 columns instead of 35, so
        // it still ends within the row.
        Window_print(at, " ", MC_Black, MC_Black);
        at.x += Glyph_side;
    }
    Draw_file_list_entry(entry, at, highlighted);
}

void Select_script_by_name(Window_list& list, std::string_view name)
{
    Center_list_on_item(list, Locate_name_in_list(Scripts_selector, name));
    Window_select_in_list(list, list.selection());
}

/// The comment lines that a script begins with, without their dashes.
std::vector<std::string> Read_description(const std::string& path)
{
    std::vector<std::string> lines;
    const File file = Open_for_reading(path);
    const auto next = [&] { return std::fgetc(file.get()); };
    // The conditions run from left to right: the file must be open before `next` reads from it,
    // and the line limit is tested before two more characters are used up. The first line without
    // two leading dashes ends the description, so a script that starts with code has none.
    while (file && lines.size() < Description_lines && next() == '-' && next() == '-') {
        std::string& line = lines.emplace_back();
        for (int c = next(); c != '\n' && c != EOF; c = next()) {
            // Characters beyond column 48 are read but dropped, so that the next round begins at
            // the start of a line. Control characters turn into blanks: a tab is 9, and the larger
            // of 9 and 32 is 32.
            if (line.size() < Description_columns) line += static_cast<char>(std::max<int>(c, ' '));
        }
    }
    return lines;
}

Shortcut_id Shortcut_of(int slot)
{
    // Relies on the ids of the script shortcuts following each other in the order of the slots:
    // slot 0 has `Run_script_1`, slot 1 the id after it.
    return Shortcut_id::Run_script_1 + slot;
}

std::optional<int> Slot_of(const std::string& path)
{
    // Paths are compared as text, so a script is found only under the very path that it was bound
    // with. An empty path would find a free slot.
    const auto slot = std::ranges::find(Bound_script, path);
    if (slot == Bound_script.end()) return std::nullopt;
    return static_cast<int>(slot - Bound_script.begin());
}

/// A slot whose keys have all been taken away is as good as free.
std::optional<int> First_free_slot()
{
    for (int slot = 0; slot < Script_slot_count; ++slot) {
        if (Bound_script[slot].empty() || !Shortcut_is_defined(Shortcut_of(slot))) return slot;
    }
    return std::nullopt;
}

/// Without a script, the area is left blank.
void Show_script_description(const std::optional<std::string>& path)
{
    Window_fill_rectangle({7, 107, 290, 32}, MC_Black);
    if (!path) return;

    Point at{8, 107};
    for (const std::string& line : Read_description(*path)) {
        Render_help_line(at, line, Help_line_type::Normal);
        at.y += Help_glyph_size.height;
    }

    const std::optional<int> slot = Slot_of(*path);
    // "Key:" takes four of the 48 columns, which leaves 44 for the keys. They start 24 pixels
    // further right, at 32 instead of 8.
    const std::string keys = Truncated(slot ? Describe_shortcut(Shortcut_of(*slot)) : "None", Description_columns - 4);
    Render_help_line({8, 131}, "Key:", Help_line_type::Normal);
    Render_help_line({32, 131}, keys, Help_line_type::Key, 0, static_cast<int>(keys.size()));
}

void Bind_script_shortcut(const std::string& path)
{
    // A script that has a slot keeps it, so binding it again changes its keys and does not use up
    // a second slot.
    std::optional<int> slot = Slot_of(path);
    if (!slot) slot = First_free_slot();
    if (!slot) return Show_warning("Already 10 scripts have shortcuts.");

    Window_set_shortcut(Shortcut_of(*slot));
    // The user may have taken all keys away in the shortcut window. The slot is then emptied, so
    // that it can go to another script. A slot without keys that still named an older script gets
    // the new path here.
    Bound_script[*slot] = Shortcut_is_defined(Shortcut_of(*slot)) ? path : "";
}

/// Walks through the folders in `Config.Scripts_directory` itself, so that the settings keep the last one.
class Script_window {
public:
    /// The path of the script to run, if one was chosen.
    std::optional<std::string> run()
    {
        // The list has to exist before `show_directory` can fill it and select in it.
        build();
        show_directory();
        Run_dialog({.help = {Menu_button_id::Brush_effects, "VAVOV AVIZURI"},
                    .own_shortcut = Button_shortcut(Menu_button_id::Brush_effects, Right_button),
                    .handler = [this](int control) { answer_key(control); }});
        return chosen_;
    }

private:
    void build();
    void show_directory();
    void answer_key(int control);
    void open(int index);
    void bind_selection() const;
    /// The path of the selected entry, when that is a script.
    std::optional<std::string> selected_script() const;

    // Set by `build`. The other methods use it unchecked, so none of them may be called earlier.
    Window_list* list_ = nullptr;
    std::optional<std::string> chosen_;
};

void Script_window::build()
{
    const auto open_selection = [this] { open(list_->selection()); };

    Open_titled_window({305, 180}, "Vavov Avizuri");
    Add_cancel_button({85, 149, 67, 14});

    Window_draw_sunken_frame({6, 16, 276, 84});
    Window_hotspot& lines = Window_add_hotspot({8, 18, 272, Glyph_side * List_lines});
    lines.action = open_selection;
    // The number of entries is not known yet; `show_directory` sets it on the scroller.
    Window_scroller& scroller = Window_add_vertical_scroller({286, 17}, 82, 1, List_lines, 0);
    list_ = &Window_add_list(lines, scroller, Draw_script_name, MC_Black);
    list_->action = [this] {
        Clear_quick_search();
        Show_script_description(selected_script());
    };

    Window_add_button({10, 149, 67, 14}, "Run", 0, SDLK_RETURN).action = open_selection;
    Window_draw_sunken_frame({6, 106, 292, 34});
    // Lies over the "Key:" line, which `Show_script_description` draws at the same height of 131,
    // so a click on the shown keys changes them.
    Window_add_hotspot({7, 131, 288, 8}).action = [this] { bind_selection(); };
}

void Script_window::show_directory()
{
    // The order matters: the selection is an index into the new entries, so the list is refilled
    // and the scroller told its length before the name is looked up.
    Refresh_script_list();
    list_->scroller->nb_elements = static_cast<int>(Scripts_selector.size());
    Select_script_by_name(*list_, Last_script_name);
    Show_script_description(selected_script());
    Clear_quick_search();
    // The click that opened a folder must not act on the new list.
    Ignore_rest_of_press();
}

std::optional<std::string> Script_window::selected_script() const
{
    const File_list_entry& entry = Scripts_selector[list_->selection()];
    if (entry.type != Entry_type::File) return std::nullopt;
    return Join_directory_and_name(Config.Scripts_directory, entry.name);
}

void Script_window::answer_key(int control)
{
    if (control != No_control) return;
    // The list of drives has no way up, so Backspace goes on to the quick search there.
    if (Key == SDLK_BACKSPACE && !Config.Scripts_directory.empty()) {
        open(Locate_name_in_list(Scripts_selector, ".."));
    } else if (Quick_search_list_control(*list_, Scripts_selector) != No_control) {
        Show_script_description(selected_script());
    }
}

void Script_window::open(int index)
{
    // This refers into the list that `show_directory` refills, so the entry must not be used after
    // that call.
    const File_list_entry& entry = Scripts_selector[index];
    if (entry.type == Entry_type::File) {
        Last_script_name = entry.name;
        chosen_ = Join_directory_and_name(Config.Scripts_directory, entry.name);
        End_dialog(Dialog_answer::Confirmed);
    } else {
        // Moves the directory to the entry. The name that comes back is the one the refilled list
        // is then searched for.
        Last_script_name = Navigate_path(Config.Scripts_directory, entry.name);
        show_directory();
    }
}

void Script_window::bind_selection() const
{
    const std::optional<std::string> path = selected_script();
    if (!path) return;

    Ignore_rest_of_press();
    Bind_script_shortcut(*path);
    // Draws the description again, since the keys shown in it may have changed.
    Show_script_description(selected_script());
}

}  // namespace

void Button_Script_window()
{
    const Cursor_lifted lifted;
    const std::optional<std::string> script = Script_window().run();
    Release_menu_button(Menu_button_id::Brush_effects);
    if (script) Run_script_file(*script);
}
