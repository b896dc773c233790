#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

/// Runs the program on a stack of its own, so that a test can go on while the program is deep in a dialog.
/// The two take turns and never run at the same time. A program that has not ended stays paused for good,
/// so this object must live as long as the process.
class Program_thread {
public:
    /// The program begins at the first `resume`.
    explicit Program_thread(std::function<void()> program);

    /// For the test: lets the program run until it pauses or ends. When it does neither, the process fails.
    void resume();

    /// For the program: lets the test go on, and returns at its next `resume`.
    void pause();

    /// Whether the caller is the program, and not the test.
    static bool is_calling();

    bool has_ended() const { return turn_ == Turn::Ended; }

private:
    enum class Turn { Test, Program, Ended };

    void give_turn(Turn turn);
    void await_program_turn();

    std::mutex mutex_;
    std::condition_variable turn_changed_;
    Turn turn_ = Turn::Test;
};
