/*
 * Plays a user who does random things, drawing every choice from one `Dice`, so that a seed
 * repeats its run. `Random_start` chooses the options before the program starts, and the
 * constructor then changes what would end the run or make it differ. After that, each call of
 * `act` picks one habit, weighted by whether a line is being edited, a window is open or neither.
 * The habits aim at controls or at the picture and send their input through `Test_user`. Adding,
 * removing or reordering a draw changes what every seed does.
 */
#include "monkey/monkey.h"

#include "core/input/shortcuts.h"
#include "core/io/paths.h"
#include "core/paintbrush.h"
#include "core/picture/compositing.h"
#include "core/scoped.h"
#include "core/settings/binary_settings.h"
#include "core/settings/config.h"
#include "core/settings/video_modes.h"
#include "draw/brush.h"
#include "draw/picture_operations.h"
#include "menus/files/file_buttons.h"
#include "monkey/inspector.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/window/window.h"
#include "support/simulated_machine.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

/// No buffer may be larger, so a giant picture is refused for lack of memory, which is worth trying too.
constexpr std::size_t Largest_display = 1280 * 800;
constexpr std::size_t Scarce_memory = 40'000;  ///< Too little for a layer of the usual size.
// `keep_things_small` acts above this area, and the sizes it draws go up to 400 by 300, so that
// one resize is enough.
constexpr std::size_t Large_picture = 400 * 300;
constexpr std::size_t Large_brush = 48 * 48;

constexpr const char* Flag_settings[]{"Show_hidden_files",
                                      "Maximize_preview",
                                      "Auto_set_resolution",
                                      "Clear_palette",
                                      "Draw_limits",
                                      "Adjust_brush_pick",
                                      "Backup",
                                      "Fast_zoom",
                                      "Separate_colors",
                                      "FX_feedback",
                                      "Safety_colors",
                                      "Opening_message",
                                      "Auto_discontinuous",
                                      "Palette_vertical",
                                      "Right_click_colorpick",
                                      "Sync_views",
                                      "Allow_multi_shortcuts"};

// A key with the two ends of the range that `Random_start` draws its value from.
struct Number_setting {
    const char* key;
    int low;
    int high;
};

constexpr Number_setting Number_settings[]{
    {"Cursor_aspect", 1, 3},        {"Menu_ratio", 0, 2},       {"Coordinates", 1, 2},      {"Undo_pages", 1, 8},
    {"Vertices_per_polygon", 2, 9}, {"Palette_cells_X", 1, 64}, {"Palette_cells_Y", 1, 16}, {"Swap_buttons", 0, 2}};

// Each entry is a whole argument list, because an option and its value are separate arguments that
// must stay together.
const std::vector<std::string> Large_screens[]{{"-mode", "320x200"},
                                               {"-mode", "400x300"},
                                               {"-mode", "640x480"},
                                               {"-mode", "640x480", "-double"},
                                               {"-mode", "640x240", "-wide"},
                                               {"-mode", "320x480", "-tall"},
                                               {"-mode", "800x600", "-double"},
                                               {"-mode", "640x480", "-wide"},
                                               {"-mode", "360x400", "-tall"}};

// Keys beyond the printable ones, which `any_key` draws separately. The wheel and the middle
// button are sent as keys too.
constexpr int Dialog_keys[]{SDLK_UP,
                            SDLK_DOWN,
                            SDLK_LEFT,
                            SDLK_RIGHT,
                            SDLK_PAGEUP,
                            SDLK_PAGEDOWN,
                            SDLK_HOME,
                            SDLK_END,
                            SDLK_TAB,
                            SDLK_BACKSPACE,
                            SDLK_DELETE,
                            SDLK_INSERT,
                            SDLK_RETURN,
                            SDLK_ESCAPE,
                            SDLK_F1,
                            ' ',
                            ',',
                            '`',
                            '[',
                            ']',
                            Wheel_up_key,
                            Wheel_down_key,
                            Middle_button_key};

