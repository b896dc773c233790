#pragma once

#include "files/format.h"

// Memory dumps of the Commodore 64, known only by their size. Hires is 320 by 200 with two colours in each cell;
// multicolour is 160 by 200 with three, over a common background.
Format_test Detect_C64;
Format_loader Load_C64;

/// Which memory images a file gets.
enum class C64_data { All, Bitmap, Screen, Colors };

struct C64_settings {
    C64_data data = C64_data::All;
    std::uint8_t address_page = 0;  ///< The high byte of the load address; 0 for a file without one.
};

/// Refuses a picture of the wrong size or with too many colours, with a warning.
void Check_C64_picture(const Load_save_context& context);

/// Refuses a picture that passed the check but has a cell that the machine cannot show, with a warning.
void Check_C64_cells(const Load_save_context& context);

/// Writes a picture that passed the check. Refuses one with a cell that the machine cannot show, with a warning.
void Write_C64(const Load_save_context& context, std::FILE* file, C64_settings settings);
