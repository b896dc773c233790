/*
 * Saves the settings as a file of typed chunks and loads them back. A table pairs each chunk type
 * with a reader and a writer, and both directions go through it. A reader collects its values in
 * locals and hands them to the settings only while the input is still good, so a broken chunk
 * changes nothing of its own, though chunks before it have already taken effect. Writing builds
 * the whole file in memory and sends it to a replacement file, which is committed at the end.
 */
#include "core/settings/binary_settings.h"

#include "core/input/shortcuts.h"
#include "core/io/binary_file.h"
#include "core/io/file_replacement.h"
#include "core/io/paths.h"
#include "core/paintbrush.h"
#include "core/settings/effect_settings.h"
#include "core/settings/video_modes.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

std::array<std::string, Script_slot_count> Bound_script;

// After the signature and four version bytes come chunks: a type byte, a size word and that many bytes.
// Words are little-endian.

namespace {

constexpr const char* Settings_name = "qorl.cfg";
constexpr std::string_view Signature = "CFG";
constexpr int Major_version = 2;
constexpr int Minor_version = 0;

/// The third version byte. The revisions differ in how they store keys.
enum Revision { Bios_key_codes = 96, No_key_is_255 = 97, Current_revision = 98 };

enum Chunk_type {
    Shortcuts_chunk,
    Video_modes_chunk,
    Shades_chunk,
    Mask_chunk,
    Stencil_chunk,
    Unused_chunk,
    Smoothing_chunk,
    Excluded_colors_chunk,
    Quick_shade_chunk,
    Grid_chunk,
    Paintbrushes_chunk,
    Scripts_chunk,
    Chunk_type_count,
};

/// Also stands for any larger size, which only presets that are nearly all huge can reach.
constexpr int Largest_chunk_size = 0xFFFF;

/// Reads fields until the first one that is missing or wrong, and zeros from there on.
class Input {
public:
    explicit Input(std::FILE* file) : file_(file) {}

    bool good() const { return good_; }
    // Failure sticks: once a condition is false, no later success clears it. Readers can therefore
    // run straight through and test once, as long as they test before using a value as an index or
    // a length.
    void require(bool condition) { good_ = good_ && condition; }

    std::uint8_t byte()
    {
        std::uint8_t value = 0;
        require(good_ && Get_file_byte(file_, value));
        return value;
    }
    std::uint16_t word()
    {
        std::uint16_t value = 0;
        require(good_ && Get_file_word_le(file_, value));
        return value;
    }
    std::string bytes(std::size_t count)
    {
        // The result has the full length even when the read fails, so callers may index up to
        // `count` without checking first.
        std::string result(count, '\0');
        require(good_ && Get_file_bytes(file_, result.data(), count));
        return result;
    }

    /// Stores what was read, unless anything was wrong with it.
    template <typename T>
    void apply(T& setting, T value) const
    {
        if (good_) setting = std::move(value);
    }

private:
    std::FILE* file_;
    bool good_ = true;
};

/// The bytes of a chunk, gathered first because their number goes before them.
struct Output {
    std::string bytes;

