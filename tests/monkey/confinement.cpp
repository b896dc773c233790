/*
 * Catches the C library calls that change files and forwards them only when a condition holds.
 * Each guard below either fails through `Refusal` or calls the next definition that `dlsym` finds.
 * The conditions depend on the `Enclosure` pointer, which a `Confinement` sets and clears.
 * `Confine_thread_in_kernel` shares none of this state and has Landlock do the refusing instead.
 */
#include "monkey/confinement.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <type_traits>

namespace fs = std::filesystem;

namespace {

// Null while no `Confinement` lives, and then the guards let everything through. It points at the
// caller's directory, which must outlive the `Confinement`.
const Scratch_directory* Enclosure = nullptr;

bool Is_allowed(const char* path)
{
    if (!Enclosure) return true;

    // A link is not followed by every call, and may lead to a file that is yet to be made.
    std::error_code error;
    if (fs::is_symlink(path, error)) return false;
    // Resolves the part of the path that exists and appends the rest, so a file yet to be made is
    // judged by where it would be. An error means refusal.
    const fs::path place = fs::weakly_canonical(fs::absolute(path, error), error);
    // The added slash admits the directory itself but no neighbour: with `/tmp/a/` as the
    // enclosure, `/tmp/a` becomes `/tmp/a/` and passes, while `/tmp/ab` becomes `/tmp/ab/` and
    // fails.
    return !error && (place.string() + '/').starts_with(Enclosure->path());
}

// A relative path that starts from a directory descriptor cannot be judged by its text, so it is
// refused. An absolute path ignores the descriptor.
bool Is_allowed_at(int directory, const char* path)
{
    return !Enclosure || ((directory == AT_FDCWD || *path == '/') && Is_allowed(path));
}

// `O_TRUNC` empties a file even when it comes with `O_RDONLY`, so the access mode alone does not
// settle this.
bool Only_reads(int flags)
{
    return (flags & (O_ACCMODE | O_CREAT | O_TRUNC)) == O_RDONLY;
}

// Passes `r` and `rb`, but not `r+`, which may write.
bool Only_reads(const char* mode)
{
    return *mode == 'r' && !std::strchr(mode, '+');
}

template <typename Result>
Result Refusal()
{
    errno = EACCES;
    if constexpr (std::is_pointer_v<Result>) {
        return nullptr;
    } else {
        return -1;
    }
}

}  // namespace

// Takes the place of the library's function of that name, and calls it when the condition holds.
#define GUARD(Result, name, parameters, arguments, condition)                                                          \
    Result Guarded_##name parameters asm(#name);                                                                       \
    Result Guarded_##name parameters                                                                                   \
    {                                                                                                                  \
        if (!(condition)) return Refusal<Result>();                                                                    \
        return reinterpret_cast<decltype(&Guarded_##name)>(dlsym(RTLD_NEXT, #name)) arguments;                         \
    }

// For a function that has a second name for large files.
#define GUARD_BOTH(Result, name, ...) GUARD(Result, name, __VA_ARGS__) GUARD(Result, name##64, __VA_ARGS__)

// clang-format off
using Text = const char*;
GUARD_BOTH(int, open, (Text path, int flags, mode_t mode), (path, flags, mode), Only_reads(flags) || Is_allowed(path))
GUARD_BOTH(int, openat, (int at, Text path, int flags, mode_t mode), (at, path, flags, mode), Only_reads(flags) || Is_allowed_at(at, path))
GUARD_BOTH(int, creat, (Text path, mode_t mode), (path, mode), Is_allowed(path))
GUARD_BOTH(FILE*, fopen, (Text path, Text mode), (path, mode), Only_reads(mode) || Is_allowed(path))
GUARD_BOTH(FILE*, freopen, (Text path, Text mode, FILE* file), (path, mode, file), Only_reads(mode) || (path && Is_allowed(path)))
GUARD_BOTH(int, mkstemp, (char* path), (path), Is_allowed(path))
GUARD(int, truncate, (Text path, long length), (path, length), Is_allowed(path))
GUARD(int, truncate64, (Text path, off64_t length), (path, length), Is_allowed(path))
GUARD(int, chmod, (Text path, mode_t mode), (path, mode), Is_allowed(path))
GUARD(int, mkdir, (Text path, mode_t mode), (path, mode), Is_allowed(path))
GUARD(int, rename, (Text from, Text to), (from, to), Is_allowed(from) && Is_allowed(to))
GUARD(int, remove, (Text path), (path), Is_allowed(path))
GUARD(int, rmdir, (Text path), (path), Is_allowed(path))
GUARD(int, unlink, (Text path), (path), Is_allowed(path))
GUARD(int, unlinkat, (int at, Text path, int flags), (at, path, flags), Is_allowed_at(at, path))
GUARD(int, chdir, (Text path), (path), Is_allowed(path))
GUARD(DIR*, opendir, (Text path), (path), Is_allowed(path))
GUARD(int, link, (Text from, Text to), (from, to), !Enclosure)
GUARD(int, symlink, (Text from, Text to), (from, to), !Enclosure)
GUARD(int, system, (Text command), (command), !Enclosure)
GUARD(FILE*, popen, (Text command, Text mode), (command, mode), !Enclosure)
GUARD(int, execl, (Text path, Text name, Text end), (path, name, end), !Enclosure)
// clang-format on

Confinement::Confinement(const Scratch_directory& directory)
{
    Enclosure = &directory;
}

// Sets null rather than an earlier enclosure, so the lives of two `Confinement` objects must not
// overlap.
Confinement::~Confinement()
{
    Enclosure = nullptr;
}

bool Confine_thread_in_kernel(const Scratch_directory& directory)
{
    // The ruleset denies these rights everywhere, and the rule added below grants them again
    // beneath the directory. Reading is not among them and stays free.
    constexpr auto changes = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_MAKE_DIR |
                             LANDLOCK_ACCESS_FS_MAKE_SYM | LANDLOCK_ACCESS_FS_REMOVE_FILE |
                             LANDLOCK_ACCESS_FS_REMOVE_DIR;
    const landlock_ruleset_attr denied{changes};
    const auto rules = static_cast<int>(syscall(SYS_landlock_create_ruleset, &denied, sizeof denied, 0));
    if (rules < 0) return false;

    // `O_PATH` gives a descriptor that only names the directory. Should `open` fail, adding the
    // rule fails too and the result is false.
    const landlock_path_beneath_attr exception{changes, open(directory.path().c_str(), O_PATH)};
    // The order matters: the kernel lets an unprivileged thread restrict itself only once it has
    // given up gaining new privileges.
    const bool confined = syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &exception, 0) == 0 &&
                          prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                          syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    close(exception.parent_fd);
    close(rules);
    return confined;
}
