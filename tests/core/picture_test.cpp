/*
 * Tests the main and spare pictures, their undo history, their layers and the block operations
 * beneath them. The fixture starts each History and Layers test with a 3 by 1 picture, and its
 * helpers paint a change, walk the history or stack layers. A change follows a fixed order: back
 * up, draw, rebuild the visible image, finish. Pictures, palettes and settings are global, so the
 * tests read results straight from them. Errors are seen through a hook that counts flashes.
 */
#include "core/error.h"
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/layers.h"
#include "core/scoped.h"
#include "core/settings/config.h"
#include "support/images.h"
#include "support/simulated_machine.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

int Flashes = 0;

/// A main picture of 3 by 1 pixels with one blank layer.
class Picture : public testing::Test {
protected:
    Picture()
    {
        Error_flash_hook = [] { ++Flashes; };
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(Init_main_and_spare_pages({3, 1}));
    }

    /// One whole change, which leaves `color` in the first pixel.
    static void paint(Color color)
    {
        // The backup comes before the drawing, so that the older page keeps the pixels as they
        // were. The rebuild is needed because the tests read the composed picture and not the
        // layer.
        ASSERT_TRUE(Backup_current_layer());
        Current_layer().at(0, 0) = color;
        Rebuild_main_visible_image();
        Finish_modification();
    }

    /// The first pixel of every state that undo leads through, from the current one on.
    static std::vector<int> states()
    {
        std::vector<int> seen;
        // The history is a ring, so as many undos as there are pages lead back to the starting
        // page, and the caller's current state is unchanged.
        for (int i = Main_backups.page_count(); i > 0; --i) {
            seen.push_back(Main_screen[0]);
            Go_back_in_history();
        }
        return seen;
    }

    /// Makes each row of the image a layer, the first row the bottom one.
    static void stack(const Image_buffer& rows)
    {
        for (int layer = 0; layer < rows.height; ++layer) {
            // The page already has its bottom layer, so only later rows add one. A new layer
            // becomes the current one, which is where the row is then copied.
            ASSERT_TRUE(layer == 0 || Add_layer(Main_backups, layer));
            Copy_block_between_buffers(rows.view().part({0, layer, rows.width, 1}), Current_layer());
        }
        Rebuild_main_visible_image();
    }
};

using History = Picture;
using Layers = Picture;

