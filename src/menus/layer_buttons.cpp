/*
 * Carries out the clicks on the layer bar: it adds, removes, merges, reorders, shows and selects
 * layers, and sets the transparent color of the page. An edit first checks that it is possible,
 * then calls Backup_layers, and changes the page only if that succeeds; Finish_layer_change then
 * rebuilds and redraws the picture and closes the modification. Selecting and toggling go through
 * Switch_to_layer instead, which makes no backup. They share the current layer and the visibility
 * mask, in which each layer has one bit.
 */
#include "menus/layer_buttons.h"

#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/layers.h"
#include "core/picture/pictures.h"
#include "core/text.h"
#include "menus/dialog.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/picture_area.h"
#include "screen/window/color_pick.h"
#include "screen/window/dialog.h"
#include "screen/window/drawing.h"
#include "screen/window/window.h"

#include <algorithm>
#include <utility>

namespace {

struct Transparency {
    Color color;
    bool background;

    friend bool operator==(Transparency, Transparency) = default;
};

Transparency Page_transparency()
{
    return {Main_page().transparent_color, Main_page().background_transparent};
}

void Show_layers()
{
    Redraw_picture_area();
    Draw_layer_bar();
}

void Finish_layer_change()
{
    // The image is rebuilt before it is drawn, or the screen would show the layers as they were.
    Rebuild_main_visible_image();
    Show_layers();
    Finish_modification();
}

void Set_transparency(Transparency wanted)
{
    // Equal values return before the backup, so clicking OK without a change adds no undo step.
    if (wanted == Page_transparency() || !Backup_layers(All_layers)) return;
    Main_page().transparent_color = wanted.color;
    Main_page().background_transparent = wanted.background;
    Finish_layer_change();
}

/// Exchanges the current layer with a neighbour. Each keeps its visibility, and the moved one stays current.
void Move_current_layer_to(int place)
{
    if (place < 0 || place >= Main_page().layer_count() || !Backup_layers(No_layers)) return;

    std::swap(Main_page().layers[Main_current_layer], Main_page().layers[place]);
    const Layer_mask pair = Layer_bit(Main_current_layer) | Layer_bit(place);
    const Layer_mask shown = Main_layers_visible & pair;
    // If just one of the two is visible, flipping both bits makes visibility travel with the
    // layer. With layers 1 and 2 and a mask of 0011, the pair is 0110 and the result 0101.
    if (shown != No_layers && shown != pair) Main_layers_visible ^= pair;
    Main_current_layer = place;
    Finish_layer_change();
}

int Layer_under_mouse()
{
    const int x = Mouse_X / Menu_factor_X - Images_of_bar(Menu_bar_id::Layers).normal.width;
    // The clamp gives clicks beyond the last button to the top layer, and needs at least one layer
    // to have a valid range.
    return std::clamp(x / Layer_button_width, 0, Main_page().layer_count() - 1);
}

// Another layer is simply flipped, but the current one is never hidden: it is shown alone, or, if
// it already is, all are shown. With three layers and layer 1 current, 111 becomes 010, and the
// next click shows all.
Layer_mask Visibility_after_toggling(int layer)
{
    const Layer_mask bit = Layer_bit(layer);
    if (layer != Main_current_layer) return Main_layers_visible ^ bit;
    // Bits above the layer count may be set, since All_layers is stored as it is; they must not
    // count here.
    const Layer_mask existing = Layer_bit(Main_page().layer_count()) - 1;
    return (Main_layers_visible & existing) == bit ? All_layers : bit;
}

void Show_transparent_color(Color color)
{
    // The padding to three places lets a short number cover a longer one.
    Window_print({63, 39}, Format("%3d", color));
    Window_fill_rectangle({90, 39, 13, 7}, color);
}

void Pick_transparent_color(Color& color)
{
    const auto picked = Window_pick_color_on_picture();
    if (!picked) return;
    color = picked->color;
    Show_transparent_color(color);

    Swallow_press();
}

}  // namespace

