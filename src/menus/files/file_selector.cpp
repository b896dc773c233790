/*
 * Runs the modal window in which a file is picked, either to load or to save. `run` settles the
 * format, builds the window and lists the first directory, in that order, because the dropdown
 * shows the format and the list needs its scroller. Moves of the cursor and changes of directory
 * or format then end in `follow_list_cursor`, which redraws the list and copies the entry under
 * the cursor into `name_`. Meanwhile the idle handler loads the preview after a delay. The cursor,
 * the format and the directory are globals and so outlive the window; `fill_context` copies the
 * result out on confirmation.
 */
#include "menus/files/file_selector.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/input/shortcuts.h"
#include "core/io/paths.h"
#include "core/picture/pictures.h"
#include "core/scoped.h"
#include "core/settings/config.h"
#include "core/text.h"
#include "files/file_list.h"
#include "files/format_table.h"
#include "files/load_save.h"
#include "files/preview.h"
#include "menus/dialog.h"
#include "menus/files/bookmarks.h"
#include "menus/files/list_cursor.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/window/line_editor.h"
#include "screen/window/message_boxes.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr int Name_length = 27;
constexpr int Directory_length = 37;

constexpr Rect Name_area{82, 48, (Name_length * Glyph_side), Glyph_side};
constexpr Rect Directory_area{10, 84, (Directory_length * Glyph_side), Glyph_side};
constexpr Rect List_area{7, 94, 146, 82};
constexpr Point List_origin{8, 95};

constexpr int Page_step = File_list_lines - 1;

void Print_in_area(Rect area, std::string_view text)
{
    Window_fill_rectangle(area, MC_Light);
    Window_print(area.origin(), Truncated(text, area.width / Glyph_side));
}

/// Leaves out whole parts from the middle of a path that is too long.
std::string Shortened_directory(const std::string& path)
{
    if (path.size() <= Directory_length) return path;
    const std::string head = path.substr(0, 3) + "...";
    // With 37 characters allowed and 6 taken by the head, a path of 50 is searched from index 19,
    // so the tail begins at a slash and has at most 31 characters. If there is no slash in that
    // stretch, only the head is shown.
    const std::size_t tail = path.find('/', path.size() - (Directory_length - head.size()));
    return tail != std::string::npos ? head + path.substr(tail) : head;
}

void Show_current_directory()
{
    Print_in_area(Directory_area, Shortened_directory(Main_current_directory));
}

void Draw_file_list(const File_list& list, int first, int cursor_line)
{
    Window_fill_rectangle(List_area, MC_Black);
    for (int line = 0; line < File_list_lines && first + line < std::ssize(list); ++line) {
        Draw_file_list_entry(list[first + line], List_origin + Point{0, line * Glyph_side}, line == cursor_line);
    }
}

int List_line_under_mouse()
{
    return (Mouse_in_window().y - List_origin.y) / Glyph_side;
}

/// False when the directory cannot be entered. `Main_current_directory` is the working directory in either case.
bool Change_directory(const std::string& path)
{
    const bool entered = chdir(path.c_str()) == 0;
    // Read back rather than copied from `path`, which may be relative, such as "..", and which has
    // not been entered if `chdir` failed.
    Main_current_directory = Working_directory();
    return entered;
}

void Choose_format(File_format format)
{
    Main_format = format;
    Main_fileselector_position = Main_fileselector_offset = 0;
}

void Choose_savable_format()
{
    // The filter has to be replaced first: the next test looks at the format that took its place,
    // and falls back on GIF if that one has no save function.
    if (Is_filter(Main_format)) Choose_format(Main_fileformat);
    if (!Find_file_format(Main_format).save) Choose_format(File_format::Gif);
}

void Draw_frames_and_labels()
{
    Window_draw_sunken_frame({6, 44, 299, 37});
    Window_draw_sunken_frame({181, 93, 124, 84});
    Window_draw_sunken_frame({6, 93, 148, 84});
    Window_print_label({70, 18}, "Format");
    Window_print_label({9, 47}, "Filename");
    Window_print_label({9, 59}, "Image:");
    Window_print_label({101, 59}, "Size:");
    Window_print_label({228, 59}, "(");
    Window_print_label({292, 59}, ")");
    Window_print_label({9, 70}, "Txt:");
}

class File_selector {
public:
    File_selector(File_purpose purpose, Load_save_context& context)
        : context_(context), saving_(purpose == File_purpose::Save), comment_(context.comment)
    {
    }

    Menu_button_id menu_button() const { return saving_ ? Menu_button_id::Save : Menu_button_id::Load; }

