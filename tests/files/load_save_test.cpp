/*
 * Loads and saves real files in a scratch folder while a simulated user works in the program, and
 * checks what reaches the picture, the palette, the brush, the preview and the disk. The fixture's
 * helpers write a file, shorten it, or run a load or save as a job of the user, which leaves its
 * outcome in a shared field. Such a job can stop halfway at a window that waits for an answer, so
 * a test answers it first and reads the outcome after that. Settings, pages and the memory limit
 * are globals, set before the call that depends on them.
 */
#include "core/picture/pictures.h"
#include "core/scoped.h"
#include "core/settings/config.h"
#include "draw/brush.h"
#include "files/format_table.h"
#include "files/preview.h"
#include "files/sample_files.h"
#include "screen/cursor.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"
#include "screen/window/window.h"
#include "support/simulated_machine.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// A new fixture is built for every test, so the folder starts empty and the result starts as None.
class Load_and_save : public testing::Test {
protected:
    /// Saves the image with the sample palette, after `adjust` has had its say.
    void make_file(
        const char* name, File_format format, const Image_buffer& image,
        const std::function<void(Load_save_context&)>& adjust = [](Load_save_context&) {})
    {
        Load_save_context context = Context_for_saving(folder / name, format, image);
        adjust(context);
        // A failed assertion leaves only this helper, and the test that called it goes on without
        // the file.
        ASSERT_EQ(Save_image(context), File_error::None);
    }

    void cut_file(const char* name, std::size_t size)
    {
        Write_text(folder / name, Read_text(folder / name).substr(0, size));
    }

    File_error load(const char* name, decltype(Prepare_image_context)* prepare = Prepare_image_context)
    {
        // The name and the function are captured as copies because the job outlives this call when
        // a window stops it.
        user.run([=, this] {
            Load_save_context context = prepare(name, folder.path());
            result = Load_image(context);
        });
        // While a window still waits, this is the outcome from before the job. The test must then
        // answer the window and read the field itself.
        return result;
    }

    // Returns nothing, since a save may stop to ask a question. Its outcome is in `result` once
    // the user has answered.
    void start_saving(const char* name, File_format format)
    {
        user.run([=, this] {
            Load_save_context context = Prepare_image_context(name, folder.path());
            context.format_id = format;
            result = Save_image(context);
        });
    }

    // Members are destroyed in reverse order, so the user goes first, while the folder and the
    // result that its jobs refer to still exist.
    Scratch_directory folder;
    File_error result = File_error::None;
    Test_user user;
};

TEST_F(Load_and_save, A_picture_becomes_one_undo_page_with_all_that_its_file_holds)
{
    const Image_buffer bottom = Image_of({{1, 2, 3}});
    // With 9 as the transparent colour, 9 4 9 over 1 2 3 shows the bottom layer at both ends,
    // which gives 1 4 3.
    const Image_buffer top = Image_of({{9, 4, 9}});
    const Gradient_range range{.first = 3, .last = 8, .speed = 2};
    make_file("misnamed.png", File_format::Gif, bottom, [&](Load_save_context& context) {
        context.layers.push_back(top.view());
        context.transparent_color = 9;
        context.comment = "Two layers";
        context.cycles = {range};
    });
    user.click({5, 5});
    const Image_buffer before = user.picture();
    // Differs from the file's real format, so the check below proves that the load set it, and
    // from the contents rather than the extension.
    Main_fileformat = File_format::Png;
    // Otherwise shades of the interface could take palette entries, and the palette would no
    // longer equal the sample.
    Config.Safety_colors = false;

    EXPECT_EQ(load("misnamed.png"), File_error::None);
    EXPECT_EQ(user.picture(), Image_of({{1, 4, 3}}));
    EXPECT_EQ(Main_current_layer, 1);
    EXPECT_EQ(Main_palette, Sample_palette());
    EXPECT_EQ(Main_comment, "Two layers");
    EXPECT_EQ(*Main_page().gradients, Gradient_table{range});
    EXPECT_EQ(Main_page().file_name, "misnamed.png");
    EXPECT_EQ(Main_page().file_directory, folder.path());
    EXPECT_EQ(Main_fileformat, File_format::Gif);
    EXPECT_EQ(Original_screen_X, 3);
    EXPECT_FALSE(Main_image_is_modified);

    // One undo brings back both the pixels and the old name, so the two layers took a single page.
    user.press('u');
    EXPECT_EQ(user.picture(), before);
    EXPECT_EQ(Main_page().file_name, "NO_NAME.GIF");
}

