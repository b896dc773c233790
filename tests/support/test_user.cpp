/*
 * Plays a user who works the program through SDL events and waits for it to come to rest after
 * each step. An action pushes events while the program is paused, then settle states how long the
 * program must run and resumes it. The program's own polls lead through the simulated machine to
 * before_poll, which pauses it once the events are taken and enough quiet polls and time have gone
 * by. The higher gestures, such as drags and typing, are built from these steps, so the test and
 * the program never run at once.
 */
#include "support/test_user.h"

#include "app/program.h"
#include "core/input/keys.h"
#include "core/input/shortcuts.h"
#include "core/scoped.h"
#include "core/text.h"
#include "screen/display/screen.h"
#include "screen/window/window.h"
#include "support/installation.h"
#include "support/program_thread.h"
#include "support/simulated_machine.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace {

/// The program is at rest after this many polls that found no event: enough for a tool to step through its states
/// and for a button to blink, but not for a held one to repeat.
constexpr int Polls_to_rest = 3;
/// How long the button is down in a click, which must not repeat at the faster rate either.
constexpr int Polls_in_a_click = 1;

// Simulated milliseconds that pass after a key or button is released. Typing and the first half of
// a double click set it to 0, so that their steps follow closely.
constexpr int Default_pause = 600;

struct Modifier_key {
    Key_code bit;
    SDLKey symbol;
    SDLMod state;
};

constexpr Modifier_key Modifier_keys[]{{Shift_modifier, SDLK_LSHIFT, KMOD_LSHIFT},
                                       {Ctrl_modifier, SDLK_LCTRL, KMOD_LCTRL},
                                       {Alt_modifier, SDLK_LALT, KMOD_LALT},
                                       {Meta_modifier, SDLK_LMETA, KMOD_LMETA}};

int Events_pushed = 0;

void Push(SDL_Event event)
{
    ++Events_pushed;
    SDL_PushEvent(&event);
}

bool Event_is_waiting()
{
    // A peek leaves the event in the queue for the program to take.
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0;
}

void Push_mouse_button(int button, bool down)
{
    SDL_Event event{};
    event.button = {.type = static_cast<Uint8>(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                    .button = static_cast<Uint8>(button),
                    .state = down};
    Push(event);
}

void Push_click(Mouse_button button, bool down)
{
    Push_mouse_button(button == Left_button ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT, down);
}

void Push_joystick_button(int button, bool down)
{
    SDL_Event event{};
    event.jbutton = {.type = static_cast<Uint8>(down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP),
                     .button = static_cast<Uint8>(button),
                     .state = down};
    Push(event);
}

Uint16 Character_of(Key_code symbol, SDLMod modifiers)
{
    // Ctrl wins over Shift: 'l' is 108, so with Ctrl it gives 108 - 97 + 1 = 12. Shift changes
    // letters only, and a key beyond 0xFF has no character.
    if (symbol > 0xFF) return 0;
    const bool is_letter = symbol >= 'a' && symbol <= 'z';
    if (is_letter && (modifiers & KMOD_CTRL) != 0) return symbol - 'a' + 1;
    return is_letter && (modifiers & KMOD_SHIFT) != 0 ? symbol - 'a' + 'A' : symbol;
}

void Push_keyboard_key(Key_code symbol, bool down)
{
    // A pushed event does not pass through SDL's own keyboard handling, so the modifier state has
    // to be set by hand, and before the event is filled in from it.
    for (const Modifier_key& modifier : Modifier_keys) {
        if (modifier.bit != Modifier_of_key(static_cast<SDLKey>(symbol))) continue;
        const int others = SDL_GetModState() & ~modifier.state;
        SDL_SetModState(static_cast<SDLMod>(down ? others | modifier.state : others));
    }
    SDL_Event event{};
    event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down;
    event.key.keysym = {.sym = static_cast<SDLKey>(symbol), .mod = SDL_GetModState()};
    if (down) event.key.keysym.unicode = Character_of(symbol, SDL_GetModState());
    Push(event);
}

/// For a code without modifier bits.
void Push_key(Key_code key, bool down)
{
    switch (key) {
    case No_key: return;
    case Middle_button_key: return Push_mouse_button(SDL_BUTTON_MIDDLE, down);
    case Wheel_up_key: return Push_mouse_button(SDL_BUTTON_WHEELUP, down);
    case Wheel_down_key: return Push_mouse_button(SDL_BUTTON_WHEELDOWN, down);
    default: break;
    }
    if (key >= Joystick_key(0)) return Push_joystick_button(key - Joystick_key(0), down);
    Push_keyboard_key(key, down);
}

void Push_modifiers(Key_code key, bool down)
{
    // One event goes out for each modifier bit in the key. The callers press these before the key
    // itself and release them after it, so that both of its events carry the modifiers.
    for (const Modifier_key& modifier : Modifier_keys) {
        if ((key & modifier.bit) != 0) Push_keyboard_key(modifier.symbol, down);
    }
}

bool Screen_is_red()
{
    // Looks at the palette and not at the pixels: the screen counts as red when the red part of
    // every entry is full, whatever the green and blue.
    const SDL_Palette& palette = *Screen_SDL->format->palette;
    return std::all_of(palette.colors, palette.colors + palette.ncolors,
                       [](SDL_Color color) { return color.r == 255; });
}

/// Never destroyed, since the program may stay paused to the end of the process.
Program_thread* Program = nullptr;

}  // namespace

