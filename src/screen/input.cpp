#include "screen/input.h"

#include "core/clock.h"
#include "core/input/shortcuts.h"
#include "core/settings/config.h"
#include "platform/platform.h"
#include "screen/color_cycling.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/operation_state.h"
#include "screen/view.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <utility>

int Mouse_X = 0, Mouse_Y = 0;
int Mouse_K = No_button;
Key_code Key = No_key;
int Key_ANSI = 0;
int Input_sticky_control = 0;
bool Keyboard_click_allowed = true;
bool Quit_is_required = false;
int Resize_width = 0, Resize_height = 0;
bool Quitting = false;

namespace {

constexpr int Both_buttons = Left_button | Right_button;

// The pointer as the events of a poll leave it, until it is committed.
int Input_new_mouse_X = 0, Input_new_mouse_Y = 0;
int Input_new_mouse_K = No_button;

int Mouse_moved = 0;           ///< How many changes of the pointer this poll has committed.
bool Button_inverter = false;  ///< The modifier that exchanges the mouse buttons is held.

/// A mouse button that is held down through a click shortcut.
struct Key_click {
    Shortcut_id shortcut;
    int button;
};
std::optional<Key_click> Directional_click;

// What pushes the pointer: the stick, the buttons of the d-pad, and the keys of the first four shortcuts.
Point Stick_direction;
std::bitset<256> Held_joystick_buttons;
constexpr std::array<Point, 4> Pointer_key_directions{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
std::bitset<Pointer_key_directions.size()> Held_pointer_keys;

std::optional<Ticks> Directional_first_move;  ///< When the push under way began.
Ticks Directional_last_move = 0;

// Committing the pointer.

/// Keeps the pending position on the screen, and during a gesture in the view where that began.
/// Tells whether it had to move.
bool Confine_pending_position()
{
    const Point wanted{Input_new_mouse_X, Input_new_mouse_Y};
    Point point{std::min(wanted.x, Screen_width - 1), std::min(wanted.y, Screen_height - 1)};
    if (Operation_stack_size > 0) {
        point.y = std::min(point.y, Menu_Y - 1);
        if (Main_magnifier_mode) {
            point.x = Operation_in_magnifier ? std::max(point.x, Main_X_zoom)
                                             : std::min(point.x, Main_separator_position - 1);
        }
    }
    Input_new_mouse_X = point.x;
    Input_new_mouse_Y = point.y;
    return point != wanted;
}

/// Makes the pending pointer the real one. Tells whether the program must see it before any further event.
bool Commit_mouse_state()
{
    const bool confined = Confine_pending_position();
    bool urgent = Input_new_mouse_K != Mouse_K;
    if (urgent && Input_new_mouse_K == No_button) Input_sticky_control = 0;

    if (urgent || Input_new_mouse_X != Mouse_X || Input_new_mouse_Y != Mouse_Y) {
        if (Mouse_moved++ == 0) Erase_mouse_cursor();
        Mouse_X = Input_new_mouse_X;
        Mouse_Y = Input_new_mouse_Y;
        Mouse_K = Input_new_mouse_K;
        if (Mouse_moved > Config.Merge_movement && !Current_operation_entry(Mouse_K).fast_mouse) urgent = true;
    }
    if (confined) Warp_system_pointer();
    return urgent;
}

void Commit_buttons(int buttons)
{
    Input_new_mouse_K = buttons;
    Commit_mouse_state();
}

/// The button that a real one stands for now.
int Acting_button(Mouse_button button)
{
    return Button_inverter ? button ^ Both_buttons : button;
}

/// Follows the press or the release of a modifier. Tells whether it has exchanged a button that is held.
bool Follow_swap_modifier(Key_code modifier, bool held)
{
    if (modifier == 0 || modifier != Config.Swap_buttons || Button_inverter == held) return false;
    Button_inverter = held;
    if (Input_new_mouse_K == No_button) return false;

    if (Directional_click) Directional_click->button ^= Both_buttons;
    Commit_buttons(Input_new_mouse_K ^ Both_buttons);
    return true;
}

Key_code With_held_modifiers(Key_code key)
{
    return key | Map_modifier_state(SDL_GetModState());
}

// The mouse, and the touch screen.

bool Process_mouse_motion(const SDL_MouseMotionEvent& event)
{
    Input_new_mouse_X = event.x / Pixel_width;
    Input_new_mouse_Y = event.y / Pixel_height;
    return Commit_mouse_state();
}

void Process_mouse_button_down(const SDL_MouseButtonEvent& event)
{
    switch (event.button) {
    case SDL_BUTTON_LEFT: Commit_buttons(Input_new_mouse_K | Acting_button(Left_button)); break;
    case SDL_BUTTON_RIGHT: Commit_buttons(Input_new_mouse_K | Acting_button(Right_button)); break;
    case SDL_BUTTON_MIDDLE: Key = With_held_modifiers(Middle_button_key); break;
    case SDL_BUTTON_WHEELUP: Key = With_held_modifiers(Wheel_up_key); break;
    case SDL_BUTTON_WHEELDOWN: Key = With_held_modifiers(Wheel_down_key); break;
    default: break;
    }
}

void Process_mouse_button_up(const SDL_MouseButtonEvent& event)
{
    if (event.button == SDL_BUTTON_LEFT) Input_new_mouse_K &= ~Acting_button(Left_button);
    if (event.button == SDL_BUTTON_RIGHT) Input_new_mouse_K &= ~Acting_button(Right_button);
    Commit_mouse_state();
}

// The keyboard.

Shortcut_id Pointer_key_shortcut(std::size_t index)
{
    return Shortcut_id::Pointer_up + static_cast<int>(index);
}

void Process_key_down_event(const SDL_KeyboardEvent& event)
{
    Key = Translate_key_to_code(event.keysym);
    Key_ANSI = Translate_key_to_ansi(event.keysym);
    if (Follow_swap_modifier(Modifier_of_key(event.keysym.sym), true)) return;

    for (std::size_t index = 0; index < Held_pointer_keys.size(); ++index) {
        if (!Key_matches_shortcut(Key, Pointer_key_shortcut(index))) continue;
        Held_pointer_keys.set(index);
        return;
    }
    for (const Key_click click :
         {Key_click{Shortcut_id::Left_click, Left_button}, Key_click{Shortcut_id::Right_click, Right_button}}) {
        if (!Keyboard_click_allowed || !Key_matches_shortcut(Key, click.shortcut)) continue;
        Directional_click = click;
        Commit_buttons(click.button);
        return;
    }
}

/// Follows the release of a key, given without modifier bits, or of a modifier.
void Release_key_code(Key_code key, Key_code modifier)
{
    if (modifier == Shift_modifier) Snap_axis = Axis_lock::Free;
    if (Follow_swap_modifier(modifier, false)) return;

    // Letting go of any key of a combination ends it.
    const auto is_ended = [&](Shortcut_id shortcut) {
        return std::ranges::any_of(Locate_shortcut_slot(shortcut), [&](Key_code bound) {
            return (key != No_key && Without_modifiers(bound) == key) || (bound & modifier) != 0;
        });
    };
    for (std::size_t index = 0; index < Held_pointer_keys.size(); ++index) {
        if (is_ended(Pointer_key_shortcut(index))) Held_pointer_keys.reset(index);
    }
    if (Directional_click && is_ended(Directional_click->shortcut)) {
        Commit_buttons(Input_new_mouse_K & ~Directional_click->button);
        Directional_click.reset();
    }
}

void Process_key_up_event(const SDL_KeyboardEvent& event)
{
    Release_key_code(Without_modifiers(Translate_key_to_code(event.keysym)), Modifier_of_key(event.keysym.sym));
}

// The joystick.

void Update_joystick_direction(const SDL_JoyAxisEvent& event)
{
    constexpr int Dead_zone = 4096;
    const int direction = event.value < -Dead_zone ? -1 : event.value > Dead_zone ? 1 : 0;
    if (event.axis == 0) Stick_direction.x = direction;
    if (event.axis == 1) Stick_direction.y = direction;
}

/// A modifier key that a joystick button stands in for.
struct Button_modifier {
    Key_code modifier;
    int state_bits;  ///< In SDL's modifier state.
};

std::optional<Button_modifier> Modifier_of_button(int button)
{
    if (button == Joybutton_shift) return Button_modifier{Shift_modifier, KMOD_SHIFT};
    if (button == Joybutton_control) return Button_modifier{Ctrl_modifier, KMOD_CTRL};
    if (button == Joybutton_alt) return Button_modifier{Alt_modifier, KMOD_ALT | KMOD_META};
    return std::nullopt;
}

std::optional<Mouse_button> Click_of_button(int button)
{
    if (button == Joybutton_left_click) return Left_button;
    if (button == Joybutton_right_click) return Right_button;
    return std::nullopt;
}

void Process_joystick_button_press(const SDL_JoyButtonEvent& event)
{
    if (const auto key = Modifier_of_button(event.button)) {
        SDL_SetModState(static_cast<SDLMod>(SDL_GetModState() | key->state_bits));
        Follow_swap_modifier(key->modifier, true);
    } else if (const auto click = Click_of_button(event.button)) {
        Commit_buttons(Acting_button(*click));
    } else {
        Held_joystick_buttons.set(event.button);
        Key = With_held_modifiers(Joystick_key(event.button));
        Commit_mouse_state();
    }
}

void Process_joystick_button_release(const SDL_JoyButtonEvent& event)
{
    if (const auto key = Modifier_of_button(event.button)) {
        SDL_SetModState(static_cast<SDLMod>(SDL_GetModState() & ~key->state_bits));
        Release_key_code(No_key, key->modifier);
    } else if (const auto click = Click_of_button(event.button)) {
        Commit_buttons(Input_new_mouse_K & ~Acting_button(*click));
    } else {
        Held_joystick_buttons.reset(event.button);
        Commit_mouse_state();
    }
}

// Moving the pointer without a mouse.

/// The way that everything held pushes the pointer, opposite pushes cancelling out; nothing when nothing is held.
std::optional<Point> Held_direction()
{
    Point lowest;
    Point highest;
    const auto push = [&](Point direction) {
        lowest = {std::min(lowest.x, direction.x), std::min(lowest.y, direction.y)};
        highest = {std::max(highest.x, direction.x), std::max(highest.y, direction.y)};
    };
    push(Stick_direction);
    for (std::size_t button = 0; button < Dpad_buttons.size(); ++button) {
        if (Held_joystick_buttons[button]) push({Dpad_buttons[button].x, Dpad_buttons[button].y});
    }
    for (std::size_t index = 0; index < Held_pointer_keys.size(); ++index) {
        if (Held_pointer_keys[index]) push(Pointer_key_directions[index]);
    }
    if (lowest == highest) return std::nullopt;
    return lowest + highest;
}

/// How many pixels a push has covered after that many milliseconds: one at once, then a pause, then ever more.
std::uint64_t Cursor_speed_for_time(std::uint64_t time)
{
    constexpr std::uint64_t Pause = 250;
    if (time < Pause) return 1;
    return (time - Pause) * (time - Pause) / 10000 + (time - 50) / 200 + 1;
}

/// How many pixels the push moves the pointer in this poll.
int Take_push_step()
{
    constexpr std::uint64_t Longest_step = 3;
    const Ticks now = Current_ticks();
    const Ticks before = std::exchange(Directional_last_move, now);
    if (!Directional_first_move) {
        Directional_first_move = now;
        return 1;
    }
    const std::uint64_t due =
        Cursor_speed_for_time(now - *Directional_first_move) - Cursor_speed_for_time(before - *Directional_first_move);
    return static_cast<int>(std::min(due, Longest_step));
}

/// In the magnified view the pointer goes from one pixel of the picture to the next, whatever the step.
void Nudge_cursor(Point direction, int step)
{
    const bool magnified =
        Main_magnifier_mode && Input_new_mouse_Y < Menu_Y && Input_new_mouse_X > Main_separator_position;
    const int distance = magnified ? Main_magnifier_factor : step;
    const int leftmost = magnified ? Main_separator_position : 0;
    Input_new_mouse_X = std::clamp(Input_new_mouse_X + direction.x * distance, leftmost, Screen_width - 1);
    Input_new_mouse_Y = std::clamp(Input_new_mouse_Y + direction.y * distance, 0, Screen_height - 1);
    Commit_mouse_state();
}

void Follow_held_directions()
{
    const std::optional<Point> direction = Held_direction();
    if (!direction) {
        Directional_first_move.reset();
        return;
    }
    const int step = Take_push_step();
    if (step == 0) return;

    // One axis at a time, since the first may carry the pointer into the magnified view or out of it.
    if (direction->y < 0) Nudge_cursor({0, -1}, step);
    if (direction->x > 0) Nudge_cursor({1, 0}, step);
    if (direction->y > 0) Nudge_cursor({0, 1}, step);
    if (direction->x < 0) Nudge_cursor({-1, 0}, step);
}

/// Tells whether the program must answer the event before the next one is taken.
bool Process_event(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN: Process_key_down_event(event.key); return true;
    case SDL_KEYUP: Process_key_up_event(event.key); return false;
    case SDL_MOUSEMOTION: return Process_mouse_motion(event.motion);
    case SDL_MOUSEBUTTONDOWN: Process_mouse_button_down(event.button); return true;
    case SDL_MOUSEBUTTONUP: Process_mouse_button_up(event.button); return true;
    case SDL_JOYAXISMOTION: Update_joystick_direction(event.jaxis); return false;
    case SDL_JOYBUTTONDOWN: Process_joystick_button_press(event.jbutton); return true;
    case SDL_JOYBUTTONUP: Process_joystick_button_release(event.jbutton); return true;
    case SDL_QUIT: Quit_is_required = true; return true;
    case SDL_VIDEORESIZE:
        Resize_width = event.resize.w;
        Resize_height = event.resize.h;
        return true;
    default: return false;
    }
}

}  // namespace

bool Poll_input(int sleep)
{
    Flush_screen_updates();
    Animate_color_cycles();

    Key = No_key;
    Key_ANSI = 0;
    Mouse_moved = 0;
    Input_new_mouse_X = Mouse_X;
    Input_new_mouse_Y = Mouse_Y;
    Input_new_mouse_K = Mouse_K;

    SDL_PumpEvents();
    bool urgent = false;
    SDL_Event event;
    while (!urgent && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) urgent = Process_event(event);
    Follow_held_directions();

    if (Mouse_moved != 0) {
        Update_paintbrush_position();
        Draw_mouse_cursor();
        return true;
    }
    if (!urgent && sleep != 0) Sleep_for(sleep);
    return urgent;
}

void Wait_mouse_release()
{
    while (Mouse_K != No_button) Poll_input();
}

void Swallow_press()
{
    const Cursor_shown shown;
    Wait_mouse_release();
}

void Warp_system_pointer()
{
    SDL_WarpMouse(static_cast<Uint16>(Mouse_X * Pixel_width), static_cast<Uint16>(Mouse_Y * Pixel_height));
}
