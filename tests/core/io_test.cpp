/*
 * Exercises file replacement, binary reading and writing, path handling and the lock file against
 * real files in scratch directories. Replacement tests write through a File_replacement, commit
 * it, and then list the directory to show that no temporary file stays behind. Lock tests start
 * further processes that take and release the lock on command. A replacement for lockf runs a
 * prepared action just before the real lock, which makes a race between processes happen at a
 * fixed point.
 */
#include "core/io/file_replacement.h"
#include "core/io/lock_file.h"
#include "core/io/paths.h"
#include "support/other_process.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <optional>

using testing::ElementsAre;

namespace {

/// Runs once, at the next lock: between the opening of the lock file and the lock, where another program may come
/// and go.
std::function<void()> Before_lock;

}  // namespace

// Stands in for the C library's own, which it calls.
extern "C" int lockf(int handle, int command, off_t length)
{
    // RTLD_NEXT finds the definition that follows this one in the search order. Looking the name
    // up normally could return this function and recurse for ever.
    static const auto real_lockf = reinterpret_cast<int (*)(int, int, off_t)>(dlsym(RTLD_NEXT, "lockf"));
    // The hook is emptied before it is called, so a lock taken while it runs goes straight to the
    // real function.
    if (const auto race = std::exchange(Before_lock, nullptr)) race();
    return real_lockf(handle, command, length);
}

