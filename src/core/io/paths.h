#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct stat;

// Found once at start-up. The first three end with '/'.
extern std::string Program_directory;
extern std::string Data_directory;     ///< Skins, fonts, scripts, the icon and the settings template.
extern std::string Config_directory;   ///< Both settings files, the safety backups and the lock file.
extern std::string Initial_directory;  ///< The working directory that the program was started in.

/// False only when the entry is known to be missing.
bool Path_exists(const std::string& path);

/// Whether `path`, at the end of any links, leads to the file that `status` describes.
bool Path_leads_to(const std::string& path, const struct stat& status);

/// True for ".." and for whatever can be opened as a directory.
bool Path_is_directory(const std::string& path);

inline bool Name_is_hidden(std::string_view name)
{
    return name.starts_with('.');
}

/// The working directory; empty when it has vanished.
std::string Working_directory();

/// The absolute path with every link resolved, and no '/' at the end of a directory; none for a missing entry.
std::optional<std::string> Canonical_path(const std::string& path);

/// What follows the last '/'.
std::string Copy_file_part_of_path(std::string_view path);

/// Up to and including the last '/'; empty for a bare name.
std::string Directory_of(const std::string& path);

/// The canonical path up to and including its last '/'; none for a missing entry.
std::optional<std::string> Copy_directory_part_of_path(const std::string& path);

/// Puts a '/' between the two, unless the directory is empty or ends with one.
std::string Join_directory_and_name(std::string_view directory, std::string_view name);

/// Moves `path` down into `name`, or up for "..". Returns the name that leads back.
std::string Navigate_path(std::string& path, std::string_view name);

/// Links count as what they point to, so a dangling one is neither a file nor a directory.
struct Directory_entry {
    std::string path;
    std::string name;
    bool is_file = false;
    bool is_directory = false;
};

/// Every entry, "." and ".." included, in the system's order; none when the directory cannot be opened.
std::vector<Directory_entry> Walk_directory_entries(const std::string& directory);
std::vector<Directory_entry> Walk_regular_files(const std::string& directory);
