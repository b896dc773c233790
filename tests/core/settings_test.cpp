/*
 * Checks how settings travel through two files, the binary qorl.cfg and the text qorl.ini, and how
 * damaged, cut, missing or unwritable files are answered. The settings are global variables, so
 * the fixtures reset them before a test and point the configuration at a scratch directory. A
 * typical test writes a file there, calls the reader, then looks at the returned error code and at
 * the globals. Further tests cover the list of video modes and the handling of single ini lines.
 */
#include "core/input/shortcuts.h"
#include "core/io/paths.h"
#include "core/paintbrush.h"
#include "core/settings/binary_settings.h"
#include "core/settings/effect_settings.h"
#include "core/settings/ini_syntax.h"
#include "core/settings/text_settings.h"
#include "core/settings/video_modes.h"
#include "support/non_files.h"
#include "support/printers.h"
#include "support/scratch_directory.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// An empty optional is what the readers and writers return on success.
constexpr std::optional<Error_code> No_error;

class Settings_files : public testing::Test {
protected:
    // The order of the three modes matters, because tests count on 320x240 at index 0, 320x200 at
    // 1 and 640x480 at 2. Data_directory stays on the built data until a test moves it.
    Settings_files()
    {
        Config_directory = directory.path();
        Data_directory = Built_data_directory();
        Video_mode = {{{320, 240}}, {{320, 200}}, {{640, 480}}};
        Reset_settings_to_defaults();
        Setup_default_paintbrushes();
    }

    /// Runs `save` on a disk that is full after 100 bytes.
    static std::optional<Error_code> On_full_disk(auto&& save)
    {
        // A write beyond the file size limit raises this signal, which would end the process by
        // default. With the signal ignored, the write fails with an error that `save` can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops. The hard limit keeps its value, since an unprivileged process
        // could not raise it again for the restoration below.
        const rlimit limit{100, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::optional<Error_code> error = save();
        setrlimit(RLIMIT_FSIZE, &before);
        return error;
    }

    // Works on its own copy, which must not be empty because of the modulo. The three positions
    // are drawn independently, so fewer than three bytes may end up different.
    template <typename Contents>
    Contents With_random_bytes(Contents contents)
    {
        for (int i = 0; i < 3; ++i) contents[random() % contents.size()] = static_cast<char>(random());
        return contents;
    }

    Scratch_directory directory;
    // A default-constructed engine has a fixed seed, so a test draws the same numbers on each run
    // and a failure can be repeated.
    std::minstd_rand random;
};

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Seven bytes start a file. By default they carry revision 98 with patch 0; the tests below also
// expect 96 and 97 to be read, and 95 and 99 to be refused.
Bytes Header(std::uint8_t revision = 98, std::uint8_t patch = 0)
{
    return {'C', 'F', 'G', 2, 0, revision, patch};
}

// A chunk is its type, its payload size in two bytes with the low one first, and the payload. A
// payload of 256 bytes thus gets the size bytes 0, 1. A size above 65535 would lose its upper
// bits.
Bytes Chunk(std::uint8_t type, const Bytes& payload)
{
    const std::size_t size = payload.size();
    return Bytes{type, static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8)} + payload;
}

/// A chunk of empty presets, but for the last.
Bytes Presets_ending_with(const Bytes& last)
{
    // An empty preset takes nine zero bytes, and 47 of them precede the last of the 48.
    return Chunk(10, Bytes(47 * 9) + last);
}

/// The offsets at which the header and the chunks of a well-formed file end.
std::set<std::size_t> Boundaries_of(const Bytes& file)
{
    std::set<std::size_t> ends;
    // The header ends at 7, and each chunk adds its three leading bytes and its size. The full
    // length of the file is not in the set, since the loop stops on reaching it. A malformed file
    // can make at() throw.
    for (std::size_t end = 7; end < file.size(); end += 3 + file.at(end + 1) + 256 * file.at(end + 2)) ends.insert(end);
    return ends;
}

// A snapshot to compare before and after a read. The ratings must stay second in the tuple, as one
// test fetches them with std::get<1>.
auto Stored_settings()
{
    std::vector<Shortcut_pair> keys;
    for (const Shortcut_definition& row : ConfigKey) keys.push_back(Locate_shortcut_slot(row.id));
    std::vector<Mode_rating> ratings;
    for (const Video_mode_entry& mode : Video_mode) ratings.push_back(mode.rating);
    return std::tuple(keys, ratings, Shade_current, Shade_list, Shade_table_left, Shade_table_right, Mask_table,
                      Stencil, Exclude_color, Smooth_matrix, Quick_shade_step, Quick_shade_loop,
                      Rect{Snap_offset_X, Snap_offset_Y, Snap_width, Snap_height}, Paintbrush, Bound_script);
}

class Binary_settings : public Settings_files {
protected:
    std::optional<Error_code> Read(const Bytes& file, Settings_scope scope = Settings_scope::All)
    {
        Write_bytes(path, file);
        return Read_binary_settings(scope);
    }