// What the two threads share about the current step. It needs no lock of its own, because the
// turns of Program_thread let only one side run at a time.
struct Test_user::State {
    std::optional<Scratch_directory> own_directory;
    const Scratch_directory* directory = nullptr;
    Simulated_machine machine;
    int pause = Default_pause;
    bool flashed = false;

    // What has to happen before the test gets its turn again.
    int quiet_polls_left = 0;
    Ticks busy_until = 0;
    std::function<void()> action;

    /// Lets the program take the events that are waiting, and then run for that many polls and milliseconds.
    void settle(int polls = Polls_to_rest, int milliseconds = 0)
    {
        quiet_polls_left = polls;
        busy_until = machine.ticks + milliseconds;
        Program->resume();
    }

    void before_poll()
    {
        // Events that arrive during a flash are lost, so the user waits for its end, within reason.
        const bool red = Screen_is_red();
        // The limit is set when the screen turns red and not again while it stays so. A screen
        // that is still red after 600 ms is then treated as an ordinary one.
        if (red && !was_red) flash_end = machine.ticks + Longest_flash;
        was_red = red;
        flashed |= red;
        if (red && !Has_passed(flash_end)) return;

        // A poll by the test itself must not pause anything. Waiting events and a pending action
        // have to be dealt with before the program can count as at rest.
        if (!Program_thread::is_calling() || Event_is_waiting() || action) return;
        // Both conditions must hold. The count may fall below 0 while the time has yet to pass.
        if (quiet_polls_left <= 0 && Has_passed(busy_until)) Program->pause();
        // Looks again, because the test may have pushed events during the pause. With 3 polls and
        // one event, the poll that takes the event is not counted, the next three bring the count
        // to 0, and the one after them pauses.
        if (!Event_is_waiting() && !action) --quiet_polls_left;
    }

    /// A poll that sleeps has nothing in hand, so an action may poll in its turn.
    void after_sleep()
    {
        // The action is cleared before it is called. Otherwise before_poll would still find it
        // pending and could not pause while the action polls.
        if (action && Program_thread::is_calling()) std::exchange(action, nullptr)();
    }

    static constexpr Ticks Longest_flash = 600;
    bool was_red = false;
    Ticks flash_end = 0;
};

