/*
 * Checks how the program reads its command line, starts, answers signals and shuts down, including
 * what it leaves on disk. Most tests drive a Test_user on a program in a scratch directory, while
 * the Command_line tests call the analysis directly. Where the program is expected to exit, the
 * run happens inside EXPECT_EXIT, in a child process whose exit code and error output are matched;
 * files that it wrote can still be examined afterwards. The last test records the disk calls of
 * one quit and then repeats that quit, starting a second program before each call in turn.
 */
#include "app/command_line.h"
#include "app/program.h"
#include "core/color/levels.h"
#include "core/io/paths.h"
#include "core/picture/compositing.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "core/settings/video_modes.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "support/disk_faults.h"
#include "support/installation.h"
#include "support/non_files.h"
#include "support/other_process.h"
#include "support/simulated_machine.h"
#include "support/test_user.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;
using testing::Contains;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

using Arguments = std::vector<std::string>;

/// Death tests only see the standard error.
void Print_to_standard_error()
{
    // Call this only inside the statement of a death test, so that the redirection stays in the
    // child process.
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

// The program is expected to exit while the user is being made. If it starts after all, this
// returns and EXPECT_EXIT fails, because the child did not exit.
void Start_in(const Scratch_directory& directory)
{
    Print_to_standard_error();
    const Test_user user({.directory = &directory});
}

void End_main_loop(Test_user& user)
{
    user.run([] { Quitting = true; });
}

/// A picture of one row, for the image library to read.
std::string Gray_row(int width)
{
    // This is a binary PGM: width, height 1 and the greatest value 255, then one byte for each
    // pixel. A width of 2 gives the header "P5 2 1 255" and two white bytes.
    return "P5 " + std::to_string(width) + " 1 255\n" + std::string(width, '\xFF');
}

// The fixture replaces the global table of modes, so the tests know that 640x480 has index 1 and
// that 800x600 is unsupported. It also moves the process into the scratch directory, which is why
// the tests can use relative file names.
class Command_line : public testing::Test {
protected:
    Command_line()
    {
        Video_mode = {{{320, 240}}, {{640, 480}}, {{800, 600}, true, Mode_rating::Unsupported}};
        Write_text(directory / "one", "");
        fs::current_path(directory.path());
    }

    // The program's name goes in first, as in argv, so the tests list only the real arguments.
    static std::vector<Picture_argument> analyze(Arguments arguments)
    {
        arguments.insert(arguments.begin(), "quoril");
        return Analyze_command_line(arguments);
    }

    Scratch_directory directory;
};

}  // namespace

TEST_F(Command_line, An_option_has_any_prefix_and_any_part_of_its_name_that_is_its_own)
{
    using enum Pixel_scaler;
    // A slash and two dashes introduce an option as well as one dash. "-rip" is found inside
    // "triple" and "-l2" inside "tall2", while "-tall" is a complete name and so wins although
    // "tall2" begins with it.
    const std::pair<const char*, Pixel_scaler> cases[]{{"-tall", Tall},  {"/wide", Wide},   {"--dou", Double},
                                                       {"-rip", Triple}, {"-q", Quadruple}, {"-l2", Tall2},
                                                       {"-wide2", Wide2}};
    for (const auto& [argument, scaler] : cases) {
        EXPECT_TRUE(analyze({argument}).empty());
        EXPECT_EQ(Pixel_ratio, scaler) << argument;
    }
}

TEST_F(Command_line, Options_take_their_values_and_the_rest_are_pictures)
{
    fs::create_directory("art");
    Write_text("art/two", "");
    // The link bears the name of an option, yet it exists as a file and so has to count as a
    // picture. The result names the link's target, "two" in "art/".
    fs::create_symlink("art/two", "-HELP");
    // A name this long shows that the setting holds it without cutting it off.
    const std::string skin(1000, 's');

    const auto pictures = analyze({"-mode", "640X480", directory / "one", "-rgb", "64", "-skin", skin, "-HELP"});
    EXPECT_EQ(Current_resolution, 1);
    EXPECT_TRUE(Resolution_in_command_line);
    EXPECT_EQ(Current_RGB_levels(), 64);
    EXPECT_EQ(Config.Skin_file, skin);
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_THAT(pictures[0], testing::FieldsAre(directory.path(), "one"));
    EXPECT_THAT(pictures[1], testing::FieldsAre(directory / "art/", "two"));
}

