/*
 * Clicks the page, undo, kill, clear and resolution buttons and checks what becomes of the
 * picture, its history and the screen. The editor holds two pictures, main and spare, each with
 * its own history and palette; the page button swaps them, so a test that copies to the spare one
 * may swap afterwards to look at it as the main one. The resolution tests work through the
 * window's control numbers and read its list of modes back as text.
 */
#include "core/input/keys.h"
#include "core/picture/compositing.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "core/settings/video_modes.h"
#include "draw/picture_operations.h"
#include "screen/display/screen.h"
#include "screen/menu/buttons.h"
#include "screen/view.h"
#include "screen/window/window.h"
#include "support/test_user.h"

using Id = Menu_button_id;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Must differ from what the default palette has at 200, or the checks for an untouched palette
// mean nothing.
constexpr Rgb Odd_color{1, 2, 3};

void Paint(Test_user& user, Point point, Color color)
{
    Fore_color = color;
    user.click(point);
}

void Resize(Test_user& user, Size size)
{
    // ASSERT_TRUE returns from the lambda alone, so the test itself runs on after a failed resize.
    user.run([=] { ASSERT_TRUE(Resize_picture_keep_content(size)); });
}

void Copy_to_spare(Test_user& user, std::string_view label)
{
    user.click(Id::Page, Right_button).click_label(label);
}

// The numbers must match those of the window's controls. Further lines of the list have their
// rating at First_rating plus the line's index.
enum Size_control { Ok = 1, Cancel, Width_field, Height_field, Mode_lines, Scroller, Scaler, First_rating };

std::string Top_mode_line(const Test_user& user)
{
    return user.text_in_window({38, 86}, 28);
}

/// Confirms the window, and opens it again.
int Chosen_mode(Test_user& user)
{
    user.click_control(Ok);
    const int mode = Current_resolution;
    user.click(Id::Resolution);
    return mode;
}

}  // namespace

TEST(Page_buttons, Undo_redo_and_kill_walk_the_history)
{
    Test_user user;
    EXPECT_TRUE(user.click(Id::Kill).sees("You can't delete the last page."));
    user.click_label("OK").click({1, 1}).click({2, 2});

    EXPECT_THAT(user.click(Id::Undo).painted_points(), ElementsAre(Point{1, 1}));
    EXPECT_TRUE(user.screen_equals_redraw());
    EXPECT_EQ(user.click(Id::Undo, Right_button).painted_points().size(), 2);
    EXPECT_EQ(user.click(Id::Kill).click_label("No").painted_points().size(), 2);
    EXPECT_FALSE(Buttons_Pool[Id::Kill].pressed);

    EXPECT_THAT(user.click(Id::Kill).click_label("Yes").painted_points(), ElementsAre(Point{1, 1}));
    // The killed page is gone: of the two left, the one reached from {1, 1} is the blank start.
    EXPECT_THAT(user.click(Id::Undo, Right_button).painted_points(), IsEmpty());
    EXPECT_TRUE(user.display_is_up_to_date());
}

TEST(Page_buttons, Clearing_spares_the_stencil_only_when_the_settings_say_so)
{
    Test_user user;
    Paint(user, {1, 1}, 5);
    Paint(user, {2, 2}, 6);
    Stencil.fill(false);
    Stencil[5] = Stencil_mode = true;
    EXPECT_THAT(user.click(Id::Clear).painted_points(), ElementsAre(Point{1, 1}));

    Config.Clear_with_stencil = false;
    Back_color = 9;
    EXPECT_EQ(user.click(Id::Clear, Right_button).picture(), Image_buffer({320, 240}, 9));
    EXPECT_THAT(user.click(Id::Undo).painted_points(), ElementsAre(Point{1, 1}));
}

