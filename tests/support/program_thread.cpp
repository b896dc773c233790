/*
 * Hands control back and forth between the test's thread and a detached one that runs the program.
 * The value turn_, changed under mutex_, says who may go on: resume gives the turn to the program
 * and blocks until it changes, and pause does the reverse from the program's side.
 */
#include "support/program_thread.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace {

/// Real time, and so generous enough for a busy machine that emulates another processor.
constexpr std::chrono::seconds Longest_turn{60};

thread_local bool Is_program_thread = false;

}  // namespace

Program_thread::Program_thread(std::function<void()> program)
{
    std::thread([this, program = std::move(program)] {
        Is_program_thread = true;
        await_program_turn();
        program();
        give_turn(Turn::Ended);
    }).detach();
}

bool Program_thread::is_calling()
{
    return Is_program_thread;
}

void Program_thread::resume()
{
    if (has_ended()) return;
    give_turn(Turn::Program);

    std::unique_lock lock(mutex_);
    // Ended satisfies this as well as Test, so a program that returns also wakes the test.
    if (turn_changed_.wait_for(lock, Longest_turn, [this] { return turn_ != Turn::Program; })) return;
    std::puts("The program hangs: it no longer polls for input.");
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

void Program_thread::pause()
{
    give_turn(Turn::Test);
    await_program_turn();
}

void Program_thread::give_turn(Turn turn)
{
    {
        const std::lock_guard lock(mutex_);
        turn_ = turn;
    }
    turn_changed_.notify_all();
}

void Program_thread::await_program_turn()
{
    std::unique_lock lock(mutex_);
    turn_changed_.wait(lock, [this] { return turn_ == Turn::Program; });
}