// Input for line editors that is likely to be awkward: nothing at all, numbers on both sides of
// what a byte holds (255 and 256), a negative number, a fraction, a parent directory, bytes
// outside ASCII and a text too long for its field.
constexpr const char* Texts[]{"",
                              "0",
                              "1",
                              "2",
                              "7",
                              "16",
                              "64",
                              "99",
                              "100",
                              "255",
                              "256",
                              "320",
                              "9999",
                              "-1",
                              "0.5",
                              "ff",
                              "..",
                              "a.gif",
                              "b.png",
                              "c.sc?",
                              "d.lua",
                              "Quoril \xe9\xff",
                              "a rather long text, which is more than most fields can show"};

/// Those with the most behind them.
constexpr Menu_button_id Deep_buttons[]{Menu_button_id::Save, Menu_button_id::Load, Menu_button_id::Paintbrush,
                                        Menu_button_id::Palette_editor};

constexpr int Modifiers[]{Shift_modifier, Ctrl_modifier, Alt_modifier, Shift_modifier | Ctrl_modifier};

// Runs as the `prepare` step of the start options, and fills the directory with pictures that the
// file dialogs can find. The folder has to be made first, as a sheet is copied into it.
void Put_sample_files(const Scratch_directory& directory)
{
    fs::create_directories(directory / "folder/empty");
    fs::copy_file(directory / "share/quoril/qorl.gif", directory / "icon.gif");
    fs::copy_file(directory / "share/quoril/fonts/Tiny.png", directory / "letters.png");
    fs::copy_file(directory / "share/quoril/skins/skin_Tarvex.png", directory / "folder/sheet.png");
    const std::string whole = Read_text(directory / "icon.gif");
    // The header promises 4 by 2 pixels of one byte each, and the eight characters after it are
    // those pixels.
    Write_text(directory / "grey.pgm", "P5 4 2 255 0@P`p0@P");
    // A GIF that lacks its last 30 bytes, to try loading a damaged file. The whole file must be
    // longer than that, or the unsigned subtraction would wrap round.
    Write_text(directory / "cut.gif", whole.substr(0, whole.size() - 30));
}

bool Line_is_being_edited()
{
    return !Keyboard_click_allowed;
}

}  // namespace

// The program's own random seed is drawn here as well, so its random choices follow from the
// monkey's seed.
Start_options Random_start(Dice& dice)
{
    Start_options options{.prepare = Put_sample_files, .random_seed = dice.below(1'000'000)};
    // Replaces the whole list, so this has to come before a picture's name is appended.
    if (dice.one_in(3)) options.arguments = dice.one_of(Large_screens);
    if (dice.one_in(3)) options.arguments.emplace_back(dice.one_of({"icon.gif", "letters.png", "folder/sheet.png"}));
    for (const char* key : Flag_settings) {
        // Half of the keys are left out, so a setting may also keep the value it has without being
        // given one.
        if (dice.one_in(2)) options.settings.emplace_back(key, dice.one_of({"yes", "no"}));
    }
    for (const auto& [key, low, high] : Number_settings) {
        if (dice.one_in(2)) options.settings.emplace_back(key, std::to_string(dice.between(low, high)));
    }
    return options;
}

// One kind of action, with its weight in each of the three states of the program. A weight of 0
// means that it is not chosen in that state, which some actions need: those that look at the top
// window have no weight in the main loop.
struct Monkey::Habit {
    const char* name;
    void (Monkey::*act)();
    int weight_in_main_loop;
    int weight_in_window;
    int weight_in_line_editor;
};

// clang-format off
const Monkey::Habit Monkey::Habits[]{
    {"move",                &Monkey::move,                 6,  2,  1},
    {"click",               &Monkey::click,               20, 50, 20},
    {"click anywhere",      &Monkey::click_anywhere,       4,  4,  2},
    {"double click",        &Monkey::double_click,         2,  5,  1},
    {"drag",                &Monkey::drag,                30, 20,  1},
    {"choose",              &Monkey::choose,               0, 25,  0},
    {"fumble",              &Monkey::fumble,               6,  3,  1},
    {"click in menu",       &Monkey::click_in_menu,       18,  0,  0},
    {"shortcut",            &Monkey::use_shortcut,        30,  1,  0},
    {"key",                 &Monkey::press_key,            4, 12, 10},
    {"key of a button",     &Monkey::press_key_of_button,  0,  4,  0},
    {"type",                &Monkey::type,                 0,  0, 20},
    {"joystick",            &Monkey::use_joystick,         4,  3,  2},
    {"linger",              &Monkey::linger,               1,  3,  0},
    {"disturb",             &Monkey::disturb,              1,  1,  0},
    {"leave window",        &Monkey::leave_window,         0,  5,  2},
    {"keep things small",   &Monkey::keep_things_small,    8,  0,  0},
};
// clang-format on

