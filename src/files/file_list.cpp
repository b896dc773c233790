/*
 * Builds lists of files, directories and drives, lays out their lines and finds entries by name.
 * Both scans pass their names through `Push_list_entry`, which makes the display text, and sort
 * once at the end, so an index means nothing before that. In the quick search, a key goes to
 * `Feed_quick_search`, which adds it to one text that all lists share; `Match_quick_search` looks
 * that text up, and `Quick_search_list_control` moves the selection to the result. As the text
 * outlives a window, it has to be cleared when another list takes over.
 */
#include "files/file_list.h"

#include "core/io/paths.h"
#include "core/scoped.h"
#include "core/settings/config.h"
#include "core/text.h"
#include "files/format_table.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu_colors.h"
#include "screen/window/drawing.h"
#include "screen/window/events.h"
#include "screen/window/window.h"

#include <mntent.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <tuple>

namespace {

constexpr std::size_t Longest_quick_search = 50;

std::string quicksearch_filename;

std::string Padded(std::string text, int length)
{
    text.resize(length, ' ');
    return text;
}

bool Same_letter(char a, char b)
{
    return To_lower(a) == To_lower(b);
}

bool Name_matches_pattern(std::string_view name, std::string_view pattern)
{
    // Comes before the search for a dot, because '*' also takes names that have none.
    if (pattern.starts_with('*')) return true;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return pattern.empty();
    // The lengths must agree too: "sc?" takes "PIC.SCI", but neither "pic.sc" nor "pic.scix". Only
    // what follows the last dot is compared.
    return std::ranges::equal(name.substr(dot + 1), pattern,
                              [](char found, char wanted) { return wanted == '?' || Same_letter(found, wanted); });
}

bool Is_dummy_file_system(std::string_view type)
{
    constexpr std::string_view Types[]{"autofs", "none",   "proc",   "subfs", "sysfs", "usbfs", "devpts",
                                       "tmpfs",  "kernfs", "ignore", "devfs", "fdesc", "nfs",   "volfs"};
    return std::ranges::find(Types, type) != std::end(Types);
}

/// The directories of those that are no dummies; none when the table cannot be read.
std::vector<std::string> List_mounted_filesystems(const char* mount_table)
{
    std::vector<std::string> directories;
    const std::unique_ptr<std::FILE, Released_by<endmntent>> table(setmntent(mount_table, "r"));
    if (!table) return directories;

    while (const mntent* mount = getmntent(table.get())) {
        // `getmntent` reuses its storage at the next call, so the path is copied into a string of
        // its own.
        if (!Is_dummy_file_system(mount->mnt_type)) directories.emplace_back(mount->mnt_dir);
    }
    return directories;
}

bool Is_quick_search_candidate(Entry_type type)
{
    if (Config.Find_file_fast == Quick_search_scope::All) return true;
    return type == (Config.Find_file_fast == Quick_search_scope::Files ? Entry_type::File : Entry_type::Directory);
}

}  // namespace

std::string Shorten_display_name(std::string_view name, int width, Entry_type type)
{
    const int length = width - 1;
    if (name == "..") return Padded("<-PARENT DIRECTORY", length);
    // Directories, drives and hidden files are not split at a dot; ".profile" would otherwise
    // become an empty stem with an extension.
    if (type != Entry_type::File || Name_is_hidden(name)) {
        std::string shown(name.substr(0, length));
        if (std::ssize(shown) == length) shown.back() = Ellipsis_glyph;
        return Padded(std::move(shown), length);
    }

    constexpr int extension_length = 3;
    // A width of 19 leaves 18 characters: 14 for the stem, one for the dot and 3 for the
    // extension, so that "jpeg" shows as "jpe". The dot is drawn even for a name without one.
    const int stem_length = length - 1 - extension_length;
    const std::size_t dot = name.rfind('.');
    const std::string extension(dot != std::string_view::npos ? name.substr(dot + 1) : "");
    return Padded(Truncated(name.substr(0, dot), stem_length), stem_length) + '.' + Padded(extension, extension_length);
}

void Push_list_entry(File_list& list, const std::string& name, int width, Entry_type type)
{
    list.push_back({name, Shorten_display_name(name, width, type), type});
}

void Order_list_entries(File_list& list)
{
    std::ranges::sort(list, [](const File_list_entry& a, const File_list_entry& b) {
        // The types are swapped between the sides and the names are not, so types descend while
        // names ascend. The result depends on the order of the values in `Entry_type`.
        return std::tie(b.type, a.name) < std::tie(a.type, b.name);
    });
}

int Locate_name_in_list(const File_list& list, std::string_view name)
{
    int nearest = 0;
    for (int index = 0; index < std::ssize(list); ++index) {
        if (list[index].name == name) return index;
        if (Equal_ignoring_case(list[index].name, name)) nearest = index;
    }
    return nearest;
}

