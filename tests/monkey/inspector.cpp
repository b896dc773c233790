/*
 * Compares the state of the program with what can be worked out afresh from its pictures, palette
 * and tools, and throws at the first rule that does not hold. The free functions look at global
 * state, while `Inspector` adds the display, the redraw and a memory of layer fingerprints that
 * lasts from one call to the next. The picture checks expect an idle program, since a gesture
 * under way may leave the images different from the layers.
 */
#include "monkey/inspector.h"

#include "core/color/levels.h"
#include "core/io/paths.h"
#include "core/picture/compositing.h"
#include "core/settings/binary_settings.h"
#include "core/settings/text_settings.h"
#include "core/surface.h"
#include "draw/brush.h"
#include "screen/color_cycling.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/buttons.h"
#include "screen/view.h"
#include "screen/window/window.h"

#include <bit>
#include <stdexcept>
#include <string_view>

namespace {

void Require(bool holds, const char* rule)
{
    if (!holds) throw std::runtime_error(rule);
}

void Require(const testing::AssertionResult& result, const char* rule)
{
    if (!result) throw std::runtime_error(std::string(rule) + ": " + result.message());
}

/// Most of a run would go into checking this loop.
__attribute__((no_sanitize("address", "undefined"))) void Lay_over(const Color* layer, Color transparent, int depth,
                                                                   Color* composite, Color* depths, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) composite[i] = layer[i] != transparent ? layer[i] : composite[i];
    // A negative depth adds the layer to the composite but leaves the depths as they were.
    if (depth < 0) return;
    for (std::size_t i = 0; i < count; ++i) depths[i] = layer[i] != transparent ? depth : depths[i];
}

// For each pixel, the colour seen and the number of the layer it is credited to.
struct Layer_stack {
    Image_buffer composite;
    Image_buffer depths;
};

// Builds both images from the lowest visible layer upwards. With layers 1 and 2 visible, the
// depths all start as 1 and the loop begins at layer 2. The current layer is passed as -1, so
// beneath it the depths keep the number of the layer below, unless it is itself the lowest.
Layer_stack Stack_layers(const Picture_page& page, Layer_mask visible, int current)
{
    const int lowest = std::countr_zero(visible);
    // Also rules out an empty mask, for which `lowest` would be no layer at all.
    Require(current < page.layer_count() && (visible & Layer_bit(current)) != 0, "The current layer is a visible one");

    Layer_stack stack{Image_buffer(page.layer(lowest)), Image_buffer(page.size(), lowest)};
    for (int i = lowest + 1; i < page.layer_count(); ++i) {
        if ((visible & Layer_bit(i)) == 0) continue;
        Lay_over(page.layer(i).pixels, page.transparent_color, i == current ? -1 : i, stack.composite.pixels.data(),
                 stack.depths.pixels.data(), page.size().area());
    }
    return stack;
}

void Check_pictures()
{
    Require(Main_page().size() == Main_image_size(), "The main page has the size of the picture");
    const Layer_stack main = Stack_layers(Main_page(), Main_layers_visible, Main_current_layer);
    Require(Main_visible_image == main.composite, "The visible image is the composite");
    Require(Main_visible_image_depth_buffer == main.depths, "The depth buffer follows the layers");

    Require(Spare_page().size() == Spare_image_size(), "The spare page has the size of the picture");
    const Layer_stack spare = Stack_layers(Spare_page(), Spare_layers_visible, Spare_current_layer);
    Require(Spare_visible_image == spare.composite, "The spare's visible image is the composite");
}

void Check_views()
{
    const Rect picture = Picture_bounds();
    Require(picture.contains(Main_offset()), "The view begins in the picture");
    // An intersection equals its first rectangle only if that lies wholly within the second.
    Require(Intersection(View_limits(), picture) == View_limits(), "The tools are kept inside the picture");
    Require(!Main_magnifier_mode || picture.contains(Magnifier_offset()), "The magnifier begins in the picture");
    Require(Screen_bounds().contains(Mouse_position()), "The pointer is on the screen");
}