TEST_F(Load_and_save, Frames_become_layers_of_the_transparent_color_until_the_page_is_full)
{
    // On a screen of 2 by 1, frames of one pixel whose transparent colour is 77.
    std::string bytes = "GIF89a\2\0\1\0\0\0\0"s;
    // The s suffix counts the zero bytes in; a plain literal would end at its first zero.
    for (int frame = 0; frame < 20; ++frame) bytes += "!\xF9\4\1\0\0\x4D\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"s;
    Write_text(folder / "frames.gif", bytes + ';');

    EXPECT_EQ(load("frames.gif"), File_error::None);
    ASSERT_EQ(Main_page().layer_count(), 16);
    // Layer 15 is the last of the 16 that fit; the other 4 of the 20 frames are dropped. A frame
    // covers only x 0, so the pixel at x 1 shows what the layer was filled with.
    EXPECT_EQ(Main_page().layer(15).at(1, 0), 77);
}

TEST_F(Load_and_save, A_broken_file_either_changes_nothing_or_is_a_new_page)
{
    make_file("header.gif", File_format::Gif, Sample_image({64, 64}, 256));
    make_file("pixels.gif", File_format::Gif, Sample_image({64, 64}, 256));
    // A GIF of 256 colours has 13 bytes of header and 768 of palette, so 100 bytes end inside the
    // palette, while 1500 end among the pixels.
    cut_file("header.gif", 100);
    cut_file("pixels.gif", 1500);
    Write_text(folder / "notes.txt", "No picture.");
    user.click({5, 5});
    const Palette palette = Main_palette;
    const int pages = Main_backups.page_count();

    // Only the file recognised as a picture flashes. Its flash must be gone when notes.txt is
    // checked, so reading flashed() has to clear it.
    for (const auto& [name, flashes] : {std::pair{"header.gif", true}, {"notes.txt", false}, {"missing", false}}) {
        EXPECT_EQ(load(name), File_error::Failed);
        EXPECT_EQ(user.flashed(), flashes) << name;
        EXPECT_EQ(Main_backups.page_count(), pages);
        EXPECT_EQ(Main_palette, palette);
        EXPECT_EQ(Main_page().file_name, "NO_NAME.GIF");
        EXPECT_TRUE(Main_image_is_modified);
    }

    EXPECT_EQ(load("pixels.gif"), File_error::Damaged);
    EXPECT_TRUE(user.flashed());
    EXPECT_EQ(Main_backups.page_count(), pages + 1);
    EXPECT_EQ(Main_page().file_name, "pixels.gif");
    // The first row was decoded before the cut, so its last pixel is 63. The last row was not
    // reached and stays 0.
    EXPECT_EQ(user.picture_pixel({63, 0}), 63);
    EXPECT_EQ(user.picture_pixel({63, 63}), 0);
}

TEST_F(Load_and_save, Want_of_memory_changes_neither_the_picture_nor_the_brush_nor_the_file)
{
    make_file("big.gif", File_format::Gif, Image_buffer(Size{1000, 1000}));
    const std::string bytes = Read_text(folder / "big.gif");
    user.click({5, 5});
    // One byte less than the 1000 times 1000 that the picture needs.
    Machine->largest_allocation = 999999;

    // A brush reports the lack of memory in its result at once; a picture opens a window and ends
    // as Failed after the key.
    EXPECT_EQ(load("big.gif", Prepare_brush_context), File_error::Out_of_memory);
    EXPECT_EQ(Brush.size(), (Size{1, 1}));

    load("big.gif");
    EXPECT_EQ(user.window_title(), "Not enough memory!");
    user.press(SDLK_RETURN);
    EXPECT_EQ(result, File_error::Failed);

    Machine->largest_allocation = 65000;  // Too little for the encoder's dictionary.
    start_saving("big.gif", File_format::Gif);
    Machine->largest_allocation = SIZE_MAX;
    EXPECT_EQ(user.window_title(), "Not enough memory!");
    user.press(SDLK_RETURN);
    EXPECT_EQ(result, File_error::Failed);
    // The save went to this same path, so the old file must outlast an encoder that gives up.
    // EXPECT_EQ would print both long strings on a failure.
    EXPECT_TRUE(Read_text(folder / "big.gif") == bytes);
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{5, 5}));
}