TEST_F(History, Undo_and_redo_walk_round_the_ring)
{
    for (const Color color : {1, 2, 3}) paint(color);
    EXPECT_THAT(states(), ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(Main_screen[0], 3);

    // The current page is the newest, so redo goes round to the oldest, the blank one.
    Go_forward_in_history();
    EXPECT_EQ(Main_screen[0], 0);
}

TEST_F(History, A_full_ring_drops_one_page_for_each_change)
{
    for (const Color color : {1, 2, 3, 4}) paint(color);
    Config.Undo_pages = 2;
    paint(5);
    // The ring held five pages when the limit fell to 2. One change adds a page and drops the
    // oldest, 0, and does not cut the ring down to the new limit.
    EXPECT_THAT(states(), ElementsAre(5, 4, 3, 2, 1));

    Trim_all_backup_lists(2);
    // The limit counts the pages besides the current one, so three are left.
    EXPECT_THAT(states(), ElementsAre(5, 4, 3));
    EXPECT_EQ(Stats_pages_number, 3 + 1) << "The spare picture has a layer too";
}

TEST_F(History, Deleting_a_page_keeps_the_others)
{
    for (const Color color : {1, 2}) paint(color);
    Go_back_in_history();
    Delete_current_history_page();
    // Deleting 1 makes the older page, 0, current. From there undo wraps round to 2.
    EXPECT_THAT(states(), ElementsAre(0, 2));
}

TEST_F(History, A_step_copies_only_the_layer_that_changes)
{
    stack(Image_of({{1, 1, 1}, {2, 0, 0}}));
    paint(9);

    const Picture_page& before = Main_backups.older();
    EXPECT_EQ(Main_page().layers[0], before.layers[0]);
    // Only the current page has the 9. The older one still holds the pixel from before the change.
    EXPECT_EQ(before.layer(1).at(0, 0), 2);
    EXPECT_TRUE(Main_image_is_modified);
}

TEST_F(History, Undo_brings_back_the_size_the_palette_and_the_comment)
{
    // These are changed without a backup, so the next backup has to store them with the old page
    // for undo to find them.
    Main_palette[5] = {1, 2, 3};
    Main_comment = "before";
    const auto blank = [] { return New_layer_buffer({4, 2}, 0); };
    ASSERT_TRUE(Backup_new_image({.width = 4, .height = 2, .layers = {blank(), blank()}}));
    Main_current_layer = 1;
    Rebuild_main_visible_image();
    EXPECT_EQ(Main_visible_image, Image_buffer({4, 2}, 0));
    EXPECT_EQ(Main_comment, "");

    Go_back_in_history();
    EXPECT_EQ(Main_visible_image.size(), (Size{3, 1}));
    EXPECT_EQ(Main_palette[5], (Rgb{1, 2, 3}));
    EXPECT_EQ(Main_comment, "before");
    // The old page has a single layer, so layer 1 may not stay current.
    EXPECT_EQ(Main_current_layer, 0);
}

TEST_F(History, A_palette_that_is_not_stored_yet_survives_every_resize)
{
    const Rgb edited{9, 8, 7};
    Main_palette[1] = Spare_palette[1] = edited;
    ASSERT_TRUE(Resize_all_layers_blank({2, 2}) && Backup_and_resize_the_spare({2, 2}));
    // Entry 1 has to survive both rounds of calls, and entry 2 the second round, which uses
    // different functions.
    Main_palette[2] = Spare_palette[2] = edited;
    ASSERT_TRUE(Backup_with_new_dimensions({5, 5}) && Backup_the_spare(All_layers));

    for (const Rgb entry : {Main_palette[1], Main_palette[2], Spare_palette[1], Spare_palette[2]}) {
        EXPECT_EQ(entry, edited);
    }
}

TEST_F(History, An_impossible_size_is_refused_with_a_flash)
{
    paint(1);
    // Zero and negative sides are refused, and so are large ones. In 16 bits 65537 would turn into
    // 1 and look valid.
    for (const Size size : {Size{0, 1}, Size{1, -1}, Size{32768, 1}, Size{1, 65537}}) {
        Flashes = 0;
        // Each call must return false for the next one to run, so the three flashes below show
        // that each of them refused.
        EXPECT_FALSE(Backup_with_new_dimensions(size) || Resize_all_layers_blank(size) ||
                     Backup_and_resize_the_spare(size));
        EXPECT_EQ(Flashes, 3);
    }
    EXPECT_EQ(Main_image_size(), (Size{3, 1}));
    EXPECT_THAT(states(), ElementsAre(1, 0));
}

TEST_F(History, Whatever_runs_out_of_memory_flashes_and_changes_nothing)
{
    // The spare picture and both neighbours in the history are larger than the current page.
    static constexpr Size size{100, 100}, larger{200, 200};
    // The spare picture gets a second page here, while the main one is resized within its only
    // page. The next backup then adds the small page, so both histories have two pages.
    ASSERT_TRUE(Backup_and_resize_the_spare(larger) && Resize_all_layers_blank(larger));
    // Static, as is the size above, so that the lambdas below can use it without a capture and
    // still convert to plain function pointers.
    static const Picture_page loaded = Main_page();
    ASSERT_TRUE(Backup_with_new_dimensions(size));
    Clear_current_layer_to(7);
    Rebuild_main_visible_image();
    Finish_modification();
    const Image_buffer picture(size, 7);

    bool (*const attempts[])() = {
        Backup_current_layer,
        [] { return Backup_the_spare(All_layers); },
        [] { return Backup_and_resize_the_spare(size); },
        [] { return Backup_with_new_dimensions(larger); },
        [] { return Backup_new_image(loaded); },
        [] { return Resize_all_layers_blank(larger); },
        [] { return Add_layer(Main_backups, 1); },
        Go_back_in_history,
        Go_forward_in_history,
        Delete_current_history_page,
        Swap_main_and_spare,
    };
    // A layer of 100 by 100 pixels needs 10000 bytes, one more than the largest block allowed, so
    // even a buffer of the current size cannot be had.
    Simulated_machine machine{.largest_allocation = size.area() - 1};
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(&attempt - attempts);
        Flashes = 0;
        {
            // The shortage ends with this block, because the checks below allocate images of their
            // own.
            const Scoped_value short_of_memory(Machine, &machine);
            ASSERT_FALSE(attempt());
        }
        EXPECT_EQ(Flashes, 1);
        // Each attempt starts from the state the last one left, so a change that slipped through
        // would also upset the attempts after it.
        EXPECT_EQ(Main_backups.page_count(), 2);
        EXPECT_EQ(Spare_backups.page_count(), 2);
        EXPECT_EQ(Main_image_size(), size);
        EXPECT_EQ(Spare_visible_image.size(), larger);
        EXPECT_EQ(Image_buffer(Current_layer()), picture);
        EXPECT_EQ(Image_buffer(Const_block_view{Main_screen, size.width, size.height}), picture);
        EXPECT_EQ(Main_visible_image_backup, picture);
    }
}

