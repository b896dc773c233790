/*
 * Carries palette changes over to the main picture and its display. Remapping changes the layers,
 * the composed image and the transparent colour alike, so that they keep agreeing without a new
 * composition.
 */
#include "menus/palette/picture_remap.h"

#include "core/picture/compositing.h"
#include "core/picture/pictures.h"
#include "core/scoped.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/picture_area.h"
#include "screen/window/window.h"

std::optional<Color> Transparent_color_in_effect()
{
    const Picture_page& page = Main_page();
    if (page.layer_count() == 1 && !page.background_transparent) return std::nullopt;
    return page.transparent_color;
}

void Remap_picture_through_table(const Color_table& table)
{
    Picture_page& page = Main_page();
    for (const auto& layer : page.layers) Remap_block_through_table(table, layer->view(), layer->view());
    Remap_block_through_table(table, Main_visible_image.view(), Main_visible_image.view());
    page.transparent_color = table[page.transparent_color];
}

void Redraw_picture_behind_window()
{
    const Saved_screen face = Save_background(Top_window().screen_area());
    if (face.area.empty()) return;

    Saved_screen& hidden = Top_window().background;
    const Scoped_value menu_y(Menu_Y, Menu_Y_before_window);
    // The picture is redrawn over the restored background, which is then read back into `hidden`;
    // otherwise closing the window would bring back the old picture. The window's face, saved
    // beforehand, goes on top last.
    Restore_saved_background(hidden);
    Redraw_picture_area();
    Read_block(hidden.pixels.view(), hidden.area.origin());
    Restore_saved_background(face);
}
