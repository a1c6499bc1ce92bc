/*
 * Checks that each built-in image name decodes to a valid bitmap of its expected size and that
 * MainIcon also loads as an icon. An unknown name gives an invalid bitmap and an invalid icon
 * rather than an error.
 */
#include "resources/Resources.h"

#include <gtest/gtest.h>

TEST(resources, EachNameDecodesAtItsSizeAndUnknownNamesGiveNothing)
{
    const struct {
        const char* name;
        int width, height;
    } images[] = {{"MainIcon", 32, 32}, {"Splash", 326, 107}, {"Logo", 181, 22}};
    for (const auto& image : images) {
        const wxBitmap bmp = resources::bitmap(image.name);
        ASSERT_TRUE(bmp.IsOk()) << image.name;
        EXPECT_EQ(bmp.GetWidth(), image.width) << image.name;
        EXPECT_EQ(bmp.GetHeight(), image.height) << image.name;
    }
    EXPECT_TRUE(resources::icon("MainIcon").IsOk());
    EXPECT_FALSE(resources::bitmap("NoSuchImage").IsOk());
    EXPECT_FALSE(resources::icon("NoSuchImage").IsOk());
}
