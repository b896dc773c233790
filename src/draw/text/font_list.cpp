/*
 * Keeps the sorted list of fonts for the text tool and answers questions about a font by its place
 * in it. A scan empties the list and adds the files of the fonts folder one by one. Later
 * additions are inserted in order, so they shift the places of the fonts behind them. The count is
 * kept equal to the length of the list, since the lookups check a place against it.
 */
#include "draw/text/font_list.h"

#include "core/io/paths.h"
#include "core/text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <vector>

int Nb_fonts = 0;

namespace {

struct Font_entry {
    bool is_truetype = false;
    std::string label = std::string(Font_label_length, ' ');
    std::string path;

    friend bool operator==(const Font_entry&, const Font_entry&) = default;
};

std::vector<Font_entry> Font_list;

/// Whether `a` is listed before `b`.
bool Compare_font_entries(const Font_entry& a, const Font_entry& b)
{
    return std::tie(a.is_truetype, a.label, a.path) < std::tie(b.is_truetype, b.label, b.path);
}

Font_entry Entry_at(int font)
{
    return font >= 0 && font < Nb_fonts ? Font_list[font] : Font_entry{};
}

bool Ends_with_any(std::string_view name, std::initializer_list<std::string_view> endings)
{
    return std::ranges::any_of(endings, [name](std::string_view ending) { return name.ends_with(ending); });
}

// The file name must contain a dot, which the extension check in Add_font ensures, as erasing from
// a missing one would throw. "big.ttf" gives "big", 14 blanks and "TT", 19 characters in all.
std::string Label_of(std::string_view path, bool is_truetype)
{
    const std::string_view kind = is_truetype ? "TT" : "  ";
    std::string label = Copy_file_part_of_path(path);
    label.erase(label.find('.'));
    label.resize(Font_label_length - kind.size(), ' ');
    return label.append(kind);
}

}  // namespace

void Scan_font_directory()
{
    TTF_Init();
    Font_list.clear();
    Nb_fonts = 0;
    for (const Directory_entry& file : Walk_regular_files(Data_directory + "fonts")) Add_font(file.path);
}

void Add_font(const std::string& path)
{
    const std::string name = To_lower(path);
    const bool is_truetype = Ends_with_any(name, {".fon", ".otf", ".pfb", ".ttf"});
    const bool is_bitmap =
        Ends_with_any(name, {".bmp", ".gif", ".jpg", ".lbm", ".pcx", ".png", ".tga", ".tif", ".xcf", ".xpm", "..xv"});
    if (!is_truetype && !is_bitmap) return;

    const Font_entry entry{is_truetype, Label_of(path, is_truetype), path};
    const auto place = std::ranges::lower_bound(Font_list, entry, Compare_font_entries);
    // Only the same kind, label and path make a duplicate, so files of one name in two folders are
    // both listed.
    if (place != Font_list.end() && *place == entry) return;
    Font_list.insert(place, entry);
    ++Nb_fonts;
}

std::string Font_list_path(int font)
{
    return Entry_at(font).path;
}

bool Font_list_is_truetype(int font)
{
    return Entry_at(font).is_truetype;
}

std::string Font_list_label(int font)
{
    return Entry_at(font).label;
}
