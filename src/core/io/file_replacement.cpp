#include "core/io/file_replacement.h"

#include "core/io/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <span>

namespace {

constexpr std::string_view Temporary_mark = ".qorl-";
constexpr std::string_view Unique_part = "XXXXXX";
/// A file system takes names of 255 bytes at most, and the hidden dot, the mark and the unique part take 13.
constexpr std::size_t Longest_kept_name = 200;

/// Where a write to `path` would land, even if nothing is there yet.
std::string Follow_links(std::string path)
{
    constexpr int max_links = 40;
    struct stat status {};
    for (int i = 0; i < max_links && lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode); ++i) {
        std::string target(status.st_size, '\0');
        if (readlink(path.c_str(), target.data(), target.size()) != status.st_size) break;
        path = target.starts_with('/') ? target : Directory_of(path).append(target);
    }
    return path;
}

/// The permissions for the new file; none when the path is not ours to replace.
std::optional<mode_t> Mode_for(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        // A rename would go through even where the file is write-protected.
        if (!S_ISREG(status.st_mode) || access(path.c_str(), W_OK) != 0) return std::nullopt;
        return status.st_mode & ALLPERMS;
    }
    if (errno != ENOENT) return std::nullopt;

    const mode_t mask = umask(0);
    umask(mask);
    return DEFFILEMODE & ~mask;
}

bool Sync_and_close(File stream)
{
    const bool synced =
        std::fflush(stream.get()) == 0 && !std::ferror(stream.get()) && fsync(fileno(stream.get())) == 0;
    return std::fclose(stream.release()) == 0 && synced;
}

/// A second name for `file`, beside `to` and named as its temporary file; none when it cannot be made, as on a
/// memory card, whose file system has no links.
std::optional<std::string> Link_beside(const std::string& file, const std::string& to)
{
    constexpr std::string_view characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr int attempts = 100;
    // Not the program's own random numbers, whose sequence the drawing tools follow.
    std::minstd_rand random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);

    std::string name = Replacement_temporary_template(to);
    for (int i = 0; i < attempts; ++i) {
        for (char& c : std::span(name).last(Unique_part.size())) c = characters[pick(random)];
        if (link(file.c_str(), name.c_str()) == 0) return name;
        if (errno != EEXIST) break;
    }
    return std::nullopt;
}

/// Whether `name` is a second name of `file` itself, not a link that leads to it.
bool Is_second_name_of(const std::string& name, const std::string& file)
{
    struct stat named {};
    return lstat(name.c_str(), &named) == 0 && Path_leads_to(file, named);
}

/// Gives `to` the contents of `file` in one step, as a second name of it or else as a copy; `to` stays as it was
/// until then.
bool Copy_into_place(const std::string& file, const std::string& to)
{
    // Left so by a save whose last step failed. A rename between two names of one file does nothing, so the new
    // name would stay behind.
    if (Is_second_name_of(to, file)) return true;
    if (const std::optional<std::string> linked = Link_beside(file, to)) {
        if (std::rename(linked->c_str(), to.c_str()) == 0) return true;
        std::remove(linked->c_str());
        return false;
    }

    File_replacement copy(to);
    const File source = Open_for_reading(file);
    if (!source || !copy.stream()) return false;
    std::array<char, BUFSIZ> buffer{};
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), source.get())) {
        if (!Put_file_bytes(copy.stream(), buffer.data(), count)) return false;
    }
    return !std::ferror(source.get()) && copy.commit();
}

}  // namespace

File_replacement::File_replacement(const std::string& path) : target_(Follow_links(path))
{
    const std::optional<mode_t> mode = Mode_for(target_);
    if (!mode) return;

    std::string name = Replacement_temporary_template(target_);
    const int handle = mkstemp(name.data());
    if (handle < 0) return;
    temporary_ = std::move(name);

    fchmod(handle, *mode);  // Fails harmlessly on a memory card, whose files have no modes.
    stream_.reset(fdopen(handle, "wb"));
    if (!stream_) close(handle);
}

File_replacement::~File_replacement()
{
    if (!temporary_.empty()) std::remove(temporary_.c_str());
}

bool File_replacement::commit(const std::string& backup_path)
{
    const std::string directory = Directory_of(target_);
    if (!stream_ || !Sync_and_close(std::move(stream_))) return false;

    // The old file keeps its name until the new one takes it, so that a crash between the two leaves either,
    // and the older backup gives way only to a whole newer one.
    const bool backed_up = !backup_path.empty() && access(target_.c_str(), F_OK) == 0;
    if (backed_up && !Copy_into_place(target_, backup_path)) return false;
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return false;
    temporary_.clear();
    Sync_directory(directory.empty() ? "." : directory.c_str());
    return true;
}

std::string Replacement_temporary_template(const std::string& target)
{
    const std::string name = Copy_file_part_of_path(target);
    return Directory_of(target)
        .append(1, '.')
        .append(name, 0, Longest_kept_name)
        .append(Temporary_mark)
        .append(Unique_part);
}

bool Is_replacement_temporary(std::string_view name)
{
    const std::size_t suffix = Temporary_mark.size() + Unique_part.size();
    if (!name.starts_with('.') || name.size() <= 1 + suffix) return false;
    const std::string_view unique = name.substr(name.size() - Unique_part.size());
    return name.substr(name.size() - suffix, Temporary_mark.size()) == Temporary_mark &&
           std::ranges::all_of(unique, [](unsigned char c) { return std::isalnum(c) != 0; });
}

void Sync_directory(const char* directory)
{
    const int handle = open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}