TEST_F(Command_line, Help_and_bad_arguments_end_the_program)
{
    // A link to itself can never be resolved, which is a different failure from a file that is
    // missing.
    fs::create_symlink("loop", "loop");
    const char* const usage = "Syntax: quoril.*     320x240     640x480     800x600\n";
    // "-el" is a part of "help" alone, but "-all" fits both "tall" and "tall2" and is refused.
    // Three pictures are one too many. For the levels, 1 and 257 lie outside the range, and
    // 4294967300 is 2^32 + 4, which would pass as 4 if it were cut to 32 bits. The messages are
    // regular expressions, so the ".*" in the usage skips what stands between the syntax and the
    // modes.
    const std::tuple<Arguments, int, const char*> cases[]{
        {{"/h"}, 0, usage},
        {{"-el"}, 0, usage},
        {{"-all"}, 8, usage},
        {{"--"}, 8, usage},
        {{"missing"}, 8, "file not found"},
        {{"loop"}, 8, usage},
        {{"one", "one", "one"}, 8, usage},
        {{"-rgb", "1"}, 8, usage},
        {{"-rgb", "257"}, 8, usage},
        {{"-rgb", "4294967300"}, 8, usage},
        {{"-skin"}, 8, usage},
        {{"-mode", "window"}, 8, usage},
        {{"-mode", "800x600"}, 9, "has been disabled"},
    };
    for (const auto& each : cases) {
        // The inner parentheses keep the comma operator from splitting the macro's arguments. The
        // redirection must come first, or the message would be missed.
        EXPECT_EXIT((Print_to_standard_error(), analyze(std::get<0>(each))), ExitedWithCode(std::get<1>(each)),
                    std::get<2>(each))
            << std::get<0>(each).back();
    }
}

TEST(Start_up, Gives_two_blank_pictures_and_a_white_pencil)
{
    Test_user user;
    EXPECT_EQ(Data_directory, user.directory() / "share/quoril/");
    EXPECT_EQ(Main_image_size(), (Size{320, 240}));
    EXPECT_EQ(Spare_image_size(), (Size{320, 240}));
    EXPECT_FALSE(Main_image_is_modified || Spare_image_is_modified);
    EXPECT_EQ(Main_palette[Fore_color], (Rgb{255, 255, 255}));
    EXPECT_EQ(Main_palette[Back_color], (Rgb{0, 0, 0}));
    EXPECT_NE(*Spare_page().gradients, Gradient_table{});
    EXPECT_EQ(user.window_title(), "");
    EXPECT_TRUE(user.display_is_up_to_date());
    EXPECT_TRUE(user.screen_equals_redraw());

    EXPECT_THAT(user.click({5, 6}).painted_points(), testing::ElementsAre(Point{5, 6}));
}

TEST(Start_up, The_command_line_wins_over_the_settings)
{
    const Test_user user({.arguments = {"-mode", "640x480", "-double"},
                          .settings = {{"Default_video_mode", "800x600"}, {"Pixel_ratio", "1"}}});
    EXPECT_EQ(Video_mode_label(Current_resolution), "640x480");
    // Doubled pixels make a 640x480 screen 320x240 pixels large, so this size shows that both
    // options were followed and neither setting was.
    EXPECT_EQ(Main_image_size(), (Size{320, 240}));
    EXPECT_TRUE(user.sees("NO_NAME.GIF"));
}

TEST(Start_up, Falls_back_from_a_scaler_skin_font_and_settings_that_cannot_be_used)
{
    // The capture has to begin before the user is made, since the message is printed during the
    // start.
    testing::internal::CaptureStdout();
    Test_user user({.arguments = {"-double", "-skin", "missing.png"},
                    .settings = {{"Font_file", "missing.png"}},
                    .prepare = [](const Scratch_directory& directory) { Write_text(directory / "qorl.cfg", "CF"); }});
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("Corrupted CFG file."));
    // Doubled pixels would leave only 160x120 of a 320x240 screen, so the full size shows that the
    // scaler was given up.
    EXPECT_EQ(Screen_bounds().size(), (Size{320, 240}));
    EXPECT_TRUE(user.sees("NO_NAME.GIF"));
}

