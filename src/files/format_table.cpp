#include "files/format_table.h"

#include "core/enum_array.h"
#include "files/formats/gif.h"
#include "files/formats/png.h"

#include <algorithm>

namespace {

using enum File_format;

constexpr Format_traits Pixels_only{};
constexpr Format_traits Palette_only{.palette_only = true};
constexpr Format_traits With_comment{.comment = true};
constexpr Format_traits With_layers{.comment = true, .layers = true};

constexpr std::string_view Picture_extensions = "gif;png;bmp;pcx;pkm;lbm;ilbm;iff;img;sci;scq;scf;scn;sco;pi1;pc1;cel;"
                                                "neo;kcf;pal;c64;koa;tga;pnm;xpm;xcf;jpg;jpeg;tif;tiff;ico";

constexpr File_format_entry Rows[] = {
    {All_pictures, "(all)", nullptr, nullptr, nullptr, Pixels_only, "", Picture_extensions},
    {All_files, "(*.*)", nullptr, nullptr, nullptr, Pixels_only, "", "*"},
    {Gif, " gif", Detect_GIF, Load_GIF, Save_GIF, With_layers, "gif", "gif"},
    {Png, " png", Detect_PNG, Load_PNG, Save_PNG, With_comment, "png", "png"},
    {Bmp, " bmp", nullptr, nullptr, nullptr, Pixels_only, "bmp", "bmp"},
    {Pcx, " pcx", nullptr, nullptr, nullptr, Pixels_only, "pcx", "pcx"},
    {Pkm, " pkm", nullptr, nullptr, nullptr, With_comment, "pkm", "pkm"},
    {Lbm, " lbm", nullptr, nullptr, nullptr, Pixels_only, "lbm", "lbm;iff;ilbm"},
    {Img, " img", nullptr, nullptr, nullptr, Pixels_only, "img", "img"},
    {Scx, " sc?", nullptr, nullptr, nullptr, Pixels_only, "sc?", "sci;scq;scf;scn;sco"},
    {Pi1, " pi1", nullptr, nullptr, nullptr, Pixels_only, "pi1", "pi1"},
    {Pc1, " pc1", nullptr, nullptr, nullptr, Pixels_only, "pc1", "pc1"},
    {Cel, " cel", nullptr, nullptr, nullptr, Pixels_only, "cel", "cel"},
    {Neo, " neo", nullptr, nullptr, nullptr, Pixels_only, "neo", "neo"},
    {Kcf, " kcf", nullptr, nullptr, nullptr, Palette_only, "kcf", "kcf"},
    {Pal, " pal", nullptr, nullptr, nullptr, Palette_only, "pal", "pal"},
    {C64, " c64", nullptr, nullptr, nullptr, With_comment, "c64", "c64;koa"},
    {Cpc, " cpc", nullptr, nullptr, nullptr, Pixels_only, "cpc", "cpc;scr"},
    {Xpm, " xpm", nullptr, nullptr, nullptr, Pixels_only, "xpm", "xpm"},
    {Misc, "misc.", nullptr, nullptr, nullptr, Pixels_only, "", "tga;pnm;xpm;xcf;jpg;jpeg;tif;tiff;ico"},
};

Match Run_test(const File_format_entry& format, File_reader& file)
{
    if (!format.test) return Match::No;
    try {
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
    return row != File_formats.end() ? *row : Find_file_format(Gif);
}

Detected_format Detect_file_format(File_reader& file, File_format preferred)
{
    Detected_format best;
    const auto consider = [&](const File_format_entry& format) {
        const Match match = Run_test(format, file);
        if (match > best.match) best = {format.id, match};
    };
    consider(Find_file_format(preferred));
    for (int id = 0; id < Number_of(Misc) && best.match != Match::Certain; ++id) {
        consider(Find_file_format(static_cast<File_format>(id)));
    }
    return best;
}