void Check_tools()
{
    Require(Cursor_is_drawn, "The cursor is drawn");
    Require(Cursor_shape == Cursor_for_operation(Current_operation), "The cursor is that of the tool");
    Require(Brush.size() == Brush_original_pixels.size(), "The brush has the size of its original");
    Require(Smear_brush.size().area() >= Brush.size().area(), "The brush can smear");

    // Buttons without a frame are left out of the count.
    const auto pressed_among = [](Button_family family) {
        return std::ranges::count_if(Buttons_Pool, [&](const Menu_button& button) {
            return button.family == family && button.pressed && button.shape != Button_shape::No_frame;
        });
    };
    const bool tool_has_button = Operation_before_interrupt != Operation_id::Distort_brush;
    Require(pressed_among(Button_family::Tool) == 1 || !tool_has_button, "One tool is pressed");
    Require(pressed_among(Button_family::One_shot) == 0, "A button that has done its job is raised");
    Require(Buttons_Pool[Menu_button_id::Magnifier].pressed ==
                (Main_magnifier_mode || Current_operation == Operation_id::Place_magnifier),
            "The magnifier's button follows the view");
}

void Check_screen_palette()
{
    if (Cycling_mode) return;
    // The screen holds rounded levels, so the picture's colours are rounded likewise before they
    // are compared.
    Palette rounded = Main_palette;
    for (Rgb& rgb : rounded) rgb = Round_to_RGB_levels(rgb);
    Require(Copy_surface_palette(*Screen_SDL->format->palette) == rounded, "The screen has the picture's palette");
}

}  // namespace

bool Program_is_idle()
{
    return Windows_open() == 0 && Operation_stack_size == 0 && Mouse_K == No_button &&
           Cursor_shape != Cursor_kind::Busy;
}

// The calls give a false value on success, hence the negations, and the order of each pair has a
// file written before it is read.
void Check_that_settings_come_back()
{
    if (!Path_exists(Data_directory + "qorldef.ini")) return;  // The monkey is free to delete it.
    Config_record config;
    Require(!Save_INI(Config) && !Read_ini_settings(config), "The text settings can be read back");
    Require(!Write_binary_settings() && !Read_binary_settings(Settings_scope::All), "The others can be read back");
}

void Inspector::check_display() const
{
    Require(user_.display_is_up_to_date(), "All that was drawn is on the display");
}

// The redraw comes last, so that the other checks see the state as the last action left it.
void Inspector::check_picture_and_screen()
{
    Check_pictures();
    Check_views();
    Check_tools();
    Check_screen_palette();
    Require(user_.screen_equals_redraw(), "The screen equals a redraw");
    user_.wait(0);
}

void Inspector::check_history(bool all_pages)
{
    // Forgets layers that have been freed. A weak pointer is ordered by its owner and not by
    // address, so a new layer at an old address is not mistaken for the old one.
    std::erase_if(fingerprints_, [](const auto& entry) { return entry.first.expired(); });
    // Each history is taken by value, so `shift_back` steps through this copy.
    for (Page_history history : {Main_backups, Spare_backups}) {
        for (int left = all_pages ? history.page_count() : 1; left > 0; --left) {
            check_layers_of(history.current());
            history.shift_back();
        }
    }
}

// Relies on `emplace`, which keeps an entry that is already there. A layer first seen with
// fingerprint 17 is stored and matches itself. If it later gives 23, the stored 17 comes back and
// the rule is broken. Pages that share a layer share its entry.
void Inspector::check_layers_of(const Picture_page& page)
{
    for (const std::shared_ptr<Layer_buffer>& layer : page.layers) {
        Require(layer->view().size() == page.size(), "A layer has the size of its page");
        const std::string_view bytes(reinterpret_cast<const char*>(layer->view().pixels), page.size().area());
        const std::size_t fingerprint = std::hash<std::string_view>{}(bytes);
        Require(fingerprints_.emplace(layer, fingerprint).first->second == fingerprint,
                "A layer changes only after an undo step");
    }
}