    // Keeps only the low eight bits, which `word` relies on: 0x1234 goes out as 0x34, then 0x12.
    void byte(int value) { bytes += static_cast<char>(value); }
    void word(int value)
    {
        byte(value);
        byte(value >> 8);
    }
};

// The size is the stored one, which is capped at `Largest_chunk_size`. Readers of chunks with a
// fixed layout ignore it and consume what their layout asks for.
struct Chunk_header {
    int size;
    int revision;  ///< Of the file.
};

void Read_shortcuts(Input& in, Chunk_header header)
{
    // Three words: the shortcut's number and its two keys. A chunk of 120 bytes thus holds 20
    // entries.
    constexpr int entry_size = 6;
    std::vector<std::pair<Shortcut_id, Shortcut_pair>> entries;
    for (int i = 0; i < header.size / entry_size; ++i) {
        const auto row = std::ranges::find(ConfigKey, int{in.word()}, &Shortcut_definition::number);
        // Braces evaluate their elements from left to right, so the two reads happen in file
        // order. The other braced reads here depend on this too.
        Shortcut_pair keys{in.word(), in.word()};
        if (header.revision == Bios_key_codes) keys[0] = Convert_legacy_key_code(keys[0]);
        if (header.revision == No_key_is_255) std::ranges::replace(keys, 255, No_key);

        // An unknown number spoils the whole chunk. The test must precede the use of `row`, which
        // would otherwise be the end iterator.
        in.require(row != ConfigKey.end());
        if (!in.good()) return;
        entries.emplace_back(row->id, keys);
    }
    // Reached only when every entry was good. Shortcuts that the file does not mention keep their
    // present keys, and if one appears twice the later entry wins.
    for (const auto& [id, keys] : entries) Locate_shortcut_slot(id) = keys;
}

void Write_shortcuts(Output& out)
{
    for (const Shortcut_definition& row : ConfigKey) {
        out.word(row.number);
        for (const Key_code key : Locate_shortcut_slot(row.id)) out.word(key);
    }
}

void Read_video_modes(Input& in, Chunk_header header)
{
    // One byte for the rating and two words for the size.
    constexpr int entry_size = 5;
    std::vector<Video_mode_entry> modes = Video_mode;
    for (int i = 0; i < header.size / entry_size; ++i) {
        // The mask keeps the value between 0 and 3, whatever the other bits hold: 0x82 gives 2.
        const auto rating = static_cast<Mode_rating>(in.byte() & 3);
        const Size size{in.word(), in.word()};
        const auto mode = std::ranges::find(modes, size, &Video_mode_entry::size);
        // A size that this machine does not offer is passed over without an error, and so is one
        // whose mode is not fullscreen.
        if (mode != modes.end() && mode->fullscreen) mode->rating = rating;
    }
    // In place, because a dialog may be holding on to a mode.
    if (in.good()) std::ranges::copy(modes, Video_mode.begin());
}

void Write_video_modes(Output& out)
{
    for (const Video_mode_entry& mode : Video_mode) {
        // A mode with the `Ok` rating is left out, and on reading, a mode that is absent keeps the
        // rating it already has.
        if (!mode.fullscreen || mode.rating == Mode_rating::Ok) continue;
        out.byte(Number_of(mode.rating));
        out.word(mode.size.width);
        out.word(mode.size.height);
    }
}

Shade_overflow Read_shade_overflow(Input& in)
{
    const auto mode = static_cast<Shade_overflow>(in.byte());
    in.require(mode <= Shade_overflow::No_saturation);
    return mode;
}

void Read_shades(Input& in, Chunk_header)
{
    const int current = in.byte();
    // Checked here because the number later serves as an index into `Shade_list`.
    in.require(current < Shade_count);
    std::array<Shade_ramp, Shade_count> shades;
    for (Shade_ramp& shade : shades) {
        for (Shade_cell& cell : shade.cells) cell = in.word();
        shade.step = in.byte();
        shade.mode = Read_shade_overflow(in);
    }
    in.apply(Shade_current, current);
    in.apply(Shade_list, shades);
    // Runs after a failed read as well; the tables are then built again from the settings that
    // were left unchanged.
    Build_shade_lookup_tables(Shade_list[Shade_current]);
}

void Write_shades(Output& out)
{
    out.byte(Shade_current);
    for (const Shade_ramp& shade : Shade_list) {
        for (const Shade_cell cell : shade.cells) out.word(cell);
        out.byte(shade.step);
        out.byte(Number_of(shade.mode));
    }
}

// The setting is a template argument, so that each instance has the plain signature that the chunk
// table needs. Any byte other than 0 counts as a tag.
template <Color_tags& Setting>
void Read_tags(Input& in, Chunk_header)
{
    Color_tags tags{};
    for (bool& tag : tags) tag = in.byte() != 0;
    in.apply(Setting, tags);
}

template <const Color_tags& Setting>
void Write_tags(Output& out)
{
    for (const bool tag : Setting) out.byte(tag);
}

void Read_smoothing(Input& in, Chunk_header)
{
    Smooth_weights weights{};
    for (auto& column : weights) {
        for (std::uint8_t& weight : column) weight = in.byte();
    }
    in.apply(Smooth_matrix, weights);
}

void Write_smoothing(Output& out)
{
    for (const auto& column : Smooth_matrix) {
        for (const std::uint8_t weight : column) out.byte(weight);
    }
}

void Read_quick_shade(Input& in, Chunk_header)
{
    const int step = in.byte();
    const Shade_overflow mode = Read_shade_overflow(in);
    in.apply(Quick_shade_step, step);
    in.apply(Quick_shade_loop, mode);
}

void Write_quick_shade(Output& out)
{
    out.byte(Quick_shade_step);
    out.byte(Number_of(Quick_shade_loop));
}

void Read_grid(Input& in, Chunk_header)
{
    const Size cell{in.word(), in.word()};
    const Point origin{in.word(), in.word()};
    // Words cannot be negative, so the sides need only an upper limit. The origin has to lie
    // inside one cell.
    in.require(cell.width <= Max_snap_side && cell.height <= Max_snap_side && Rect_at({}, cell).contains(origin));
    in.apply(Snap_width, cell.width);
    in.apply(Snap_height, cell.height);
    in.apply(Snap_offset_X, origin.x);
    in.apply(Snap_offset_Y, origin.y);
}

void Write_grid(Output& out)
{
    for (const int value : {Snap_width, Snap_height, Snap_offset_X, Snap_offset_Y}) out.word(value);
}

/// Visits the cells of a preset's sprite, each with its place in the stored bits. There is a bit for every cell of
/// the whole shape, row after row; those beyond the sprite are 0.
void For_each_sprite_bit(Size size, auto&& visit)
{
    for (int y = 0; y < std::min(size.height, Paintbrush_sample_side); ++y) {
        for (int x = 0; x < std::min(size.width, Paintbrush_sample_side); ++x) {
            // Rows follow each other without padding, and the stride is the full width even where
            // the sprite is narrower. With a width of 10, the cell at x 3, y 1 is bit 13: byte 1,
            // mask 0x04, counting from the high bit.
            const int bit = y * size.width + x;
            visit(x, y, bit / 8, 0x80 >> bit % 8);
        }
    }
}

std::size_t Bitmap_length(Size size)
{
    // Rounds up to whole bytes: a shape of 10 by 3 has 30 bits and takes 4 bytes.
    return (size.area() + 7) / 8;
}

Paintbrush_preset Read_preset(Input& in)
{
    Paintbrush_preset preset{.shape = static_cast<Paintbrush_kind>(in.byte()),
                             .size = {in.word(), in.word()},
                             .handle = {in.word(), in.word()}};
    // Only a built-in shape can be drawn again at a size that its sprite does not hold.
    const int longest_side = Is_built_in_shape(preset.shape) ? Max_paintbrush_side : Paintbrush_sample_side;
    // The size decides how many bytes are read next, so it has to be checked before the bitmap is
    // asked for.
    in.require(Is_sprite_shape(preset.shape) && std::max(preset.size.width, preset.size.height) <= longest_side &&
               std::max(preset.handle.x, preset.handle.y) <= Max_paintbrush_side);
    if (!in.good()) return preset;

    const std::string bits = in.bytes(Bitmap_length(preset.size));
    For_each_sprite_bit(preset.size,
                        [&](int x, int y, int index, int mask) { preset.sprite.at(x, y) = (bits[index] & mask) != 0; });
    return preset;
}

// The presets are stored one after another with no count, so the file must hold exactly as many as
// the array.
void Read_paintbrushes(Input& in, Chunk_header)
{
    std::array<Paintbrush_preset, Paintbrush_preset_count> presets;
    for (Paintbrush_preset& preset : presets) preset = Read_preset(in);
    in.apply(Paintbrush, std::move(presets));
}

void Write_paintbrushes(Output& out)
{
    for (const Paintbrush_preset& preset : Paintbrush) {
        out.byte(Number_of(preset.shape));
        for (const int value : {preset.size.width, preset.size.height, preset.handle.x, preset.handle.y}) {
            out.word(value);
        }
        std::string bits(Bitmap_length(preset.size), '\0');
        For_each_sprite_bit(preset.size, [&](int x, int y, int index, int mask) {
            // Cells beyond the sprite are not visited and keep the 0 that the string was filled
            // with.
            if (preset.sprite.at(x, y) != 0) bits[index] = static_cast<char>(bits[index] | mask);
        });
        out.bytes += bits;
    }
}

void Read_scripts(Input& in, Chunk_header header)
{
    // Starts from the present paths, so slots that the chunk does not reach keep theirs. In a
    // chunk of 7 bytes, paths of 2 and 3 characters use 3 and 4 bytes, and the third slot is left
    // alone.
    std::array<std::string, Script_slot_count> paths = Bound_script;
    int used = 0;
    for (std::string& path : paths) {
        if (used >= header.size) break;
        const int length = in.byte();
        path = in.bytes(length);
        // Anything from the first zero byte on is dropped; without one, the whole string stays.
        path = path.substr(0, path.find('\0'));
        used += 1 + length;
    }
    in.apply(Bound_script, std::move(paths));
}

void Write_scripts(Output& out)
{
    // The length is stored in one byte, so a longer path is cut to what that byte can express.
    constexpr std::size_t longest_path = 255;
    for (const std::string& path : Bound_script) {
        const std::string stored = path.substr(0, longest_path);
        out.byte(static_cast<int>(stored.size()));
        out.bytes += stored;
    }
}

struct Chunk_format {
    Chunk_type type;
    void (*read)(Input&, Chunk_header);
    void (*write)(Output&);
};

// The order of the rows is the order in the file. Rows are found by their type and not by
// position, because `Unused_chunk` has none.
constexpr Chunk_format Chunk_formats[] = {
    {Shortcuts_chunk, Read_shortcuts, Write_shortcuts},
    {Video_modes_chunk, Read_video_modes, Write_video_modes},
    {Shades_chunk, Read_shades, Write_shades},
    {Mask_chunk, Read_tags<Mask_table>, Write_tags<Mask_table>},
    {Stencil_chunk, Read_tags<Stencil>, Write_tags<Stencil>},
    {Smoothing_chunk, Read_smoothing, Write_smoothing},
    {Excluded_colors_chunk, Read_tags<Exclude_color>, Write_tags<Exclude_color>},
    {Quick_shade_chunk, Read_quick_shade, Write_quick_shade},
    {Grid_chunk, Read_grid, Write_grid},
    {Paintbrushes_chunk, Read_paintbrushes, Write_paintbrushes},
    {Scripts_chunk, Read_scripts, Write_scripts},
};

void Read_chunk(Input& in, int type, Chunk_header header, Settings_scope scope)
{
    // With any scope but `All`, only the video modes are applied, yet the other chunks must still
    // be consumed to reach the next header.
    const bool wanted = scope == Settings_scope::All || type == Video_modes_chunk;
    const auto* const format = std::ranges::find(Chunk_formats, type, &Chunk_format::type);
    if (wanted && format != std::end(Chunk_formats)) {
        format->read(in, header);
    } else if (type == Paintbrushes_chunk && header.size == Largest_chunk_size) {
        // A capped size does not tell where the chunk ends, so the presets are read through and
        // thrown away to find it.
        for (int i = 0; i < Paintbrush_preset_count; ++i) Read_preset(in);
    } else {
        // Reading the bytes, and not seeking past them, also reveals a chunk that is cut short.
        in.bytes(header.size);
    }
}

std::optional<Error_code> Read_settings_file(std::FILE* file, Settings_scope scope)
{
    Input in(file);
    in.require(in.bytes(Signature.size()) == Signature);
    const auto [major, minor, revision, patch] = std::array{in.byte(), in.byte(), in.byte(), in.byte()};
    // A file too short for its header counts as corrupt, before its version is judged.
    if (!in.good()) return Error_code::Cfg_corrupt;

    // The fourth byte matters only for the current revision, where it has to be 0.
    const bool known_revision =
        revision == Bios_key_codes || revision == No_key_is_255 || (revision == Current_revision && patch == 0);
    if (major != Major_version || minor != Minor_version || !known_revision) return Error_code::Cfg_unknown_version;

    // The type is read directly and not through `in`, because the file may end here: a missing
    // type byte finishes the loop without marking the input as bad. The same end inside a chunk is
    // an error.
    for (std::uint8_t type = 0; in.good() && Get_file_byte(file, type);) {
        const Chunk_header header{in.word(), revision};
        in.require(type < Chunk_type_count);
        if (in.good()) Read_chunk(in, type, header, scope);
    }
    // The loop also stops when reading the type byte fails, so a device error has to be told apart
    // from the normal end.
    if (!in.good() || std::ferror(file)) return Error_code::Cfg_corrupt;
    return std::nullopt;
}

void Write_settings_file(std::FILE* file)
{
    Output out{std::string(Signature)};
    for (const int version_byte : {Major_version, Minor_version, int{Current_revision}, 0}) out.byte(version_byte);

    for (const Chunk_format& format : Chunk_formats) {
        Output chunk;
        format.write(chunk);
        out.byte(format.type);
        // The size goes before the bytes, which is why each chunk is built apart. The bytes
        // themselves are written in full even when the size is capped.
        out.word(std::min(static_cast<int>(chunk.bytes.size()), Largest_chunk_size));
        out.bytes += chunk.bytes;
    }
    // Sent in one call after everything is built, so running out of memory while building leaves
    // the stream untouched.
    Put_file_bytes(file, out.bytes.data(), out.bytes.size());
}

/// All are blank but the first, which has the colours 16 to 127 in runs of sixteen.
void Reset_shades()
{
    constexpr int run_length = 16;
    constexpr int run_count = 7;

    Shade_ramp blank;
    blank.cells.fill(Blank_shade_cell);
    Shade_list.fill(blank);
    for (int i = 0; i < run_count * run_length; ++i) {
        // The added quotient leaves one blank cell between runs: colour 31 goes into cell 15 and
        // colour 32 into cell 17. The last one, 127, lands in cell 117.
        Shade_list[0].cells[i + i / run_length] = static_cast<Shade_cell>(run_length + i);
    }
    Shade_current = 0;
    Build_shade_lookup_tables(Shade_list[0]);
}

}  // namespace

