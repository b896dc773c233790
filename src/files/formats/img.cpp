/*
 * Tests, loads and saves IMG pictures; the test and the loader share one header reader, which
 * fills the palette and leaves the file at the first pixel.
 */
#include "files/formats/img.h"

#include "files/formats/img_header.h"
#include "files/formats/pixel_rows.h"
#include "files/formats/writing.h"

namespace {

Size Read_header(File_reader& file, Palette& palette)
{
    Require(file.matches(Img_signature));
    const Size size{file.word_le(), file.word_le()};
    // The header has a fixed size, so the seek passes over whatever follows the two dimensions.
    file.seek(sizeof(Img_header));
    file.read(palette);
    return size;
}

}  // namespace

Match Detect_IMG(File_reader& file)
{
    Palette palette;
    return Match_if(Read_header(file, palette).area() != 0);
}

void Load_IMG(Load_save_context& context, File_reader& file)
{
    Announce_picture_size(context, Read_header(file, context.palette));
    Read_packed_rows(context, file, Rect_at({}, context.size), 8);
}

void Save_IMG(const Load_save_context& context, std::FILE* file)
{
    Put_bytes(file, Make_img_header(context.size));
    Put_bytes(file, context.palette);
    Write_packed_rows(file, context.pixels(), 8);
}
