/*
 * Checks which SDL surfaces count as readable, first by depth alone, then by changing one field at
 * a time of a good 8-bit surface.
 */
#include "core/scoped.h"
#include "core/surface.h"

#include <gtest/gtest.h>

namespace {

TEST(Surface, Pixels_are_readable_as_indexes_of_a_byte_or_as_values_of_2_to_4)
{
    // No picture has 0 bits per pixel, but an image library makes such a surface of one that it cannot decode.
    for (const auto& [depth, readable] :
         {std::pair{8, true}, {15, true}, {16, true}, {24, true}, {32, true}, {0, false}, {1, false}, {4, false}}) {
        const Surface surface(SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 3, depth, 0, 0, 0, 0));
        ASSERT_TRUE(surface);
        EXPECT_EQ(Has_readable_pixels(*surface), readable) << depth;
    }
}

TEST(Surface, Pixels_are_unreadable_without_their_bytes_their_colours_or_room_for_a_row)
{
    const Surface surface(SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 3, 8, 0, 0, 0, 0));
    ASSERT_TRUE(surface);
    SDL_Surface& pixels = *surface;
    // The result is computed before `changed` goes out of scope and puts the field back, so each
    // check starts from the good surface.
    const auto readable_with = [&](auto& field, auto value) {
        const Scoped_value changed(field, value);
        return Has_readable_pixels(pixels);
    };
    // A row of five one-byte pixels fits a pitch of 5 but not of 4, and a palette of one colour is
    // enough.
    EXPECT_TRUE(readable_with(pixels.pitch, Uint16{5}));
    EXPECT_TRUE(readable_with(pixels.format->palette->ncolors, 1));
    EXPECT_FALSE(readable_with(pixels.pitch, Uint16{4}));
    EXPECT_FALSE(readable_with(pixels.pixels, nullptr));
    EXPECT_FALSE(readable_with(pixels.format->palette->ncolors, 0));
    EXPECT_FALSE(readable_with(pixels.format->palette, nullptr));
}

}  // namespace
