/*
 * Takes path strings apart, joins them, and asks the system what they lead to. Helpers such as
 * `Directory_of` and `Navigate_path` work on the text alone, while the `stat` calls follow links.
 * Buffers and directory handles that come from C calls are held by owners that release them on
 * every way out.
 */
#include "core/io/paths.h"

#include "core/scoped.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

std::string Program_directory;
std::string Data_directory;
std::string Config_directory;
std::string Initial_directory;

namespace {

using Directory = std::unique_ptr<DIR, Released_by<closedir>>;
using Allocated_text = std::unique_ptr<char, Released_by<std::free>>;

}  // namespace

bool Path_exists(const std::string& path)
{
    struct stat status {};
    // `errno` is read only once `stat` has failed. A path inside a directory that may not be
    // searched counts as existing, while a dangling link gives ENOENT and counts as missing.
    return stat(path.c_str(), &status) == 0 || errno != ENOENT;
}

bool Path_leads_to(const std::string& path, const struct stat& status)
{
    struct stat named {};
    // Inode numbers repeat across file systems, so the device must match too.
    return stat(path.c_str(), &named) == 0 && named.st_dev == status.st_dev && named.st_ino == status.st_ino;
}

bool Path_is_directory(const std::string& path)
{
    return path == ".." || Directory(opendir(path.c_str())) != nullptr;
}

std::string Working_directory()
{
    const Allocated_text path(getcwd(nullptr, 0));
    return path ? path.get() : "";
}

std::optional<std::string> Canonical_path(const std::string& path)
{
    const Allocated_text resolved(realpath(path.c_str(), nullptr));
    if (!resolved) return std::nullopt;
    return resolved.get();
}

std::string Directory_of(const std::string& path)
{
    // Without a '/', `npos` + 1 wraps round to 0 and the result is empty; "a/b" gives "a/".
    return path.substr(0, path.rfind('/') + 1);
}

std::string Copy_file_part_of_path(std::string_view path)
{
    return std::string(path.substr(path.rfind('/') + 1));
}

std::optional<std::string> Copy_directory_part_of_path(const std::string& path)
{
    std::optional<std::string> canonical = Canonical_path(path);
    if (canonical) canonical = Directory_of(*canonical);
    return canonical;
}

std::string Join_directory_and_name(std::string_view directory, std::string_view name)
{
    std::string path(directory);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path += name;
}

std::string Navigate_path(std::string& path, std::string_view name)
{
    if (name != "..") {
        path = Join_directory_and_name(path, name);
        return "..";
    }
    // Going up from "/a/b/" drops the last '/', takes "b" as the way back, then cuts the path to
    // "/a/" and finally "/a". A bare name leaves nothing to cut, hence the check before the last
    // step.
    if (path.ends_with('/')) path.pop_back();
    std::string left = Copy_file_part_of_path(path);
    path.resize(path.size() - left.size());
    if (!path.empty()) path.pop_back();
    return left;
}

std::vector<Directory_entry> Walk_directory_entries(const std::string& directory)
{
    std::vector<Directory_entry> entries;
    const Directory handle(opendir(directory.c_str()));
    if (!handle) return entries;

    while (const dirent* found = readdir(handle.get())) {
        Directory_entry entry{.path = Join_directory_and_name(directory, found->d_name), .name = found->d_name};
        struct stat status {};
        // A failed `stat` leaves both flags false, yet the entry is still listed.
        if (stat(entry.path.c_str(), &status) == 0) {
            entry.is_file = S_ISREG(status.st_mode);
            entry.is_directory = S_ISDIR(status.st_mode);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<Directory_entry> Walk_regular_files(const std::string& directory)
{
    std::vector<Directory_entry> entries = Walk_directory_entries(directory);
    std::erase_if(entries, [](const Directory_entry& entry) { return !entry.is_file; });
    return entries;
}