TEST_F(Load_and_save, A_picture_that_the_image_library_reads_without_its_pixels_fails_aloud)
{
    // Needs the convert command; without it the test stops here.
    ASSERT_TRUE(Run_in(folder, "convert -size 4x3 xc:red red.png && convert -size 4x3 xc:red red.jpg"));
    Write_text(folder / "png.bmp", Newest_bitmap({4, 3}, 0, Bitmap_compression::Png, Read_text(folder / "red.png")));
    Write_text(folder / "jpeg.bmp", Newest_bitmap({4, 3}, 0, Bitmap_compression::Jpeg, Read_text(folder / "red.jpg")));
    user.click({5, 5});
    const int pages = Main_backups.page_count();
    user.run([] { Open_titled_window({310, 200}, "Preview"); });

    for (const char* name : {"png.bmp", "jpeg.bmp"}) {
        for (const auto prepare : {Prepare_image_context, Prepare_brush_context, Prepare_preview_context}) {
            EXPECT_EQ(load(name, prepare), File_error::Failed) << name;
            EXPECT_TRUE(user.flashed()) << name;
        }
        EXPECT_EQ(Load_file(folder / name).error, File_error::Failed) << name;
    }
    EXPECT_EQ(Main_backups.page_count(), pages);
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{5, 5}));
    EXPECT_EQ(Brush.size(), (Size{1, 1}));
    // Nine blanks where a preview writes a size such as 1024x1024: the failed loads announced
    // none.
    EXPECT_EQ(user.text_in_window({143, 59}, 9), "         ");
}

TEST_F(Load_and_save, A_palette_file_changes_only_the_colors)
{
    make_file("colors.pal", File_format::Pal, Image_of({{0}}));
    user.click({5, 5});
    const Palette palette = Main_palette;
    Main_comment = "Mine";
    Config.Safety_colors = false;

    EXPECT_EQ(load("colors.pal"), File_error::None);
    EXPECT_EQ(Main_palette, Sample_palette());
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{5, 5}));
    EXPECT_EQ(Main_page().file_name, "NO_NAME.GIF");
    EXPECT_EQ(Main_fileformat, File_format::Gif);
    EXPECT_EQ(Main_comment, "Mine");
    EXPECT_TRUE(Main_image_is_modified);

    // The new palette is an undo step of its own, although no pixel changed.
    user.press('u');
    EXPECT_EQ(Main_palette, palette);
}

TEST_F(Load_and_save, The_shades_of_the_interface_go_into_a_picture_of_at_most_251_colors)
{
    Config.Safety_colors = true;
    constexpr Rgb red{255, 0, 0};
    // 251 colours use entries 0 to 250 and leave five free. 252 leave only four, and then no shade
    // is put in.
    for (const int colors : {251, 252}) {
        make_file("red.gif", File_format::Gif, Sample_image({16, 16}, colors), [&](Load_save_context& context) {
            context.palette.fill(red);
            context.palette[0] = Menu_color_rgb(Menu_shade::Light);
            // Flipping the two lowest bits moves green by 1 or 3, so entry 0 is close to the light
            // shade but not equal to it.
            context.palette[0].green ^= 3;
        });
        load("red.gif");
        const std::vector<Rgb> highest(Main_palette.rbegin(), Main_palette.rbegin() + 4);
        if (colors == 251) {
            // The list starts at entry 255. White, dark and black take 255, 254 and 253; the light
            // shade takes none, because entry 0 is near enough, so 252 stays red.
            EXPECT_THAT(highest, ElementsAre(Menu_color_rgb(Menu_shade::White), Menu_color_rgb(Menu_shade::Dark),
                                             Menu_color_rgb(Menu_shade::Black), red));
        } else {
            EXPECT_THAT(highest, testing::Each(red));
        }
    }
}

TEST_F(Load_and_save, A_brush_is_replaced_only_by_a_whole_file)
{
    const Image_buffer image = Sample_image({64, 64}, 256);
    make_file("brush.gif", File_format::Gif, image);
    const Palette palette = Main_palette;
    EXPECT_EQ(load("brush.gif", Prepare_brush_context), File_error::None);
    EXPECT_EQ(Brush_original_palette, Sample_palette());
    EXPECT_EQ(Main_palette, palette);

    cut_file("brush.gif", 1500);
    EXPECT_EQ(load("brush.gif", Prepare_brush_context), File_error::Damaged);
    // A damaged picture is kept as a new page, but a damaged brush is dropped and the one before
    // it stays.
    EXPECT_EQ(Brush_original_pixels, image);
}

TEST_F(Load_and_save, Layers_are_flattened_only_with_the_users_consent)
{
    user.click({5, 5}).click(Menu_button_id::Layer_add).click({6, 5});
    start_saving("flat.png", File_format::Png);
    // The save waits at its question until this click, so nothing may be on the disk before the
    // answer.
    user.click_label("No");
    EXPECT_EQ(result, File_error::Failed);
    EXPECT_FALSE(user.flashed());
    EXPECT_THAT(folder.names(), ElementsAre());

    start_saving("flat.png", File_format::Png);
    user.click_label("Yes");
    EXPECT_EQ(Load_file(folder / "flat.png").image(), user.picture());
}