    // Saves the current globals and returns the resulting file. The file stays on the disk, so a
    // test can go on to truncate it or to read it again.
    Bytes Written()
    {
        EXPECT_EQ(Write_binary_settings(), No_error);
        return Read_bytes(path);
    }

    // The values sit at limits where that is possible: a grid 80 wide is the widest that is
    // accepted, and an origin of 79 is the last one inside it.
    static void Change_everything()
    {
        Locate_shortcut_slot(Shortcut_id::Scroll_up) = {Meta_modifier | 'k', Wheel_up_key};
        Video_mode[2].rating = Mode_rating::Unsupported;
        Shade_current = 7;
        Shade_list[7].cells = {5, 9, 200, Disabled_shade_cell | 3};
        Shade_list[7].step = 2;
        Shade_list[7].mode = Shade_overflow::Loop;
        // The lookup tables are part of the snapshot, so they have to match shade 7, which was
        // just made the current one, before Stored_settings is called.
        Build_shade_lookup_tables(Shade_list[7]);
        Mask_table[1] = Exclude_color[255] = true;
        Stencil[2] = false;
        Smooth_matrix[0][2] = 99;
        Quick_shade_step = 200;
        Quick_shade_loop = Shade_overflow::No_saturation;
        Snap_width = 80, Snap_height = 3, Snap_offset_X = 79, Snap_offset_Y = 1;
        // The resize comes first, because the next line turns the current shape into a preset.
        Resize_paintbrush_shape({25, 25});
        Paintbrush[3] = Paintbrush_as_preset();
        Bound_script[1] = "/a.lua";
    }

    // The base class is constructed first, so `directory` exists by now. The reader and the writer
    // take no path, so this has to name the file that they use by themselves.
    const std::string path = directory / "qorl.cfg";
};

class Text_settings : public Settings_files {
protected:
    /// The shipped file with the first line of one key replaced.
    std::string With_line(std::string_view key, std::string_view line) const
    {
        std::string text = shipped;
        // The newline in front makes the key match only at the start of a line. If it is not
        // found, npos + 1 wraps to 0, which the expectation below catches.
        const std::size_t start = text.find("\n" + std::string(key)) + 1;
        EXPECT_NE(start, 0) << key;
        // The newline at the end of the line is kept, so line numbers stay the same even when
        // `line` is empty.
        return text.replace(start, text.find('\n', start) - start, line);
    }

    std::optional<Error_code> Read(const std::string& text)
    {
        Write_text(path, text);
        return Read_ini_settings(Config);
    }

    std::optional<Error_code> Read_value(const std::string& key, const std::string& value)
    {
        return Read(With_line(key, key + " = " + value));
    }

    // Moves Data_directory for the rest of the test. `shipped` was read before that, so With_line
    // still edits the original text.
    void Use_template(const std::string& text)
    {
        Data_directory = directory.path();
        Write_text(directory / "qorldef.ini", text);
    }

    const std::string path = directory / "qorl.ini";
    // Read while Data_directory still has the value that the base constructor gave it.
    const std::string shipped = Read_text(Data_directory + "qorldef.ini");
};

}  // namespace

TEST(Video_modes, A_display_that_takes_any_size_gets_the_well_known_ones)
{
    // SDL looks at this variable when its video part starts, so it must be set before SDL_Init.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    Register_video_modes();
    SDL_Quit();

    ASSERT_EQ(Video_mode.size(), 60);
    const std::pair<int, const char*> cases[] = {{0, "320x240"},  {1, "320x200"},  {3, "320x256"},
                                                 {15, "360x200"}, {45, "640x224"}, {59, "1024x768"}};
    for (const auto& [index, label] : cases) EXPECT_EQ(Video_mode_label(index), label);
    // The capital X shows that the case of a label does not count.
    EXPECT_EQ(Find_video_mode_by_label("800X600"), 58);
    EXPECT_EQ(Find_video_mode_by_label("800x601"), std::nullopt);
}

TEST(Video_modes, A_window_has_a_label_but_cannot_be_asked_for)
{
    Video_mode = {{.size = {640, 480}, .fullscreen = false}};
    EXPECT_EQ(Video_mode_label(0), "window");
    EXPECT_EQ(Find_video_mode_by_label("window"), std::nullopt);
}

// A run takes 17 cells, sixteen colors and a closing 256. The seventh therefore starts at cell 6 *
// 17 = 102 and ends at 117 with color 16 + 6 * 16 + 15 = 127.
TEST_F(Binary_settings, The_default_shade_has_seven_runs_of_sixteen_colors)
{
    const auto& cells = Shade_list[0].cells;
    EXPECT_THAT((std::array{cells[0], cells[15], cells[16], cells[17], cells[117], cells[118]}),
                ElementsAre(16, 31, 256, 32, 127, 256));
    // Within a run the left table leads to the next color, 16 to 17. Color 32 opens its run, so
    // the right table has nowhere to go and leaves it as it is.
    EXPECT_EQ(Shade_table_left[16], 17);
    EXPECT_EQ(Shade_table_right[32], 32);
}

