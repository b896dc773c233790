/*
 * Turns a skin sheet and a font image into the interface's graphics, and makes a skin the current
 * one. `Parse` fills a new result through `Read_skin` or `Read_font`, and turns the first
 * `Image_fault` thrown on the way into a null result and a message. `Sheet_reader` walks down the
 * sheet with a position that each read moves on, so the order of the reads is the layout of the
 * sheet. The colours found at its top come first, because finding and checking the objects depends
 * on them.
 */
#include "screen/skin.h"

#include "core/settings/config.h"
#include "core/surface.h"
#include "core/text.h"
#include "screen/menu_colors.h"

#include <algorithm>
#include <utility>

// Empty until `Select_skin` puts a skin in. Replacing it destroys the former graphics, so no view
// into them may be kept across a change of skin.
std::unique_ptr<Interface_graphics> Gfx;
std::unique_ptr<Gui_font> Menu_font;
// Written when parsing fails and left alone when it succeeds, so it means something only after a
// null result.
std::string Gui_loading_error_message;

namespace {

constexpr Size Menu_bar_size{254, 35};
constexpr Size Layer_bar_size{144, 10};
constexpr Size Status_bar_size{20, 9};

/// A cursor is drawn in a square that has its hot spot in the middle.
constexpr int Cursor_sheet_side = 2 * Cursor_side - 1;
using Cursor_square = Sprite<Cursor_sheet_side, Cursor_sheet_side>;

// The 256 glyphs of a help font thus take 8 rows of the sheet.
constexpr int Glyphs_per_row = 32;

/// Thrown at the first fault in an image.
struct Image_fault {
    std::string message;
};

/// The colours that an object may have: the four shades, those and transparent, white and transparent, or all.
enum class Ink { Gui, Mouse, Brush, Any };

/// Reads the objects of a skin sheet in turn. They lie in rows that begin at the left edge, with the neutral colour
/// between them.
class Sheet_reader {
public:
    /// Reads the squares at the top-left corner, which name the sheet's colours.
    explicit Sheet_reader(Const_block_view sheet) : sheet_(sheet)
    {
        int x = 0;
        // A square is a run of one colour along the top line, whatever its length. Two neighbours
        // of the same colour would count as one, and the colours after them would move up a place.
        const auto next_square = [&] {
            if (x >= sheet_.width || sheet_.height == 0) fail_on_squares();
            const Color color = sheet_.at(x, 0);
            while (x < sheet_.width && sheet_.at(x, 0) == color) ++x;
            return color;
        };
        for (Color& shade : shades_) shade = next_square();
        transparent_ = next_square();
        neutral_ = next_square();

        while (next_row_ < sheet_.height && sheet_.at(0, next_row_) == shades_[Menu_shade::Black]) ++next_row_;
        // The black square's height in the left column decides where the search for objects
        // begins. A square that reaches the bottom leaves no room for them.
        if (next_row_ >= sheet_.height) fail_on_squares();
    }

    const Per_shade<Color>& shades() const { return shades_; }
    Color transparent() const { return transparent_; }

    /// Reads the first object of the next row, or else the next object of this row.
    void read(Block_view object, bool starts_row, const char* name, Ink ink)
    {
        if (starts_row) {
            seek_down(name);
            // The first object sets the height of its row. The menu bar is 35 high and the preview
            // beside it 16, so the search for the layer bar begins 35 lines below the top of the
            // menu bar.
            next_row_ = at_.y + object.height;
        } else {
            seek_right(name);
        }

        const Rect area = Rect_at(at_, object.size());
        // At least one column and one line of the sheet must remain beyond an object: the menu
        // bar, 254 wide at the left edge, needs a sheet of 255 columns. The position just right of
        // an object is therefore still inside the sheet.
        if (area.right() + 1 >= sheet_.width || area.bottom() + 1 >= sheet_.height) {
            fail_on_object(area, name, "it doesn't fit the image.");
        }
        check_colors(area, name, ink);
        Copy_block_between_buffers(sheet_.part(area), object);
        // Only x moves on, so the next search to the right runs along the top line of the same
        // row.
        at_.x += object.width;
    }