namespace {

// Success is judged by commit alone. The result of the write is not looked at here, so an earlier
// write error has to come out in commit, as must a stream that could not be opened.
bool Replace(const std::string& path, const std::string& text, const std::string& backup = {})
{
    File_replacement file(path);
    if (file.stream()) Put_file_bytes(file.stream(), text.data(), text.size());
    return file.commit(backup);
}

TEST(File_replacement, Follows_a_link_keeps_the_mode_and_makes_the_backup)
{
    const Scratch_directory scratch;
    Write_text(scratch / "real", "old");
    ASSERT_EQ(chmod((scratch / "real").c_str(), 0640), 0);
    ASSERT_EQ(symlink("real", (scratch / "link").c_str()), 0);

    ASSERT_TRUE(Replace(scratch / "link", "new", scratch / "backup"));

    struct stat status {};
    stat((scratch / "real").c_str(), &status);
    // The mask drops the file type from st_mode and keeps the permission bits, with the set-id and
    // sticky bits among them.
    EXPECT_EQ(status.st_mode & ALLPERMS, 0640);
    EXPECT_EQ(Read_text(scratch / "real"), "new");
    EXPECT_EQ(Read_text(scratch / "backup"), "old");
    // The listing also shows that the link is still there and that the temporary file is gone.
    EXPECT_THAT(scratch.names(), ElementsAre("backup", "link", "real"));
}

TEST(File_replacement, A_backup_that_is_a_second_name_of_the_file_or_a_link_to_it_ends_as_the_old_file_alone)
{
    // As a save leaves them when its last step fails, and as a user may make them.
    for (const auto make : {link, symlink}) {
        // Both functions take the existing name first and the new one second, so one loop serves
        // for the hard and the symbolic link.
        const Scratch_directory scratch;
        Write_text(scratch / "file", "old");
        ASSERT_EQ(make((scratch / "file").c_str(), (scratch / "backup").c_str()), 0);

        ASSERT_TRUE(Replace(scratch / "file", "new", scratch / "backup"));

        struct stat status {};
        // stat would follow a symbolic link and report a regular file in either case. lstat looks
        // at the backup itself.
        lstat((scratch / "backup").c_str(), &status);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(Read_text(scratch / "file"), "new");
        EXPECT_EQ(Read_text(scratch / "backup"), "old");
        EXPECT_THAT(scratch.names(), ElementsAre("backup", "file"));
    }
}

TEST(File_replacement, A_full_disk_leaves_the_old_file_and_nothing_else)
{
    const Scratch_directory scratch;
    Write_text(scratch / "file", "old");

    // Going over the file size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, to 100 bytes. Asking for an infinite hard limit succeeds
    // without privileges only if the hard limit was infinite before.
    const rlimit limit{100, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    // The short text only fails when the stream's buffer is flushed.
    for (const int length : {101, 100000}) {
        EXPECT_FALSE(Replace(scratch / "file", std::string(length, 'x'), scratch / "backup"));
    }

    EXPECT_EQ(Read_text(scratch / "file"), "old");
    // A backup was asked for as well, so this also shows that a failed save leaves none.
    EXPECT_THAT(scratch.names(), ElementsAre("file"));
}

TEST(File_replacement, Refuses_a_directory_and_a_missing_one)
{
    const Scratch_directory scratch;
    mkdir((scratch / "directory").c_str(), 0700);
    EXPECT_FALSE(Replace(scratch / "directory", "new"));
    // The temporary file cannot be made in a directory that does not exist, so the stream is
    // missing and commit has to report it.
    EXPECT_FALSE(Replace(scratch / "missing/file", "new"));
    EXPECT_THAT(scratch.names(), ElementsAre("directory"));
}

TEST(File_replacement, The_temporary_file_is_named_for_its_target)
{
    const Scratch_directory scratch;
    {
        // The target does not exist yet, so the one name in the directory is the temporary file.
        // Leaving the block without a commit must delete it.
        const File_replacement file(scratch / "cat.png");
        const std::vector<std::string> names = scratch.names();
        // Stops the test here if the list is empty, since names[0] is read next.
        ASSERT_EQ(names.size(), 1U);
        EXPECT_THAT(names[0], testing::StartsWith(".cat.png.qorl-"));
        EXPECT_TRUE(Is_replacement_temporary(names[0]));
    }
    EXPECT_THAT(scratch.names(), testing::IsEmpty());

    // A name as long as a file system takes still leaves room for the rest.
    const std::string longest(255, 'n');
    // The leading dot, ".qorl-" and six random characters take 13 places, so at most 242 of the
    // 255 characters of the target's name can be kept.
    EXPECT_LE(Copy_file_part_of_path(Replacement_temporary_template("/d/" + longest)).size(), 255U);

    // Each name breaks one part of the pattern or more: the leading dot, the target's name, the
    // marker, or an ending of exactly six letters or digits.
    for (const char* name : {"cat.png", ".cat.png", ".qorl-ab12CD", ".cat.png.qorl-", ".cat.png.qorl-ab12C!",
                             ".cat.png.qorl-ab12CDE", "cat.png.qorl-ab12CD"}) {
        EXPECT_FALSE(Is_replacement_temporary(name)) << name;
    }
}

TEST(Binary_file, Numbers_have_the_stated_byte_order_and_a_short_read_fails)
{
    const Scratch_directory scratch;
    File_replacement output(scratch / "file");
    Put_file_word_le(output.stream(), 0x0201);
    Put_file_word_be(output.stream(), 0x0304);
    Put_file_dword_le(output.stream(), 0x08070605);
    Put_file_dword_be(output.stream(), 0x090A0BFC);
    ASSERT_TRUE(output.commit());
    // The numbers are chosen so that correct byte orders give rising bytes in the file.
    EXPECT_THAT(Read_bytes(scratch / "file"), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0xFC));

    const File input = Open_for_reading(scratch / "file");
    std::uint16_t word = 0;
    std::uint32_t dword = 0;
    // Reading uses other widths and orders than writing did, so an error made alike in both
    // directions cannot cancel out. The first four bytes, 1 to 4, read high byte first, give
    // 0x01020304.
    EXPECT_TRUE(Get_file_dword_be(input.get(), dword) && dword == 0x01020304);
    EXPECT_TRUE(Get_file_word_be(input.get(), word) && word == 0x0506);
    EXPECT_TRUE(Get_file_dword_le(input.get(), dword) && dword == 0x0A090807);
    // Ten of the twelve bytes are used up, so four more cannot be read. The variable must keep its
    // old value.
    EXPECT_TRUE(!Get_file_dword_le(input.get(), dword) && dword == 0x0A090807);
}

TEST(Paths, A_link_counts_as_its_target_and_a_dangling_one_as_nothing)
{
    const Scratch_directory scratch;
    Write_text(scratch / "file", "");
    ASSERT_EQ(symlink("file", (scratch / "link").c_str()), 0);
    ASSERT_EQ(symlink("missing", (scratch / "dangling").c_str()), 0);

    std::vector<std::string> kinds;
    for (const Directory_entry& entry : Walk_directory_entries(scratch.path())) {
        kinds.push_back(entry.name + (entry.is_file ? " file" : "") + (entry.is_directory ? " directory" : ""));
    }
    // Directory order is up to the file system, so the match ignores it. The dangling link is
    // listed, but as neither file nor directory.
    EXPECT_THAT(kinds,
                testing::UnorderedElementsAre(". directory", ".. directory", "dangling", "file file", "link file"));
    EXPECT_EQ(Copy_directory_part_of_path(scratch / "./link"), scratch.path());
    EXPECT_EQ(Copy_directory_part_of_path(scratch / "dangling"), std::nullopt);
}

TEST(Paths, Navigating_returns_the_way_back)
{
    std::string path = "/one/";
    // The result is the entry that leads back from the new place: ".." after going down, and the
    // name of the directory just left after going up. The path is changed in place, without
    // doubling its final slash.
    EXPECT_EQ(Navigate_path(path, "two"), "..");
    EXPECT_EQ(path, "/one/two");
    EXPECT_EQ(Navigate_path(path, ".."), "two");
    EXPECT_EQ(path, "/one");
}

/// Another run of the program, in a process of its own, which tries for the lock as it starts and keeps it until it
/// is told to quit.
class Other_program {
public:
    // The function answers orders in the other process. It remembers in held whether it got the
    // lock, so that on quitting it removes only a lock file of its own.
    explicit Other_program(const std::string& directory)
        : process_(std::in_place, [directory, held = false](char order) mutable {
              if (order == 'l') return held = Take_lock_file(directory);
              if (held) Remove_lock_file(directory);
              return held = false;
          })
    {
        // The constructor waits for the answer, so the attempt is decided before the next
        // statement of the test runs.
        holds_lock_ = process_->ask('l') == 1;
    }
    ~Other_program() { quit(); }
    Other_program(const Other_program&) = delete;
    Other_program& operator=(const Other_program&) = delete;

