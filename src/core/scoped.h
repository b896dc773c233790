#pragma once

#include <utility>

/// Gives a variable another value until the end of the scope.
template <typename T>
class [[nodiscard]] Scoped_value {
public:
    template <typename U>
    Scoped_value(T& variable, U&& value) : variable_(variable), saved_(std::exchange(variable, std::forward<U>(value)))
    {
    }
    ~Scoped_value() { variable_ = std::move(saved_); }
    Scoped_value(const Scoped_value&) = delete;
    Scoped_value& operator=(const Scoped_value&) = delete;

private:
    T& variable_;
    T saved_;
};

/// Runs an action at the end of the scope, however it is left.
template <typename Action>
class [[nodiscard]] At_scope_exit {
public:
    explicit At_scope_exit(Action action) : action_(std::move(action)) {}
    ~At_scope_exit() { action_(); }
    At_scope_exit(const At_scope_exit&) = delete;
    At_scope_exit& operator=(const At_scope_exit&) = delete;

private:
    Action action_;
};

/// Makes a C library's release function the deleter of a `std::unique_ptr`.
template <auto Release>
struct Released_by {
    void operator()(auto* object) const { Release(object); }
};