// Leaves the video mode ratings, the paintbrush presets and the bound scripts as they are.
void Reset_settings_to_defaults()
{
    Reset_shortcuts();
    Reset_shades();
    Mask_table.fill(false);
    // Unlike the other two tag tables, this one starts with every colour tagged.
    Stencil.fill(true);
    Exclude_color.fill(false);
    Smooth_matrix = {{{1, 2, 1}, {2, 4, 2}, {1, 2, 1}}};
    Quick_shade_step = 1;
    Quick_shade_loop = Shade_overflow::Normal;
    Snap_width = Snap_height = 8;
    Snap_offset_X = Snap_offset_Y = 0;
}

std::optional<Error_code> Read_binary_settings(Settings_scope scope)
{
    const File file = Open_regular_file_for_reading(Config_directory + Settings_name);
    if (!file) return Error_code::Cfg_missing;

    std::optional<Error_code> error;
    // Running out of memory overrides whatever the reader reported. Chunks that were applied
    // before either kind of failure stay applied.
    if (!Fits_in_memory([&] { error = Read_settings_file(file.get(), scope); })) return Error_code::Out_of_memory;
    return error;
}

std::optional<Error_code> Write_binary_settings()
{
    File_replacement file(Config_directory + Settings_name);
    // The stream is tested before it is used, and the commit below is tried only after the writing
    // has succeeded. A failure at any of these steps gives the same error.
    const bool written = file.stream() && Fits_in_memory([&] { Write_settings_file(file.stream()); });
    if (!written || !file.commit()) return Error_code::Saving_cfg;
    return std::nullopt;
}