void Button_Layer_menu()
{
    const Cursor_lifted lifted;
    Transparency edited = Page_transparency();

    Open_titled_window({122, 100}, "Layers");
    Window_draw_sunken_frame({6, 21, 110, 52});
    Window_print_label({14, 18}, "Transparency");
    Window_print({11, 38}, "Color");
    Window_add_button({54, 36, 56, 13}, "").action = [&] { Pick_transparent_color(edited.color); };
    Show_transparent_color(edited.color);
    Window_print({11, 57}, "Background");
    Add_check_box({95, 54, 15, 13}, edited.background);
    Add_ok_button({7, 78, 51, 14});
    Add_cancel_button({63, 78, 51, 14});

    // The dialog edits a copy, so Cancel has nothing to restore.
    if (Run_dialog({.help = {Menu_button_id::Layer_menu}})) Set_transparency(edited);
    Release_menu_button(Menu_button_id::Layer_menu);
}

void Button_Layer_get_transparent()
{
    const Cursor_lifted lifted;
    Select_back_color(Main_page().transparent_color);
    Release_menu_button(Menu_button_id::Layer_color);
}

void Button_Layer_set_transparent()
{
    const Cursor_lifted lifted;
    Set_transparency({Back_color, Main_page().background_transparent});
    Release_menu_button(Menu_button_id::Layer_color);
}

void Button_Layer_merge()
{
    const Cursor_lifted lifted;
    // Only the layer below is backed up, as the one that receives the merged pixels.
    if (Main_current_layer > 0 && Backup_layers(Layer_bit(Main_current_layer - 1))) {
        Merge_layer_down();
        Finish_layer_change();
    }
    Release_menu_button(Menu_button_id::Layer_merge);
}

void Button_Layer_add()
{
    const Cursor_lifted lifted;
    if (Main_page().layer_count() < Max_layers && Backup_layers(No_layers)) {
        if (Add_layer(Main_backups, Main_current_layer + 1)) {
            Finish_layer_change();
        } else {
            Main_backups.discard_current();  // An undo step with nothing to undo.
        }
    }
    Release_menu_button(Menu_button_id::Layer_add);
}

void Button_Layer_remove()
{
    const Cursor_lifted lifted;
    // The last layer cannot be removed, which Layer_under_mouse relies on.
    if (Main_page().layer_count() > 1 && Backup_layers(No_layers)) {
        Take_out_layer(Main_backups, Main_current_layer);
        Finish_layer_change();
    }
    Release_menu_button(Menu_button_id::Layer_remove);
}

void Button_Layer_up()
{
    const Cursor_lifted lifted;
    // On the top layer this asks for a place equal to the count, which is refused there.
    Move_current_layer_to(Main_current_layer + 1);
    Release_menu_button(Menu_button_id::Layer_up);
}

void Button_Layer_down()
{
    const Cursor_lifted lifted;
    Move_current_layer_to(Main_current_layer - 1);
    Release_menu_button(Menu_button_id::Layer_down);
}

void Button_Layer_select()
{
    Switch_to_layer(Layer_under_mouse(), Layer_switch::Select);
}

void Button_Layer_toggle()
{
    Switch_to_layer(Layer_under_mouse(), Layer_switch::Toggle);
}

void Switch_to_layer(int layer, Layer_switch mode)
{
    // Only the upper end is checked; callers must not pass a negative number.
    if (layer >= Main_page().layer_count()) return;

    const Cursor_lifted lifted;
    const Layer_mask visible_before = Main_layers_visible;
    if (mode == Layer_switch::Toggle) {
        Main_layers_visible = Visibility_after_toggling(layer);
    } else {
        // Selecting a hidden layer also shows it.
        Main_layers_visible |= Layer_bit(layer);
        Main_current_layer = layer;
    }

    // With the same layers visible the image stays valid, and only the depth buffer has to follow
    // the new current layer.
    if (Main_layers_visible == visible_before) {
        Rebuild_depth_buffer();
    } else {
        Rebuild_main_visible_image();
    }
    Show_layers();
}