TEST(Start_up, Two_pictures_go_to_the_main_and_the_spare_page)
{
    // The preparation writes the files before the program starts, because the command line is
    // checked for files that exist.
    Test_user user({.arguments = {"a.pgm", "b.pgm"}, .prepare = [](const Scratch_directory& directory) {
                        Write_text(directory / "a.pgm", Gray_row(2));
                        Write_text(directory / "b.pgm", Gray_row(3));
                    }});
    EXPECT_EQ(Main_page().file_name, "a.pgm");
    EXPECT_EQ(Main_image_size(), (Size{2, 1}));
    EXPECT_EQ(Spare_image_size(), (Size{3, 1}));
    EXPECT_EQ(Main_backups.page_count(), 2);
    EXPECT_EQ(Spare_backups.page_count(), 2);
    EXPECT_TRUE(user.display_is_up_to_date());
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Start_up, A_picture_is_opened_even_when_there_can_be_no_safety_backups)
{
    Test_user user({.arguments = {"a.pgm"}, .prepare = [](const Scratch_directory& directory) {
                        Write_text(directory / "a.pgm", Gray_row(2));
                        // A directory in the place of the lock file keeps the program from
                        // creating that file. The warning appears first, and the picture must be
                        // there once it is confirmed.
                        std::filesystem::create_directory(directory / "qorl.lck");
                    }});
    EXPECT_EQ(user.window_title(), "Warning");
    user.click_label("OK");
    EXPECT_EQ(Main_image_size(), (Size{2, 1}));
}

TEST(Start_up, Ends_with_the_code_of_a_file_that_it_cannot_do_without)
{
    const std::tuple<const char*, int, const char*> cases[]{
        {"share/quoril/skins/skin_Tarvex.png", 1, "GUI graphics is missing"},
        {"share/quoril/skins/font_Tarvex.png", 1, "Unable to open the default font file: font_Tarvex.png"},
        {"qorl.ini", 12, "qorl.ini is corrupt"},
    };
    for (const auto& each : cases) {
        const Scratch_directory directory;
        Install_data(directory);
        // The complete data is installed first and then a single file is overwritten, so each exit
        // code can be traced to that file.
        Write_text(directory / std::get<0>(each), "damaged");
        EXPECT_EXIT(Start_in(directory), ExitedWithCode(std::get<1>(each)), std::get<2>(each));
    }
}

TEST(Start_up, Takes_a_settings_file_that_is_not_a_file_for_a_missing_one_and_saves_nothing_there)
{
    const std::tuple<const char*, int, const char*> cases[]{
        {"qorl.cfg", 10, "Write error while saving settings"},
        {"qorl.ini", 13, "Cannot rewrite file qorl.ini"},
        {"share/quoril/qorldef.ini", 3, "File qorldef.ini is missing"},
    };
    for (const Non_file kind : All_non_files) {
        for (const auto& [name, code, message] : cases) {
            SCOPED_TRACE(testing::PrintToString(kind) + " as " + name);
            const Scratch_directory directory;
            // Moving qorl.ini away also frees its name for the case that puts a non-file there. In
            // the last case the non-file takes the place of the template itself.
            const auto prepare = [&](const Scratch_directory&) {
                // The template stands in for the program's own file, and so must not show the banner.
                fs::rename(directory / "qorl.ini", directory / "share/quoril/qorldef.ini");
                Put_non_file(kind, directory / name);
            };
            const auto start_and_quit = [&] {
                Print_to_standard_error();
                const Time_limit limit;
                Test_user user({.prepare = prepare, .directory = &directory});
                // The cases with codes 10 and 13 get this far and fail when the settings are
                // written at the quit. A template that cannot be read ends the program with code 3
                // during the start.
                End_main_loop(user);
            };
            EXPECT_EXIT(start_and_quit(), ExitedWithCode(code), message);
            // The child has ended, but the directory is shared with it, so this sees whether the
            // program replaced the non-file by a file of its own.
            EXPECT_TRUE(Holds_non_file(kind, directory / name));
        }
    }
}

TEST(Start_up, Says_so_when_no_screen_can_be_had)
{
    const Scratch_directory directory;
    const auto start = [&] {
        Print_to_standard_error();
        // The refusal is set in the preparation so that it is in force before the program asks for
        // its first mode.
        const auto refuse_every_mode = [](auto&) { Machine->refuses_mode = [](Size) { return true; }; };
        const Test_user user({.prepare = refuse_every_mode, .directory = &directory});
    };
    EXPECT_EXIT(start(), ExitedWithCode(9), "Unable to open a screen of 320x240");
}

