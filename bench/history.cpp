/*
 * Times an undo step and a rebuild of the visible image, with one layer and with `Max_layers`,
 * against a memcpy of a single layer. `Start_picture` is the preparation of every comparison, so a
 * turn begins with a new picture in the global pages, and the steps of earlier turns do not pile
 * up.
 */
#include "harness.h"

#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/layers.h"
#include "core/random.h"
#include "core/text.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr Size Picture_size{320, 240};

/// Every layer is noise, half of it transparent.
void Start_picture(int layer_count)
{
    // This runs again in every turn, when the one before may have left a higher layer current.
    Main_current_layer = 0;
    if (!Init_main_and_spare_pages(Picture_size)) std::abort();
    for (int layer = 0; layer < layer_count; ++layer) {
        // The new pages come with their first layer, so only the others are added.
        if (layer > 0 && !Add_layer(Main_backups, layer)) std::abort();
        for (Color& pixel : std::span(Current_layer().pixels, Picture_size.area())) pixel = Random_below(2);
    }
}

void Make_an_undo_step()
{
    if (Backup_current_layer()) Finish_modification();
}

}  // namespace

int main()
{
    const Work copy_of_a_layer = Copy_of_bytes(Picture_size.area());
    std::vector<Comparison> comparisons;
    for (const int layers : {1, Max_layers}) {
        const std::string picture = Format(", %d layer%s", layers, layers > 1 ? "s" : "");
        // Captures the count by value, since the closure outlives this pass of the loop.
        const Work start = [layers] { Start_picture(layers); };
        comparisons.push_back({"Undo step and end of modification" + picture + " / memcpy of a layer",
                               Make_an_undo_step, copy_of_a_layer, 4, start});
        // The target grows with the layers, as a rebuild may go through them all. That of the undo
        // step stays at 4, so its cost must not depend on their number.
        comparisons.push_back({"Rebuild of the visible image" + picture + " / memcpy of a layer",
                               Rebuild_main_visible_image, copy_of_a_layer, 5.0 * layers, start});
    }
    Compare(comparisons);
}