bool Name_matches_extensions(std::string_view name, std::string_view extensions)
{
    while (true) {
        const std::size_t end = extensions.find(';');
        // After the last ';', `end` is `npos` and the pattern is all that remains. An empty string
        // is therefore still tried once, as an empty pattern.
        if (Name_matches_pattern(name, extensions.substr(0, end))) return true;
        if (end == std::string_view::npos) return false;
        extensions.remove_prefix(end + 1);
    }
}

bool Is_fit_for_lists(const Directory_entry& entry)
{
    const bool hidden = Name_is_hidden(entry.name) && entry.name != "..";
    if (entry.is_directory) return entry.name != "." && (!hidden || Config.Show_hidden_directories);
    return entry.is_file && (!hidden || Config.Show_hidden_files);
}

File_list Scan_directory_entries(File_format format)
{
    const std::string_view extensions = Find_file_format(format).extensions;
    File_list list;
    for (const Directory_entry& entry : Walk_directory_entries(".")) {
        if (!Is_fit_for_lists(entry)) continue;
        if (entry.is_directory) {
            Push_list_entry(list, entry.name, File_list_width, Entry_type::Directory);
        } else if (Name_matches_extensions(entry.name, extensions)) {
            Push_list_entry(list, entry.name, File_list_width, Entry_type::File);
        }
    }
    Order_list_entries(list);
    return list;
}

File_list Collect_mount_points(int width, const char* mount_table)
{
    File_list list;
    // Added by hand, so that the list has an entry even when the table cannot be read. The loop
    // below skips "/" to avoid a second one.
    Push_list_entry(list, "/", width, Entry_type::Drive);
    if (const char* home = std::getenv("HOME")) Push_list_entry(list, home, width, Entry_type::Drive);
    for (const std::string& directory : List_mounted_filesystems(mount_table)) {
        if (directory != "/" && directory != "/home") Push_list_entry(list, directory, width, Entry_type::Drive);
    }
    Order_list_entries(list);
    return list;
}

void Draw_file_list_entry(const File_list_entry& entry, Point at, bool highlighted)
{
    const bool is_file = entry.type == Entry_type::File;
    if (highlighted) {
        Window_print(at, entry.display_name, is_file ? MC_White : MC_Light, MC_Dark);
    } else {
        Window_print(at, entry.display_name, is_file ? MC_Light : MC_Dark, MC_Black);
    }
}

std::optional<int> Match_quick_search(const File_list& list, std::string_view text)
{
    std::optional<int> best;
    std::ptrdiff_t best_score = 0;
    for (int index = 0; index < std::ssize(list); ++index) {
        if (!Is_quick_search_candidate(list[index].type)) continue;
        // The score counts the leading letters that agree. For the text "bel", "beta" scores 2 and
        // "bell" 3, so "bell" wins.
        const std::ptrdiff_t score = std::ranges::mismatch(text, list[index].name, Same_letter).in1 - text.begin();
        // A tie keeps the earlier entry. A score of 0 is never taken, so the result is empty when
        // no candidate shares the first letter.
        if (score <= best_score) continue;
        best = index;
        best_score = score;
    }
    return best;
}

std::optional<int> Feed_quick_search(const File_list& list)
{
    constexpr int last_letter = 254;
    // A refused key leaves the text as it was. Once 50 letters are reached, further ones are
    // refused until the text is cleared.
    if (quicksearch_filename.size() >= Longest_quick_search || Key_ANSI < ' ' || Key_ANSI > last_letter) {
        return std::nullopt;
    }
    quicksearch_filename += static_cast<char>(Key_ANSI);
    const std::optional<int> match = Match_quick_search(list, quicksearch_filename);
    if (!match) Clear_quick_search();
    return match;
}

void Clear_quick_search()
{
    quicksearch_filename.clear();
}

void Center_list_on_item(Window_list& control, int index)
{
    const Window_scroller& scroller = *control.scroller;
    index = std::max(0, std::min(index, scroller.nb_elements - 1));
    control.first_visible = std::clamp(index - scroller.nb_visibles / 2 + 1, 0, scroller.last_position());
    control.cursor_line = index - control.first_visible;
}

int Quick_search_list_control(Window_list& control, const File_list& list)
{
    const std::optional<int> match = Feed_quick_search(list);
    if (!match || *match == control.selection()) return No_control;

    Center_list_on_item(control, *match);
    const Cursor_lifted lifted;
    // The scroller takes its position from `first_visible`, so the control has to be centered
    // before this.
    Window_move_scroller(*control.scroller, control.first_visible);
    Window_redraw_list(control);
    Top_window().result_value = *match;
    return control.number;
}