TEST_F(Binary_settings, Are_laid_out_byte_for_byte)
{
    Change_everything();
    Paintbrush.fill({});
    // The 34 pixels of this preset are stored as bits, without a gap between the rows. The 17th
    // column comes out as 0, so the bits are sixteen ones, a zero, sixteen ones and a zero, then
    // six to fill the byte: FF FF 7F FF 80.
    Paintbrush[0] = {Paintbrush_kind::Square, {17, 2}, {8, 1}, Image_buffer(Paintbrush_sample_size, 7)};
    const Bytes file = Written();

    Bytes mask(256), stencil(256, 1), excluded(256);
    mask[1] = excluded[255] = 1;
    stencil[2] = 0;
    // The shortcuts take 0x04A4 = 1188 bytes, six for each of 198: its number and two keys, all
    // with the low byte first.
    const Bytes start = Header() + Bytes{0, 0xA4, 0x04, 0, 0, 'k', 0x80, 0x45, 0x01, 1, 0, 0x12, 0x01, 0, 0};
    // Only the mode whose rating was changed is listed, as 3, 640 (0x0280) and 480 (0x01E0). The
    // shades follow with 0x2011 = 8209 bytes: the current index, then eight shades of 1026 bytes.
    const Bytes middle = Chunk(1, {3, 0x80, 0x02, 0xE0, 0x01}) + Bytes{2, 0x11, 0x20, 7, 16, 0, 17, 0};
    // Begins with the last two bytes of the shades, the step and the mode of shade 7. That is why
    // the size below counts 8210 bytes for that chunk instead of 3 + 8209 = 8212.
    const Bytes end = Bytes{2, 1} + Chunk(3, mask) + Chunk(4, stencil) + Chunk(6, {1, 2, 99, 2, 4, 2, 1, 2, 1}) +
                      Chunk(7, excluded) + Chunk(8, {200, 2}) + Chunk(9, {80, 0, 3, 0, 79, 0, 1, 0}) +
                      Chunk(10, Bytes{1, 17, 0, 2, 0, 8, 0, 1, 0, 0xFF, 0xFF, 0x7F, 0xFF, 0x80} + Bytes(47 * 9)) +
                      Chunk(11, Bytes{0, 6, '/', 'a', '.', 'l', 'u', 'a'} + Bytes(8));
    ASSERT_EQ(file.size(), 7 + 1191 + 8 + 8210 + end.size());
    EXPECT_EQ(Bytes(file.begin(), file.begin() + start.size()), start);
    // The shortcuts end here: 7 bytes of header, 3 of chunk start and 1188 of payload make 1198.
    EXPECT_EQ(Bytes(file.begin() + 1198, file.begin() + 1198 + middle.size()), middle);
    EXPECT_EQ(Bytes(file.end() - end.size(), file.end()), end);
}

TEST_F(Binary_settings, Come_back_as_they_were_saved)
{
    const auto defaults = Stored_settings();
    const Bytes default_file = Written();
    Change_everything();
    const auto changed = Stored_settings();
    const Bytes changed_file = Written();

    // A file lists only the modes that are not rated Ok, so reading the default file could not
    // bring this rating back.
    Video_mode[2].rating = Mode_rating::Ok;
    EXPECT_EQ(Read(default_file), No_error);
    EXPECT_TRUE(Stored_settings() == defaults);
    EXPECT_EQ(Read(changed_file), No_error);
    EXPECT_TRUE(Stored_settings() == changed);
}

TEST_F(Binary_settings, Presets_too_large_for_their_size_word_can_be_read_and_skipped)
{
    // A shape of 127 by 127 has 16129 bits, or 2017 bytes, and 9 more in front. The 48 presets
    // make 97248 bytes, more than two size bytes can express, so the size word cannot be used to
    // find the chunk after them.
    Resize_paintbrush_shape({127, 127});
    Paintbrush.fill(Paintbrush_as_preset());
    Bound_script[9] = std::string(300, 'x');
    const Bytes file = Written();
    // With the defaults back in place, a size of 7 by 7 after the first read proves that the
    // presets were skipped, not loaded.
    Setup_default_paintbrushes();

    EXPECT_EQ(Read(file, Settings_scope::Video_modes), No_error);
    EXPECT_EQ(Paintbrush[47].size, (Size{7, 7}));
    EXPECT_EQ(Read(file), No_error);
    EXPECT_TRUE(Paintbrush[47] == Paintbrush_as_preset());
    // A script's length is stored in one byte, so 300 characters are cut to 255. That the text
    // arrives at all shows that the reader found the chunk behind the oversized one.
    EXPECT_EQ(Bound_script[9], std::string(255, 'x'));
}

TEST_F(Binary_settings, A_reload_takes_only_the_ratings_of_known_modes)
{
    // Of the two modes in the file, 320x200 (0x0140 by 200) is in the list and 321x200 is not, so
    // the second entry has no effect. The chunk of type 5 is passed over by its size.
    const Bytes file = Header() + Chunk(8, {9, 1}) + Chunk(5, {1, 2, 3}) +
                       Chunk(1, {0x82, 0x40, 1, 200, 0, 3, 0x41, 1, 200, 0}) + Chunk(11, {1, 'a'});
    EXPECT_EQ(Read(file, Settings_scope::Video_modes), No_error);
    EXPECT_THAT(std::get<1>(Stored_settings()), ElementsAre(Mode_rating::Ok, Mode_rating::Imperfect, Mode_rating::Ok));
    EXPECT_EQ(Quick_shade_step, 1);
    EXPECT_EQ(Bound_script[0], "");

    // The chunk holds the first script only, so the second must keep what it had before the read.
    Bound_script[1] = "b";
    EXPECT_EQ(Read(file), No_error);
    EXPECT_EQ(Quick_shade_step, 9);
    EXPECT_EQ(Bound_script[0] + Bound_script[1], "ab");
}

