/*
 * Checks that work survives a crash: when backups are written, which of them stay, and what the
 * next start makes of the files it finds. A test fills the directory before the program starts, or
 * lets a program die in a process of its own, and then looks at what the recovery shows. Files of
 * the main picture begin with a and those of the spare with b. Ordinary backups count upwards in
 * six digits, while an emergency dump takes 999999. The longest tests count the disk calls of an
 * undisturbed run, then repeat it with a fault or signal at each call in turn.
 */
#include "core/io/paths.h"
#include "core/picture/compositing.h"
#include "core/settings/config.h"
#include "core/text.h"
#include "files/safety_backups.h"
#include "files/sample_files.h"
#include "support/disk_faults.h"
#include "support/simulated_machine.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Thirty-one edits are the fewest that bring a backup without any wait, so the tests pass
// multiples of 31 to get that many backups.
void Edit(Test_user& user, int times)
{
    user.run([times] {
        for (int i = 0; i < times; ++i) Finish_modification();
    });
}

/// Leaves a backup of one pixel, as a crashed run would.
void Leave_backup(const std::string& path, Color color, std::optional<Recorded_path> origin = {})
{
    const Image_buffer image = Image_of({{color}});
    Load_save_context context = Context_for_saving(path, File_format::Gif, image);
    // The recovery takes the picture's directory and name from this. Without it the picture comes
    // back under a default name such as NO_NAME.GIF.
    context.recorded_path = std::move(origin);
    ASSERT_EQ(Save_image(context), File_error::None);
}

/// Leaves a backup, or a dump, of which only the first `length` bytes reached the disk.
void Leave_cut_backup(const std::string& path, File_format format, const Image_buffer& image, std::size_t length)
{
    Load_save_context context = Context_for_saving(path, format, image);
    ASSERT_EQ(Save_image(context), File_error::None);
    Bytes bytes = Read_bytes(path);
    // A length past the end would make resize pad the file with zeros instead of cutting it.
    ASSERT_LT(length, bytes.size());
    bytes.resize(length);
    Write_bytes(path, bytes);
}

/// Runs the program in a process of its own, which dumps its pictures and dies when `work` is done.
void Crash_after(const Scratch_directory& directory, const std::function<void(Test_user&)>& work)
{
    const auto run = [&] {
        Test_user user({.directory = &directory});
        // A run that follows a crash starts with this window, which must be closed before `work`
        // can reach the picture.
        if (user.window_title() == "Images recovered") user.click_label("OK");
        work(user);
        Save_emergency_backups();
        // Skips destructors and exit handlers, so that no orderly end can delete the backups the
        // next run is to find.
        std::_Exit(0);
    };
    // The call runs in the child process of a death test, so only the files in the directory
    // outlast it.
    ASSERT_EXIT(run(), testing::ExitedWithCode(0), "");
}

TEST(Safety_backups, Are_due_sooner_the_more_edits_there_are)
{
    struct Case {
        int edits;
        int seconds;
        bool due;
    };
    Test_user user;
    // More than 30 edits are due at once, more than 10 after half a minute and more than 1 after a
    // minute, while a single edit is not due even after 1000 seconds. The cases stand close to
    // these bounds: 11 edits are due at 31 seconds, but 10 are not at 59.
    for (const Case test :
         {Case{31, 0, true}, {30, 29, false}, {11, 31, true}, {10, 59, false}, {2, 61, true}, {1, 1000, false}}) {
        const int number = Main_safety_number;
        user.run([&] {
            Main_time_of_safety_backup = Current_ticks() - 1000 * test.seconds;
            // One less than the case says, because Finish_modification counts the last edit itself
            // before it decides.
            Main_edits_since_safety_backup = test.edits - 1;
            Finish_modification();
        });
        EXPECT_EQ(Main_safety_number > number, test.due) << test.edits << " edits in " << test.seconds << " s";
    }
}

