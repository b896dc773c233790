/*
 * Runs each user action in a table again and again, refusing an allocation one place further on
 * each time, and checks that the program either finishes the action or keeps the artist's work. An
 * action is a list of steps that drive a simulated user. Work takes a snapshot of the global
 * pictures, the brush and the file, so that a round can be compared with its start and with an
 * undisturbed run. One program and its globals serve all rounds of an action, so each round has to
 * begin with start_afresh before act takes the steps and expect_program_at_rest looks at what is
 * left.
 */
#include "core/input/keys.h"
#include "core/input/shortcuts.h"
#include "core/io/paths.h"
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/layers.h"
#include "core/settings/binary_settings.h"
#include "draw/brush.h"
#include "draw/paintbrush_choice.h"
#include "screen/cursor.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/window/window.h"
#include "support/program_thread.h"
#include "support/simulated_machine.h"
#include "support/test_user.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace {

using Id = Menu_button_id;
using Step = std::function<void(Test_user&)>;

Step Press(auto key)
{
    return [key](Test_user& user) { user.press(key); };
}

Step Click(Id button, Mouse_button side = Left_button)
{
    return [=](Test_user& user) { user.click(button, side); };
}

// The step keeps only the pointer, so the text must still exist when the step runs, as a string
// literal does.
Step Fill_in(int control, const char* text)
{
    return [=](Test_user& user) {
        user.click_control(control);
        if (Windows_open() == 2) user.enter(text);  // Unless the keypad was refused.
    };
}

Step Drag(Mouse_button button = Left_button)
{
    return [=](Test_user& user) { user.drag_through({{2, 2}, {20, 4}, {12, 18}}, button); };
}

void Make_backup_due(Test_user&)
{
    Main_edits_since_safety_backup = 1000;
}

void Wait_for_preview(Test_user& user)
{
    user.wait(600);
}

struct Action {
    const char* name;
    std::vector<Step> steps;
    bool stops_halfway = false;  ///< It may leave a part of its work, which undo takes back.
};

constexpr int Picture_width_field = 3;
constexpr int Two_flashes = 1000;  ///< In milliseconds.

// Each action must change something that Work records, because the test fails when the finished
// work equals the start. A step may count on the window that an earlier one opened, since act
// skips the remaining steps after a refusal.
const Action Actions[]{
    {"A_stroke", {Click(Id::Draw), Drag()}},
    {"A_stroke_with_its_safety_backup", {Click(Id::Draw), Make_backup_due, Drag()}},
    {"A_flood_fill", {Click(Id::Fill), Drag()}},
    {"A_filled_polyform", {Click(Id::Filled_polygons, Right_button), Drag(), Drag(Right_button)}, true},
    {"Adding_a_layer", {Click(Id::Layer_add)}},
    {"Merging_a_layer", {Click(Id::Layer_merge)}},
    {"Dropping_a_layer", {Click(Id::Layer_remove)}},
    {"A_resize", {Click(Id::Resolution), Fill_in(Picture_width_field, "90"), Press(SDLK_RETURN)}},
    {"A_transform", {Click(Id::Adjust, Right_button), Press('x')}},
    {"The_page_copy", {Click(Id::Page, Right_button), Press(SDLK_RETURN)}, true},
    {"A_load", {Click(Id::Load), Press(SDLK_END), Wait_for_preview, Press(SDLK_RETURN), Press('y')}},
    {"A_save", {Click(Id::Save, Right_button), Press('y')}},
    {"A_script", {Press(SDLK_F12), Press(SDLK_RETURN)}, true},
    {"Grabbing_a_brush", {Click(Id::Brush), Drag()}},
    {"The_lasso", {Click(Id::Lasso), Drag(), Drag(Right_button)}},
    {"Turning_the_brush", {Press(Shortcut_id::Rotate_brush_90)}},
    {"Outlining_the_brush", {Press(Shortcut_id::Outline_brush)}},
    {"Doubling_the_brush", {Press(Shortcut_id::Double_brush)}},
    {"Stretching_the_brush", {Press(Shortcut_id::Stretch_brush), Drag()}},
};