TEST(Start_up, Without_SDL_it_fails_and_saves_nothing)
{
    const Scratch_directory directory;
    Write_text(directory / "quoril", "");
    // SDL chooses its video driver by this variable, and a name that belongs to no driver makes
    // its start fail.
    setenv("SDL_VIDEODRIVER", "none", 1);
    EXPECT_NE(Run_program({directory / "quoril"}), 0);
    // Neither a lock file nor settings may appear beside the file written above.
    EXPECT_THAT(directory.names(), testing::ElementsAre("quoril"));
}

TEST(Signals, The_first_one_dumps_the_pictures_and_the_program_goes_on)
{
    Test_user user;
    user.run([] { std::raise(SIGTERM); });
    EXPECT_THAT(user.directory().names(), IsSupersetOf({"a999999.bkp", "b999999.bkp"}));
    EXPECT_FALSE(user.has_quit());

    // The next one reaches SDL's own handler, which asks the program to quit.
    EXPECT_TRUE(user.run([] { std::raise(SIGTERM); }).wait(100).has_quit());
}

TEST(Signals, An_arithmetic_fault_dumps_nothing)
{
    Test_user user;
    // The signal is only raised, so no faulty instruction runs again when the handler returns, and
    // the test can go on.
    user.run([] { std::raise(SIGFPE); });
    EXPECT_THAT(user.directory().names(), Not(Contains("a999999.bkp")));
}