TEST(Safety_backups, Only_the_eight_newest_stay_and_a_clean_end_deletes_nothing_else)
{
    // Names that come close to those of backups: no number, five digits, a further extension,
    // another letter. None may count as a backup, so the start opens no window.
    const std::vector<std::string> bystanders{"a", "a.gif", "a00001.bkp", "a000001.bkp.txt", "b1.txt", "c000001.bkp"};
    Test_user user({.prepare = [&](const Scratch_directory& directory) {
        for (const std::string& name : bystanders) Leave_backup(directory / name, 1);
    }});
    EXPECT_EQ(user.window_title(), "");

    // Ten backups get the numbers 0 to 9. With eight kept, the oldest one left is number 2.
    Edit(user, 10 * 31);
    EXPECT_THAT(List_safety_backups('a'), testing::SizeIs(8));
    EXPECT_EQ(List_safety_backups('a').at(0), "a000002.bkp");

    user.request_quit();
    ASSERT_TRUE(user.has_quit());
    EXPECT_THAT(List_safety_backups('a'), IsEmpty());
    EXPECT_THAT(user.directory().names(), testing::IsSupersetOf(bystanders));
    EXPECT_THAT(user.directory().names(), Not(Contains("qorl.lck")));
}

TEST(Safety_backups, Start_by_clearing_what_a_killed_run_left_half_written)
{
    // A leftover begins with a dot, goes on with a file's name and ends in .qorl- and six
    // characters; the word signal has six as well.
    const std::vector<std::string> half_written{".qorl.ini.qorl-a1B2c3", ".a999999.bkp.qorl-signal",
                                                ".cat.gif.qorl-Q9x8Z7"};
    // Each of these lacks one part: the first the ending, the second the leading dot, the third
    // has three characters instead of six, and the last has no name before its ending.
    const std::vector<std::string> bystanders{".hidden", "notes.qorl-abcdef", ".cat.gif.qorl-abc", ".qorl-abcdef"};
    Test_user user({.prepare = [&](const Scratch_directory& directory) {
        for (const auto& names : {half_written, bystanders}) {
            for (const std::string& name : names) Write_text(directory / name, "half");
        }
    }});
    EXPECT_THAT(user.directory().names(), testing::IsSupersetOf(bystanders));
    for (const std::string& name : half_written) EXPECT_THAT(user.directory().names(), Not(Contains(name)));
}

TEST(Safety_backups, Hold_the_picture_at_its_own_size_whatever_the_screen)
{
    Test_user user({.prepare = [](const Scratch_directory& directory) { Leave_backup(directory / "a000000.bkp", 1); }});
    user.click_label("OK");
    // With this on, a GIF saved in the ordinary way could carry the size of the screen. The
    // recovered picture is a single pixel, so the difference would show.
    Config.Save_screen_size_in_GIF = true;
    Edit(user, 31);
    EXPECT_EQ(Load_file(user.directory() / "a000001.bkp").size, (Size{1, 1}));
}

TEST(Safety_backups, Replace_a_dump_that_the_program_has_outlived)
{
    Test_user user;
    Save_emergency_backups();
    // The edits belong to the main picture, so its dump has to go: by its number it would pass for
    // newer than a000000. The spare picture has no later backup, and its dump stays.
    Edit(user, 31);
    EXPECT_THAT(List_safety_backups('a'), ElementsAre("a000000.bkp"));
    EXPECT_THAT(List_safety_backups('b'), ElementsAre("b999999.bkp"));
}

