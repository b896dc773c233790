#include "support/disk_faults.h"

#include "core/scoped.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdarg>
#include <cstdio>

namespace {

struct Run {
    Disk_fault_plan plan;
    int count = 0;
    std::vector<std::string> calls;
};

/// Null while no `Disk_faults` lives.
Run* Current_run = nullptr;

/// Counts a call, carries out the plan's kill, and tells whether the call is to fail (with `errno` set).
bool Fails(const char* name, const std::string& detail)
{
    Run& run = *Current_run;
    const int number = ++run.count;
    run.calls.push_back(std::string(name) + ' ' + detail);
    // To the calling thread, as the program has no other: the test's own threads must not take a signal for it.
    if (number == run.plan.kill_at) raise(run.plan.kill_signal);
    if (number == run.plan.act_at) {
        const Scoped_value uncounted(Current_run, nullptr);
        run.plan.meanwhile();
    }

    const bool unsupported = run.plan.unsupported.contains(name);
    if (number != run.plan.fail_at && !unsupported) return false;
    errno = unsupported ? run.plan.unsupported_error : run.plan.error;
    return true;
}

bool Is_standard(const std::FILE* stream)
{
    return stream == stdin || stream == stdout || stream == stderr;
}

bool Is_standard(int handle)
{
    return handle == STDIN_FILENO || handle == STDOUT_FILENO || handle == STDERR_FILENO;
}

std::string Describe(const char* path)
{
    return path ? path : "(null)";
}

std::string Describe(const char* from, const char* to)
{
    return Describe(from) + ' ' + Describe(to);
}

std::string Describe(int handle)
{
    return "#" + std::to_string(handle);
}

std::string Describe(std::FILE* stream)
{
    return stream ? Describe(fileno(stream)) : "(all streams)";
}

/// As the stream does itself when a write fails, so that `ferror` tells.
template <typename Result>
Result Failed_write(std::FILE* stream, Result result)
{
    if (stream) stream->_flags |= _IO_ERR_SEEN;
    return result;
}

template <typename Function>
Function* Real(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Takes the place of the library's function `symbol`, whose plan name is `name`. While a run is on and the call
// is `counted`, it is counted, and a call that is to fail runs `failure` in place of the real call.
#define DISK_CALL_AS(Result, symbol, name, parameters, arguments, counted, detail, failure)                            \
    Result Faulty_##symbol parameters asm(#symbol);                                                                    \
    Result Faulty_##symbol parameters                                                                                  \
    {                                                                                                                  \
        static auto* const real = Real<Result parameters>(#symbol);                                                    \
        if (Current_run && (counted) && Fails(name, detail)) failure;                                                  \
        return real arguments;                                                                                         \
    }

#define DISK_CALL(Result, name, ...) DISK_CALL_AS(Result, name, #name, __VA_ARGS__)
// For a function that has a second name for large files.
#define DISK_CALL_BOTH(Result, name, ...)                                                                              \
    DISK_CALL(Result, name, __VA_ARGS__) DISK_CALL_AS(Result, name##64, #name, __VA_ARGS__)

// clang-format off
using Text = const char*;
DISK_CALL_BOTH(int, open, (Text path, int flags, mode_t mode), (path, flags, mode), true, Describe(path), return -1)
DISK_CALL_BOTH(int, openat, (int at, Text path, int flags, mode_t mode), (at, path, flags, mode), true, Describe(path), return -1)
DISK_CALL_BOTH(int, creat, (Text path, mode_t mode), (path, mode), true, Describe(path), return -1)
DISK_CALL_BOTH(FILE*, fopen, (Text path, Text mode), (path, mode), true, Describe(path), return nullptr)
DISK_CALL_BOTH(FILE*, freopen, (Text path, Text mode, FILE* file), (path, mode, file), !Is_standard(file), Describe(path), return nullptr)
DISK_CALL_BOTH(int, mkstemp, (char* path), (path), true, Describe(path), return -1)
DISK_CALL_BOTH(int, mkostemp, (char* path, int flags), (path, flags), true, Describe(path), return -1)
DISK_CALL(ssize_t, write, (int handle, const void* data, size_t size), (handle, data, size), !Is_standard(handle), Describe(handle), return -1)
DISK_CALL(size_t, fwrite, (const void* data, size_t size, size_t count, FILE* file), (data, size, count, file), !Is_standard(file), Describe(file), return Failed_write(file, size_t{0}))
DISK_CALL(int, fputc, (int byte, FILE* file), (byte, file), !Is_standard(file), Describe(file), return Failed_write(file, EOF))
DISK_CALL(int, putc, (int byte, FILE* file), (byte, file), !Is_standard(file), Describe(file), return Failed_write(file, EOF))
DISK_CALL(int, fputs, (Text text, FILE* file), (text, file), !Is_standard(file), Describe(file), return Failed_write(file, EOF))
DISK_CALL(int, vfprintf, (FILE* file, Text format, va_list values), (file, format, values), !Is_standard(file), Describe(file), return Failed_write(file, -1))
DISK_CALL(int, fflush, (FILE* file), (file), !Is_standard(file), Describe(file), return Failed_write(file, EOF))
DISK_CALL(int, fsync, (int handle), (handle), true, Describe(handle), return -1)
DISK_CALL(int, fdatasync, (int handle), (handle), true, Describe(handle), return -1)
DISK_CALL(int, fchmod, (int handle, mode_t mode), (handle, mode), true, Describe(handle), return -1)
DISK_CALL(int, chmod, (Text path, mode_t mode), (path, mode), true, Describe(path), return -1)
DISK_CALL(int, rename, (Text from, Text to), (from, to), true, Describe(from, to), return -1)
DISK_CALL(int, renameat, (int from_at, Text from, int to_at, Text to), (from_at, from, to_at, to), true, Describe(from, to), return -1)
DISK_CALL(int, link, (Text from, Text to), (from, to), true, Describe(from, to), return -1)
DISK_CALL(int, linkat, (int from_at, Text from, int to_at, Text to, int flags), (from_at, from, to_at, to, flags), true, Describe(from, to), return -1)
DISK_CALL(int, unlink, (Text path), (path), true, Describe(path), return -1)
DISK_CALL(int, unlinkat, (int at, Text path, int flags), (at, path, flags), true, Describe(path), return -1)
DISK_CALL(int, remove, (Text path), (path), true, Describe(path), return -1)
// clang-format on

// A failed close still lets the descriptor go, as Linux does; what the stream held is lost.
int Faulty_fclose(FILE* file) asm("fclose");
int Faulty_fclose(FILE* file)
{
    static auto* const real = Real<int(FILE*)>("fclose");
    if (!Current_run || Is_standard(file) || !Fails("fclose", Describe(file))) return real(file);
    const int error = errno;
    __fpurge(file);
    real(file);
    errno = error;
    return EOF;
}

int Faulty_close(int handle) asm("close");
int Faulty_close(int handle)
{
    static auto* const real = Real<int(int)>("close");
    if (!Current_run || Is_standard(handle) || !Fails("close", Describe(handle))) return real(handle);
    const int error = errno;
    real(handle);
    errno = error;
    return -1;
}

// Variadic, so through `vfprintf`, which counts it.
int Faulty_fprintf(FILE* file, Text format, ...) asm("fprintf");
int Faulty_fprintf(FILE* file, Text format, ...)
{
    va_list values;
    va_start(values, format);
    const int result = vfprintf(file, format, values);
    va_end(values);
    return result;
}

Disk_faults::Disk_faults(Disk_fault_plan plan)
{
    Current_run = new Run{std::move(plan)};
}

Disk_faults::~Disk_faults()
{
    delete std::exchange(Current_run, nullptr);
}

int Disk_faults::count() const
{
    return Current_run->count;
}

std::vector<std::string> Disk_faults::calls() const
{
    return Current_run->calls;
}

int Count_disk_calls(const std::function<void()>& work)
{
    const Disk_faults faults;
    work();
    return faults.count();
}

Child_end Run_in_child(const Disk_fault_plan& plan, const std::function<void()>& work)
{
    std::fflush(nullptr);  // Else the child would write again what the streams hold.
    const pid_t child = fork();
    if (child == 0) {
        {
            const Disk_faults faults(plan);
            work();
        }
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);  // Leaves the test's files and objects to the parent.
    }

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return Child_end::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == plan.kill_signal) return Child_end::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Child_end::Finished : Child_end::Failed;
}
