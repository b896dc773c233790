#pragma once

#include <cerrno>
#include <csignal>
#include <functional>
#include <set>
#include <string>
#include <vector>

// A failing memory card, for tests of what a crash or a failed call leaves on the disk.
//
// A test program that links the `disk_faults` object defines, for itself, the C library's calls that can change a
// file or the disk (the opens, `mkstemp`, the stdio writes, `fflush`, `fclose`, `write`, `fsync`, `close`,
// `fchmod`, `rename`, `link`, `unlink`, `remove` and the like). Being in the program, they take the place of the
// library's for the shared libraries too, so libpng's writes go through them. Without a `Disk_faults` alive, each
// goes straight to the real call. Calls on standard input, output and error are never counted.
//
// The usual test makes a clean run to learn how many calls there are, then one run for each call number:
//
//     const int calls = Count_disk_calls(save);
//     for (int call = 1; call <= calls; ++call) {
//         reset();
//         { Disk_faults faults({.fail_at = call, .error = ENOSPC}); save(); }
//         check();
//         reset();
//         EXPECT_EQ(Run_in_child({.kill_at = call}, save), Child_end::Killed);
//         check();
//     }

/// What happens to the disk calls of one run. Calls are numbered from 1, in the order they are made.
struct Disk_fault_plan {
    int fail_at = 0;  ///< The call that fails with `error` and does nothing; 0 for none.
    int error = EIO;
    /// The call before which the process gets SIGKILL, so that what it left is what a crash leaves; 0 for none.
    /// Only for a child process (`Run_in_child`).
    int kill_at = 0;
    /// What `kill_at` sends, when not SIGKILL: a signal that the program catches, or that waits while it is blocked.
    int kill_signal = SIGKILL;
    /// The call before which `meanwhile` runs, as another program would act at that moment; 0 for none. The disk
    /// calls of `meanwhile` itself are neither counted nor faulted.
    int act_at = 0;
    std::function<void()> meanwhile;
    /// Calls that always fail with `unsupported_error`, as on a file system that lacks them: {"link"} on FAT.
    std::set<std::string> unsupported;
    int unsupported_error = EPERM;
};

/// Counts the disk calls of the process, and carries out the plan, while it lives. One at a time.
///
/// A failed call does what a failing card does: an open, `mkstemp`, `rename`, `link`, `unlink`, `fchmod` or
/// `fsync` changes nothing; a stdio write or `fflush` also marks the stream as failed (see `ferror`); `fclose`
/// drops what the stream still holds, closes it and fails; `close` closes and fails.
class Disk_faults {
public:
    explicit Disk_faults(Disk_fault_plan plan = {});
    ~Disk_faults();
    Disk_faults(const Disk_faults&) = delete;
    Disk_faults& operator=(const Disk_faults&) = delete;

    /// The calls made so far.
    int count() const;
    /// One line for each call so far, its name and its path or descriptor ("rename a.png.tmp a.png"), for the
    /// message of a failed expectation.
    std::vector<std::string> calls() const;
};

/// How many disk calls `work` makes.
int Count_disk_calls(const std::function<void()>& work);

enum class Child_end { Killed, Finished, Failed };

/// Runs `work` in a child process under the plan and waits for it: `Killed` when the plan's kill ended it, `Finished`
/// when the work ended first, `Failed` when the child ended in another way (a failed assertion in it among them).
/// The child has only the calling thread, and never returns into the test.
Child_end Run_in_child(const Disk_fault_plan& plan, const std::function<void()>& work);