TEST(Recovery, Brings_back_each_picture_as_undo_pages_under_its_own_name)
{
    Test_user user({.prepare = [](const Scratch_directory& directory) {
        Leave_backup(directory / "a000003.bkp", 3);
        // The backup itself is a GIF. The format of the recovered picture comes from the extension
        // in the recorded name, here in capitals.
        Leave_backup(directory / "a000004.bkp", 4, Recorded_path{"/art", "cat.PNG"});
        // An empty file brings nothing back, so number 4 must still end up in front although 5 is
        // higher.
        Write_text(directory / "a000005.bkp", "");
        Leave_backup(directory / "b000001.bkp", 9);
    }});
    EXPECT_EQ(user.window_title(), "Images recovered");
    user.click_label("OK");
    EXPECT_TRUE(user.screen_equals_redraw());

    EXPECT_EQ(user.picture(), Image_of({{4}}));
    EXPECT_EQ(Main_page().file_directory + ' ' + Main_page().file_name, "/art cat.PNG");
    EXPECT_EQ(Main_fileformat, File_format::Png);
    EXPECT_TRUE(Main_image_is_modified);
    // Backups are loaded from the lowest number up, so one undo leads from 4 to 3. That one has no
    // recorded name and gets the default.
    user.press('u');
    EXPECT_EQ(user.picture(), Image_of({{3}}));
    EXPECT_EQ(Main_page().file_name, "NO_NAME.GIF");

    user.click(Menu_button_id::Page);
    EXPECT_EQ(user.picture(), Image_of({{9}}));
    EXPECT_EQ(Main_page().file_name, "NO_NAME2.GIF");
    EXPECT_TRUE(Main_image_is_modified);
}

TEST(Recovery, Leaves_out_every_backup_that_does_not_load_whole_and_says_so)
{
    const Image_buffer large = Sample_image({64, 64}, 256);
    // The pixels of a dump begin at byte 896. A cut at 896 plus 64 times 32 leaves half of the 64
    // rows, and a cut at 896 leaves none.
    constexpr std::size_t dump_pixels_start = 128 + 768;
    Test_user user({.prepare = [&](const Scratch_directory& directory) {
        Leave_backup(directory / "a000000.bkp", 1);
        Leave_cut_backup(directory / "a000001.bkp", File_format::Gif, large, 2000);
        Leave_backup(directory / "a000002.bkp", 2);
        Write_text(directory / "a000003.bkp", "Not a picture at all");
        // Dumps killed in the middle of the pixels, and just before them.
        Leave_cut_backup(directory / "a999999.bkp", File_format::Img, large, dump_pixels_start + 64 * 32);
        Leave_backup(directory / "b000000.bkp", 9);
        Leave_cut_backup(directory / "b999999.bkp", File_format::Img, large, dump_pixels_start);
    }});
    EXPECT_EQ(user.window_title(), "Images recovered");
    // These are a000001, a000003, a999999 and b999999, so the count covers both pictures.
    EXPECT_TRUE(user.sees("4 damaged backups were left out."));
    user.click_label("OK");
    EXPECT_TRUE(user.screen_equals_redraw());

    EXPECT_EQ(user.picture(), Image_of({{2}}));
    // The two whole backups lie on top of the page that the program starts with. The spare picture
    // has one on top of its own, which makes 2 further down.
    EXPECT_EQ(Main_backups.page_count(), 3);
    user.press('u');
    EXPECT_EQ(user.picture(), Image_of({{1}}));

    user.click(Menu_button_id::Page);
    EXPECT_EQ(user.picture(), Image_of({{9}}));
    EXPECT_EQ(Main_backups.page_count(), 2);
}

TEST(Recovery, Warns_when_every_backup_is_damaged_and_goes_on_as_without_them)
{
    // The picture named on the command line must be opened as at any other start, since no backup
    // brings anything back.
    Test_user user({.arguments = {"cat.gif"}, .prepare = [](const Scratch_directory& directory) {
                        Leave_backup(directory / "cat.gif", 7);
                        Leave_cut_backup(directory / "a999999.bkp", File_format::Img, Image_of({{1, 2}}), 200);
                        Leave_cut_backup(directory / "b000000.bkp", File_format::Gif, Sample_image({9, 9}, 9), 790);
                    }});
    EXPECT_EQ(user.window_title(), "Warning");
    EXPECT_TRUE(user.sees("recover them: they are damaged."));
    user.click_label("OK");
    EXPECT_TRUE(user.screen_equals_redraw());
    EXPECT_EQ(user.picture(), Image_of({{7}}));
    EXPECT_EQ(Main_page().file_name, "cat.gif");
    // The damaged b000000 may leave neither a half-filled page nor a mark of unsaved work in the
    // spare picture.
    EXPECT_EQ(Spare_backups.page_count(), 1);
    EXPECT_FALSE(Spare_image_is_modified);
}

