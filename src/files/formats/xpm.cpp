/*
 * Writes a picture as XPM text: a line of sizes, a line for each palette entry, then one quoted
 * string per row in which two upper-case hex digits stand for each pixel.
 */
#include "files/formats/xpm.h"

#include "files/formats/writing.h"

void Save_XPM(const Load_save_context& context, std::FILE* file)
{
    Put_text(file, "/* XPM */\nstatic char* pixmap[] = {\n");
    std::fprintf(file, "\"%d %d 256 2\",\n", context.size.width, context.size.height);
    for (int color = 0; const Rgb entry : context.palette) {
        std::fprintf(file, "\"%2.2X c #%2.2x%2.2x%2.2x\",\n", color++, entry.red, entry.green, entry.blue);
    }

    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string line;
    for (int y = 0; y < context.size.height; ++y) {
        line = '"';
        for (const Color pixel : context.pixels().row(y)) {
            // Pixel 171 becomes "AB", since 171 / 16 is 10 and 171 % 16 is 11.
            line += digits[pixel / 16];
            line += digits[pixel % 16];
        }
        Put_text(file, line);
        Put_text(file, y + 1 < context.size.height ? "\",\n" : "\"\n};\n");
    }
}