    /// Reads sprites that fill one row, or rows of `per_row`.
    void read_sprites(auto& sprites, const char* name, Ink ink, int per_row = 0)
    {
        // An index of 0 starts a new row. With 32 to a row, sprites 0, 32 and 64 do so. The index
        // is at least 1 when compared, so the default of 0 never matches and the sprites stay in
        // one row.
        int index = 0;
        for (auto& sprite : sprites) {
            read(sprite.view(), index == 0, name, ink);
            if (++index == per_row) index = 0;
        }
    }

    Image_buffer read_bar(Size size, const char* name)
    {
        Image_buffer bar(size);
        read(bar.view(), true, name, Ink::Gui);
        return bar;
    }

private:
    [[noreturn]] static void fail_on_squares()
    {
        throw Image_fault{"Error in GUI skin file: should start with 5 consecutive squares for black, dark, light, "
                          "white, transparent, then a neutral color\n"};
    }

    [[noreturn]] static void fail_on_object(Rect area, const char* name, const std::string& fault)
    {
        throw Image_fault{Format("Error in skin file: Was looking at %d,%d for a %d*%d object (%s) but %s\n", area.x,
                                 area.y, area.height, area.width, name, fault.c_str())};
    }

    void seek_down(const char* name)
    {
        // Looks down the left column alone, so the first object of a row must touch the left edge,
        // and its top-left pixel must differ from the neutral colour.
        at_ = {0, next_row_};
        while (at_.y < sheet_.height && sheet_.at(0, at_.y) == neutral_) ++at_.y;
        if (at_.y < sheet_.height) return;
        throw Image_fault{
            Format("Error in skin file: Was looking down from 0,%d for a '%s', and reached the end of the image\n",
                   next_row_, name)};
    }

    void seek_right(const char* name)
    {
        // Kept for the message, since the search moves `at_`. As it looks along one line, a
        // neutral top-left pixel would make an object begin too far to the right.
        const Point start = at_;
        while (at_.x < sheet_.width && sheet_.at(at_.x, at_.y) == neutral_) ++at_.x;
        if (at_.x < sheet_.width) return;
        throw Image_fault{
            Format("Error in skin file: Was looking right from %d,%d for a '%s', and reached the edege of the image\n",
                   start.x, start.y, name)};
    }

    // Gives a table indexed by colour, with true for those allowed. `Ink::Any` has no case here,
    // because `check_colors` returns before asking for the table.
    Color_tags colors_of(Ink ink) const
    {
        Color_tags allowed{};
        if (ink != Ink::Brush) {
            for (const Color shade : shades_) allowed[shade] = true;
        }
        if (ink != Ink::Gui) allowed[transparent_] = true;
        // Needed for `Ink::Brush`, which skips the shades above; for the others it is set already.
        allowed[shades_[Menu_shade::White]] = true;
        return allowed;
    }

    std::string describe(Ink ink) const
    {
        using enum Menu_shade;
        if (ink == Ink::Brush) {
            return Format("brush colors (which were detected as %d on %d.", shades_[White], transparent_);
        }
        const std::string shades = Format("%d,%d,%d,%d", shades_[Black], shades_[Dark], shades_[Light], shades_[White]);
        if (ink == Ink::Gui) return Format("GUI colors (which were detected as %s.", shades.c_str());
        return Format("mouse colors (which were detected as %s,%d.", shades.c_str(), transparent_);
    }

    void check_colors(Rect area, const char* name, Ink ink) const
    {
        if (ink == Ink::Any) return;
        const Color_tags allowed = colors_of(ink);
        // Goes line by line and reports the first wrong pixel, in sheet coordinates. This runs
        // before the object is copied.
        for (int y = area.y; y <= area.bottom(); ++y) {
            for (int x = area.x; x <= area.right(); ++x) {
                if (allowed[sheet_.at(x, y)]) continue;
                fail_on_object(area, name,
                               Format("at %d,%d a pixel was found with color %d which isn't one of the %s", x, y,
                                      sheet_.at(x, y), describe(ink).c_str()));
            }
        }
    }