    bool run()
    {
        const Scoped_value back_color(Back_color, Back_color);  // The preview of some formats sets it.
        Clear_quick_search();
        if (saving_) Choose_savable_format();
        build_window();
        show_first_directory();
        return Run_dialog({.help = {menu_button()},
                           .handler = [this](int control) { answer(control); },
                           .on_idle = [this] { keep_preview_up_to_date(); },
                           .on_confirm = [this] { fill_context(); }});
    }

private:
    bool is_for_picture() const { return context_.kind == Context_kind::Page; }
    bool saves_comment() const { return saving_ && Find_file_format(Main_format).holds.comment; }
    int count() const { return static_cast<int>(list_.size()); }
    // The test for an empty list comes first, as the cursor then stands at 0, where there is no
    // entry to read.
    bool cursor_is_on_file() const { return !list_.empty() && list_[List_cursor_entry()].type == Entry_type::File; }

    Shortcut_id own_shortcut() const
    {
        if (is_for_picture()) return Button_shortcut(menu_button());
        return saving_ ? Shortcut_id::Save_brush : Shortcut_id::Load_brush;
    }

    void build_window()
    {
        const std::string verb = saving_ ? "Save" : "Load";
        Open_titled_window({310, 200}, verb + (is_for_picture() ? " picture" : " brush"));
        Draw_frames_and_labels();

        Window_add_button({198, 180, 51, 14}, verb, 0, SDLK_RETURN).action = [this] {
            // The name may have been typed since the cursor last moved, so its type is looked up
            // on the disk before it is taken.
            find_type_of_name();
            take_name();
        };
        Add_cancel_button({253, 180, 51, 14});
        Window_add_button({7, 180, 51, 14}, "Delete", 0, SDLK_DELETE).action = [this] { delete_named_entry(); };
        Window_add_hotspot({9, 95, 144, 80}).action = [this] { click_list(); };
        scroller_ = &Window_add_vertical_scroller({160, 94}, 82, 0, File_list_lines, 0);
        scroller_->action = [this] {
            // Only the first visible entry changes. The offset stays, so the cursor keeps its line
            // and comes to stand on another entry.
            Main_fileselector_position = scroller_->position;
            redraw_file_selector_list();
        };
        add_format_dropdown();
        Window_add_input_field({43, 68}, Max_comment_length).action = [this] { edit_comment(); };
        Window_add_input_field({80, 46}, Name_length).action = [this] { edit_name(); };
        Window_add_button({7, 18, 53, 23}, "", 0, Unused_key).action = [this] { show_drives(); };
        Window_print({10, 22}, "Select");
        Window_print({14, 30}, "drive");
        Add_bookmark_buttons([this](const std::string& directory) { enter_directory(directory); });
        show_comment();
    }

    void add_format_dropdown()
    {
        std::vector<Dropdown_choice> choices;
        for (const File_format_entry& format : File_formats) {
            const bool offered = saving_ ? format.save != nullptr : format.load != nullptr || Is_filter(format.id);
            if (offered) choices.push_back({Number_of(format.id), std::string(format.label)});
        }
        const Dropdown_style style{.display_choice = true, .has_arrow = true};
        Window_add_dropdown({68, 28, 52, 11}, Find_file_format(Main_format).label, style, std::move(choices)).action =
            [this] { change_format(static_cast<File_format>(Top_window().result_value)); };
    }

    void fill_context() const
    {
        context_.file_name = name_;
        context_.directory = Main_current_directory;
        if (!saving_) return;
        context_.format_id = Main_format;
        context_.comment = comment_;
    }

    /// The flash ends with the picture's palette, which may not be the one that the window is drawn in.
    void refuse()
    {
        Report_error();
        Send_palette_to_screen(shown_palette_);
    }

    // The list.

    void show_first_directory()
    {
        Change_directory(saving_ ? context_.directory : Main_current_directory);
        if (!saving_) return reload_file_list();
        reload_file_list_at(context_.file_name);
        // Listing has just put the entry under the cursor into the field, so the context's name
        // has to be set afterwards. It may be a name that no file has yet.
        set_name(context_.file_name);
    }

    void reload_file_list()
    {
        list_ = Scan_directory_entries(Main_format);
        // Keeps the index but limits it to the new count: when the last of 13 entries has gone,
        // the cursor moves from 12 to 11.
        Move_list_cursor(List_cursor_entry(), count());
        redraw_file_selector_list();
    }

    void reload_file_list_at(const std::string& name)
    {
        list_ = Scan_directory_entries(Main_format);
        Place_list_cursor(Locate_name_in_list(list_, name), count());
        redraw_file_selector_list();
    }

    void show_drives()
    {
        list_ = Collect_mount_points(File_list_width);
        Move_list_cursor(0, count());
        redraw_file_selector_list();
    }