TEST_F(Binary_settings, Keys_of_older_revisions_are_converted)
{
    // In revision 96 the key word 0x0210 stands for Ctrl+'Q', while 'k' is taken as it is. In
    // revision 97, checked next, 255 stands for no key.
    EXPECT_EQ(Read(Header(96, 7) + Chunk(0, {0, 0, 16, 2, 'k', 0})), No_error);
    EXPECT_EQ(Describe_shortcut(Shortcut_id::Scroll_up), "Ctrl+'Q' or 'K'");
    EXPECT_EQ(Read(Header(97, 7) + Chunk(0, {0, 0, 255, 0, 255, 0})), No_error);
    EXPECT_EQ(Describe_shortcut(Shortcut_id::Scroll_up), "None");
}

TEST_F(Binary_settings, A_bad_header_or_chunk_changes_nothing)
{
    const auto defaults = Stored_settings();
    EXPECT_EQ(Read_binary_settings(Settings_scope::All), Error_code::Cfg_missing);
    // Patch 1 is refused for revision 98, although patch 7 passes for 96 and 97 in the test above.
    // A wrong letter in the signature counts as corruption, not as a version.
    for (const Bytes& header : {Header(95), Header(99), Header(98, 1), Bytes{'C', 'F', 'G', 2, 1, 98, 0}}) {
        EXPECT_EQ(Read(header + Chunk(8, {9, 1})), Error_code::Cfg_unknown_version);
    }
    EXPECT_EQ(Read({'C', 'F', 'X', 2, 0, 98, 0}), Error_code::Cfg_corrupt);

    // Apart from the unknown type and the final skip, the payloads have the length that their
    // contents call for, so that the named value is what fails. Shortcut 198 is one past the last,
    // and the good entry in front of it must not be applied either. The far handle is 0x0900 =
    // 2304.
    const std::pair<const char*, Bytes> cases[] = {
        {"unknown type", Chunk(12, {})},
        {"unknown shortcut", Chunk(0, {0, 0, 'k', 0, 0, 0, 198, 0, 'j', 0, 0, 0})},
        {"ninth shade", Chunk(2, Bytes{8} + Bytes(8208))},
        {"fourth shade mode", Chunk(2, Bytes(8208) + Bytes{3})},
        {"fourth quick-shade mode", Chunk(8, {9, 3})},
        {"grid of no height", Chunk(9, {4, 0, 0, 0, 0, 0, 0, 0})},
        {"grid too wide", Chunk(9, {81, 0, 4, 0, 0, 0, 0, 0})},
        {"origin outside the cell", Chunk(9, {4, 0, 4, 0, 4, 0, 0, 0})},
        {"preset too wide", Presets_ending_with(Bytes{0, 128, 0, 1, 0, 0, 0, 0, 0} + Bytes(16))},
        {"custom preset beyond its sprite", Presets_ending_with({20, 1, 0, 17, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"preset of a brush", Presets_ending_with({23, 1, 0, 1, 0, 0, 0, 0, 0, 0})},
        {"handle far away", Presets_ending_with({0, 1, 0, 1, 0, 0, 9, 0, 0, 0})},
        {"skip beyond the end", {5, 9, 0, 1}},
    };
    for (const auto& [fault, chunk] : cases) {
        EXPECT_EQ(Read(Header() + chunk), Error_code::Cfg_corrupt) << fault;
        EXPECT_TRUE(Stored_settings() == defaults) << fault;
    }

    // A refusal undoes only the chunk at fault: the presets read before the unknown type remain.
    EXPECT_EQ(Read(Header() + Presets_ending_with(Bytes(9)) + Chunk(12, {})), Error_code::Cfg_corrupt);
    EXPECT_EQ(Paintbrush[47].size, Size{}) << "The chunk before the bad one stays.";
}

TEST_F(Binary_settings, A_cut_file_is_corrupt_unless_it_ends_between_chunks)
{
    Change_everything();
    const Bytes file = Written();
    const auto saved = Stored_settings();
    const auto boundaries = Boundaries_of(file);

    // The same file gets one byte shorter each time, down to nothing. The header alone, 7 bytes,
    // still reads as a whole file; anything shorter is corrupt.
    for (std::size_t length = file.size(); length-- > 0;) {
        ASSERT_EQ(truncate(path.c_str(), length), 0);
        const bool whole = boundaries.contains(length);
        ASSERT_EQ(Read_binary_settings(Settings_scope::All), whole ? No_error : Error_code::Cfg_corrupt) << length;
    }
    // The chunks that were read carry the values already in place, and a cut chunk changes
    // nothing, so the settings never moved.
    EXPECT_TRUE(Stored_settings() == saved);
}

TEST_F(Binary_settings, Whatever_survives_random_damage_can_be_saved_and_read_again)
{
    // In a default file no mode is listed, so chunk 1 is just 3 bytes and ends at 1198 + 3 = 1201.
    // The shades take the next 8212 bytes, up to 9413; both numbers depend on this state.
    const Bytes file = Written();
    const auto defaults = Stored_settings();
    // Most of the file is shade cells, for which any byte will do.
    const Bytes without_shades = Bytes(file.begin(), file.begin() + 1201) + Bytes(file.begin() + 9413, file.end());
    ASSERT_EQ(Read(without_shades), No_error);

    // Settings are not reset between rounds, so whatever the reader accepts piles up. The final
    // save and read then have to cope with all of it.
    for (int round = 0; round < 500; ++round) {
        EXPECT_THAT(Read(With_random_bytes(without_shades)),
                    AnyOf(No_error, Error_code::Cfg_corrupt, Error_code::Cfg_unknown_version));
    }
    const auto damaged = Stored_settings();
    // Guards against a test that proves nothing because no damaged value ever got in.
    EXPECT_FALSE(damaged == defaults);
    EXPECT_EQ(Read(Written()), No_error);
    EXPECT_TRUE(Stored_settings() == damaged);
}

TEST_F(Binary_settings, A_failed_save_keeps_the_previous_file)
{
    const Bytes previous = Written();
    Change_everything();
    EXPECT_EQ(On_full_disk(Write_binary_settings), Error_code::Saving_cfg);
    EXPECT_EQ(Read_bytes(path), previous);
    // No half-written file may be left beside the old one.
    EXPECT_THAT(directory.names(), ElementsAre("qorl.cfg"));

    Config_directory = directory / "gone/";
    EXPECT_EQ(Write_binary_settings(), Error_code::Saving_cfg);
}

TEST_F(Binary_settings, What_is_not_a_file_counts_as_missing_and_is_left_alone)
{
    // Opening something that is not a file can block, as a named pipe without a writer does, so
    // the limit spans the whole loop.
    const Time_limit limit;
    for (const Non_file kind : All_non_files) {
        SCOPED_TRACE(testing::PrintToString(kind));
        Put_non_file(kind, path);
        EXPECT_EQ(Read_binary_settings(Settings_scope::All), Error_code::Cfg_missing);
        EXPECT_EQ(Write_binary_settings(), Error_code::Saving_cfg);
        EXPECT_TRUE(Holds_non_file(kind, path));
        EXPECT_THAT(directory.names(), ElementsAre("qorl.cfg"));
    }
}

TEST(Ini_syntax, Lines_lose_their_padding_and_comments)
{
    // The key loses all its blanks and becomes upper case. The value keeps its case and its inner
    // spaces but loses tabs, the padding at its ends and the comment.
    EXPECT_EQ(INI_normalize_line(" undo\t_Pa ges = \t Yes\tand no \t; why\r\n", Ini_comments::Cut),
              "UNDO_PAGES=Yesand no");
    // With comments kept, '#' and ';' belong to the value, as a path may need them. Only the first
    // '=' separates, so the second keeps its place.
    EXPECT_EQ(INI_normalize_line("dir = /a #1/b= c; d \r\n", Ini_comments::Kept), "DIR=/a #1/b= c; d");
    EXPECT_EQ(INI_value_of("# no value\n", Ini_comments::Kept), "#NOVALUE");
}

TEST(Ini_syntax, Values_are_words_hexadecimal_or_decimal)
{
    // A single trailing comma is allowed, a lone $ counts as 0, and hexadecimal digits cover all
    // 32 bits: $FFFFFFFC is -4.
    EXPECT_THAT(INI_parse_values("yes,y,no,n,$1F,$,-12,007,").values, ElementsAre(1, 1, 0, 0, 31, 0, -12, 7));
    EXPECT_THAT(INI_parse_values("-2147483648,$FFFFFFFC").values, ElementsAre(INT32_MIN, -4));
    // Words must be lower case and hexadecimal digits upper case. One bad item empties the whole
    // list, even if others were fine.
    for (const char* text : {"", "Yes", "yess", "$1f", "$-1", "-", "+1", "1, 2", "1,,", ",1", "1 px", "1.5"}) {
        EXPECT_THAT(INI_parse_values(text).values, ElementsAre()) << text;
        EXPECT_FALSE(INI_parse_values(text).too_long) << text;
    }
    // Both numbers are 2^32 + 1. They get a flag of their own, which sets them apart from text
    // that is no number at all.
    for (const char* text : {"4294967297", "1,$100000001"}) EXPECT_TRUE(INI_parse_values(text).too_long) << text;
}

TEST(Ini_syntax, Only_the_values_of_a_line_are_replaced)
{
    EXPECT_EQ(INI_format_values(" Key  =  8 ; eight\r\n", std::array{20}, false), " Key  =  20 ; eight\r\n");
    // A value keeps the notation of the one it replaces: 43 goes where $2 stood and becomes $2B.
    // Spaces around the commas and the comment stay.
    EXPECT_EQ(INI_format_values("Key=1, $2 ,-3#4\n", std::array{63, 43, -1}, false), "Key=63, $2B ,-1#4\n");
    EXPECT_EQ(INI_format_values("Key = no", std::array{7}, true), "Key = yes");
    // The new value is cut at its newline, so it cannot add a line to the file.
    EXPECT_EQ(INI_replace_string_value("Key = old.png ;x\n", "/a b\nOther = 1"), "Key = /a b ;x\n");
}

TEST_F(Text_settings, The_template_stands_in_for_a_missing_file)
{
    // Stale values go in first, to show that the read overwrites them and does not merely leave
    // defaults standing.
    Config.Auto_set_resolution = Config.Save_screen_size_in_GIF = true;
    Config.Skin_file = Config.Font_file = Config.Bookmark_label[3] = "stale";
    ASSERT_EQ(Read_ini_settings(Config), No_error);

    EXPECT_TRUE(Config.Auto_save);
    EXPECT_FALSE(Config.Auto_set_resolution || Config.Save_screen_size_in_GIF);
    EXPECT_EQ(Config.Skin_file, "skin_Tarvex.png");
    EXPECT_EQ(Config.Font_file, "font_Tarvex.png");
    EXPECT_EQ(Config.Scripts_directory, *Canonical_path(Data_directory) + "/scripts");
    EXPECT_THAT(Config.Bookmark_label, testing::Each(""));
    EXPECT_THAT(Config.Bookmark_directory, testing::Each(""));

    Data_directory = directory.path();
    EXPECT_EQ(Read_ini_settings(Config), Error_code::Ini_missing);
}

TEST_F(Text_settings, Values_are_converted_to_their_fields)
{
    // Several numbers are narrowed: 1000 becomes 1000 - 3 * 256 = 232, and 65537 becomes 1. A
    // label keeps eight characters, the last replaced by \x85 if the text was longer. An unknown
    // mode falls back to 0, and a value that cannot be parsed gives Palette_cells_X its default of
    // 8.
    const struct {
        const char* key;
        const char* value;
        bool (*holds)();
    } cases[] = {
        {"X_sensitivity", "7", [] { return Config.X_sensitivity == 1; }},
        {"Cursor_aspect", "3 ; thin", [] { return Config.Cursor_aspect == Cursor_look::Thin; }},
        {"Light_color", "63,0,32",
         [] {
             // Six bits are widened to eight by repeating the upper ones: 32 gives 32 * 4 + 32 /
             // 16 = 130, and 63 gives 252 + 3 = 255.
             return Config.Light_color == Rgb{255, 0, 130};
         }},
        {"Coordinates", "2", [] { return Config.Coordinates == Coordinates_mode::Absolute; }},
        {"Undo_pages", "yes", [] { return Config.Undo_pages == 1; }},
        {"Default_video_mode", "640X480 # big", [] { return Config.Default_video_mode == 2; }},
        {"Default_video_mode", "1x1", [] { return Config.Default_video_mode == 0; }},
        {"Default_window_size", "800,600",
         [] {
             // The first mode is not a window here, so the size in the file must not touch it.
             return Video_mode[0].size == Size{320, 240};
         }},
        {"Merge_movement", "1000", [] { return Config.Merge_movement == 232; }},
        {"Palette_cells_X", "many", [] { return Config.Palette_cells_X == 8; }},
        {"Bookmark_label", "123456789", [] { return Config.Bookmark_label[0] == "1234567\x85"; }},
        {"Double_key_speed", "65537", [] { return Config.Double_key_speed == 1; }},
        {"Grid_XOR_color", "0", [] { return Config.Grid_XOR_color == 255; }},
        {"Menubars_visible", "4",
         [] {
             // 4 has only bit 2 set, which shows the third bar. The first is visible although its
             // bit is clear.
             return Menu_bar_visible == std::array{true, false, true};
         }},
        {"Right_click_colorpick", "256", [] { return Config.Right_click_colorpick; }},
        {"Swap_buttons", "2", [] { return Config.Swap_buttons == 0x4000; }},
        {"Swap_buttons", "3", [] { return Config.Swap_buttons == 0; }},
    };
    for (const auto& [key, value, holds] : cases) {
        EXPECT_EQ(Read_value(key, value), No_error) << key << " = " << value;
        EXPECT_TRUE(holds()) << key << " = " << value;
    }
}

TEST_F(Text_settings, A_bad_value_is_reported_with_its_line)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Y_correction_factor", "5"}, {"Cursor_aspect", "4"},       {"Light_color", "1,2"},
        {"Dark_color", "0,0,64"},     {"Menu_ratio", "-5"},         {"Backup", "2"},
        {"Undo_pages", "Yes"},        {"Undo_pages", "4294967297"}, {"Undo_pages", "5,6"},
        {"Merge_movement", "1001"},   {"Palette_cells_Y", "17"},    {"Palette_vertical", "2"},
        {"Sync_views", "4294967297"},
    };
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(Read_value(key, value), Error_code::Ini_corrupt) << key << " = " << value;
        EXPECT_EQ(Line_number_in_INI_file, std::ranges::count(shipped.substr(0, shipped.find("\n" + key)), '\n') + 2);
    }
}

