#include "loaders.h"

#include "files/format_table.h"
#include "files/image_library.h"

#include <algorithm>
#include <cstdlib>

#include <stdio.h>

namespace {

constexpr Size Thumbnail_room{120, 80};

/// A few bytes can announce a gigabyte. Such a picture is only previewed.
constexpr std::size_t Largest_page_area = 1 << 20;

/// Whether the step got to its end.
bool Succeeds(File_reader& file, auto&& step)
{
    try {
        file.seek(0);
        step();
        return true;
    } catch (const Format_error&) {
        return false;
    } catch (const No_picture_found&) {
        return false;
    }
}

void Expect(bool condition, const File_format_entry& format, const char* promise)
{
    if (condition) return;
    std::fprintf(stderr, "The loader of%s breaks its promise that %s.\n", std::string(format.label).c_str(), promise);
    std::abort();
}

/// The image library looks at the name of the file, as our formats do not.
void Load_both_ways(const File_format_entry& format, File_reader& file, Format_loader* load,
                    const std::string& file_name = "")
{
    Load_save_context preview{
        .kind = Context_kind::Preview, .file_name = file_name, .thumbnail = Thumbnail(Thumbnail_room)};
    const bool preview_is_whole = Succeeds(file, [&] { load(preview, file); });
    Expect(preview.loaded_layers.empty(), format, "a preview keeps only its thumbnail");
    if (preview.size.area() > Largest_page_area) return;

    Load_save_context page{.kind = Context_kind::Page, .file_name = file_name, .recorded_path = Recorded_path{}};
    const bool page_is_whole = Succeeds(file, [&] { load(page, file); });
    Expect(page_is_whole == preview_is_whole && page.size == preview.size && page.palette == preview.palette, format,
           "a preview shows what a load brings");
    Expect(!page_is_whole || page.size_is_announced() != format.holds.palette_only, format,
           "a picture, and only a picture, has a size");
    Expect(page.loaded_layers.size() <= Max_layers && page.cycles.size() <= Gradient_range_count &&
               page.comment.size() <= Max_comment_length,
           format, "what it loads fits a page");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const File stream(fmemopen(const_cast<std::uint8_t*>(data), size, "rb"));
    if (!stream) return 0;

    File_reader file(stream.get());
    Match surest = Match::No;
    for (const File_format_entry& format : File_formats) {
        Match match = Match::No;
        if (format.test && Succeeds(file, [&] { match = format.test(file); }) && match != Match::No) {
            surest = std::max(surest, match);
            Load_both_ways(format, file, format.load);
        }
    }
    // What none is sure of may go to the library, which knows one of its formats only by the extension of the name.
    if (surest != Match::Certain) {
        for (const char* name : {"picture", "picture.tga"}) {
            Load_both_ways(Find_file_format(File_format::Misc), file, Load_with_image_library, name);
        }
    }
    return 0;
}
