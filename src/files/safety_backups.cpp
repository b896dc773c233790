#include "files/safety_backups.h"

#include "core/io/file_replacement.h"
#include "core/io/lock_file.h"
#include "core/io/paths.h"
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/scoped.h"
#include "core/settings/config.h"
#include "core/text.h"
#include "files/file_list.h"
#include "files/format_table.h"
#include "files/formats/img_header.h"
#include "files/load_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

constexpr std::array Prefixes{'a', 'b'};
constexpr std::size_t Number_digits = 6;
constexpr std::string_view Backup_extension = ".bkp";
constexpr int Dump_number = 999999;  ///< Sorts after every other backup.
constexpr int Backups_kept = 8;
constexpr int Undo_pages_for_replay = 99;

bool Safety_backup_active = false;

struct Dump_paths {
    std::string file;
    std::string temporary;  ///< Where it is written, to be renamed into place once it is whole.
};

/// For each prefix; made beforehand, because a signal handler cannot allocate.
std::array<Dump_paths, Prefixes.size()> Dump_paths_by_prefix;

const Dump_paths& Dump_paths_of(char prefix)
{
    return Dump_paths_by_prefix[prefix - Prefixes.front()];
}

/// A signal handler cannot make a unique name, and needs none, since one program at a time holds the lock. Named as
/// every other file that is written beside its place, so that start-up clears one that a kill has left half done.
std::string Dump_temporary_path(const std::string& path)
{
    std::string name = Replacement_temporary_template(path);
    name.erase(name.find_last_not_of('X') + 1);
    return name.append("signal");
}

std::string Backup_name(char prefix, int number)
{
    return Format("%c%6.6d.bkp", prefix, number);
}

bool Is_backup_name(std::string_view name, char prefix)
{
    return name.find_first_not_of("0123456789", 1) == 1 + Number_digits && name.front() == prefix &&
           name.substr(1 + Number_digits) == Backup_extension;
}

bool Backup_is_due()
{
    const int edits = Main_edits_since_safety_backup;
    const Ticks elapsed = Ticks_since(Main_time_of_safety_backup);
    return edits > 30 || (edits > 10 && elapsed > 30000) || (edits > 1 && elapsed > 60000);
}

void Delete_oldest_backups(char prefix, std::size_t kept)
{
    const std::vector<std::string> names = List_safety_backups(prefix);
    for (std::size_t i = 0; i + kept < names.size(); ++i) {
        if (unlink((Config_directory + names[i]).c_str()) != 0) std::printf("Failed to delete %s\n", names[i].c_str());
    }
}

/// Numbers the backups from 0, so that whatever this run writes, its dump too, sorts after them. Returns how many
/// there are. A crash at any point leaves them in order.
int Renumber_backups(char prefix)
{
    int number = 0;
    for (const std::string& name : List_safety_backups(prefix)) {
        std::rename((Config_directory + name).c_str(), (Config_directory + Backup_name(prefix, number++)).c_str());
    }
    return number;
}

/// A backup records no format, but its picture must not be saved as a GIF over the "cat.png" that it came from.
File_format Format_by_extension(std::string_view name)
{
    const auto row = std::ranges::find_if(File_formats, [name](const File_format_entry& format) {
        return !Is_filter(format.id) && !format.holds.palette_only && Name_matches_extensions(name, format.extensions);
    });
    return row != File_formats.end() ? row->id : File_format::Gif;
}

enum class Replay_outcome { Loaded, Damaged, Out_of_memory };

/// `fallback` is the path for a backup that records none.
Replay_outcome Replay_backup(const std::string& name, const Recorded_path& fallback)
{
    Load_save_context context = Prepare_image_context(name, Config_directory);
    context.recorded_path = fallback;
    const Picture_page* const previous_page = &Main_page();
    const bool was_modified = Main_image_is_modified;
    File_error error = Load_image(context);
    if (context.out_of_memory) {
        // Replayed pages share no layers, so they can take far more than the run that drew them. The older ones yield.
        Trim_all_backup_lists(0);
        error = Load_image(context);
    }
    if (error != File_error::None || !context.size_is_announced()) {
        // What a short or garbled file gives is part of a picture at best, which would pose as the newest work.
        if (&Main_page() != previous_page && Delete_current_history_page()) Main_image_is_modified = was_modified;
        return context.out_of_memory ? Replay_outcome::Out_of_memory : Replay_outcome::Damaged;
    }

    Main_fileformat = Format_by_extension(Main_page().file_name);
    Main_image_is_modified = true;
    Finish_modification();
    return Replay_outcome::Loaded;
}

