#pragma once

#include "core/geometry.h"
#include "core/io/paths.h"
#include "core/picture/file_format.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Window_list;

// The lists of files, directories and drives that windows show.

enum class Entry_type { File, Directory, Drive };

struct File_list_entry {
    std::string name;          ///< As found in the directory; for a drive, its path.
    std::string display_name;  ///< The line that a list shows.
    Entry_type type = Entry_type::File;
};

using File_list = std::vector<File_list_entry>;

/// Exactly `width` - 1 characters, for a width of 19 to 40. A file's extension gets a column of its own at the right.
std::string Shorten_display_name(std::string_view name, int width, Entry_type type);

/// Adds an entry whose display name is shortened to that width.
void Push_list_entry(File_list& list, const std::string& name, int width, Entry_type type);

/// Drives, then directories, then files; each kind by the bytes of its names.
void Order_list_entries(File_list& list);

/// The entry of exactly that name; or else the last one that differs only in case; or else 0.
int Locate_name_in_list(const File_list& list, std::string_view name);

/// For extensions that are separated by ';'. In each, case is ignored and '?' stands for any character;
/// "*" matches every name, and an empty one those without a dot.
bool Name_matches_extensions(std::string_view name, std::string_view extensions);

/// The display width of the file selector's list, and of those that look like it.
constexpr int File_list_width = 19;

/// True for files and for directories other than ".". The settings say whether hidden ones count.
bool Is_fit_for_lists(const Directory_entry& entry);

/// What the working directory holds of directories and of files in that format, in order.
File_list Scan_directory_entries(File_format format);

/// The root, the home directory and the mounted file systems that can hold files, in order.
File_list Collect_mount_points(int width, const char* mount_table = "/etc/mtab");

/// Paints an entry as a line of the top window.
void Draw_file_list_entry(const File_list_entry& entry, Point at, bool highlighted);

// The quick search finds an entry by the first letters of its name, as they are typed.

/// The first of the entries that share the longest beginning with the text, whatever its case.
/// The settings may limit the search to files or to directories.
std::optional<int> Match_quick_search(const File_list& list, std::string_view text);

/// Adds `Key_ANSI` to what has been typed, and searches. Without a match, the next letter starts a new search.
std::optional<int> Feed_quick_search(const File_list& list);

/// To be called when a window opens, and whenever the user moves in its list by other means.
void Clear_quick_search();

/// Selects an element, as near to the middle of the list as its ends allow. Draws nothing, and leaves the scroller.
void Center_list_on_item(Window_list& control, int index);

/// Feeds the quick search and shows its match in the control. When that moves the selection, it gives the control's
/// number as if the user had moved it; else `No_control`.
int Quick_search_list_control(Window_list& control, const File_list& list);
