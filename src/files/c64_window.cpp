/*
 * Asks the user what a C64 file is to hold, and writes it with the answers. The preparation must
 * run first: it checks the picture, lets the dialog change `Settings`, and then checks the cells.
 * The saver reads the same variable, which also supplies the dialog's first choices next time.
 */
#include "files/c64_window.h"

#include "core/enum_array.h"
#include "files/formats/c64.h"
#include "screen/window/dialog.h"

namespace {

// The listed addresses are 0x2000 apart, which is 0x20 pages of 256 bytes. Choice 3 gives page
// 0x60, shown as $6000, and choice 7 gives 0xE0, which still fits a byte.
constexpr int Pages_between_addresses = 0x20;

C64_settings Settings;  ///< As the user last chose them.

/// A labelled dropdown whose choices are numbered from 0.
void Add_choice(Rect area, std::string_view label, std::initializer_list<const char*> names, int current,
                std::function<void(int)> on_choice)
{
    const std::vector<Dropdown_choice> choices = Numbered_choices(names);
    const Dropdown_style style{
        .popup_width = 70, .display_choice = true, .has_arrow = true, .button_mask = Left_button};

    Window_print_label(area.origin() + Point{3, -10}, label);
    Window_add_dropdown(area, choices[current].label, style, choices).action = [on_choice = std::move(on_choice)] {
        // A negative result is no choice, and changes nothing.
        if (Top_window().result_value >= 0) on_choice(Top_window().result_value);
    };
}

bool Ask_C64_settings(C64_settings& settings)
{
    Open_titled_window({200, 120}, "c64 settings");
    Add_ok_button({110, 100, 80, 15}, "Save", 1);
    Add_answer_button({10, 100, 80, 15}, "Cancel", 1, SDLK_ESCAPE, Dialog_answer::Cancelled);
    // The names must stay in the order of `C64_data`, since the number chosen is cast to it.
    Add_choice({10, 28, 90, 15}, "Data:", {"All", "Bitmap", "Screen", "Color"}, Number_of(settings.data),
               [&](int choice) { settings.data = static_cast<C64_data>(choice); });
    Add_choice({110, 28, 70, 15}, "Address:", {"None", "$2000", "$4000", "$6000", "$8000", "$A000", "$C000", "$E000"},
               settings.address_page / Pages_between_addresses, [&](int choice) {
                   settings.address_page = static_cast<std::uint8_t>(choice * Pages_between_addresses);
               });
    // The Cancel button keeps Escape, and the handheld's own cancel key leaves too.
    return Run_window([](int) { End_dialog_on_cancel_key(); });
}

}  // namespace

void Prepare_C64_save(const Load_save_context& context)
{
    Check_C64_picture(context);
    // A refusal throws `Format_error` without a warning, before the cells are checked.
    Require(Ask_C64_settings(Settings));
    Check_C64_cells(context);
}

void Save_C64(const Load_save_context& context, std::FILE* file)
{
    Write_C64(context, file, Settings);
}