TEST_F(Text_settings, A_missing_key_hides_all_that_follow)
{
    // Keys are looked for onwards from the last one found. A mandatory key that is absent takes
    // the search to the end, so the reported line is the last.
    EXPECT_EQ(Read(With_line("Backup", "")), Error_code::Ini_corrupt);
    EXPECT_EQ(Line_number_in_INI_file, std::ranges::count(shipped, '\n'));

    Config.Window_position = {1, 2};
    Pixel_ratio = Pixel_scaler::Double;
    // Merge_movement may be absent, but the search for it still uses up the file, including the 3
    // for Palette_cells_X. The later keys get defaults, or in the case of Pixel_ratio keep their
    // value.
    EXPECT_EQ(Read(With_line("Merge_movement", "Palette_cells_X = 3")), No_error);
    EXPECT_EQ(Config.Palette_cells_X, 8);
    EXPECT_EQ(Config.Window_position, (Point{9999, 9999}));
    EXPECT_EQ(Pixel_ratio, Pixel_scaler::Double);

    // Without a window its size is not looked for.
    EXPECT_EQ(Read(With_line("Default_window_size", "")), No_error);
    EXPECT_EQ(Pixel_ratio, Pixel_scaler::Simple);
}

TEST_F(Text_settings, The_scaler_must_fit_the_window)
{
    Video_mode = {{.size = {1, 1}, .fullscreen = false}};
    // The scaled picture needs at least 320 by 200. A side of the window below that is replaced on
    // its own, 319 by 640 and 199 by 480. Halving 400 gives 200 and fits, while 399 does not,
    // hence the simple scaler.
    const struct {
        const char* window;
        const char* scaler;
        Size size;
        Pixel_scaler expected;
    } cases[] = {
        {"319,400", "3", {640, 400}, Pixel_scaler::Double},
        {"640,399", "3", {640, 399}, Pixel_scaler::Simple},
        {"1280,199", "5", {1280, 480}, Pixel_scaler::Wide2},
        {"1280,800", "8", {1280, 800}, Pixel_scaler::Simple},
    };
    for (const auto& [window, scaler, size, expected] : cases) {
        std::string text = With_line("Default_window_size", std::string("Default_window_size=") + window);
        text.replace(text.find("Pixel_ratio = 0") + 14, 1, scaler);
        EXPECT_EQ(Read(text), No_error);
        EXPECT_EQ(Video_mode[0].size, size);
        EXPECT_EQ(Pixel_ratio, expected) << window;
    }
}