    // A view of the image's pixels, so the image must outlive the reader.
    Const_block_view sheet_;
    Per_shade<Color> shades_{};
    Color transparent_ = 0;
    Color neutral_ = 0;
    Point at_;          ///< Just right of the last object.
    int next_row_ = 1;  ///< Just below the current row of objects.
};

/// Keeps the part of the square that begins at its first drawn column and row.
Cursor_image Extract_cursor_sprite(const Cursor_square& square, Color transparent)
{
    constexpr Point middle{Cursor_side - 1, Cursor_side - 1};
    // Starting from the middle, the corner can only move up or left. Neither coordinate exceeds
    // 14, so a part 15 pixels wide and high always fits the square of 29. A square with nothing
    // drawn keeps the middle as its corner.
    Point corner = middle;
    for (int y = 0; y < Cursor_sheet_side; ++y) {
        for (int x = 0; x < Cursor_sheet_side; ++x) {
            if (square.at(x, y) != transparent) corner = {std::min(corner.x, x), std::min(corner.y, y)};
        }
    }

    Cursor_image cursor;
    // The hot spot is given relative to the kept part: drawing that begins at column 10 and row 12
    // puts it at 4,2. Pixels more than 14 columns or rows past the corner are left out.
    cursor.hotspot = middle - corner;
    Copy_block_between_buffers(square.view().part(Rect_at(corner, {Cursor_side, Cursor_side})), cursor.sprite.view());
    return cursor;
}

void Read_bars(Sheet_reader& sheet, Interface_graphics& skin)
{
    skin.Menu_block.normal = sheet.read_bar(Menu_bar_size, "menu");
    // The preview stands to the right of the menu bar, in the same row, and so must be read
    // straight after it.
    sheet.read(skin.Preview.view(), false, "preview", Ink::Gui);
    skin.Layerbar_block.normal = sheet.read_bar(Layer_bar_size, "layer bar");
    skin.Statusbar_block.normal = sheet.read_bar(Status_bar_size, "status bar");
    skin.Menu_block.selected = sheet.read_bar(Menu_bar_size, "selected menu");
    skin.Layerbar_block.selected = sheet.read_bar(Layer_bar_size, "selected layer bar");
    skin.Statusbar_block.selected = sheet.read_bar(Status_bar_size, "selected status bar");
    // The shown bars begin as copies of the normal ones, with no button pressed.
    for (Bar_images* bar : {&skin.Menu_block, &skin.Layerbar_block, &skin.Statusbar_block}) bar->working = bar->normal;
}

void Read_cursors(Sheet_reader& sheet, Interface_graphics& skin)
{
    // The full squares are needed only until the kept parts are cut out. `Color_trans` must be set
    // by then, as it tells drawn pixels from empty ones.
    std::array<Cursor_square, Cursor_sprite_count> squares;
    sheet.read_sprites(squares, "mouse cursor", Ink::Mouse);
    std::ranges::transform(squares, skin.Cursor_sprite.begin(), [&](const Cursor_square& square) {
        return Extract_cursor_sprite(square, skin.Color_trans);
    });
}

void Read_sieve_patterns(Sheet_reader& sheet, Interface_graphics& skin)
{
    constexpr int side = std::tuple_size_v<Sieve_rows>;
    std::array<Sprite<side, side>, Sieve_pattern_count> squares;
    sheet.read_sprites(squares, "sieve pattern", Ink::Brush);
    for (int index = 0; index < Sieve_pattern_count; ++index) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // A white pixel in column x sets bit x, so white in columns 0 and 3 gives 9. The
                // bits are added to words that a new `Interface_graphics` starts at zero.
                if (squares[index].at(x, y) == skin.Shade_color[Menu_shade::White])
                    skin.Sieve_pattern[index][y] |= 1 << x;
            }
        }
    }
}

/// Each character is drawn as two by two cells of the size of the other help fonts' glyphs.
void Read_title_font(Sheet_reader& sheet, Interface_graphics& skin)
{
    constexpr Size cell{6, 8};
    // The 64 characters, 32 to a row and two cells high, make 4 rows of cells.
    const int cell_rows = 2 * static_cast<int>(skin.Help_font_title.size()) / Glyphs_per_row;
    for (int row = 0; row < cell_rows; ++row) {
        for (int column = 0; column < 2 * Glyphs_per_row; ++column) {
            // The sheet is read a row of cells at a time, so a character's upper half comes well
            // before its lower one. Row 1, column 5 is character 2, and its quarter begins at 6,8:
            // the lower right.
            const Block_view character = skin.Help_font_title[row / 2 * Glyphs_per_row + column / 2].view();
            const Rect quarter = Rect_at({column % 2 * cell.width, row % 2 * cell.height}, cell);
            sheet.read(character.part(quarter), column == 0, "help font (title)", Ink::Gui);
        }
    }
}