TEST_F(History, Without_feedback_the_effects_read_the_older_page_where_it_has_the_pixel)
{
    Config.FX_feedback = false;
    paint(7);
    EXPECT_EQ(Get_feedback_pixel(0, 0), 0);

    // The new layer is current but absent from the older page, so the effects have to read the
    // current page instead.
    ASSERT_TRUE(Backup_layers(No_layers) && Add_layer(Main_backups, 1));
    Point_feedback_screen(false);
    EXPECT_EQ(FX_feedback_screen, Current_layer().pixels) << "The older page lacks this layer";

    ASSERT_TRUE(Backup_with_new_dimensions({9, 9}));
    // The effects use coordinates of the current 9 by 9 page, which would run past the end of the
    // 3 by 1 page. The resize sets the pointer itself, without a further call.
    EXPECT_EQ(FX_feedback_screen, Current_layer().pixels) << "The older page is smaller";
}

TEST_F(History, Swapping_twice_gives_both_pictures_back)
{
    paint(4);
    Main_comment = "first";
    ASSERT_TRUE(Backup_and_resize_the_spare({8, 8}) && Swap_main_and_spare());
    EXPECT_EQ(Main_visible_image_depth_buffer.size(), (Size{8, 8}));
    // The painted picture is now the spare one, and the depth buffer has taken the size of the new
    // main picture.
    EXPECT_EQ(Get_spare_visible_pixel(0, 0), 4);
    EXPECT_EQ(Main_comment, "");

    ASSERT_TRUE(Swap_main_and_spare());
    EXPECT_EQ(Main_comment, "first");
    // The history changes places together with the picture.
    EXPECT_THAT(states(), ElementsAre(4, 0));
}

TEST_F(Layers, The_topmost_opaque_visible_layer_shows)
{
    stack(Image_of({{1, 1, 0}, {2, 0, 0}, {0, 3, 0}, {4, 4, 4}}));
    struct {
        Layer_mask visible;
        int current;
        Image_buffer composite, depth;
    } const cases[] = {
        {0b0111, 0, Image_of({{2, 3, 0}}), Image_of({{1, 2, 0}})},
        {0b0111, 2, Image_of({{2, 3, 0}}), Image_of({{1, 0, 0}})},
        {0b0110, 1, Image_of({{2, 3, 0}}), Image_of({{1, 2, 1}})},
        {0b1001, 3, Image_of({{4, 4, 4}}), Image_of({{0, 0, 0}})},
    };
    for (const auto& expected : cases) {
        Main_layers_visible = expected.visible;
        Main_current_layer = expected.current;
        Rebuild_main_visible_image();
        EXPECT_EQ(Main_visible_image, expected.composite) << expected.visible;
        EXPECT_EQ(Main_visible_image_depth_buffer, expected.depth) << expected.visible;
    }
}