Monkey::Monkey(Test_user& user, Dice& dice) : user_(user), dice_(dice)
{
    user.set_pause(0);
    // Modes of up to 1280 x 800, or 1,024,000 pixels, are accepted in any shape.
    Machine->refuses_mode = [](Size size) { return size.area() > Largest_display; };

    // The button still does all that it did, but the wish to quit is taken back afterwards, so
    // that the run goes on to its last event.
    Menu_button& quit = Buttons_Pool[Menu_button_id::Quit];
    quit.left.run = quit.right.run = [] {
        Button_Quit();
        Quitting = false;
    };

    if (dice.one_in(8)) open_window_with(static_cast<Pixel_scaler>(dice.below(Pixel_scaler_count)));

    std::vector<Directory_entry> scripts = Walk_regular_files(Data_directory + "scripts");
    // The order in which a directory lists its files may differ between machines, and with it the
    // script behind each slot. Sorting by name keeps a seed's run the same.
    std::ranges::sort(scripts, {}, &Directory_entry::name);
    // Stops at the shorter of the two, so surplus scripts are left out and surplus slots are left
    // as they are.
    for (std::size_t slot = 0; slot < std::min(scripts.size(), Bound_script.size()); ++slot)
        Bound_script[slot] = scripts[slot].path;
}

// No full-screen mode is large enough for the largest scalers, but a window grows to fit them.
void Monkey::open_window_with(Pixel_scaler scaler)
{
    if (!Program_is_idle()) return;
    user_.run([scaler] {
        // Lives to the end of the block, so it covers the redraw as well as the change of mode.
        // The result of that change is dropped, and the redraw follows either way.
        const Cursor_lifted lifted;
        static_cast<void>(Apply_screen_mode(Min_screen_size, false, scaler));
        Redraw_in_main_palette();
    });
}

// Does one thing and returns its name for the log. The line editor is asked about first, because
// it may be open within a window, where the window's weights would apply instead.
const char* Monkey::act()
{
    const auto weight = Line_is_being_edited() ? &Habit::weight_in_line_editor
                        : Windows_open() > 0   ? &Habit::weight_in_window
                                               : &Habit::weight_in_main_loop;
    int total = 0;
    for (const Habit& habit : Habits) total += habit.*weight;

    const Habit* habit = Habits;
    // Walks along the table, taking off each weight until the lot falls within one. In the main
    // loop, a lot of 27 loses 6 for `move` and 20 for `click`, and the 1 that is left is below the
    // 4 of `click anywhere`. A weight of 0 is always passed over.
    for (int lot = dice_.below(total); lot >= habit->*weight; ++habit) lot -= habit->*weight;
    // Holds for this one action and is put back on return. Now and then it leaves so little memory
    // that a new layer cannot be had.
    const Scoped_value memory(Machine->largest_allocation, dice_.one_in(40) ? Scarce_memory : Largest_display);
    (this->*habit->act)();
    return habit->name;
}

Mouse_button Monkey::any_button()
{
    return dice_.one_in(4) ? Right_button : Left_button;
}

// Draws from a square around the point and then pulls the result onto the screen: an x of -1
// becomes 0, and one of `Screen_width` becomes `Screen_width - 1`. A reach of 0 is used for this
// clamping alone.
Point Monkey::point_near(Point point, int reach)
{
    const Point near = dice_.inside(Rect_between(point - Point{reach, reach}, point + Point{reach, reach}));
    return {std::clamp(near.x, 0, Screen_width - 1), std::clamp(near.y, 0, Screen_height - 1)};
}

