/*
 * Checks what a save leaves on the disk when one of its disk calls goes wrong. A test wraps its
 * write in a Subject, and Fault_every_call first runs it undisturbed to record its disk calls,
 * then once more for each recorded call with that call faulted, laying the old files again before
 * each run. Picture_save and Settings_write feed it with picture and settings files, for both
 * kinds of fault. The last test leaves this loop aside and saves from the menu while renaming
 * fails.
 */
#include "core/error.h"
#include "core/io/file_replacement.h"
#include "core/io/paths.h"
#include "core/paintbrush.h"
#include "core/picture/pictures.h"
#include "core/settings/binary_settings.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "core/settings/text_settings.h"
#include "core/settings/video_modes.h"
#include "files/sample_files.h"
#include "screen/menu/buttons.h"
#include "support/disk_faults.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

#include <algorithm>

// Every call of a write that can touch the disk fails in turn, or the program is killed at it. Whatever happens,
// each of the user's files holds its old contents or the whole new ones, and a write that fails says so.

namespace {

using testing::AnyOf;
using testing::Eq;
using testing::IsSupersetOf;
using testing::StartsWith;

enum class Fault { Fail, Kill };

/// One write, with the files that it replaces.
struct Subject {
    // Runs before each write and has to bring back the same starting files whatever the run before
    // left.
    std::function<void()> lay_old_files;
    std::function<bool()> write;  ///< True when it reports success.
    /// What is on the disk, after a write that reported success or not (a killed one never reports).
    std::function<void(bool succeeded)> check;
};

bool Is_removal(const std::string& call)
{
    // The name "unlink" is given without a blank after it, so unlinkat is matched as well.
    return call.starts_with("remove ") || call.starts_with("unlink");
}

/// Only the user's own files stand in the folder, and temporary files only when they may.
void Expect_only(const Scratch_directory& folder, const std::vector<std::string>& names, bool temporaries_may_stay)
{
    for (const std::string& name : folder.names()) {
        const bool temporary = temporaries_may_stay && Is_replacement_temporary(name);
        EXPECT_TRUE(temporary || std::ranges::count(names, name) == 1) << name << " is left";
    }
}

/// Makes the write once for each of the disk calls that it makes, faulting that call, and checks what it leaves.
void Fault_every_call(Fault fault, const Disk_fault_plan& disk, const Subject& subject, const Scratch_directory& folder,
                      const std::vector<std::string>& names)
{
    subject.lay_old_files();
    std::vector<std::string> calls;
    {
        const Disk_faults faults(disk);
        ASSERT_TRUE(subject.write());
        calls = faults.calls();
    }
    subject.check(true);
    Expect_only(folder, names, false);
    // A PNG file is written by libpng alone, so this also tells that the calls of libraries are caught.
    ASSERT_THAT(calls, IsSupersetOf({StartsWith("fwrite "), StartsWith("rename ")}));

    // Counts from 1, as the plan does, so the call's text is one place lower in the list. The loop
    // stops once a check has failed, which keeps the report to one faulted call.
    for (int call = 1; call <= std::ssize(calls) && !testing::Test::HasFailure(); ++call) {
        SCOPED_TRACE(testing::Message() << "at call " << call << ", " << calls[call - 1]);
        subject.lay_old_files();
        // Copied from disk, so that calls which the disk does not support stay unsupported in this
        // run too.
        Disk_fault_plan plan = disk;
        if (fault == Fault::Fail) {
            plan.fail_at = call;
            bool succeeded = false;
            {
                const Disk_faults faults(plan);
                succeeded = subject.write();
                // A lower count would mean that the fault was not reached and nothing was tested.
                ASSERT_GE(faults.count(), call);
            }
            // A write may report success although one of its calls failed; the new contents are
            // then required in full.
            subject.check(succeeded);
            // A temporary file may stay here if the call made to fail was a removal.
            Expect_only(folder, names, Is_removal(calls[call - 1]));
        } else {
            plan.kill_at = call;
            // The write runs in a child process, so the kill ends that and not the test. Nobody is
            // left to clear temporary files away afterwards, so the check below allows them.
            ASSERT_EQ(Run_in_child(plan, [&] { subject.write(); }), Child_end::Killed);
            subject.check(false);
            Expect_only(folder, names, true);
        }
    }
}

std::string Fault_name(Fault fault)
{
    return fault == Fault::Fail ? "fails" : "is_killed";
}

class Picture_save : public testing::TestWithParam<std::tuple<Fault, bool, bool>> {
protected:
    // Saves the image undisturbed in a folder of its own and gives the file's bytes. Comparing
    // with them relies on the same image giving the same bytes at every save.
    static Bytes Saved(const Image_buffer& image)
    {
        const Scratch_directory model;
        Load_save_context context = Context_for_saving(model / "cat.png", File_format::Png, image);
        EXPECT_EQ(Save_image(context), File_error::None);
        return Read_bytes(model / "cat.png");
    }