TEST(Recovery, A_lone_spare_picture_comes_to_the_front_and_keeps_its_own_files)
{
    Test_user user({.prepare = [](const Scratch_directory& directory) { Leave_backup(directory / "b000007.bkp", 9); }});
    user.click_label("OK");
    EXPECT_EQ(user.picture(), Image_of({{9}}));

    // Coming to the front does not change the picture's letter. The new backup joins b000007, and
    // nothing is written under a.
    Edit(user, 31);
    EXPECT_THAT(List_safety_backups('a'), IsEmpty());
    EXPECT_THAT(List_safety_backups('b'), testing::SizeIs(2));
}

TEST(Recovery, The_spare_picture_comes_to_the_front_when_the_main_one_brings_nothing_back)
{
    Test_user user({.prepare = [](const Scratch_directory& directory) {
        // At 200 bytes the dump ends well before its pixels, so the main picture has nothing to
        // show.
        Leave_cut_backup(directory / "a999999.bkp", File_format::Img, Image_of({{1, 2}}), 200);
        Leave_backup(directory / "b000003.bkp", 9);
    }});
    EXPECT_TRUE(user.sees("1 damaged backup was left out."));
    user.click_label("OK");
    EXPECT_EQ(user.picture(), Image_of({{9}}));
}

TEST(Recovery, The_newest_work_comes_back_after_a_second_crash)
{
    const Scratch_directory directory;
    Crash_after(directory, [](Test_user& user) {
        user.click({1, 1});
        Edit(user, 3 * 31);
        // The backups hold the point at 1, 1 and no more. The one at 2, 2 and the spare picture's
        // 9, 9 are in the dumps alone.
        user.click({2, 2}).click(Menu_button_id::Page).click({9, 9});
    });
    // With two layers there is no dump, so the first crash's must not pose as the newest.
    Crash_after(directory, [](Test_user& user) {
        user.click(Menu_button_id::Layer_add).click({3, 3});
        // This backup holds all three points, two of them recovered. It has to win over the first
        // crash's a999999, which has the higher number but lacks the point at 3, 3.
        Edit(user, 31);
    });

    Test_user user({.directory = &directory});
    user.click_label("OK");
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{1, 1}, Point{2, 2}, Point{3, 3}));
    EXPECT_EQ(Main_page().layer_count(), 2);

    user.click(Menu_button_id::Page);
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{9, 9}));
    EXPECT_EQ(Main_page().file_name, "NO_NAME2.GIF");
    EXPECT_EQ(Main_fileformat, File_format::Gif);
}