    /// Draws the list, and puts the entry under the cursor into the name field.
    void follow_list_cursor()
    {
        scroller_->nb_elements = count();
        Window_move_scroller(*scroller_, Main_fileselector_position);
        Draw_file_list(list_, Main_fileselector_position, Main_fileselector_offset);
        if (list_.empty()) return;

        const File_list_entry& entry = list_[List_cursor_entry()];
        // Compared before `set_name` overwrites the old name. A key that leaves the cursor on the
        // same entry does not cause the preview to be loaded again.
        if (entry.name != name_) new_preview_is_needed_ = true;
        selected_type_ = entry.type;
        set_name(entry.name);
    }

    /// The same for a list that may be another one.
    void redraw_file_selector_list()
    {
        follow_list_cursor();
        Show_current_directory();
        // Needed even if the name is the same, as it may now belong to a file in another
        // directory.
        new_preview_is_needed_ = true;
    }

    void click_list()
    {
        const int line = std::min(List_line_under_mouse(), count() - 1);
        if (line < 0) return;
        // The first click on a line moves the cursor there; a click on the line that already has
        // the cursor takes the name.
        if (line != Main_fileselector_offset) {
            Main_fileselector_offset = line;
            redraw_file_selector_list();
        } else {
            // A directory under the cursor is entered even if something else was typed, so its
            // name is put back into the field first. Over a file, the typed name is kept.
            if (!cursor_is_on_file()) follow_list_cursor();
            take_name();
        }
        // Keeps one long press from counting as a second click, which would take the entry just
        // selected or one in a newly entered directory.
        Swallow_press();
    }

    void enter_directory(const std::string& path)
    {
        // Worked out before the directory changes. Going up from /art/tiles puts the cursor on
        // "tiles", the directory just left; going anywhere else puts it on "..".
        const std::string way_back = path == ".." ? Copy_file_part_of_path(Main_current_directory) : "..";
        if (Change_directory(path)) return reload_file_list_at(way_back);
        refuse();
        redraw_file_selector_list();
    }

    void change_format(File_format format)
    {
        if (format == Main_format) return;
        // Copied because reloading the list overwrites `name_` with the entry under the cursor.
        std::string name = name_;
        Choose_format(format);
        reload_file_list();

        constexpr std::size_t extension_length = 3;
        const std::string_view extension = Find_file_format(format).default_extension;
        if (!extension.empty() && name.size() > extension_length && name[name.size() - extension_length - 1] == '.') {
            // With "png" as the new extension, "tree.gif" has its dot at 8 - 3 - 1 = 4 and becomes
            // "tree.png". In "tree.jpeg" that place holds a "j", so the name stays.
            name.replace(name.size() - extension_length, extension_length, extension);
        }
        set_name(std::move(name));
    }

    void delete_named_entry()
    {
        if (list_.empty() || Name_is_hidden(name_) || selected_type_ == Entry_type::Drive) return;
        const bool is_file = cursor_is_on_file();
        if (!Ask_confirmation(is_file ? "Delete file ?" : "Remove directory ?")) return;
        // Both calls return 0 on success. `rmdir` removes only an empty directory, so one that
        // still has entries is refused and the list stays as it was.
        if ((is_file ? std::remove(name_.c_str()) : rmdir(name_.c_str())) != 0) return refuse();

        reload_file_list();
        // The spare picture's cursor is an index into this same directory, whose list has just
        // changed, so it goes back to the top.
        if (Main_current_directory == Spare_current_directory) {
            Spare_fileselector_position = Spare_fileselector_offset = 0;
        }
    }

    // The keys.

    void answer(int control)
    {
        if (move_cursor_by_key()) {
            follow_list_cursor();
        } else if (Key == SDLK_BACKSPACE) {
            // A list that does not begin with ".." offers no way up, and the key then does
            // nothing.
            if (!list_.empty() && list_.front().name == "..") enter_directory("..");
        } else if (control == No_control) {
            // Returns before the lines below, which would wipe out the letters that the quick
            // search has gathered so far.
            return answer_other_key();
        }
        Clear_quick_search();
        Key = No_key;
    }

    bool move_cursor_by_key() const
    {
        // Steps past either end need no test here: `Move_list_cursor` limits -1 to 0, and an index
        // after the last entry to the last one.
        switch (Key) {
        case SDLK_HOME: Move_list_cursor(0, count()); break;
        case SDLK_END: Move_list_cursor(count() - 1, count()); break;
        case SDLK_UP: Move_list_cursor(List_cursor_entry() - 1, count()); break;
        case SDLK_DOWN: Move_list_cursor(List_cursor_entry() + 1, count()); break;
        case SDLK_PAGEUP: List_page_up(Page_step); break;
        case SDLK_PAGEDOWN: List_page_down(Page_step, count()); break;
        case Wheel_up_key: List_page_up(Wheel_step); break;
        case Wheel_down_key: List_page_down(Wheel_step, count()); break;
        default: return false;
        }
        return true;
    }