// GoogleTest finds this by its name and signature, and the suite below makes its test names from
// the output. An action's name must therefore be unique and hold only letters, digits and
// underscores.
void PrintTo(const Action& action, std::ostream* out)
{
    *out << action.name;
}

using Layers = std::vector<Image_buffer>;

/// The oldest page comes first.
std::vector<Layers> Pages_of(Page_history history)
{
    // The history is a parameter by value, so the shifts turn this function's own object and not
    // the caller's. One shift for each page goes once round, from the oldest page to the current
    // one.
    std::vector<Layers> pages(history.page_count());
    for (Layers& layers : pages) {
        history.shift_forward();
        for (const auto& layer : history.current().layers) layers.emplace_back(layer->view());
    }
    return pages;
}

/// All that the artist would miss.
struct Work {
    // The initializers read the globals whenever a Work is made, so a plain declaration is a
    // snapshot of that moment.
    std::vector<Layers> main = Pages_of(Main_backups);
    std::vector<Layers> spare = Pages_of(Spare_backups);
    Image_buffer brush = Brush;
    Bytes file = Read_bytes(Config_directory + "pictures/picture.gif");

    friend bool operator==(const Work&, const Work&) = default;

    bool undoes_to(const Work& earlier) const
    {
        // True when `pages` begins with all of `start`. With a start of A, B, the pages A, B, C
        // pass because the mismatch comes at the end of the start, while A, C fail at the second
        // page. The brush is not compared, as undo works on pages.
        const auto starts_with = [](const auto& pages, const auto& start) {
            return std::ranges::mismatch(pages, start).in2 == start.end();
        };
        return starts_with(main, earlier.main) && starts_with(spare, earlier.spare) && file == earlier.file;
    }
};