TEST(Page_buttons, Each_picture_keeps_its_view_unless_both_have_one_size)
{
    Test_user user;
    // Scrolled down by 30, the click at {1, 1} paints {1, 31}. Both pictures still have one size,
    // so the spare one appears at the same offset.
    user.press(Shortcut_id::Scroll_down).click({1, 1}).click(Id::Page);
    EXPECT_EQ(Main_offset(), (Point{0, 30}));
    EXPECT_THAT(user.painted_points(), IsEmpty());

    // A different size makes the two views independent, so the magnifier opened next belongs to
    // this picture alone.
    Resize(user, {500, 500});
    user.move_to({200, 100}).press(Button_shortcut(Id::Magnifier));
    const Point magnified = Magnifier_offset();
    user.click(Id::Page);
    EXPECT_FALSE(Main_magnifier_mode);
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{1, 31}));
    EXPECT_TRUE(user.screen_equals_redraw());

    user.click(Id::Page);
    EXPECT_EQ(Magnifier_offset(), magnified);
    EXPECT_TRUE(Main_magnifier_mode);
    user.click(Id::Resolution).click_control(Ok);
    EXPECT_FALSE(Main_magnifier_mode) << "the button that came back with the picture must still end it";
}

TEST(Copy_to_spare, Pixels_go_to_its_current_layer_and_the_others_are_cropped)
{
    Test_user user;
    Paint(user, {1, 1}, 5);
    Paint(user, {100, 100}, 5);
    user.click(Id::Layer_add);
    Paint(user, {2, 2}, 6);
    // The page is swapped before the resize, so the small picture becomes the source and the
    // two-layer one, whose current layer is 1, the target.
    Resize(user.click(Id::Page), {10, 10});
    Paint(user, {3, 3}, 7);
    Main_palette[200] = Odd_color;

    Copy_to_spare(user, "Pixels only");
    EXPECT_NE(Spare_palette[200], Odd_color);
    Copy_to_spare(user, "Pixels + palette");
    user.click(Id::Page);
    EXPECT_EQ(Main_palette[200], Odd_color);
    EXPECT_EQ(Main_image_size(), (Size{10, 10}));
    // {100, 100} fell outside the crop and {2, 2} was overwritten with layer 1, while {1, 1} on
    // layer 0 stayed.
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{1, 1}, Point{3, 3}));
    EXPECT_EQ(Main_page().layer(1).at(3, 3), 7);
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Copy_to_spare, A_copied_palette_survives_the_next_copy)
{
    Test_user user;
    Main_palette[200] = Odd_color;
    Copy_to_spare(user, "Palette only");
    EXPECT_TRUE(Spare_image_is_modified);
    Copy_to_spare(user, "Pixels only");
    EXPECT_EQ(Spare_palette[200], Odd_color);
}

TEST(Copy_to_spare, Some_colours_or_a_remap_keep_the_look_of_the_rest)
{
    Test_user user;
    Paint(user, {1, 1}, 5);
    user.click(Id::Page);
    const Palette original = Main_palette;

    std::swap(Main_palette[5], Main_palette[6]);
    Copy_to_spare(user, "Palette and remap");
    EXPECT_EQ(Spare_palette, Main_palette);
    // The swap moved the look of 5 to entry 6, so the pixel must now hold 6 to show its old
    // colour.
    EXPECT_EQ(Spare_palette[Spare_visible_image.at(1, 1)], original[5]);

    Main_palette[200] = Main_palette[201] = Odd_color;
    Copy_to_spare(user, "Some colors only");
    // 200 and 201 start out tagged, so a right click on 201 leaves it out of the copy.
    user.click_color(201, Right_button).click_label("OK");
    EXPECT_EQ(Spare_palette[200], Odd_color);
    EXPECT_EQ(Spare_palette[201], original[201]);
}

TEST(Copy_to_spare, Cancel_and_its_own_shortcut_copy_nothing)
{
    Test_user user;
    Copy_to_spare(user, "Cancel");
    user.click(Id::Page, Right_button).press(Button_shortcut(Id::Page, Right_button));
    EXPECT_EQ(Windows_open(), 0);
    EXPECT_EQ(Spare_backups.page_count(), 1);
    EXPECT_FALSE(Buttons_Pool[Id::Page].pressed);
}