    void answer_other_key()
    {
        if (Key_matches_shortcut(Key, Button_shortcut(Menu_button_id::Help))) return;
        if (Key_matches_shortcut(Key, own_shortcut())) return End_dialog(Dialog_answer::Cancelled);
        if (const std::optional<int> match = Feed_quick_search(list_)) {
            Place_list_cursor(*match, count());
            follow_list_cursor();
        }
    }

    // The two fields.

    void set_name(std::string name)
    {
        name_ = std::move(name);
        Print_in_area(Name_area, name_);
    }

    /// A name that there is nothing to load from counts as a directory, which then cannot be entered.
    void find_type_of_name()
    {
        const bool is_file = !Path_is_directory(name_) && (saving_ || Path_exists(name_));
        selected_type_ = is_file ? Entry_type::File : Entry_type::Directory;
    }

    void take_name()
    {
        selected_type_ == Entry_type::File ? End_dialog(Dialog_answer::Confirmed) : enter_directory(name_);
    }

    void edit_name()
    {
        std::string name = name_;
        if (!Read_text_input(Name_area.origin(), name, Name_length, Input_type::File_name)) return set_name(name_);

        // "tree" becomes "tree.pkm" when the format has no default extension, as with a filter
        // that names none. A name with a dot, or that of an existing directory, stays as typed.
        if (name.find('.') == std::string::npos && !Path_is_directory(name)) {
            const std::string_view extension = Find_file_format(Main_format).default_extension;
            name.append(".").append(extension.empty() ? "pkm" : extension);
        }
        set_name(std::move(name));
        find_type_of_name();
        // An edit that ends with no mouse button held takes the name at once. With one held, the
        // name just stays in the field.
        if (Mouse_K == No_button) take_name();
    }

    void show_comment() const { Print_in_area(Preview_comment_area, saves_comment() ? comment_ : ""); }

    void edit_comment()
    {
        if (!saves_comment()) return;
        std::string text = comment_;
        if (Read_text_input(Preview_comment_area.origin(), text, Max_comment_length, Input_type::Text)) comment_ = text;
        show_comment();
    }

    // The preview.

    void keep_preview_up_to_date()
    {
        // Each request starts the delay anew, so running through the list loads nothing until the
        // cursor rests. The old preview is cleared only if the timer had stopped; while it is
        // waiting, the areas are already blank.
        if (std::exchange(new_preview_is_needed_, false)) {
            if (Timer_state == Timer_phase::Stopped) clear_preview();
            Timer_state = Timer_phase::Waiting;
            Start_delay_timer(Config.Preview_delay);
        }
        if (Timer_state == Timer_phase::Waiting) Poll_delay_timer();
        if (Timer_state != Timer_phase::Elapsed) return;

        if (cursor_is_on_file()) load_preview();
        Timer_state = Timer_phase::Stopped;
    }

    void clear_preview() const
    {
        const Cursor_lifted lifted;
        for (const Rect area : {Preview_thumbnail_area, Preview_size_area, Preview_file_size_area, Preview_format_area})
            Window_fill_rectangle(area, MC_Light);
        // Also brings the comment up to date after a change of format, since `saves_comment` may
        // then give another answer.
        show_comment();
    }

    void load_preview()
    {
        const Cursor_lifted lifted;
        Load_save_context preview = Prepare_preview_context(name_, Main_current_directory);
        // A file that fails to load leaves the last good palette in force. It is sent in either
        // case, because the attempt may have changed the one on the screen.
        if (Load_image(preview) != File_error::Failed) shown_palette_ = preview.palette;
        Send_palette_to_screen(shown_palette_);
        Update_window();
    }

    Load_save_context& context_;
    bool saving_;
    // A working copy, so that Cancel leaves the context's comment alone.
    std::string comment_;

    File_list list_;
    Window_scroller* scroller_ = nullptr;
    std::string name_;  ///< Follows the cursor, or holds what the user has typed.
    // The type of what `name_` holds, on which `take_name` relies. It comes from the list when the
    // cursor moves, and from the disk after typing.
    Entry_type selected_type_ = Entry_type::File;

    bool new_preview_is_needed_ = true;
    Palette shown_palette_ = Main_palette;
};

}  // namespace

bool Button_Load_or_Save(File_purpose purpose, Load_save_context& context)
{
    const Cursor_lifted lifted;
    File_selector selector(purpose, context);
    const bool taken = selector.run();

    // A preview brings its own palette.
    Release_menu_button(selector.menu_button());
    Redraw_in_main_palette();
    return taken;
}