Test_user::Test_user(const Start_options& options) : state_(std::make_unique<State>())
{
    // Program is never set back to null, so a second user is refused even after the first is gone.
    if (Program) throw std::logic_error("A process has room for one user: run each test on its own, as ctest does.");

    State& state = *state_;
    state.directory = options.directory ? options.directory : &state.own_directory.emplace();
    Install_data(directory(), options.settings);
    std::vector<std::string> arguments = options.arguments;
    arguments.insert(arguments.begin(), directory() / "quoril");
    Write_text(arguments.front(), "");
    std::filesystem::current_path(directory().path());

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    state.machine.date = options.random_seed;
    // The hooks refer to the state on the heap, which stays where it is for as long as the user
    // owns it.
    state.machine.before_poll = [&state] { state.before_poll(); };
    state.machine.after_sleep = [&state] { state.after_sleep(); };
    Machine = &state.machine;
    if (options.prepare) options.prepare(directory());

    // The arguments are captured by copy, as the program's thread goes on using them after this
    // constructor has returned.
    Program = new Program_thread([arguments] { Run_program(arguments); });
    state.settle();
}

Test_user::~Test_user()
{
    // The machine is a part of the state that is destroyed next, so later wrapped calls must not
    // find it.
    Machine = nullptr;
}

Test_user& Test_user::press(int key)
{
    return hold_key(key).release_key(key);
}

Test_user& Test_user::press(Shortcut_id id)
{
    Shortcut_pair& keys = Locate_shortcut_slot(id);
    if (Shortcut_is_defined(id)) return press(keys[0] != No_key ? keys[0] : keys[1]);

    // A shortcut without a key borrows F15 in its first slot. The press has to finish while the
    // loan lasts, since the program looks the key up during it.
    const Scoped_value lent(keys[0], SDLK_F15);
    return press(keys[0]);
}

Test_user& Test_user::hold_key(int key)
{
    Push_modifiers(key, true);
    Push_key(Without_modifiers(key), true);
    state_->settle(Polls_in_a_click);
    return *this;
}

Test_user& Test_user::release_key(int key)
{
    Push_key(Without_modifiers(key), false);
    Push_modifiers(key, false);
    return wait(state_->pause);
}

Test_user& Test_user::type(std::string_view text)
{
    {
        const Scoped_value no_pause(state_->pause, 0);
        for (const char character : text) {
            const char lower = To_lower(character);
            // The cast keeps a byte above 127 from becoming a negative code. 'Q' is sent as 'q'
            // with Shift.
            const Key_code key = character == '\n' ? int{SDLK_RETURN} : static_cast<unsigned char>(lower);
            press(lower == character ? key : key | Shift_modifier);
        }
    }
    return wait(state_->pause);
}

Test_user& Test_user::enter(std::string_view text)
{
    press(Ctrl_modifier | 'l');  // Types the form feed, which clears the field.
    return type(std::string(text) + '\n');
}

Test_user& Test_user::press_joystick(int button)
{
    return press(Joystick_key(button));
}

Test_user& Test_user::hold_joystick(int button)
{
    return hold_key(Joystick_key(button));
}

Test_user& Test_user::release_joystick(int button)
{
    return release_key(Joystick_key(button));
}

Test_user& Test_user::tilt_stick(int axis, int value)
{
    SDL_Event event{};
    event.jaxis = {.type = SDL_JOYAXISMOTION, .axis = static_cast<Uint8>(axis), .value = static_cast<Sint16>(value)};
    Push(event);
    state_->settle(Polls_in_a_click);
    return *this;
}

Test_user& Test_user::move_to(Point point)
{
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION,
                    .x = static_cast<Uint16>(point.x * Pixel_width),
                    .y = static_cast<Uint16>(point.y * Pixel_height)};
    Push(event);
    return wait(0);
}

Test_user& Test_user::hold(Mouse_button button)
{
    Push_click(button, true);
    return wait(0);
}

Test_user& Test_user::release(Mouse_button button)
{
    Push_click(button, false);
    return wait(state_->pause);
}

Test_user& Test_user::click(Point point, Mouse_button button)
{
    // The button events carry no position, so the program must have taken the move before the
    // press arrives.
    move_to(point);
    Push_click(button, true);
    state_->settle(Polls_in_a_click);
    return release(button);
}

Test_user& Test_user::double_click(Point point)
{
    {
        const Scoped_value no_pause(state_->pause, 0);
        click(point);
    }
    // The scope has ended, so the second click is followed by the usual pause.
    return click(point);
}