TEST(Signals, A_save_past_the_size_limit_fails_and_the_program_goes_on)
{
    Test_user user;
    user.click({10, 10});
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. An ordinary process could not raise the hard limit again,
    // and the usual limit has to come back below.
    const rlimit tight{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    user.click(Menu_button_id::Save, Right_button);
    // The limit holds for the whole process, so it is lifted before the checks, which may
    // themselves have to write output.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(user.flashed());
    EXPECT_TRUE(Main_image_is_modified);
    EXPECT_THAT(user.directory().names(), Not(Contains("NO_NAME.GIF")));
}

TEST(Shut_down, Without_auto_save_it_only_removes_the_backups)
{
    Test_user user({.settings = {{"Auto_save", "no"}}});
    const std::string settings = Read_text(user.directory() / "qorl.ini");
    // The change exists only in memory; if the quit saved anything, the settings file would differ
    // from the text read above.
    Config.Undo_pages = 7;
    // The signal makes the program dump its pictures, so there are backups for the quit to remove.
    // The complete list of names below also rules out a remaining lock file and a new qorl.cfg.
    End_main_loop(user.run([] { std::raise(SIGINT); }));

    EXPECT_TRUE(user.has_quit());
    EXPECT_THAT(user.directory().names(), testing::ElementsAre("qorl.ini", "quoril", "share"));
    EXPECT_EQ(Read_text(user.directory() / "qorl.ini"), settings);
}

TEST(Shut_down, A_vanished_start_directory_is_reported_after_the_settings_are_saved)
{
    const Scratch_directory directory;
    const auto run = [&] {
        Print_to_standard_error();
        Test_user user({.directory = &directory});
        Config.Undo_pages = 7;
        // The program cannot return to this directory, since it does not exist. Exit code 11
        // together with the new value in qorl.ini shows that saving came before the failure.
        Initial_directory = directory / "gone";
        End_main_loop(user);
    };
    EXPECT_EXIT(run(), ExitedWithCode(11), "Directory you ran the program from not found");
    EXPECT_THAT(Read_text(directory / "qorl.ini"), HasSubstr("Undo_pages = 7"));
    EXPECT_THAT(directory.names(), Contains("qorl.cfg"));
}

TEST(Shut_down, A_program_that_starts_at_any_call_of_the_quit_is_kept_away_until_the_settings_are_written)
{
    // A session that leaves a safety backup to remove, and a value in each settings file.
    const auto work = [](Test_user& user) {
        user.run([] {
            Config.Undo_pages = 7;
            Quick_shade_step = 200;
            for (int edit = 0; edit < 31; ++edit) Finish_modification();
        });
        EXPECT_THAT(user.directory().names(), Contains("a000000.bkp"));
    };
    // Whether each settings file is the one that the clean run left, but for the name of its directory.
    const std::vector<std::string> settings_files{"qorl.ini", "qorl.cfg"};
    const auto settings_in = [&](const Scratch_directory& directory) {
        std::vector<std::string> texts;
        for (const std::string& name : settings_files) {
            std::string text = Read_text(directory / name);
            // The path may occur more than once, so the search repeats until none is left. Without
            // this, texts from two scratch directories could never be equal.
            for (std::size_t at; (at = text.find(directory.path())) != std::string::npos;) {
                text.replace(at, directory.path().size(), "FOLDER");
            }
            texts.push_back(text);
        }
        return texts;
    };
    const auto expect_settings = [&](const Scratch_directory& directory, const std::vector<std::string>& expected) {
        const std::vector<std::string> texts = settings_in(directory);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Comparing inside EXPECT_TRUE keeps both complete files out of the failure message.
            EXPECT_TRUE(texts[i] == expected[i]) << settings_files[i] << " holds the session's settings";
        }
    };

    const Scratch_directory clean_run;
    // The recorded calls cross from the other process in a file. It has a directory of its own, so
    // that the clean run's directory holds only what the program left.
    const Scratch_directory notes;
    ASSERT_EQ(Run_in_own_process(clean_run,
                                 [&](Test_user& user) {
                                     work(user);
                                     // The recording begins after the work, so call 1 is the first
                                     // call of the quit.
                                     const Disk_faults faults;
                                     End_main_loop(user);
                                     std::ostringstream calls;
                                     for (const std::string& call : faults.calls()) calls << call << '\n';
                                     Write_text(notes / "calls", calls.str());
                                     return 0;
                                 }),
              0);
    std::vector<std::string> calls;
    std::istringstream listed(Read_text(notes / "calls"));
    for (std::string call; std::getline(listed, call);) calls.push_back(call);
    const auto release = std::ranges::find_if(
        calls, [](const std::string& call) { return call.starts_with("unlink ") && call.ends_with("/qorl.lck"); });
    ASSERT_NE(release, calls.end());
    const std::vector<std::string> session_settings = settings_in(clean_run);
    // A fresh start in the same directory must find both values. Otherwise the texts taken as the
    // standard might not hold the session's settings at all.
    ASSERT_EQ(Run_in_own_process(clean_run,
                                 [](Test_user&) {
                                     EXPECT_EQ(Config.Undo_pages, 7);
                                     EXPECT_EQ(Quick_shade_step, 200);
                                     return 0;
                                 }),
              0);

    // Calls are numbered from 1, as act_at expects, while the list counts from 0.
    for (int call = 1; call <= std::ssize(calls); ++call) {
        SCOPED_TRACE(testing::Message() << "A second program starts before call " << call << " of " << calls.size()
                                        << ", " << calls[call - 1]);
        const Scratch_directory directory;
        // Another run of the program in the same directory, which starts when it is told to and stays as it started.
        const Other_process second([&directory, user = std::shared_ptr<Test_user>()](char) mutable {
            user = std::make_shared<Test_user>(Start_options{.directory = &directory});
            return user->window_title() == "Warning";
        });
        // The second program starts just before the call. If the unlink of the lock file is at
        // index 4, it is call 5: a start before call 5 still meets the lock and must warn, and one
        // before call 6 must not.
        const bool lock_is_held = call <= release - calls.begin() + 1;
        const int end = Run_in_own_process(directory, [&](Test_user& user) {
            work(user);
            bool started = false;
            const Disk_faults faults({.act_at = call, .meanwhile = [&] {
                                          EXPECT_EQ(second.ask('s'), lock_is_held) << "whether it warned";
                                          started = true;
                                      }});
            End_main_loop(user);
            EXPECT_TRUE(user.has_quit());
            // If the quit made fewer calls than the recorded one, the second program would never
            // start and the round would prove nothing.
            EXPECT_TRUE(started);
            return 0;
        });
        EXPECT_EQ(end, 0);
        // Whenever the second program came, the files must hold what the undisturbed quit wrote.
        expect_settings(directory, session_settings);
        EXPECT_THAT(directory.names(), testing::Each(Not(testing::StartsWith(".")))) << "no temporary file is left";
        EXPECT_THAT(directory.names(), Not(Contains(testing::EndsWith(".bkp"))));
        // One failing moment is enough to report, and each further round would start two more
        // programs.
        if (testing::Test::HasFailure()) break;
    }
}