// Needs an open window. The window as a whole is one of the areas, so the list is never empty and
// the space between controls is hit as well.
Point Monkey::point_in_control()
{
    const Window_record& window = Top_window();
    std::vector<Rect> areas{Rect_at({}, window.size)};
    const auto add = [&](const auto& controls) {
        for (const Window_control& control : controls) {
            if (!control.area.empty()) areas.push_back(control.area);
        }
    };
    add(window.buttons);
    add(window.palette_grids);
    add(window.scrollers);
    add(window.hotspots);
    add(window.dropdowns);

    // Of two lots the larger control wins now and then, since a list or a grid holds many things to click.
    Rect area = dice_.one_of(areas);
    // With 100 pixels in the first area, one of 1200 takes its place, but one of 800 does not, as
    // it must be more than eight times as large.
    if (const Rect other = dice_.one_of(areas); other.size().area() > 8 * area.size().area()) area = other;
    return point_near(dice_.inside(Window_to_screen(area)), 0);
}

Point Monkey::point_in_picture()
{
    const Rect views{0, 0, Screen_width, Menu_Y};
    // Of eight lots, one goes to a corner of the view, one to where the pointer already is and two
    // to the picture or just beside it. The other four fall anywhere above the menu.
    switch (dice_.below(8)) {
    case 0: return point_near({dice_.one_of({0, views.right()}), dice_.one_of({0, views.bottom()})}, 3);
    case 1: return point_near(Mouse_position(), 1);
    case 2:
    case 3: return point_near(dice_.inside(Intersection(views, Picture_bounds())), 2);
    default: return dice_.inside(views);
    }
}

// Looks at the windows anew on every call, so the later steps of a gesture follow a window that
// its first step has opened.
Point Monkey::any_target()
{
    return Windows_open() > 0 ? point_in_control() : point_in_picture();
}

// A third of the keys are printable characters and the rest come from `Dialog_keys`. One in five
// then gets a modifier on top.
int Monkey::any_key()
{
    const int key = dice_.one_in(3) ? dice_.between(' ', '~') : dice_.one_of(Dialog_keys);
    return dice_.one_in(5) ? key | dice_.one_of(Modifiers) : key;
}

void Monkey::move()
{
    user_.move_to(dice_.one_in(2) ? any_target() : dice_.inside(Screen_bounds()));
}

void Monkey::click()
{
    // Drawn in a statement of its own, because C++ leaves open which argument of a call is
    // evaluated first. Two draws within one call could swap places under another compiler and
    // change the run.
    const Point point = any_target();
    user_.click(point, any_button());
}

void Monkey::click_anywhere()
{
    const Point point = dice_.inside(Screen_bounds());
    user_.click(point, any_button());
}

void Monkey::double_click()
{
    user_.double_click(any_target());
}

// A press may open a popup, which the rest of the drag then aims at.
void Monkey::drag()
{
    const Mouse_button button = any_button();
    user_.move_to(any_target()).hold(button);
    // Most steps stay within 12 pixels, which makes a stroke, and one in four leaps to a new
    // target.
    for (int moves = dice_.between(1, 6); moves > 0; --moves)
        user_.move_to(dice_.one_in(4) ? any_target() : point_near(Mouse_position(), 12));
    user_.release(button);
}

// Holds the button on a dropdown and lets go over whatever is then the top window, which picks an
// entry if a list has opened. The right button is used only where the dropdown answers to no
// other.
void Monkey::choose()
{
    if (Top_window().dropdowns.empty()) return;
    const Window_dropdown dropdown = dice_.one_of(Top_window().dropdowns);
    const Mouse_button button = dropdown.style.button_mask == Right_button ? Right_button : Left_button;
    user_.move_to(point_near(user_.position_of_control(dropdown.number), 0)).hold(button);
    user_.move_to(any_target()).release(button);
    if (dice_.one_in(4)) user_.press(SDLK_RETURN);
}

// Whatever else can happen while a button is down.
void Monkey::fumble()
{
    const Mouse_button button = any_button();
    // Chosen once for all the slips, so that the key released at the end is the one that may have
    // been held. Shift is listed twice to come up more often.
    const int modifier = dice_.one_of({SDLK_LSHIFT, SDLK_LSHIFT, SDLK_LCTRL, SDLK_LALT});
    user_.move_to(dice_.one_in(3) ? dice_.inside(Screen_bounds()) : any_target()).hold(button);
    for (int slips = dice_.between(1, 5); slips > 0; --slips) {
        switch (dice_.below(6)) {
        case 0: user_.hold(button == Left_button ? Right_button : Left_button); break;
        case 1: user_.release(any_button()); break;
        case 2: user_.hold_key(modifier); break;
        case 3: use_shortcut(); break;
        case 4: dice_.one_in(4) ? disturb() : press_key(); break;
        default: break;
        }
        move();
    }
    // Lets go of everything, whether or not it was held, so that nothing stays down for the next
    // action.
    user_.release_key(modifier).release(Left_button).release(Right_button);
}

