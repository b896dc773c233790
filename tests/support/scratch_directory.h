#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

/// A new, empty directory that is removed with all that it holds at the end of the test.
class Scratch_directory {
public:
    Scratch_directory();
    ~Scratch_directory();
    Scratch_directory(const Scratch_directory&) = delete;
    Scratch_directory& operator=(const Scratch_directory&) = delete;

    /// Absolute, and ending with '/'.
    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + std::string(name); }

    /// The names of its entries, sorted.
    std::vector<std::string> names() const;

private:
    std::string path_;
};

/// The data directory of this build, ending with '/'.
std::string Built_data_directory();

/// A missing file reads as empty.
std::string Read_text(const std::string& path);
Bytes Read_bytes(const std::string& path);

void Write_text(const std::string& path, std::string_view text);
void Write_bytes(const std::string& path, const Bytes& bytes);

/// Runs a command line in the directory, and tells whether it succeeded.
bool Run_in(const Scratch_directory& directory, const std::string& command);