void Require_8_bits(const SDL_Surface& image)
{
    if (image.format->BitsPerPixel != 8) throw Image_fault{"Not a 8-bit image"};
}

void Read_skin(const SDL_Surface& image, Interface_graphics& skin)
{
    Require_8_bits(image);
    const SDL_Palette* palette = image.format->palette;
    // Checked before the copy below, which takes the palette by reference and would have nothing
    // to refer to if it were null.
    if (!palette || palette->ncolors != Color_count) throw Image_fault{"Not a 256-color palette"};
    skin.Default_palette = Copy_surface_palette(*palette);

    Sheet_reader sheet(Pixels_of(image));
    // Both must be set before the objects are read, since the cursors and sieve patterns are
    // decoded by comparing pixels with them.
    skin.Shade_color = sheet.shades();
    skin.Color_trans = sheet.transparent();

    Read_bars(sheet, skin);
    sheet.read_sprites(skin.Effect_sprite, "effect sprite", Ink::Gui);
    // Three rows of 16 sprites, one row for each state.
    for (auto& state : skin.Layer_sprite) sheet.read_sprites(state, "layer sprite", Ink::Mouse);
    Read_cursors(sheet, skin);
    sheet.read_sprites(skin.Menu_sprite, "menu sprite", Ink::Mouse);
    sheet.read_sprites(skin.Menu_selected_sprite, "selected menu sprite", Ink::Mouse);
    sheet.read_sprites(skin.Drive_sprite, "sprite drive", Ink::Mouse);
    // The logo may use the whole palette, so its colours go unchecked.
    sheet.read(skin.Logo.view(), true, "logo menu", Ink::Any);
    Read_sieve_patterns(sheet, skin);
    sheet.read_sprites(skin.Help_font_norm, "help font (norm)", Ink::Gui, Glyphs_per_row);
    sheet.read_sprites(skin.Help_font_bold, "help font (bold)", Ink::Gui, Glyphs_per_row);
    Read_title_font(sheet, skin);
}

void Read_font(const SDL_Surface& image, Gui_font& font)
{
    Require_8_bits(image);
    const Size glyph_size = font[0].view().size();
    // Glyphs are packed without gaps, and the image's width decides how many stand in a row. At
    // 128 pixels wide there are 16 columns, and index 17 is found at 8,8.
    const int columns = image.w / glyph_size.width;
    if (image.w % glyph_size.width != 0) throw Image_fault{"Error in font file: Image width is not a multiple of 8.\n"};
    // Counts whole glyphs only. An image of width 0 gets past the test above with 0 columns, and
    // is turned away here before the loop divides by that number.
    if (columns * (image.h / glyph_size.height) < std::ssize(font)) {
        throw Image_fault{"Error in font file: Image is too small to be a 256-character 8x8 font.\n"};
    }

    for (int index = 0; index < std::ssize(font); ++index) {
        const Point corner{index % columns * glyph_size.width, index / columns * glyph_size.height};
        Copy_block_between_buffers(Pixels_of(image).part(Rect_at(corner, glyph_size)), font[index].view());
        // Looks at the glyph after copying it; a fault then drops the whole unfinished font.
        if (std::ranges::max(font[index].pixels) > 1) {
            throw Image_fault{"Error in font file: Only colors 0 and 1 can be used for the font.\n"};
        }
    }
}

// The result is built apart from the current graphics, so a bad image leaves those as they were.
// Other exceptions, such as `std::bad_alloc`, pass through to the caller.
template <typename Result>
std::unique_ptr<Result> Parse(const SDL_Surface& image, void (*read)(const SDL_Surface&, Result&))
{
    try {
        auto result = std::make_unique<Result>();
        read(image, *result);
        return result;
    } catch (Image_fault& fault) {
        Gui_loading_error_message = std::move(fault.message);
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<Interface_graphics> Parse_gui_skin_image(const SDL_Surface& image)
{
    return Parse(image, Read_skin);
}

std::unique_ptr<Gui_font> Parse_gui_font_image(const SDL_Surface& image)
{
    return Parse(image, Read_font);
}

void Select_skin(std::string file_name, std::unique_ptr<Interface_graphics> skin)
{
    // The new skin goes in first, so that the menu colours are taken from its shades and not from
    // the former one's.
    Gfx = std::move(skin);
    Config.Skin_file = std::move(file_name);
    Take_menu_colors_from_skin();
}
