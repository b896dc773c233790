#pragma once

#include "core/io/binary_file.h"

#include <string>
#include <string_view>

/// Writes a file so that its old contents survive every failure. The new ones go to a temporary file beside it,
/// which takes its place only once it is complete and on the disk. A symbolic link is followed, and the file keeps
/// its mode. Without a successful `commit`, nothing is left behind.
class File_replacement {
public:
    explicit File_replacement(const std::string& path);
    ~File_replacement();
    File_replacement(const File_replacement&) = delete;
    File_replacement& operator=(const File_replacement&) = delete;

    /// Where to write the new contents; null when the file cannot be written.
    std::FILE* stream() const { return stream_.get(); }
    /// The file that is replaced, at the end of any links.
    const std::string& target() const { return target_; }

    /// Puts the new file in place, and the old one, if any, at `backup_path` unless that is empty (as a second
    /// name of it where the file system has them, else as a copy). At every moment the file's name holds the old
    /// contents or the whole new ones, and `backup_path` the older backup or the whole old file.
    /// False when this or any write before it failed; the file keeps its old contents then.
    [[nodiscard]] bool commit(const std::string& backup_path = {});

private:
    std::string target_;
    std::string temporary_;  ///< Empty when there is none to clean up.
    File stream_;
};

/// The name of the temporary file that stands beside `target` while it is written: the target's own name, hidden,
/// then a mark and six characters for `mkstemp` ("cat.png" is written as ".cat.png.qorl-XXXXXX"), so that a user
/// who finds one after a crash can tell which file it belongs to.
std::string Replacement_temporary_template(const std::string& target);

/// Whether a directory entry is such a temporary file, as a killed run may leave.
bool Is_replacement_temporary(std::string_view name);

/// Makes a rename in `directory` outlast a flat battery. Not every file system can, and the file is whole either way.
/// Safe in a signal handler.
void Sync_directory(const char* directory);