TEST(Recovery, Brings_back_the_newest_whole_work_after_a_dump_that_fails_or_is_killed_at_any_call)
{
    // Each picture has a backup and a stroke since, which only its dump holds.
    const auto draw = [](Test_user& user) {
        user.click({1, 1});
        Edit(user, 31);
        user.click({2, 2}).click(Menu_button_id::Page).click({9, 9});
        Edit(user, 31);
        user.click({8, 8}).click(Menu_button_id::Page);
    };
    // As a shutdown that does not wait sends it, before the kill.
    const auto terminate = [] { std::raise(SIGTERM); };
    using Points = std::vector<Point>;
    // An empty file counts as missing, because the recovery passes over it without calling it
    // damaged.
    const auto is_whole_or_missing = [](const std::string& path) {
        return Read_bytes(path).empty() || Load_file(path).error == File_error::None;
    };

    const Scratch_directory clean_run;
    // An undisturbed run tells how many disk calls the dumps make, which sets the range of the
    // loop below.
    const int calls = Run_in_own_process(clean_run, [&](Test_user& user) {
        draw(user);
        return Count_disk_calls(terminate);
    });
    // With a count of 0 the loop would not run, and the test would pass without having tried a
    // fault.
    ASSERT_THAT(calls, testing::AllOf(testing::Gt(0), testing::Lt(255)));
    ASSERT_THAT(clean_run.names(), testing::IsSupersetOf({"a999999.bkp", "b999999.bkp"}));

    for (int call = 1; call <= calls; ++call) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(Format("%s at call %d of %d", killed ? "Killed" : "Failed", call, calls));
            const Scratch_directory directory;
            const int end = Run_in_own_process(directory, [&](Test_user& user) {
                draw(user);
                // Made after the strokes and their backups, so that the number of the call counts
                // from the start of the dump, as it did in the undisturbed run.
                const Disk_faults faults(killed ? Disk_fault_plan{.kill_at = call} : Disk_fault_plan{.fail_at = call});
                terminate();
                return 0;
            });
            // After a failed call the signal handler still returns, and the process goes on to end
            // with 0.
            ASSERT_EQ(end, killed ? -SIGKILL : 0);

            // How far the dump got depends on the call, so the files themselves tell which strokes
            // the recovery can bring back.
            const bool main_dumped = !Read_bytes(directory / "a999999.bkp").empty();
            const bool spare_dumped = !Read_bytes(directory / "b999999.bkp").empty();
            EXPECT_TRUE(is_whole_or_missing(directory / "a999999.bkp"));
            EXPECT_TRUE(is_whole_or_missing(directory / "b999999.bkp"));

            const Points main_work = main_dumped ? Points{{1, 1}, {2, 2}} : Points{{1, 1}};
            // The points come in the order of the rows, so 8, 8 stands before 9, 9 although it was
            // painted later. Without the dump only the stroke that was backed up remains.
            const Points spare_work = spare_dumped ? Points{{8, 8}, {9, 9}} : Points{{9, 9}};
            const int next_start = Run_in_own_process(directory, [&](Test_user& user) {
                EXPECT_EQ(user.window_title(), "Images recovered");
                EXPECT_FALSE(user.sees("damaged"));
                user.click_label("OK");
                EXPECT_EQ(user.painted_points(), main_work);
                EXPECT_EQ(user.click(Menu_button_id::Page).painted_points(), spare_work);
                // Nor is anything left half written.
                EXPECT_THAT(user.directory().names(), testing::Each(testing::Not(testing::StartsWith("."))));
                return 0;
            });
            EXPECT_EQ(next_start, 0);
        }
    }
}

TEST(Recovery, A_second_signal_at_any_call_of_the_dump_waits_until_it_is_whole)
{
    // Too few edits for a backup, so the strokes exist nowhere but in the dumps.
    const auto draw = [](Test_user& user) {
        user.click({1, 1}).click(Menu_button_id::Page).click({9, 9}).click(Menu_button_id::Page);
    };
    const auto terminate = [] { std::raise(SIGTERM); };
    // Reads a dump directly, without a recovery. A file that does not load whole gives no points
    // and so fails the comparison at the end.
    const auto dumped_points = [](const std::string& path) {
        std::vector<Point> points;
        const Loaded_file file = Load_file(path);
        if (file.error != File_error::None) return points;
        for (int y = 0; y < file.image().height; ++y) {
            for (int x = 0; x < file.image().width; ++x) {
                if (file.image().pixels[y * file.image().width + x] != 0) points.push_back({x, y});
            }
        }
        return points;
    };

    const Scratch_directory clean_run;
    const int calls = Run_in_own_process(clean_run, [&](Test_user& user) {
        draw(user);
        return Count_disk_calls(terminate);
    });
    ASSERT_THAT(calls, testing::AllOf(testing::Gt(0), testing::Lt(255)));

    // A second interrupt reaches the handler that was there before; an abort ends the program.
    struct Case {
        int signal;
        int end;
    };
    for (const Case second : {Case{SIGINT, 0}, Case{SIGABRT, -SIGABRT}}) {
        for (int call = 1; call <= calls; ++call) {
            SCOPED_TRACE(Format("%s at call %d of %d", strsignal(second.signal), call, calls));
            const Scratch_directory directory;
            const int end = Run_in_own_process(directory, [&](Test_user& user) {
                // A limit of zero keeps the repeated aborts from leaving core files behind.
                const rlimit no_core_file{};
                setrlimit(RLIMIT_CORE, &no_core_file);
                draw(user);
                // The second signal comes from inside a disk call of the dump, while the first is
                // still being handled.
                const Disk_faults faults({.kill_at = call, .kill_signal = second.signal});
                terminate();
                return 0;
            });
            EXPECT_EQ(end, second.end);
            // Holds for the abort too, even at the first call: the program may die of it only
            // after both dumps are complete.
            EXPECT_THAT(dumped_points(directory / "a999999.bkp"), ElementsAre(Point{1, 1}));
            EXPECT_THAT(dumped_points(directory / "b999999.bkp"), ElementsAre(Point{9, 9}));
        }
    }
}