void Monkey::click_in_menu()
{
    if (!Menu_is_visible) return;
    const auto any = static_cast<Menu_button_id>(dice_.below(Menu_button_count));
    // One click in eight is set aside for the deep buttons, which would seldom come up among all
    // the others.
    const auto id = dice_.one_in(8) ? dice_.one_of(Deep_buttons) : any;
    const Rect menu{0, Menu_Y, Screen_width, Screen_height - Menu_Y};
    const Point point = dice_.one_in(4) ? dice_.inside(menu) : point_near(user_.position_of(id), 1);
    user_.click(point, dice_.one_of({Left_button, Right_button}));
}

void Monkey::use_shortcut()
{
    user_.press(dice_.one_of(ConfigKey).id);
}

void Monkey::press_key()
{
    user_.press(any_key());
}

// A button without a shortcut makes this do nothing. One press in four adds Shift.
void Monkey::press_key_of_button()
{
    if (Top_window().buttons.empty()) return;
    const Key_code key = dice_.one_of(Top_window().buttons).shortcut;
    if (key != Unused_key) user_.press(dice_.one_in(4) ? key | Shift_modifier : key);
}

void Monkey::type()
{
    user_.enter(dice_.one_in(3) ? std::to_string(dice_.below(400)) : dice_.one_of(Texts));
}

// Holds one button and tilts one axis, perhaps presses a second button meanwhile, and then centres
// the stick and lets go, so that the next action starts from rest.
void Monkey::use_joystick()
{
    const int held = dice_.below(std::ssize(Joybutton_names));
    const int axis = dice_.below(2);
    user_.hold_joystick(held).tilt_stick(axis, dice_.between(-32768, 32767)).wait(dice_.below(400));
    if (dice_.one_in(2)) user_.press_joystick(dice_.below(std::ssize(Joybutton_names)));
    user_.tilt_stick(axis, 0).release_joystick(held);
}

// Long enough for a preview to appear, or for a held control to repeat.
void Monkey::linger()
{
    const bool holding = dice_.one_in(2);
    if (holding) user_.move_to(any_target()).hold();
    user_.wait(dice_.below(900));
    if (holding) user_.release();
}

void Monkey::disturb()
{
    constexpr Ticks Coffee_break = 5 * 60 * 1000;  // After which a safety backup is due.
    switch (dice_.below(8)) {
    case 0: user_.request_quit(); break;
    case 1: user_.resize_display({dice_.between(250, 420), dice_.between(150, 300)}); break;
    // Six times in eight the simulated clock jumps ahead by 300,000 ms, which costs the run no
    // real time.
    default: Machine->ticks += Coffee_break;
    }
}

void Monkey::leave_window()
{
    dice_.one_in(2) ? user_.press(SDLK_RETURN) : user_.cancel_window();
}

// Large things make every stroke slow, and show little that small ones do not.
void Monkey::keep_things_small()
{
    // The resize below calls the picture's functions directly and not through input, so it must
    // not cut into a gesture or an open window.
    if (!Program_is_idle() || Current_operation == Operation_id::Place_magnifier) return;
    // Halves once per call, so a very large brush takes several turns to get down to 48 x 48.
    if (Is_brush_shape(Paintbrush_shape) && Brush.size().area() > Large_brush) user_.press(Shortcut_id::Halve_brush);
    // Three times in four a large picture is left alone, so that large ones are tried for a while
    // too.
    if (Main_image_size().area() <= Large_picture || !dice_.one_in(4)) return;

    user_.run([size = Size{dice_.between(1, 400), dice_.between(1, 300)}] {
        const Cursor_lifted lifted;
        // The resize may fail, for one thing when memory is scarce, and then there is no
        // modification to finish.
        if (Resize_picture_keep_content(size)) Finish_modification();
        Refresh_magnifier_button();
        Redraw_in_main_palette();
    });
}
