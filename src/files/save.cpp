/*
 * Writes a picture to disk in the format that its context names, and reports failures to the user.
 * Save_image settles which layers are written and under what name; Write_file then has the
 * format's saver fill a replacement file, which takes effect on commit. Failures inside come as
 * exceptions, and Save_image turns Format_error and bad_alloc into a File_error. The caller's
 * context may come back with other layers and another file name.
 */
#include "files/load_save.h"

#include "core/error.h"
#include "core/io/file_replacement.h"
#include "core/io/paths.h"
#include "core/picture/compositing.h"
#include "core/text.h"
#include "files/format_table.h"
#include "screen/window/message_boxes.h"

namespace {

constexpr std::size_t Write_buffer_size = 64000;

/// Throws as a saver does.
void Write_file(const Load_save_context& context, Format_saver* save, Old_file old_file)
{
    // Comes before the file is opened, so a format with no saver leaves the disk alone.
    Require(save != nullptr);
    std::vector<char> write_buffer(Write_buffer_size);  // Outlives the stream.
    File_replacement file(Join_directory_and_name(context.directory, context.file_name));
    // Beside the file itself, which a link may have on another file system, out of a rename's reach.
    std::string backup_path = old_file == Old_file::Keep_as_backup ? Make_backup_file_name(file.target()) : "";
    // A target already named pic.BAK would be its own backup, so none is kept.
    if (backup_path == file.target()) backup_path.clear();
    Require(file.stream() != nullptr, context.format_id == File_format::C64 ? "File open failed" : nullptr);
    std::setvbuf(file.stream(), write_buffer.data(), _IOFBF, write_buffer.size());
    save(context, file.stream());
    // Not reached when the saver throws, so a half-written file is never committed.
    Require(file.commit(backup_path));
}

char Scx_extension_letter(int width)
{
    if (width <= 320) return 'i';
    if (width <= 360) return 'q';
    if (width <= 640) return 'f';
    return width <= 800 ? 'n' : 'o';
}

}  // namespace

File_error Save_image(Load_save_context& context, Old_file old_file)
{
    const File_format_entry& format = Find_file_format(context.format_id);
    if (context.layers.size() > 1 && !format.holds.layers) {
        if (!Ask_confirmation("This format doesn't support layers\nand will save a flattened copy of\n"
                              "your image. Proceed?")) {
            return File_error::Failed;
        }
        context.layers = {Main_visible_image.view()};
    }
    // Has to come before Write_file, which builds the path from this name.
    Resolve_file_name(context);

    try {
        if (format.prepare_save) format.prepare_save(context);
        Write_file(context, format.save, old_file);
        return File_error::None;
    } catch (const Format_error& error) {
        if (error.warning) Show_warning(error.warning);
    } catch (const std::bad_alloc&) {
        Warn_not_enough_memory();
    }
    Report_error();
    return File_error::Failed;
}

void Resolve_file_name(Load_save_context& context)
{
    std::string& name = context.file_name;
    if (context.format_id != File_format::Scx || !name.ends_with('?')) return;

    // At a width of 320, pic.sc? becomes pic.sci; at 640, PIC.SC? becomes PIC.SCF.
    const char letter = Scx_extension_letter(context.size.width);
    name.back() = name.ends_with("C?") ? To_upper(letter) : letter;
}

std::string Make_backup_file_name(const std::string& path)
{
    // The search starts past the directory, so its dots do not count: my.art/pic.tar.gif gives
    // my.art/pic.BAK. A name without a dot is kept whole and gains the extension.
    return path.substr(0, path.find('.', Directory_of(path).size())) + ".BAK";
}