    const Scratch_directory folder;
    const std::string picture = folder / "cat.png";
    const std::string backup = folder / "cat.BAK";
    const Image_buffer new_image = Sample_image({33, 20}, 40);
    const Bytes old_file = Saved(Sample_image({20, 33}, 12));
    const Bytes new_file = Saved(new_image);
    const Bytes older_backup = {'o', 'l', 'd', 'e', 'r'};
};

std::string Picture_case_name(const testing::TestParamInfo<Picture_save::ParamType>& test)
{
    const auto [fault, keeps_backup, has_links] = test.param;
    return Fault_name(fault) + (keeps_backup ? "_with_backup" : "_without_backup") +
           (has_links ? "_on_disk" : "_on_card");
}

TEST_P(Picture_save, Leaves_the_old_picture_or_the_new_one_and_a_whole_backup)
{
    const auto [fault, keeps_backup, has_links] = GetParam();
    const Old_file old_file_kept = keeps_backup ? Old_file::Keep_as_backup : Old_file::Discard;

    const Subject subject{
        .lay_old_files =
            [&] {
                // Clears the temporary files of the run before as well, since names() lists
                // whatever is there.
                for (const std::string& name : folder.names()) std::remove((folder / name).c_str());
                Write_bytes(picture, old_file);
                Write_bytes(backup, older_backup);
            },
        .write =
            [&] {
                // Static, so that the hook can count without capturing anything; it is set back to
                // 0 for each write.
                static int flashes = 0;
                flashes = 0;
                Error_flash_hook = [] { ++flashes; };
                Load_save_context context = Context_for_saving(picture, File_format::Png, new_image);
                const bool succeeded = Save_image(context, old_file_kept) == File_error::None;
                EXPECT_EQ(flashes, succeeded ? 0 : 1) << "a failure is shown";
                return succeeded;
            },
        .check =
            [&](bool succeeded) {
                const Bytes now = Read_bytes(picture);
                const Bytes backed_up = Read_bytes(backup);
                EXPECT_THAT(now, AnyOf(Eq(old_file), Eq(new_file)));
                if (keeps_backup) {
                    EXPECT_THAT(backed_up, AnyOf(Eq(older_backup), Eq(old_file)));
                    // At no point may the old picture be missing from both places, even when the
                    // process is killed between two calls.
                    EXPECT_TRUE(now == old_file || backed_up == old_file) << "the old picture is lost";
                } else {
                    EXPECT_EQ(backed_up, older_backup);
                }
                if (succeeded) {
                    EXPECT_EQ(now, new_file);
                    if (keeps_backup) {
                        EXPECT_EQ(backed_up, old_file);
                    }
                }
            },
    };
    // A memory card's file system has no links.
    const Disk_fault_plan disk{.unsupported = has_links ? std::set<std::string>{} : std::set<std::string>{"link"}};
    // Without links the write has to keep the backup by other calls. These get their turn as well,
    // because the calls are recorded on the same kind of disk.
    Fault_every_call(fault, disk, subject, folder, {"cat.png", "cat.BAK"});
}

INSTANTIATE_TEST_SUITE_P(Each_call, Picture_save,
                         testing::Combine(testing::Values(Fault::Fail, Fault::Kill), testing::Bool(), testing::Bool()),
                         Picture_case_name);

enum class Settings_file { Text, Binary };

class Settings_write : public testing::TestWithParam<std::tuple<Fault, Settings_file>> {
protected:
    // Puts the settings into a known state, as the tests store what the program holds at the time,
    // and points the program at the scratch folder.
    Settings_write()
    {
        Config_directory = folder.path();
        Data_directory = Built_data_directory();
        Video_mode = {{{320, 240}}, {{320, 200}}};
        Reset_settings_to_defaults();
        Setup_default_paintbrushes();
    }