TEST_F(Text_settings, Come_back_as_they_were_saved)
{
    ASSERT_EQ(Read_ini_settings(Config), No_error);
    Config_record saved = Config;
    // Flipping and shifting the template's own values makes sure that each of these fields differs
    // from what a read without the saved file would give.
    for (bool* flag : {&saved.Right_click_colorpick,
                       &saved.Allow_multi_shortcuts,
                       &saved.Palette_vertical,
                       &saved.Separate_colors,
                       &saved.Opening_message,
                       &saved.Auto_nb_colors_used,
                       &saved.Show_hidden_files,
                       &saved.Show_hidden_directories,
                       &saved.Maximize_preview,
                       &saved.Auto_set_resolution,
                       &saved.Clear_palette,
                       &saved.Safety_colors,
                       &saved.Backup,
                       &saved.Save_screen_size_in_GIF,
                       &saved.Auto_save,
                       &saved.Draw_limits,
                       &saved.Adjust_brush_pick,
                       &saved.Fast_zoom,
                       &saved.FX_feedback,
                       &saved.Clear_with_stencil,
                       &saved.Auto_discontinuous,
                       &saved.Sync_views}) {
        *flag = !*flag;
    }
    for (int* number :
         {&saved.X_sensitivity, &saved.Y_sensitivity, &saved.Merge_movement, &saved.Double_click_speed,
          &saved.Double_key_speed, &saved.Gauges_scrolling_speed_Left, &saved.Gauges_scrolling_speed_Right,
          &saved.Palette_cells_X, &saved.Palette_cells_Y, &saved.Default_video_mode, &saved.Preview_delay,
          &saved.Undo_pages, &saved.Vertices_per_polygon}) {
        *number += 2;
    }
    saved.Cursor_aspect = Cursor_look::Transparent;
    saved.Find_file_fast = Quick_search_scope::Directories;
    saved.Set_resolution_according_to = Resolution_source::Real;
    saved.Coordinates = Coordinates_mode::Absolute;
    saved.Swap_buttons = Ctrl_modifier;
    saved.Menu_ratio = -4;
    saved.Grid_XOR_color = 9;
    saved.Window_position = {-12, 30};
    saved.Light_color = {255, 0, 130};
    saved.Dark_color = {4, 8, 12};
    saved.Skin_file = "my skin.png";
    // A value that looks like another key must not be mistaken for it.
    saved.Font_file = "Skin_file.png";
    saved.Bookmark_label = {"", "Art #1", "", "\xE9t\xE9"};
    // Holds a comment sign, an '=' and a path of 401 characters, all of which have to return
    // unchanged.
    saved.Bookmark_directory = {"", "/mnt/sd/a;b= c", "/" + std::string(400, 'd'), ""};
    saved.Scripts_directory = "/mnt/sd/Lua";
    Menu_bar_visible = {{false, false, true}};

    // The first save creates the file and the second has to replace it.
    ASSERT_EQ(Save_INI(saved), No_error);
    ASSERT_EQ(Save_INI(saved), No_error);
    EXPECT_THAT(directory.names(), ElementsAre("qorl.ini"));
    const std::string text = Read_text(path);
    for (const char* line :
         {"\nLight_color = 63,0,32\n", "\nCoordinates = 2\n", "\nBackup = yes\n", "\nDefault_video_mode = 640x480\n",
          "\nMenubars_visible = 252\n", "\nSwap_buttons = 1\n"}) {
        EXPECT_THAT(text, HasSubstr(line));
    }
    EXPECT_EQ(std::ranges::count(text, '\n'), std::ranges::count(shipped, '\n'));

    ASSERT_EQ(Read_ini_settings(Config), No_error);
    EXPECT_TRUE(Config == saved);
}