TEST_F(Load_and_save, A_preview_shows_a_thumbnail_and_describes_the_file)
{
    Image_buffer image(Size{640, 400}, 1);
    // The thumbnail takes every sixth pixel in both directions, so this one lands at 2, 1.
    image.at(12, 6) = 2;
    make_file("big.gif", File_format::Gif, image, [](Load_save_context& context) { context.comment = "Hello"; });
    std::string bytes = Read_text(folder / "big.gif");
    // The added zero bytes lie behind the end of the GIF and do not disturb the load. 2000000
    // divided by 1024 is 1953.1, shown as 1953Kb.
    bytes.resize(2000000);
    Write_text(folder / "big.gif", bytes);
    Config.Maximize_preview = false;

    Point corner;
    user.run([&] {
        Open_titled_window({310, 200}, "Preview");
        Load_save_context context = Prepare_preview_context("big.gif", folder.path());
        Load_image(context);
        corner = Window_to_screen(Preview_thumbnail_area.origin());
        Draw_mouse_cursor();
    });
    EXPECT_EQ(user.text_in_window({59, 59}, 4), " gif");
    EXPECT_EQ(user.text_in_window({143, 59}, 9), " 640x 400");
    EXPECT_EQ(user.text_in_window({236, 59}, 7), " 1953Kb");
    EXPECT_EQ(user.text_in_window({45, 70}, 5), "Hello");
    EXPECT_EQ(user.screen_pixel(corner + Point{2, 1}), 2);
    // 640 and 400 divided by 6 give 106 and 66, so this is the thumbnail's last pixel and the next
    // one belongs to the window.
    EXPECT_EQ(user.screen_pixel(corner + Point{105, 65}), 1);
    EXPECT_EQ(user.screen_pixel(corner + Point{106, 65}), MC_Light);
    EXPECT_EQ(Main_image_size(), (Size{320, 240}));
}

TEST_F(Load_and_save, A_preview_needs_the_memory_of_its_thumbnail_and_not_that_of_the_picture)
{
    using enum File_format;
    const Image_buffer image = Sample_image({1024, 1024}, 256);
    user.run([] { Open_titled_window({310, 200}, "Preview"); });
    Machine->largest_allocation = 100000;  // A tenth of the picture.

    for (const File_format format : {Gif, Png, Bmp, Pcx, Lbm, Img, Pkm, Scx, Cel}) {
        // The names have no extension, so the preview has to recognise the formats by their
        // contents.
        const std::string name = "large" + std::to_string(static_cast<int>(format));
        SCOPED_TRACE(Find_file_format(format).label);
        {
            // Saving needs more memory than the preview may use. The low limit returns at the end
            // of this block.
            const Scoped_value room_to_save(Machine->largest_allocation, SIZE_MAX);
            make_file(name.c_str(), format, image);
        }
        File_error error = File_error::Failed;
        user.run([&] {
            Load_save_context context = Prepare_preview_context(name, folder.path());
            error = Load_image(context);
        });
        EXPECT_EQ(error, File_error::None);
        EXPECT_EQ(user.text_in_window({143, 59}, 9), "1024x1024");
    }
}

TEST(Thumbnail, Fits_its_room_in_the_proportions_of_the_pixels)
{
    struct Case {
        Size picture;
        Pixel_aspect aspect;
        bool maximize;
        Size thumbnail;
    };
    using enum Pixel_aspect;
    // Each side is divided by a whole number, side over room rounded up. For 640 by 400 in 120 by
    // 80 these are 6 and 5: the larger for both gives 106 by 66, and maximized each side uses its
    // own, giving 106 by 80. Wide doubles 160 to 320, which 3 divides to 106; Tall doubles 20 to
    // 40, which fits undivided. 32767 over 274 is 119, and the height is kept from falling to 0.
    const Case cases[] = {
        {{640, 400}, Square, false, {106, 66}}, {{640, 400}, Square, true, {106, 80}},
        {{160, 200}, Wide, false, {106, 66}},   {{30, 20}, Tall, false, {30, 40}},
        {{32767, 1}, Square, false, {119, 1}},
    };
    for (const Case& test : cases) {
        Config.Maximize_preview = test.maximize;
        Load_save_context context{.kind = Context_kind::Preview, .thumbnail = Thumbnail({120, 80})};
        // Comes before the first row, because it settles the size of the thumbnail that the rows
        // are scaled to.
        Announce_picture_size(context, test.picture, test.aspect);
        const std::vector<Color> row(test.picture.width, 5);
        for (int y = 0; y < test.picture.height; ++y) Store_context_row(context, {0, y}, row);

        // An upper layer does not cover the thumbnail with its transparent colour.
        Start_next_context_layer(context);
        Store_context_row(context, {0, 0}, std::vector<Color>(test.picture.width, context.transparent_color));

        EXPECT_EQ(Image_buffer(context.thumbnail.pixels()), Image_buffer(test.thumbnail, 5));
        // The rows of a preview go into the thumbnail alone, so no layer of full size may be kept.
        EXPECT_TRUE(context.loaded_layers.empty());
    }
}

}  // namespace
