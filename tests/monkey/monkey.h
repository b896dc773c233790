#pragma once

#include "core/settings/config.h"
#include "support/test_user.h"

#include <random>

/// Chance that is the same on every machine. Never draw twice in the arguments of one call: their order is not.
class Dice {
public:
    explicit Dice(int seed) : generator_(seed) {}

    int below(int bound) { return static_cast<int>(generator_() % static_cast<unsigned>(bound)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool one_in(int chances) { return below(chances) == 0; }
    Point inside(Rect area) { return {between(area.x, area.right()), between(area.y, area.bottom())}; }

    auto one_of(const auto& choices) { return *std::next(std::begin(choices), below(std::ssize(choices))); }
    template <typename T>
    T one_of(std::initializer_list<T> choices)
    {
        return choices.begin()[below(std::ssize(choices))];
    }

private:
    std::mt19937 generator_;
};

/// A screen, a scaler, settings and a few files to load.
Start_options Random_start(Dice& dice);

/// Uses the program at random, aiming well enough to get deep into it. It never lets the program quit.
class Monkey {
public:
    Monkey(Test_user& user, Dice& dice);

    /// Does one thing, of a few events, and tells what it was. It ends with every key and button released.
    const char* act();

private:
    struct Habit;
    static const Habit Habits[];

    void open_window_with(Pixel_scaler scaler);

    Mouse_button any_button();
    Point point_near(Point point, int reach);
    Point point_in_control();
    Point point_in_picture();
    Point any_target();
    int any_key();

    void move();
    void click();
    void click_anywhere();
    void double_click();
    void drag();
    void choose();
    void fumble();
    void click_in_menu();
    void use_shortcut();
    void press_key();
    void press_key_of_button();
    void type();
    void use_joystick();
    void linger();
    void disturb();
    void leave_window();
    void keep_things_small();

    Test_user& user_;
    Dice& dice_;
};
