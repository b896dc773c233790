/*
 * Tests the list behind a file selector: cutting names to width, matching extensions, filling
 * entries from a directory or a mount table, and finding an item by typing or scrolling. Names_of
 * reduces a list to its names, so one comparison covers both contents and order. Scans read real
 * files in a scratch directory, while the search and scrolling tests build their input by hand.
 */
#include "files/file_list.h"

#include "core/settings/config.h"
#include "screen/input.h"
#include "screen/window/controls.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

using testing::ElementsAre;

namespace {

using enum Entry_type;

std::vector<std::string> Names_of(const File_list& list)
{
    std::vector<std::string> names;
    for (const File_list_entry& entry : list) names.push_back(entry.name);
    return names;
}

TEST(File_list, Display_names_have_a_fixed_width)
{
    // Results are 18 characters long for a width of 19. A file's name takes 14 and its last
    // extension 4 with the dot, so "picture" gets 7 spaces. The byte \x85 marks a cut name.
    const struct {
        const char* name;
        Entry_type type;
        const char* shown;
    } cases[]{
        {"..", Directory, "<-PARENT DIRECTORY"},
        {"seventeen.letters", Directory, "seventeen.letters "},
        {"eighteen_letters__", Drive, "eighteen_letters_\x85"},
        {".hidden.gif", File, ".hidden.gif       "},
        {"picture.gif", File, "picture       .gif"},
        {"fourteen.chars.jpeg", File, "fourteen.chars.jpe"},
        {"fifteen_letters.c", File, "fifteen_lette\x85.c  "},
        {"README", File, "README        .   "},
    };
    for (const auto& each : cases) EXPECT_EQ(Shorten_display_name(each.name, 19, each.type), each.shown);
}

TEST(File_list, Only_the_whole_last_extension_matches)
{
    for (const char* name : {"a.b.GIF", "x.scq"}) EXPECT_TRUE(Name_matches_extensions(name, "sc?;gif")) << name;
    // A question mark stands for exactly one character, so "x.sc" fails. A bare "gif" has no dot
    // and so no extension.
    for (const char* name : {"x.gi", "x.gifs", "x.gif.txt", "gif", "x.sc"})
        EXPECT_FALSE(Name_matches_extensions(name, "sc?;gif")) << name;
    EXPECT_TRUE(Name_matches_extensions("README", "*"));
}

TEST(File_list, A_scan_lists_directories_and_then_the_files_of_the_format)
{
    const Scratch_directory directory;
    // The scan takes no path and reads the working directory, which is shared by the whole
    // process.
    ASSERT_EQ(chdir(directory.path().c_str()), 0);
    for (const char* name : {"b", "A", ".git"}) mkdir(name, 0700);
    for (const char* name : {"x.gif", "Y.GIF", "z.txt", ".h.gif"}) Write_text(name, "");
    // The link has no target, so it stays out of both lists despite its extension.
    ASSERT_EQ(symlink("nowhere", "dangling.gif"), 0);

    EXPECT_THAT(Names_of(Scan_directory_entries(File_format::Gif)), ElementsAre("..", "A", "b", "Y.GIF", "x.gif"));
    Config.Show_hidden_files = Config.Show_hidden_directories = true;
    const File_list all = Scan_directory_entries(File_format::All_files);
    EXPECT_THAT(Names_of(all), ElementsAre("..", ".git", "A", "b", ".h.gif", "Y.GIF", "x.gif", "z.txt"));
    EXPECT_EQ(Locate_name_in_list(all, "y.gif"), 5);
    // A missing name gives 0, which is also the index of the parent entry.
    EXPECT_EQ(Locate_name_in_list(all, "missing"), 0);
}

TEST(File_list, Drives_leave_out_dummy_file_systems)
{
    const Scratch_directory directory;
    Write_text(directory / "mtab", "/dev/root / ext2 rw 0 0\n/dev/sda1 /mnt/sd vfat rw 0 0\nproc /proc proc rw 0 0\n"
                                   "server:/x /net nfs rw 0 0\n/dev/sda2 /home ext2 rw 0 0\n");
    setenv("HOME", "/root", 1);
    EXPECT_THAT(Names_of(Collect_mount_points(19, (directory / "mtab").c_str())), ElementsAre("/", "/mnt/sd", "/root"));
    // Without a readable table, the root and the HOME directory are still listed.
    EXPECT_THAT(Names_of(Collect_mount_points(19, (directory / "none").c_str())), ElementsAre("/", "/root"));
}

TEST(File_list, The_quick_search_takes_the_first_longest_match_and_starts_afresh_after_none)
{
    const File_list list{{"art", "", Directory}, {"pic1.gif", "", File}, {"PICT.gif", "", File}};
    const auto type = [&](std::string_view letters) {
        std::optional<int> match;
        for (const char letter : letters) {
            Key_ANSI = letter;
            match = Feed_quick_search(list);
        }
        return match;
    };
    EXPECT_EQ(type("z"), std::nullopt);
    EXPECT_EQ(type("pi"), 1);
    // Letters add up across calls: "pict" fits PICT.gif fully but only three letters of pic1.gif.
    // With "pi" both fit equally and the lower index wins.
    EXPECT_EQ(type("ct"), 2);

    Config.Find_file_fast = Quick_search_scope::Directories;
    EXPECT_EQ(Match_quick_search(list, "p"), std::nullopt);
    EXPECT_EQ(Match_quick_search(list, "a"), 0);
}

TEST(File_list, A_centred_item_keeps_the_list_filled)
{
    Window_scroller scroller;
    scroller.nb_elements = 30;
    scroller.nb_visibles = 10;
    Window_list control;
    control.scroller = &scroller;
    for (const auto& [index, first_visible] : {std::pair{4, 0}, {12, 8}, {29, 20}}) {
        // Item 12 goes to row 4 of rows 0 to 9, so the first visible is 8. Item 29 would give 25,
        // but the limit is 30 - 10 = 20.
        Center_list_on_item(control, index);
        EXPECT_EQ(control.first_visible, first_visible);
        EXPECT_EQ(control.selection(), index);
    }
}

}  // namespace