TEST(Recovery, Brings_back_the_newest_whole_work_after_a_backup_that_fails_or_is_killed_at_any_call)
{
    // Eight backups of a crashed run, each a point more than the one before. The ninth, the one faulted, is a point
    // more again and makes the oldest go.
    constexpr int kept = 8;
    // The points of the backup with the number `last`: number 2, for example, holds x 0, 1 and 2
    // of the top row. The recovered picture shows by its points which backup it came from.
    const auto work_up_to = [](int last) {
        std::vector<Point> points;
        for (int x = 0; x <= last; ++x) points.push_back({x, 0});
        return points;
    };
    const auto leave_backups = [&](const Scratch_directory& directory) {
        Image_buffer image(Size{64, 64}, 0);
        for (int x = 0; x < kept; ++x) {
            // The image carries over from round to round, so every file also holds the points of
            // those before it.
            image.pixels[x] = 1;
            Load_save_context context =
                Context_for_saving(directory / Format("a%6.6d.bkp", x), File_format::Gif, image);
            ASSERT_EQ(Save_image(context), File_error::None);
        }
    };
    // The recovered picture has x 0 to 7. This stroke adds x 8, which is nowhere on the disk until
    // the ninth backup is written.
    const auto draw = [](Test_user& user) { user.click_label("OK").click({kept, 0}); };
    const auto back_up = [](Test_user& user) { Edit(user, 31); };
    const auto backups_in = [](const Scratch_directory& directory) {
        std::vector<std::string> names;
        for (const std::string& name : directory.names()) {
            if (name.starts_with('a') && name.ends_with(".bkp")) names.push_back(name);
        }
        return names;
    };
    // These must outlast a fault at any call. Number 0 may already be deleted, and number 8 may
    // not be there yet.
    const std::vector<std::string> older{"a000001.bkp", "a000002.bkp", "a000003.bkp", "a000004.bkp",
                                         "a000005.bkp", "a000006.bkp", "a000007.bkp"};

    const Scratch_directory clean_run;
    leave_backups(clean_run);
    const int calls = Run_in_own_process(clean_run, [&](Test_user& user) {
        draw(user);
        return Count_disk_calls([&] { back_up(user); });
    });
    ASSERT_THAT(calls, testing::AllOf(testing::Gt(0), testing::Lt(255)));
    ASSERT_EQ(backups_in(clean_run).back(), "a000008.bkp");

    for (int call = 1; call <= calls; ++call) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(Format("%s at call %d of %d", killed ? "Killed" : "Failed", call, calls));
            const Scratch_directory directory;
            leave_backups(directory);
            const int end = Run_in_own_process(directory, [&](Test_user& user) {
                draw(user);
                // Clears a flash from earlier steps, so that the check below sees only one that
                // the failed backup caused.
                user.flashed();
                {
                    // Lives only in this block, so that the checks after it reach the disk
                    // undisturbed.
                    const Disk_faults faults(killed ? Disk_fault_plan{.kill_at = call}
                                                    : Disk_fault_plan{.fail_at = call});
                    back_up(user);
                }
                const bool saved = Path_exists(user.directory() / "a000008.bkp");
                // A failed backup does not use up its number: the counter stays at 8, while a
                // finished one moves it to 9.
                EXPECT_EQ(Main_safety_number, saved ? kept + 1 : kept);
                if (!saved) {
                    EXPECT_TRUE(user.flashed()) << "the failure is shown";
                    // The oldest backup may go only once the newest is in place, or a failure
                    // would leave fewer than before.
                    EXPECT_THAT(List_safety_backups('a'), Contains("a000000.bkp"));
                }
                return 0;  // Ends as a crash that left no dump.
            });
            ASSERT_EQ(end, killed ? -SIGKILL : 0);

            const std::vector<std::string> backups = backups_in(directory);
            EXPECT_THAT(backups, testing::IsSupersetOf(older));
            for (const std::string& name : backups) {
                EXPECT_EQ(Load_file(directory / name).error, File_error::None) << name << " is whole";
            }
            // Relies on the names being sorted, so that the last is the newest. Without number 8
            // the work ends at x 7.
            const int newest = backups.back() == "a000008.bkp" ? kept : kept - 1;
            const int next_start = Run_in_own_process(directory, [&](Test_user& user) {
                EXPECT_EQ(user.window_title(), "Images recovered");
                EXPECT_FALSE(user.sees("damaged"));
                user.click_label("OK");
                EXPECT_EQ(user.painted_points(), work_up_to(newest));
                // One page for each backup and one that the program starts with, so eight backups
                // make nine pages. If the new file is there but the oldest could not be deleted,
                // the count grows with it.
                EXPECT_EQ(Main_backups.page_count(), std::ssize(backups) + 1);
                EXPECT_THAT(user.directory().names(), testing::Each(testing::Not(testing::StartsWith("."))));
                return 0;
            });
            EXPECT_EQ(next_start, 0);
        }
    }
}

