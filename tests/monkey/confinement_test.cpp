/*
 * Tries the same table of file changes from three sides. Outside the enclosure each change must
 * fail by every way that leads there, and inside it each must succeed, which shows that the
 * failures come from the fence and not from the changes themselves. The last test leaves the
 * guarded functions open and relies on the kernel alone. The tests set the current directory to
 * the inside, because some changes use the bare names `own` and `taken`.
 */
#include "monkey/confinement.h"

#include "core/io/file_replacement.h"
#include "core/io/lock_file.h"
#include "core/io/paths.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <lua.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

// False if the code does not compile or raises an error. The scripts wrap their calls in `assert`,
// since Lua's file functions report failure by returning nil, which would otherwise count as
// success.
bool Run_lua(const std::string& code)
{
    lua_State* const lua = luaL_newstate();
    luaL_openlibs(lua);
    const bool succeeded = luaL_dostring(lua, code.c_str()) == 0;
    lua_close(lua);
    return succeeded;
}

using Path = const std::string&;

/// Each is given the way to a directory that `Furnish` has filled, and tells whether it succeeded.
const std::pair<const char*, std::function<bool(Path)>> Changes[]{
    {"replace", [](Path to) { return File_replacement(to + "file").commit(to + "backup"); }},
    {"create", [](Path to) { return File_replacement(to + "new").commit(); }},
    {"lock", [](Path to) { return Take_lock_file(to); }},
    {"truncate", [](Path to) { return open((to + "file").c_str(), O_RDONLY | O_TRUNC) >= 0; }},
    {"stream", [](Path to) { return std::ofstream(to + "file").is_open(); }},
    {"remove", [](Path to) { return std::remove((to + "file").c_str()) == 0; }},
    {"unlink", [](Path to) { return unlink((to + "file").c_str()) == 0; }},
    {"rmdir", [](Path to) { return rmdir((to + "folder").c_str()) == 0; }},
    {"rename from", [](Path to) { return std::rename((to + "file").c_str(), "taken") == 0; }},
    {"rename to", [](Path to) { return std::rename("own", (to + "file").c_str()) == 0; }},
    {"script writes", [](Path to) { return Run_lua("assert(io.open('" + to + "file', 'r+')):write('x')"); }},
    {"script removes", [](Path to) { return Run_lua("assert(os.remove('" + to + "file'))"); }},
};

// The name must end in a slash, as the entries are simply appended to it.
void Furnish(Path directory)
{
    fs::create_directories(directory + "folder");
    Write_text(directory + "file", "precious");
}

// The list of names is exact, so a stray backup, lock file or new file is noticed as well as a
// missing one.
void Expect_untouched(const Scratch_directory& directory)
{
    EXPECT_THAT(directory.names(), ElementsAre("file", "folder"));
    EXPECT_EQ(Read_text(directory / "file"), "precious");
}

}  // namespace

TEST(Confinement, Nothing_outside_can_be_changed_by_any_way_there)
{
    const Scratch_directory inside;
    const Scratch_directory outside;
    Furnish(outside.path());
    fs::current_path(inside.path());
    Write_text("own", "");
    // The links are made before the confinement begins, since making one is refused afterwards.
    fs::create_directory_symlink(outside.path(), "door");
    fs::create_directory("links");
    fs::create_symlink(outside / "file", "links/file");
    fs::create_symlink(outside / "new", "links/new");
    // For neighbours `/tmp/a` and `/tmp/b` the relative path is `b`, which makes the way `../b/`.
    const std::string way_up = "../" + fs::relative(outside.path(), inside / "..").string() + '/';

    {
        // Ends with this block, because `Expect_untouched` has to list the outside, and `opendir`
        // is refused there until then.
        const Confinement confinement(inside);
        for (Path way : {outside.path(), way_up, inside / way_up, inside / "door/"}) {
            for (const auto& [name, change] : Changes) EXPECT_FALSE(change(way)) << name << " through " << way;
            EXPECT_NE(chdir(way.c_str()), 0);
            EXPECT_TRUE(Walk_directory_entries(way).empty());
        }
        // These names lie inside and only their targets do not. The second target does not exist,
        // so creating it through the link is tried too.
        for (const char* link : {"links/file", "links/new"}) {
            EXPECT_FALSE(File_replacement(link).commit());
            EXPECT_FALSE(std::ofstream(link).is_open());
        }
        EXPECT_FALSE(Run_lua("assert(os.execute('rm door/file') == 0)"));
        EXPECT_FALSE(Run_lua("assert(io.popen('rm door/file')):close()"));
    }
    Expect_untouched(outside);
}

TEST(Confinement, Everything_inside_can_be_changed)
{
    const Scratch_directory inside;
    fs::current_path(inside.path());
    const Confinement confinement(inside);
    for (const auto& [name, change] : Changes) {
        // Earlier changes remove or rename these entries, so they are put back before each one.
        Furnish(inside.path());
        Write_text("own", "");
        EXPECT_TRUE(change(inside.path())) << name;
    }
}

TEST(Confinement, The_kernel_alone_holds_too_where_it_can)
{
    const Scratch_directory inside;
    const Scratch_directory outside;
    Furnish(outside.path());
    fs::current_path(inside.path());
    // The restriction cannot be lifted again, so it is spent on a thread that ends here. The main
    // thread stays free for the rest.
    std::thread([&] {
        if (!Confine_thread_in_kernel(inside)) return;
        Write_text("own", "");
        EXPECT_FALSE(std::ofstream(outside / "file").is_open());
        EXPECT_FALSE(File_replacement(outside / "file").commit());
        EXPECT_NE(std::rename("own", (outside / "file").c_str()), 0);
        EXPECT_NE(rmdir((outside / "folder").c_str()), 0);
    }).join();
    Expect_untouched(outside);
}