Test_user& Test_user::drag(Point from, Point to, Mouse_button button)
{
    return drag_through({from, to}, button);
}

Test_user& Test_user::drag_through(const std::vector<Point>& path, Mouse_button button)
{
    // The path needs at least one point. Every further point gets a motion event and a rest of its
    // own, so the program can handle each before the next comes.
    move_to(path.front()).hold(button);
    for (const Point point : std::span(path).subspan(1)) move_to(point);
    return release(button);
}

Test_user& Test_user::click(Menu_button_id id, Mouse_button button)
{
    return click(position_of(id), button);
}

Test_user& Test_user::click_in_window(Point units, Mouse_button button)
{
    return click(position_in_window(units), button);
}

Test_user& Test_user::click_control(int number, Mouse_button button)
{
    return click(position_of_control(number), button);
}

Test_user& Test_user::click_color(Color color, Mouse_button button)
{
    return click(position_of_color(color), button);
}

Test_user& Test_user::drag_colors(const std::vector<Color>& path)
{
    std::vector<Point> points;
    // All the places are found before the button goes down, so what the drag changes on the screen
    // cannot shift them.
    for (const Color color : path) points.push_back(position_of_color(color));
    return drag_through(points);
}

Test_user& Test_user::click_label(std::string_view label, Mouse_button button)
{
    return click(position_of_text(label), button);
}

Test_user& Test_user::fill_in(int control, std::string_view text)
{
    return click_control(control).enter(text);
}

Test_user& Test_user::choose(int control, std::string_view label, Mouse_button button)
{
    move_to(position_of_control(control)).hold(button);
    // The label is looked up only now, with the button held, so that it can be found in a list
    // that the press has opened.
    return move_to(position_of_text(label)).release(button);
}

Test_user& Test_user::cancel_window()
{
    const auto& buttons = Top_window().buttons;
    const auto cancel = std::ranges::find(buttons, Platform_cancel_key, &Window_button::shortcut);
    // A window without a button for the cancel key gets the key itself.
    return cancel != buttons.end() ? click_control(cancel->number) : press(Platform_cancel_key);
}

Test_user& Test_user::wait(int milliseconds)
{
    // Time is simulated: from tick 1000, a wait of 600 lasts until the clock has passed 1600 and
    // the polls are quiet.
    state_->settle(Polls_to_rest, milliseconds);
    return *this;
}

Test_user& Test_user::set_pause(int milliseconds)
{
    state_->pause = milliseconds;
    return *this;
}

Test_user& Test_user::request_quit()
{
    Push({.type = SDL_QUIT});
    return wait(0);
}

Test_user& Test_user::resize_display(Size size)
{
    Push({.resize = {SDL_VIDEORESIZE, size.width, size.height}});
    return wait(0);
}

Test_user& Test_user::run(std::function<void()> action)
{
    // The action runs on the program's thread at its next sleep. The wait does not end before the
    // action has at least begun.
    state_->action = std::move(action);
    return wait(0);
}

bool Test_user::flashed()
{
    // Reading clears the flag, so the answer covers the time since the last call.
    return std::exchange(state_->flashed, false);
}

int Test_user::event_count() const
{
    return Events_pushed;
}

bool Test_user::has_quit() const
{
    return Program->has_ended();
}

const Scratch_directory& Test_user::directory() const
{
    return *state_->directory;
}

int Run_in_own_process(const Scratch_directory& directory, const std::function<int(Test_user&)>& work)
{
    std::fflush(nullptr);  // Else the child would print again what the streams hold.
    const pid_t child = fork();
    if (child == 0) {
        // The caller must not have a user yet: the child inherits Program, and the constructor
        // would throw.
        Test_user user({.directory = &directory});
        const int status = work(user);
        std::fflush(nullptr);
        // _Exit runs no destructors, so the child's paused thread and copied objects are left
        // alone; it does not flush either, hence the call before it.
        std::_Exit(testing::Test::HasFailure() ? 255 : status);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return 255;
    // A child killed by signal 9 gives -9, which no exit status can equal, while 255 also stands
    // for a failed check or a failed fork.
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}