TEST(Recovery, Older_backups_make_way_for_the_newest_when_memory_is_short)
{
    Test_user user;
    const Image_buffer newest(Size{1000, 1000}, 5);
    Leave_backup(user.directory() / "a000000.bkp", 1);
    Leave_backup(user.directory() / "a000001.bkp", 2);
    Load_save_context context = Context_for_saving(user.directory() / "a000002.bkp", File_format::Gif, newest);
    ASSERT_EQ(Save_image(context), File_error::None);

    // One byte short of the 1000000 that the newest picture needs, while the two pictures of one
    // pixel still fit.
    Machine->largest_allocation = newest.pixels.size() - 1;
    EXPECT_EQ(user.run(Replay_backup_list).window_title(), "Not enough memory!");
    // The recovery is waiting at its window here, so the newest picture can be loaded once OK is
    // clicked.
    Machine->largest_allocation = SIZE_MAX;
    EXPECT_TRUE(user.click_label("OK").picture() == newest);
    // Three backups would make four pages if all were kept. Two pages show that older ones were
    // given up for the newest.
    EXPECT_EQ(Main_backups.page_count(), 2);
}

TEST(Recovery, Without_the_lock_it_warns_and_touches_no_backup)
{
    Test_user user({.prepare = [](const Scratch_directory& directory) {
        Leave_backup(directory / "a000005.bkp", 1);
        Write_text(directory / ".a999999.bkp.qorl-signal", "");
        // A directory stands where the lock file belongs, so the program cannot open it for
        // writing.
        Run_in(directory, "mkdir qorl.lck");
    }});
    EXPECT_EQ(user.window_title(), "Warning");
    user.click_label("OK");
    EXPECT_THAT(user.painted_points(), IsEmpty());

    Edit(user, 31);
    Save_emergency_backups();
    user.request_quit();
    // The edits, the dump and the orderly end would each write or delete files in a run that holds
    // the lock. Here the one old backup is still there, and no other has joined it.
    EXPECT_THAT(List_safety_backups('a'), ElementsAre("a000005.bkp"));
    // Even the half-written file, which an ordinary start clears away, is left alone.
    EXPECT_THAT(user.directory().names(), Contains(".a999999.bkp.qorl-signal"));
}

}  // namespace
