#include "monkey/inspector.h"

#include "core/picture/compositing.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/input.h"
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
[[gnu::no_sanitize("address", "undefined")]] void Lay_over(const Color* layer, Color transparent, int depth,
                                                           Color* composite, Color* depths, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) composite[i] = layer[i] != transparent ? layer[i] : composite[i];
    if (depth < 0) return;
    for (std::size_t i = 0; i < count; ++i) depths[i] = layer[i] != transparent ? depth : depths[i];
}

struct Layer_stack {
    Image_buffer composite;
    Image_buffer depths;
};

Layer_stack Stack_layers(const Picture_page& page, Layer_mask visible, int current)
{
    const int lowest = std::countr_zero(visible);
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
    const Rect picture = Rect_at({}, Main_image_size());
    Require(picture.contains(Main_offset()), "The view begins in the picture");
    Require(Intersection(View_limits(), picture) == View_limits(), "The tools are kept inside the picture");
    Require(!Main_magnifier_mode || picture.contains(Magnifier_offset()), "The magnifier begins in the picture");
    Require(Screen_bounds().contains(Mouse_position()), "The pointer is on the screen");
    Require(Cursor_is_drawn, "The cursor is drawn");
}

}  // namespace

bool Program_is_idle()
{
    return Windows_open() == 0 && Operation_stack_size == 0 && Mouse_K == No_button &&
           Cursor_shape != Cursor_kind::Busy;
}

void Inspector::check_picture_and_screen()
{
    Check_pictures();
    Check_views();
    Require(user_.display_is_up_to_date(), "All that was drawn is on the display");
    Require(user_.screen_equals_redraw(), "The screen equals a redraw");
    user_.wait(0);
}

void Inspector::check_history(bool all_pages)
{
    std::erase_if(fingerprints_, [](const auto& entry) { return entry.first.expired(); });
    for (Page_history history : {Main_backups, Spare_backups}) {
        for (int left = all_pages ? history.page_count() : 1; left > 0; --left) {
            check_layers_of(history.current());
            history.shift_back();
        }
    }
}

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