    bool holds_lock() const { return holds_lock_; }

    void quit()
    {
        // A test may quit early and the destructor calls this again, so a second call must do
        // nothing.
        if (!process_) return;
        // Waiting for the answer makes sure that a held lock is released before this returns.
        process_->ask('q');
        process_.reset();
    }

private:
    std::optional<Other_process> process_;
    bool holds_lock_ = false;
};

TEST(Lock_file, Keeps_a_second_process_out_until_it_is_removed)
{
    const Scratch_directory scratch;
    // The temporary object lives until its answer has been read and then quits, so a lock it got
    // does not outlast the call. A separate process is needed because locks made by lockf belong
    // to the process and never conflict within it.
    const auto another_process_gets_it = [&] { return Other_program(scratch.path()).holds_lock(); };

    ASSERT_TRUE(Take_lock_file(scratch.path()));
    EXPECT_FALSE(another_process_gets_it());
    Remove_lock_file(scratch.path());
    EXPECT_THAT(scratch.names(), testing::IsEmpty());
    EXPECT_TRUE(another_process_gets_it());
}

TEST(Lock_file, Is_left_to_its_holder_by_a_program_that_did_not_get_it)
{
    const Scratch_directory scratch;
    const Other_program holder(scratch.path());
    ASSERT_TRUE(holder.holds_lock());

    ASSERT_FALSE(Take_lock_file(scratch.path()));
    // Removing without having taken the lock must leave the holder's file alone. Otherwise a
    // program started next would make a new file and lock that.
    Remove_lock_file(scratch.path());
    EXPECT_THAT(scratch.names(), ElementsAre("qorl.lck"));
    EXPECT_FALSE(Other_program(scratch.path()).holds_lock());
}

TEST(Lock_file, Goes_to_one_program_alone_when_its_holder_quits_as_another_opens_it)
{
    for (const bool third_starts : {false, true}) {
        SCOPED_TRACE(third_starts ? "a third program starts meanwhile" : "alone");
        const Scratch_directory scratch;
        Other_program holder(scratch.path());
        ASSERT_TRUE(holder.holds_lock());

        // This program has opened the holder's file, and is about to lock it.
        std::optional<Other_program> third;
        Before_lock = [&] {
            // The holder removes the file that this program has already opened. A lock on that
            // file would still succeed, but would keep nobody out, because a newcomer makes a new
            // file under the same name.
            holder.quit();
            if (third_starts) third.emplace(scratch.path());
        };
        const bool taken = Take_lock_file(scratch.path());
        // An empty hook proves that the lock was reached and the race took place. Without it the
        // checks below would show little.
        ASSERT_FALSE(Before_lock);

        if (third_starts) {
            EXPECT_TRUE(third->holds_lock());
            EXPECT_FALSE(taken);
        } else {
            EXPECT_TRUE(taken);
            // The lock must be on the file that now bears the name, or another program would get
            // it too.
            EXPECT_FALSE(Other_program(scratch.path()).holds_lock());
        }
        if (taken) Remove_lock_file(scratch.path());
    }
}

}  // namespace
