/*
 * Holds the table of file formats and tells a file's format from its contents. Code that has an id
 * gets the row with its functions from `Find_file_format`. `Detect_file_format` hands rows to
 * `Run_test`, which rewinds the file and turns a `Format_error` into `Match::No`, and it keeps the
 * surest answer. Afterwards the stream stands wherever the last test left it, so a loader needs it
 * rewound.
 */
#include "files/format_table.h"

#include "core/enum_array.h"
#include "files/c64_window.h"
#include "files/formats/atari_st.h"
#include "files/formats/bmp.h"
#include "files/formats/c64.h"
#include "files/formats/cpc.h"
#include "files/formats/gif.h"
#include "files/formats/iff.h"
#include "files/formats/img.h"
#include "files/formats/kiss.h"
#include "files/formats/pal.h"
#include "files/formats/pcx.h"
#include "files/formats/pkm.h"
#include "files/formats/png.h"
#include "files/formats/scx.h"
#include "files/formats/xpm.h"

#include <algorithm>

namespace {

using enum File_format;

constexpr Format_traits Pixels_only{};
constexpr Format_traits Palette_only{.palette_only = true};
constexpr Format_traits With_comment{.comment = true};
constexpr Format_traits With_layers{.comment = true, .layers = true};

// The "(all)" row filters by this string alone, so an extension added to another row shows there
// only if it is added here too.
constexpr std::string_view Picture_extensions = "gif;png;bmp;pcx;pkm;lbm;ilbm;iff;img;sci;scq;scf;scn;sco;pi1;pc1;cel;"
                                                "neo;kcf;pal;c64;koa;tga;pnm;xpm;xcf;jpg;jpeg;tif;tiff;ico";

// A row with a null test can be chosen by the user but not detected. Rows that stop before the
// last field get a null `prepare_save`.
constexpr File_format_entry Rows[] = {
    {All_pictures, "(all)", nullptr, nullptr, nullptr, Pixels_only, "", Picture_extensions},
    {All_files, "(*.*)", nullptr, nullptr, nullptr, Pixels_only, "", "*"},
    {Gif, " gif", Detect_GIF, Load_GIF, Save_GIF, With_layers, "gif", "gif"},
    {Png, " png", Detect_PNG, Load_PNG, Save_PNG, With_comment, "png", "png"},
    {Bmp, " bmp", Detect_BMP, Load_BMP, Save_BMP, Pixels_only, "bmp", "bmp"},
    {Pcx, " pcx", Detect_PCX, Load_PCX, Save_PCX, Pixels_only, "pcx", "pcx"},
    {Pkm, " pkm", Detect_PKM, Load_PKM, Save_PKM, With_comment, "pkm", "pkm"},
    {Lbm, " lbm", Detect_LBM, Load_LBM, Save_LBM, Pixels_only, "lbm", "lbm;iff;ilbm"},
    {Img, " img", Detect_IMG, Load_IMG, Save_IMG, Pixels_only, "img", "img"},
    {Scx, " sc?", Detect_SCx, Load_SCx, Save_SCx, Pixels_only, "sc?", "sci;scq;scf;scn;sco"},
    {Pi1, " pi1", Detect_PI1, Load_PI1, Save_PI1, Pixels_only, "pi1", "pi1"},
    {Pc1, " pc1", Detect_PC1, Load_PC1, Save_PC1, Pixels_only, "pc1", "pc1"},
    {Cel, " cel", Detect_CEL, Load_CEL, Save_CEL, Pixels_only, "cel", "cel"},
    {Neo, " neo", Detect_NEO, Load_NEO, Save_NEO, Pixels_only, "neo", "neo"},
    {Kcf, " kcf", Detect_KCF, Load_KCF, Save_KCF, Palette_only, "kcf", "kcf"},
    {Pal, " pal", Detect_PAL, Load_PAL, Save_PAL, Palette_only, "pal", "pal"},
    {C64, " c64", Detect_C64, Load_C64, Save_C64, With_comment, "c64", "c64;koa", Prepare_C64_save},
    {Cpc, " cpc", nullptr, nullptr, Save_CPC, Pixels_only, "cpc", "cpc;scr"},
    {Xpm, " xpm", nullptr, nullptr, Save_XPM, Pixels_only, "xpm", "xpm"},
    {Misc, "misc.", nullptr, nullptr, nullptr, Pixels_only, "", "tga;pnm;xpm;xcf;jpg;jpeg;tif;tiff;ico"},
};

Match Run_test(const File_format_entry& format, File_reader& file)
{
    if (!format.test) return Match::No;
    try {
        // An earlier test may have moved the stream. The seek can throw as well, hence its place
        // inside the `try`.
        file.seek(0);
        return format.test(file);
    } catch (const Format_error&) {
        return Match::No;
    }
}

}  // namespace

constinit const std::span<const File_format_entry> File_formats = Rows;

const File_format_entry& Find_file_format(File_format id)
{
    const auto row = std::ranges::find(File_formats, id, &File_format_entry::id);
    // The second call ends because the table has a row for `Gif`; without that row it would
    // recurse forever.
    return row != File_formats.end() ? *row : Find_file_format(Gif);
}

Detected_format Detect_file_format(File_reader& file, File_format preferred)
{
    Detected_format best;
    const auto consider = [&](const File_format_entry& format) {
        const Match match = Run_test(format, file);
        // Only a surer match replaces the best one, so the preferred format, tried first, keeps a
        // tie. Its `Guess` survives another `Guess` but yields to a `Certain`.
        if (match > best.match) best = {format.id, match};
    };
    consider(Find_file_format(preferred));
    // Goes by id, not by row, and leaves out `Misc` and whatever lies above it. The preferred
    // format may come round again, which changes nothing, as it cannot beat its own match.
    for (int id = 0; id < Number_of(Misc) && best.match != Match::Certain; ++id) {
        consider(Find_file_format(static_cast<File_format>(id)));
    }
    return best;
}