TEST_F(Text_settings, A_failed_save_keeps_the_previous_file)
{
    Write_text(path, "previous");
    // Save_INI needs its argument, so it is wrapped for On_full_disk, which calls `save` with
    // none.
    EXPECT_EQ(On_full_disk([] { return Save_INI(Config); }), Error_code::Saving_ini);

    Data_directory = directory.path();
    EXPECT_EQ(Save_INI(Config), Error_code::Ini_missing);
    for (const char* key : {"[LOADING]", "Pixel_ratio", "Font_file"}) {
        Use_template(With_line(key, ""));
        EXPECT_EQ(Save_INI(Config), Error_code::Ini_corrupt) << key;
    }
    // The key is there, but without an '=' there is no value to replace.
    Use_template(With_line("Backup", "Backup yes"));
    EXPECT_EQ(Save_INI(Config), Error_code::Ini_corrupt);

    EXPECT_EQ(Read_text(path), "previous");
    EXPECT_THAT(directory.names(), ElementsAre("qorl.ini", "qorldef.ini"));
}

TEST_F(Text_settings, What_is_not_a_file_counts_as_missing_and_is_left_alone)
{
    const Time_limit limit;
    const std::string model = directory / "qorldef.ini";
    for (const Non_file kind : All_non_files) {
        SCOPED_TRACE(testing::PrintToString(kind));
        // The second half of a round moves the directory, so each round has to set it back.
        Data_directory = Built_data_directory();
        Put_non_file(kind, path);
        EXPECT_EQ(Read_ini_settings(Config), No_error) << "The template stands in for it.";
        EXPECT_EQ(Save_INI(Config), Error_code::Saving_ini);
        EXPECT_TRUE(Holds_non_file(kind, path));

        Data_directory = directory.path();
        Put_non_file(kind, model);
        EXPECT_EQ(Read_ini_settings(Config), Error_code::Ini_missing);
        std::filesystem::remove(path);
        Write_text(path, "previous");
        EXPECT_EQ(Save_INI(Config), Error_code::Ini_missing);
        EXPECT_EQ(Read_text(path), "previous");
        EXPECT_TRUE(Holds_non_file(kind, model));
        EXPECT_THAT(directory.names(), ElementsAre("qorl.ini", "qorldef.ini"));
    }
}

