#pragma once

#include "files/context.h"
#include "files/file_reader.h"

// The three operations of a format. None opens a file or reports an error: each may throw `Format_error` or
// `std::bad_alloc`, which its caller catches.

/// How sure a test is that a file is its own. Of all the tests, the surest gets the file.
enum class Match {
    No,
    Guess,      ///< Only the size of the file, or a byte or two, speak for it.
    Plausible,  ///< There is no signature to speak of, but the header makes sense.
    Likely,     ///< There is no signature, but the header foretells the exact size of the file.
    Certain,    ///< It bears the format's signature.
};

constexpr Match Match_if(bool condition, Match match = Match::Certain)
{
    return condition ? match : Match::No;
}

/// Starts at the beginning of the file. To throw is to say `Match::No`.
using Format_test = Match(File_reader& file);

/// Starts at the beginning of a file that passed the test.
using Format_loader = void(Load_save_context& context, File_reader& file);

/// Writes to a buffered stream that can seek. The stream remembers a failed write, so none needs checking.
using Format_saver = void(const Load_save_context& context, std::FILE* file);

/// Runs before the file is made, for a saver that must refuse a picture or ask the user something first, so that the
/// user hears of that before anything about the file itself.
using Format_save_preparation = void(const Load_save_context& context);