TEST_F(Layers, Visibility_follows_its_layer_through_insertion_and_removal)
{
    stack(Image_of({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}));
    Main_layers_visible = 0b101;

    ASSERT_TRUE(Add_layer(Main_backups, 1));
    // The new layer is visible and takes bit 1. The hidden layer moves from bit 1 to bit 2, and
    // the visible one above it from bit 2 to bit 3.
    EXPECT_EQ(Main_layers_visible, 0b1011);
    EXPECT_EQ(Main_current_layer, 1);

    ASSERT_TRUE(Take_out_layer(Main_backups, 1));
    EXPECT_EQ(Main_layers_visible, 0b101);
    // The layer below the removed one becomes current.
    EXPECT_EQ(Main_current_layer, 0);
}

TEST_F(Layers, A_page_has_from_one_to_sixteen)
{
    EXPECT_FALSE(Take_out_layer(Main_backups, 0));
    // A position beyond the top is accepted, and the loop ends when the page is full and the call
    // returns false.
    while (Add_layer(Main_backups, 99)) {
    }
    EXPECT_EQ(Main_page().layer_count(), 16);
    EXPECT_EQ(Flashes, 0);
}

TEST_F(Layers, Merging_keeps_what_shows_through_the_transparent_colour)
{
    Main_page().transparent_color = 5;
    stack(Image_of({{1, 1, 5}, {0, 5, 5}}));
    // The top layer is current after stacking and goes down onto the other. Its 0 counts as opaque
    // here and replaces the 1, while its two pixels of 5 let 1 and 5 through.
    Merge_layer_down();
    EXPECT_EQ(Main_page().layer_count(), 1);
    EXPECT_EQ(Image_buffer(Current_layer()), Image_of({{0, 1, 5}}));
}

TEST_F(Layers, Covered_pixels_count_in_the_tally_of_colours)
{
    stack(Image_of({{1, 1, 2}, {3, 3, 0}}));
    Color_counts counts;
    // The colours are 0, 1, 2 and 3. Colour 1 is wholly covered by 3, and still counts with both
    // of its pixels.
    EXPECT_EQ(Tally_colors_in_all_layers(counts), 4);
    EXPECT_EQ(counts[1], 2);
}

TEST(Blocks, Turn_mirror_stretch_and_scroll)
{
    const Image_buffer source = Image_of({{1, 2, 3}, {4, 5, 6}});
    // The size of the result is given by the caller, as a quarter turn of 3 by 2 cells needs 2 by
    // 3.
    const auto into = [&](Size size, auto&& operation, auto... arguments) {
        Image_buffer result(size);
        operation(source.view(), result.view(), arguments...);
        return result;
    };
    // Works on a copy, so that the source stays the same for the next check.
    const auto in_place = [&](void (*operation)(Block_view)) {
        Image_buffer result = source;
        operation(result.view());
        return result;
    };

    EXPECT_EQ(in_place(Mirror_block_horizontally), Image_of({{3, 2, 1}, {6, 5, 4}}));
    EXPECT_EQ(in_place(Mirror_block_vertically), Image_of({{4, 5, 6}, {1, 2, 3}}));
    EXPECT_EQ(in_place(Turn_block_half), Image_of({{6, 5, 4}, {3, 2, 1}}));
    EXPECT_EQ(into({2, 3}, Turn_block_clockwise), Image_of({{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(into({2, 3}, Turn_block_anticlockwise), Image_of({{3, 6}, {2, 5}, {1, 4}}));
    EXPECT_EQ(into({6, 1}, Stretch_block, false, false), Image_of({{1, 1, 2, 2, 3, 3}}));
    // Mirroring comes before sampling. The source turned both ways is {6, 5, 4} over {3, 2, 1},
    // and the two result columns take columns 0 and 1 of it, as 1 * 3 / 2 is 1.
    EXPECT_EQ(into({2, 2}, Stretch_block, true, true), Image_of({{6, 5}, {3, 2}}));
    // The picture moves right and down: the 1 goes from 0, 0 to 1, 1, and what leaves one edge
    // returns at the opposite one.
    EXPECT_EQ(into({3, 2}, Scroll_image_with_wrap, Point{1, 1}), Image_of({{6, 4, 5}, {3, 1, 2}}));
    // Only the area common to both blocks is copied. The third row keeps the zeros of a new
    // buffer.
    EXPECT_EQ(into({2, 3}, Copy_block_between_buffers), Image_of({{1, 2}, {4, 5}, {0, 0}}));
}

}  // namespace