TEST_F(Text_settings, A_cut_or_damaged_file_is_at_worst_corrupt)
{
    std::string bare;
    // Drops comments and empty lines, so that cuts and damage fall on lines that count. The text
    // must end in a newline: without one, find would give npos, `end` would become 0 and the loop
    // would start over.
    for (std::size_t start = 0, end = 0; start < shipped.size(); start = end) {
        end = shipped.find('\n', start) + 1;
        if (shipped[start] != '#' && shipped[start] != '\n') bare += shipped.substr(start, end - start);
    }
    const std::size_t last_mandatory_value = bare.find("yes", bare.find("Auto_nb_colors_used"));

    Write_text(path, bare);
    for (std::size_t length = bare.size(); length-- > 0;) {
        ASSERT_EQ(truncate(path.c_str(), length), 0);
        // From this value on, later keys may be missing. Of its "yes", the first letter alone is a
        // valid word and so are all three, but "ye" is not, nor is an empty value.
        const bool enough = length == last_mandatory_value + 1 || length >= last_mandatory_value + 3;
        ASSERT_EQ(Read_ini_settings(Config), enough ? No_error : Error_code::Ini_corrupt) << length;
    }
    for (int round = 0; round < 300; ++round) {
        EXPECT_THAT(Read(With_random_bytes(bare)), AnyOf(No_error, Error_code::Ini_corrupt));
    }
    EXPECT_EQ(Read(std::string(2500, 'x')), Error_code::Ini_corrupt);
    EXPECT_EQ(Line_number_in_INI_file, 3) << "A long line is read in pieces.";
}
