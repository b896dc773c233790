#pragma once

#include "core/geometry.h"
#include "core/input/menu_button_id.h"
#include "core/input/shortcut_id.h"
#include "core/picture/block.h"
#include "support/printers.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Start_options {
    /// The command line after the program's name, such as {"-mode", "640x480", "-double"}.
    std::vector<std::string> arguments;

    /// Keys of the text settings file, with the values that replace the shipped ones. The banner is off unless named.
    std::vector<std::pair<std::string, std::string>> settings;

    /// Puts files into the program's directory before it starts.
    std::function<void(const Scratch_directory&)> prepare;

    /// A directory to use instead of a new one, for a run that follows another or that ends the process.
    /// A text settings file that is already there is kept.
    const Scratch_directory* directory = nullptr;

    int random_seed = 1;
};

/// Somebody at the controls of the real program, which runs on SDL's dummy driver in a directory of its own
/// (its configuration and working directory both), on a simulated clock.
///
/// Every action returns once the program is at rest again, in the main loop or in a dialog. It then stands still,
/// so the test may read and set its globals. A test may end with dialogs open. A program that does not come to rest
/// ends the process with a failure. There can be only one user in the life of a process.
///
/// Points are screen pixels, which are also picture pixels while the view is not scrolled.
class Test_user {
public:
    explicit Test_user(const Start_options& options = {});
    ~Test_user();

    // The keyboard. A key is one of the program's key codes, modifier bits included; the codes of the wheel and of
    // joystick buttons, such as the cancel key, are sent as those events.

    Test_user& press(int key);
    /// Presses the first key of a shortcut. One that has no key is lent one.
    Test_user& press(Shortcut_id id);
    Test_user& hold_key(int key);
    Test_user& release_key(int key);

    /// Types Latin-1 text in quick succession; '\n' is Return and '\b' is Backspace.
    Test_user& type(std::string_view text);

    /// Replaces the text of the field that is being edited, and confirms it with Return.
    Test_user& enter(std::string_view text);

    // The joystick, by the numbers of its buttons and axes.

    Test_user& press_joystick(int button);
    Test_user& hold_joystick(int button);
    Test_user& release_joystick(int button);
    Test_user& tilt_stick(int axis, int value);

    // The pointer.

    Test_user& move_to(Point point);
    Test_user& hold(Mouse_button button = Left_button);
    Test_user& release(Mouse_button button = Left_button);
    Test_user& click(Point point, Mouse_button button = Left_button);
    Test_user& double_click(Point point);
    Test_user& drag(Point from, Point to, Mouse_button button = Left_button);
    Test_user& drag_through(const std::vector<Point>& path, Mouse_button button = Left_button);
    Test_user& click(Menu_button_id id, Mouse_button button = Left_button);

    // The top window.

    Test_user& click_in_window(Point units, Mouse_button button = Left_button);
    Test_user& click_control(int number, Mouse_button button = Left_button);

    /// These work on the palette grid.
    Test_user& click_color(Color color, Mouse_button button = Left_button);
    Test_user& drag_colors(const std::vector<Color>& path);

    /// Clicks the button that bears this label, or else wherever the window shows this text.
    Test_user& click_label(std::string_view label, Mouse_button button = Left_button);

    /// Clicks a text or number field and enters `text` in it.
    Test_user& fill_in(int control, std::string_view text);

    /// Opens a dropdown and lets go over the choice with this label.
    Test_user& choose(int control, std::string_view label, Mouse_button button = Left_button);

    /// Clicks the button that has the cancel key, or else presses that key.
    Test_user& cancel_window();

    // Time, and the world outside.

    Test_user& wait(int milliseconds);

    /// The time that passes after each keystroke and each release of a button. At first it is long enough for two
    /// clicks not to be a double click, and so for the file selector's preview to appear.
    Test_user& set_pause(int milliseconds);

    Test_user& request_quit();
    Test_user& resize_display(Size size);

    /// Calls `action` on the program's side, where it may open dialogs and flash. This returns when the program is
    /// next at rest, which may be inside `action`: what that refers to must outlive its dialogs.
    Test_user& run(std::function<void()> action);

    // Where things are on the screen.

    Point position_of(Menu_button_id id) const;
    Point position_of_control(int number) const;
    Point position_in_window(Point units) const;

    /// The top-left corner of a colour in the palette grid of the top window.
    Point position_of_color(Color color) const;

    /// The middle of the text in the top window, or anywhere when none is open.
    Point position_of_text(std::string_view text) const;

    // What there is to see. Texts are read off the screen, in the interface font.

    bool sees(std::string_view text) const;

    /// `length` characters from a point of the top window on, with '?' for a cell that holds no character.
    std::string text_in_window(Point units, int length) const;

    /// The title of the top window; empty when none is open.
    std::string window_title() const;

    /// The tooltip or the coordinates, without the blanks that follow.
    std::string status_text() const;

    /// Whether the screen has flashed red since this was last asked.
    bool flashed();

    bool has_quit() const;

    /// The points of the main picture, as composed, that are not of colour 0; row after row.
    std::vector<Point> painted_points() const;
    Color picture_pixel(Point point) const;
    Image_buffer picture() const;

    /// The screen, in screen pixels and without the mouse cursor.
    Color screen_pixel(Point point) const;
    Image_buffer screen() const;

    /// Nothing was left behind or forgotten: redrawing the picture area and the menu changes no pixel,
    /// the text of the status bar aside. No window may be open.
    testing::AssertionResult screen_equals_redraw();

    /// Everything that was drawn has been sent to the display.
    testing::AssertionResult display_is_up_to_date() const;

    /// How many times anything was sent to the display.
    int display_update_count() const;

    /// How many input events the program has been sent.
    int event_count() const;

    /// Writes the display to a BMP file, for a developer to look at.
    void save_screenshot(const std::string& path) const;

    const Scratch_directory& directory() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Runs the program in a process of its own, in `directory`, and gives what `work` returns: 255 when an expectation
/// failed in it, the code that the program ended with when it ended early, and minus the signal that ended it.
int Run_in_own_process(const Scratch_directory& directory, const std::function<int(Test_user&)>& work);