    /// Writes the settings as they are, and gives the file.
    Bytes written()
    {
        EXPECT_TRUE(write());
        const Bytes file = Read_bytes(path);
        // Removed so that the next file is written with no older one in its place.
        std::remove(path.c_str());
        return file;
    }

    bool write() const
    {
        const bool text = std::get<Settings_file>(GetParam()) == Settings_file::Text;
        // Both functions give a true value on failure.
        return !(text ? Save_INI(Config) : Write_binary_settings());
    }

    const Scratch_directory folder;
    const std::string name = std::get<Settings_file>(GetParam()) == Settings_file::Text ? "qorl.ini" : "qorl.cfg";
    const std::string path = folder / name;
};

std::string Settings_case_name(const testing::TestParamInfo<Settings_write::ParamType>& test)
{
    const auto [fault, file] = test.param;
    return (file == Settings_file::Text ? "text_" : "binary_") + Fault_name(fault);
}

TEST_P(Settings_write, Leaves_the_old_settings_or_the_new_ones)
{
    Config.Undo_pages = 10;
    const Bytes old_file = written();
    Config.Undo_pages = 42;
    // Two settings are changed, one in Config and one outside it, so that the file under test
    // differs whichever of them it stores.
    Quick_shade_step = 200;
    const Bytes new_file = written();
    ASSERT_NE(old_file, new_file);

    const Subject subject{
        .lay_old_files = [&] { Write_bytes(path, old_file); },
        .write = [&] { return write(); },
        .check =
            [&](bool succeeded) {
                EXPECT_THAT(Read_bytes(path), AnyOf(Eq(old_file), Eq(new_file)));
                if (succeeded) {
                    EXPECT_EQ(Read_bytes(path), new_file);
                }
                // Another file that is left, such as qorl.$$$, has to be a whole copy of the old
                // settings.
                for (const std::string& entry : folder.names()) {
                    if (entry != name && !Is_replacement_temporary(entry)) {
                        EXPECT_EQ(Read_bytes(folder / entry), old_file) << entry << " is left";
                    }
                }
            },
    };
    Fault_every_call(std::get<Fault>(GetParam()), {}, subject, folder, {name, "qorl.$$$"});
}

INSTANTIATE_TEST_SUITE_P(Each_call, Settings_write,
                         testing::Combine(testing::Values(Fault::Fail, Fault::Kill),
                                          testing::Values(Settings_file::Text, Settings_file::Binary)),
                         Settings_case_name);

TEST(Saving_on_a_failing_card, Says_so_and_leaves_the_picture_unsaved)
{
    constexpr int Name_field = 8;
    Test_user user({.settings = {{"Backup", "yes"}}});
    const std::string picture = user.directory() / "pic.gif";
    Write_text(picture, "old");
    Write_text(user.directory() / "pic.BAK", "older");
    // Paints on the picture, so that there is a change still to be saved.
    user.click({10, 10});
    {
        // The faults end with this block, before the files are read back. Renaming fails with EIO,
        // an input/output error, and not with one that says the call is unsupported.
        const Disk_faults faults({.unsupported = {"rename"}, .unsupported_error = EIO});
        // The file pic.gif exists already, and "Yes" lets the save go on over it.
        user.click(Menu_button_id::Save).fill_in(Name_field, "pic.gif").click_label("Yes");
    }
    EXPECT_TRUE(user.flashed());
    EXPECT_TRUE(Main_image_is_modified);
    EXPECT_EQ(Main_page().file_name, "NO_NAME.GIF");
    EXPECT_EQ(Read_text(picture), "old");
    EXPECT_EQ(Read_text(user.directory() / "pic.BAK"), "older");
}

}  // namespace
