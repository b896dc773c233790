#include "core/input/keys.h"
#include "core/input/shortcuts.h"
#include "core/picture/pictures.h"
#include "screen/display/screen.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/window/window.h"
#include "support/printers.h"
#include "support/test_user.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

/// A picture of two layers with something on each, and a brush taken from it, so that every command has work to do.
void Paint_something(Test_user& user)
{
    user.drag({20, 20}, {120, 90}).click(Menu_button_id::Layer_add).drag({20, 90}, {120, 20});
    user.click(Menu_button_id::Brush).drag({60, 45}, {80, 60});
}

bool Holds(Rect outer, Rect inner)
{
    return Intersection(outer, inner) == inner;
}

/// Every window on the screen, every control inside its window, and no two controls on top of each other.
void Expect_tidy_layout(Test_user& user)
{
    using testing::PrintToString;
    user.run([] {
        for (const Window_record& window : Window_stack) {
            EXPECT_TRUE(Holds(Screen_bounds(), window.screen_area())) << PrintToString(window.screen_area());
            std::vector<Rect> areas;
            const auto add = [&](const auto& controls) {
                for (const Window_control& control : controls) areas.push_back(control.area);
            };
            add(window.buttons);
            add(window.palette_grids);
            add(window.scrollers);
            add(window.hotspots);
            add(window.dropdowns);  // A list has the area of the hotspot where its lines are.
            for (std::size_t i = 0; i < areas.size(); ++i) {
                EXPECT_TRUE(Holds(Rect_at({}, window.size), areas[i])) << PrintToString(areas[i]);
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_TRUE(Intersection(areas[i], areas[j]).empty())
                        << PrintToString(areas[i]) << " and " << PrintToString(areas[j]);
                }
            }
        }
    });
}

/// The handheld's cancel key is the way out of every window, and of those that it opens in turn.
void Leave_windows(Test_user& user)
{
    for (int tries = 0; tries < 3 && Windows_open() > 0; ++tries) user.press(Platform_cancel_key);
    EXPECT_EQ(Windows_open(), 0) << user.window_title();
    if (Windows_open() > 0) user.press(SDLK_RETURN);
}

void Show_all_bars(Test_user& user)
{
    for (int tries = 0; tries < 2 && !Bar_is_in_play(Menu_bar_id::Tools); ++tries) user.click(Menu_button_id::Hide);
}

/// A folder for a picture of every window that opens, for a developer to look over; tools/screenshots names it.
const char* const Screenshot_folder = std::getenv("SCREENSHOTS");

void Save_screenshot(const Test_user& user, std::string name)
{
    for (const auto& argument : testing::TestWithParam<std::vector<std::string>>::GetParam()) name += ' ' + argument;
    std::string file_name;
    for (const char c : name) {
        const bool letter = std::isalnum(static_cast<unsigned char>(c));
        if (letter || (!file_name.empty() && file_name.back() != '_')) file_name += letter ? c : '_';
    }
    user.save_screenshot(std::string(Screenshot_folder) + '/' + file_name + ".bmp");
}

void Expect_clean_screen(Test_user& user, const std::string& name)
{
    if (Screenshot_folder && Windows_open() > 0) Save_screenshot(user, name);
    Expect_tidy_layout(user);
    Leave_windows(user);
    ASSERT_FALSE(user.has_quit());
    EXPECT_TRUE(user.display_is_up_to_date());
    EXPECT_TRUE(user.screen_equals_redraw());
    Show_all_bars(user.wait(0));
}

class Every_command : public testing::TestWithParam<std::vector<std::string>> {};

// The handhelds' screen, and a desktop's larger one with and without a scaler.
INSTANTIATE_TEST_SUITE_P(Screens, Every_command,
                         testing::Values(std::vector<std::string>{}, std::vector<std::string>{"-mode", "640x480"},
                                         std::vector<std::string>{"-mode", "640x480", "-double"}));

}  // namespace

TEST_P(Every_command, Leaves_the_screen_tidy_and_equal_to_a_redraw)
{
    Test_user user({.arguments = GetParam()});
    Paint_something(user.set_pause(0));
    // The safe mode would leave a larger screen for the rest of the run.
    const Shortcut_id safe_mode = Button_shortcut(Menu_button_id::Resolution, Right_button);
    const bool keeps_safe_mode = GetParam().empty();

    for (const Menu_button_id button : All_menu_buttons) {
        for (const Mouse_button side : {Left_button, Right_button}) {
            if (Button_shortcut(button, side) == safe_mode && !keeps_safe_mode) continue;
            const std::string name = std::string(Menu_tooltip[button]) + (side == Left_button ? " left" : " right");
            SCOPED_TRACE(name);
            Main_image_is_modified = true;  // So that quitting and loading ask first.
            ASSERT_NO_FATAL_FAILURE(Expect_clean_screen(user.click(button, side), name));
        }
    }

    Paint_something(user.press(Shortcut_id::Continuous_freehand));
    for (const Shortcut_definition& shortcut : ConfigKey) {
        if (shortcut.id == safe_mode && !keeps_safe_mode) continue;
        SCOPED_TRACE(shortcut.label);
        Main_image_is_modified = true;
        ASSERT_NO_FATAL_FAILURE(Expect_clean_screen(user.move_to({70, 50}).press(shortcut.id), shortcut.label));
    }
}