TEST(Size_window, Only_OK_resizes_the_picture_and_only_a_change_takes_an_undo_step)
{
    Test_user user;
    user.click({0, 3}).click(Id::Resolution).fill_in(Width_field, "50").press(Platform_cancel_key);
    user.click(Id::Resolution).click_control(Ok);
    EXPECT_EQ(Main_backups.page_count(), 2);

    // Width 0 becomes 1. The pixel sits in column 0, so it survives in a picture one pixel wide.
    user.click(Id::Resolution).fill_in(Width_field, "0").fill_in(Height_field, "500").click_control(Ok);
    EXPECT_EQ(Main_image_size(), (Size{1, 500}));
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{0, 3}));
    EXPECT_TRUE(user.screen_equals_redraw());
    user.click(Id::Undo);
    EXPECT_EQ(Main_image_size(), (Size{320, 240}));
}

TEST(Size_window, The_keys_move_through_the_modes)
{
    Test_user user;
    const int last = static_cast<int>(Video_mode.size()) - 1;
    // Each case starts from the mode the last one chose, so their order matters. From 1 the list's
    // top line is 0; Page Down goes to its last line, 9, then nine further to 18, and Down gives
    // 19. From 14 the top is 10, so Page Up gives 10 and then 1.
    const std::pair<std::vector<Key_code>, int> cases[]{
        {{SDLK_UP, SDLK_DOWN}, 1},       {{SDLK_PAGEDOWN, SDLK_PAGEDOWN, SDLK_DOWN}, 19},
        {{SDLK_PAGEUP, SDLK_UP}, 14},  // It opens with four modes above the current one.
        {{SDLK_PAGEUP, SDLK_PAGEUP}, 1}, {{SDLK_END, SDLK_DOWN, SDLK_PAGEDOWN}, last},
        {{SDLK_PAGEUP}, last - 9},       {{SDLK_HOME}, 0},
    };
    user.click(Id::Resolution);
    EXPECT_EQ(Top_mode_line(user), " 320  240 Fullscreen     4:3");
    for (const auto& [keys, mode] : cases) {
        for (const Key_code key : keys) user.press(key);
        EXPECT_EQ(Chosen_mode(user), mode);
    }
}

TEST(Size_window, A_right_click_on_a_mode_makes_the_picture_fill_it)
{
    Test_user user({.arguments = {"-mode", "640x480", "-double"}});
    // The picture's size is worked out at the right click, with pixels still doubled: 640x400
    // gives 320x200. The wide scaler chosen after it halves the width only, so the screen is
    // 320x400.
    user.click(Id::Resolution).click_label("640  400 Fullscreen   16:10", Right_button);
    user.choose(Scaler, "Wide      (2x1)").click_control(Ok);
    EXPECT_EQ(Main_image_size(), (Size{320, 200}));
    EXPECT_EQ(Screen_bounds().size(), (Size{320, 400}));
    EXPECT_TRUE(user.display_is_up_to_date());
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Size_window, An_unusable_mode_flashes_and_leaves_the_old_one_unscaled)
{
    Test_user user({.arguments = {"-mode", "640x480", "-double"}});
    user.click(Id::Resolution).press(SDLK_HOME).click_control(Ok);
    EXPECT_TRUE(user.flashed());
    // A failed change also drops the doubling, hence the full 640x480.
    EXPECT_EQ(Screen_bounds().size(), (Size{640, 480}));

    user.click(Id::Resolution).press(SDLK_HOME).click_control(First_rating + 1);
    // The ratings stay changed although the window is cancelled, and the mode rated unsupported is
    // then refused as well.
    user.click_control(First_rating, Right_button).click_control(First_rating, Right_button).click_control(Cancel);
    EXPECT_EQ(Video_mode[0].rating, Mode_rating::Unsupported);
    EXPECT_EQ(Video_mode[1].rating, Mode_rating::Imperfect);

    user.click(Id::Resolution).press(SDLK_HOME).click_control(Ok);
    EXPECT_TRUE(user.flashed());
    EXPECT_EQ(Screen_bounds().size(), (Size{640, 480}));
    EXPECT_TRUE(user.screen_equals_redraw());
}