class Short_of_memory : public testing::TestWithParam<Action> {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(pictures_);
        // The message box stands between the first changes and the last one, so a refusal can come
        // when a part of the script's work is already in the picture.
        Write_text(user_.directory() / "test.lua", "putpicturepixel(1, 1, 9) setpicturesize(50, 20) setbrushsize(4, 4)"
                                                   "messagebox('Half of the work is done') clearpicture(8)");
        Bound_script[0] = user_.directory() / "test.lua";
        Locate_shortcut_slot(Shortcut_id::Run_script_1) = {SDLK_F12};
        user_.set_pause(0);
    }

    /// Gives a small picture of two layers and two pages, a file that it can be saved over, and a brush.
    Work start_afresh()
    {
        const Cursor_lifted lifted;
        Main_current_directory = pictures_;
        Write_bytes(pictures_ + "picture.gif", old_file_);
        Main_current_layer = Spare_current_layer = 0;
        Main_layers_visible = Spare_layers_visible = All_layers;
        // An earlier round may have left other counts, as Make_backup_due does, and a safety
        // backup at another moment would shift the number of allocations.
        Main_edits_since_safety_backup = Spare_edits_since_safety_backup = 0;
        Main_palette = palette_;

        EXPECT_TRUE(Init_main_and_spare_pages({40, 30}));
        Main_page().file_name = "picture.gif";
        Main_comment = "Long enough to need memory";
        Fill_block(Current_layer().part({0, 0, 9, 9}), 3);
        EXPECT_TRUE(Backup_layers(No_layers) && Add_layer(Main_backups, 1) && Realloc_brush(Image_buffer({5, 3}, 7)));
        Fill_block(Current_layer().part({5, 5, 9, 9}), 4);
        Rebuild_main_visible_image();
        Give_brush_the_main_palette();
        Select_paintbrush_shape(Paintbrush_kind::Color_brush);
        Redraw_in_main_palette();
        return {};
    }

    struct Outcome {
        bool refused = false;
        bool told = false;
    };

    /// Takes the steps until the allocation after the first `granted` is refused, and then cancels whatever is open.
    Outcome act(int granted, bool shortage_lasts)
    {
        Outcome outcome;
        // Only calls from the program's own thread count. With 2 granted, the calls see 2, 1 and
        // then 0, which is refused; after that the count is negative, so further refusals come
        // only from a lasting shortage.
        Machine->refuses_allocation = [&] {
            if (!Program_thread::is_calling()) return false;
            const bool refuses = granted-- == 0 || (outcome.refused && shortage_lasts);
            outcome.refused |= refuses;
            return refuses;
        };
        for (const Step& step : GetParam().steps) {
            if (!outcome.refused) step(user_);
        }
        // The handler refers to local variables, so it must be replaced before they go. It also
        // gives the program memory again for the cancelling below.
        Machine->refuses_allocation = [] { return false; };

        // The title has to be read before the windows are cancelled, since an error window is one
        // of the ways to be told.
        const std::string title = user_.wait(Two_flashes).window_title();
        outcome.told = user_.flashed() || title == "Not enough memory!" || title.starts_with("Error");
        // The limit on tries lets a window that refuses to close end in a failed check instead of
        // an endless loop.
        for (int tries = 0; tries < 9 && Windows_open() > 0; ++tries) user_.press(Platform_cancel_key);
        if (Operation_stack_size > 0) user_.click({12, 18}, Right_button);
        user_.flashed();
        return outcome;
    }

    // A failed ASSERT leaves only this function, so the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void expect_program_at_rest()
    {
        ASSERT_FALSE(user_.has_quit());
        ASSERT_TRUE(user_.screen_equals_redraw());
        for (const Menu_button& button : Buttons_Pool)
            ASSERT_FALSE(button.pressed && button.family == Button_family::One_shot);
        ASSERT_NE(Cursor_shape, Cursor_kind::Busy);
        ASSERT_TRUE(Cursor_is_drawn && !Paintbrush_hidden);

        // Composing the layers anew must not change what is shown; otherwise the visible image had
        // fallen behind the layers.
        const Image_buffer shown = user_.picture();
        Rebuild_main_visible_image();
        ASSERT_TRUE(user_.picture() == shown);
        ASSERT_EQ(std::distance(std::filesystem::directory_iterator(pictures_), {}), 1) << "A file was left behind";
    }

    // The order of these fields matters: the program must have started before its directory and
    // its palette can be read.
    Test_user user_;
    const std::string pictures_ = user_.directory() / "pictures/";
    const Palette palette_ = Main_palette;
    const Bytes old_file_ = Read_bytes(Built_data_directory() + "qorl.gif");
};

TEST_P(Short_of_memory, Is_done_or_refused_whichever_allocation_fails)
{
    const Work before = start_afresh();
    // A limit this high is never reached, so this run gives the finished work that later rounds
    // are measured against.
    act(std::numeric_limits<int>::max(), false);
    const Work done;
    ASSERT_FALSE(done == before);

    for (const bool shortage_lasts : {false, true}) {
        for (int granted = 0;; ++granted) {
            SCOPED_TRACE(testing::Message() << "after " << granted << (shortage_lasts ? ", all fail" : ", one fails"));
            start_afresh();
            const Outcome outcome = act(granted, shortage_lasts);
            ASSERT_NO_FATAL_FAILURE(expect_program_at_rest());

            const Work now;
            // No refusal means that the action needs no more than `granted` allocations, so every
            // one of them has had its turn.
            if (!outcome.refused) {
                ASSERT_TRUE(now == done);
                break;
            }
            // The refused allocation was one that the action could do without, and then nobody
            // needs to be told.
            if (now == done) continue;
            ASSERT_TRUE(GetParam().stops_halfway ? now.undoes_to(before) : now == before);
            EXPECT_TRUE(outcome.told);
            // A refused save, for instance, must not mark the picture as saved.
            EXPECT_TRUE(Main_image_is_modified);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Short_of_memory, testing::ValuesIn(Actions), testing::PrintToStringParamName());

}  // namespace