bool Write_fully(int handle, std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(handle, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

/// Only calls that are safe in a signal handler. Half a dump would pose as the newest work, so it is written beside
/// its place and renamed into it once it is on the disk: a kill at any point leaves a whole one, or none.
void Dump_emergency_image(Page_history& history, char prefix, const Image_buffer& image, const Palette& palette)
{
    if (history.page_count() == 0 || history.current().layer_count() != 1 || image.pixels.empty()) return;

    const Dump_paths& paths = Dump_paths_of(prefix);
    const int handle = open(paths.temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, DEFFILEMODE);
    if (handle < 0) return;

    const Img_header header = Make_img_header(image.size());
    const bool complete = Write_fully(handle, std::as_bytes(std::span(header))) &&
                          Write_fully(handle, std::as_bytes(std::span(palette))) &&
                          Write_fully(handle, std::as_bytes(std::span(image.pixels))) && fsync(handle) == 0;
    close(handle);  // Once synced, the file is whole whatever this says.
    if (complete && rename(paths.temporary.c_str(), paths.file.c_str()) == 0) {
        Sync_directory(Config_directory.c_str());
    } else {
        unlink(paths.temporary.c_str());
    }
}

/// What a killed run was writing here is half done. Holding the lock makes it ours to clear.
void Remove_replacement_temporaries()
{
    for (const Directory_entry& entry : Walk_regular_files(Config_directory)) {
        if (Is_replacement_temporary(entry.name)) unlink(entry.path.c_str());
    }
}

}  // namespace

bool Start_safety_backups()
{
    for (std::size_t i = 0; i < Prefixes.size(); ++i) {
        const std::string path = Config_directory + Backup_name(Prefixes[i], Dump_number);
        Dump_paths_by_prefix[i] = {path, Dump_temporary_path(path)};
    }
    if (!Take_lock_file(Config_directory)) return false;
    Remove_replacement_temporaries();

    // Before a signal can dump anything, as that would overwrite the dumps of the run that crashed.
    Main_safety_number = Renumber_backups(Main_safety_backup_prefix);
    Spare_safety_number = Renumber_backups(Spare_safety_backup_prefix);
    Safety_backup_active = true;
    return true;
}

void Take_safety_backup()
{
    if (!Safety_backup_active || !Backup_is_due()) return;
    Main_edits_since_safety_backup = 0;
    Main_time_of_safety_backup = Current_ticks();

    Load_save_context context =
        Prepare_image_context(Backup_name(Main_safety_backup_prefix, Main_safety_number), Config_directory);
    context.format_id = File_format::Gif;
    context.screen_size = context.size;  // A larger screen would come back as a larger picture.
    context.recorded_path = {Main_page().file_directory, Main_page().file_name};
    if (Save_image(context) != File_error::None) return;

    // The program may have outlived a signal, whose dump is no longer the newest work.
    unlink(Dump_paths_of(Main_safety_backup_prefix).file.c_str());
    // Only now, or a full disk would lose the old backups one by one.
    Delete_oldest_backups(Main_safety_backup_prefix, Backups_kept);
    Main_safety_number = (Main_safety_number + 1) % Dump_number;
}

std::vector<std::string> List_safety_backups(char prefix)
{
    std::vector<std::string> names;
    for (const Directory_entry& entry : Walk_regular_files(Config_directory)) {
        if (Is_backup_name(entry.name, prefix)) names.push_back(entry.name);
    }
    std::ranges::sort(names);
    return names;
}

Replayed_backups Replay_backup_list()
{
    if (!Safety_backup_active) return {};

    // An older state, on its way through, must not be saved or dumped as the newest.
    const Scoped_value paused(Safety_backup_active, false);
    const Scoped_value room(Config.Undo_pages, Undo_pages_for_replay);
    const Recorded_path default_path{Main_page().file_directory, Main_page().file_name};

    Replayed_backups replayed;
    for (const std::string& name : List_safety_backups(Main_safety_backup_prefix)) {
        const Replay_outcome outcome = Replay_backup(name, default_path);
        if (outcome == Replay_outcome::Loaded) ++replayed.pages;
        if (outcome == Replay_outcome::Damaged) ++replayed.damaged;
    }
    if (replayed.pages > 0) Main_edits_since_safety_backup = 0;
    return replayed;
}

void Save_emergency_backups()
{
    if (!Safety_backup_active) return;
    Dump_emergency_image(Main_backups, Main_safety_backup_prefix, Main_visible_image, Main_palette);
    Dump_emergency_image(Spare_backups, Spare_safety_backup_prefix, Spare_visible_image, Spare_palette);
}

void Remove_safety_backups()
{
    if (!std::exchange(Safety_backup_active, false)) return;
    for (const char prefix : Prefixes) Delete_oldest_backups(prefix, 0);
}

void Release_safety_backup_lock()
{
    Remove_lock_file(Config_directory);
}
