/*
 * Checks reading pixels by screen point and saving and loading PNG files, using one small picture
 * whose six pixels differ. Pixels are stored from the top row down, while screen points count up
 * from the bottom.
 */
#include "engine/window/PixelImage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace
{

engine::PixelImage Sample()
{
    // 3 x 2: top row red, green, blue; bottom row white, black, grey.
    engine::PixelImage image;
    image.width = 3;
    image.height = 2;
    // Four bytes a pixel in red, green, blue, alpha order, 3 x 2 x 4 = 24 in all.
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 255};
    return image;
}

TEST(PixelImage, ScreenPointsCountRowsFromTheBottom)
{
    const engine::PixelImage image = Sample();
    EXPECT_EQ(image.At(0, 0).r, 255);
    // y = 1.5 is in the second row from the bottom, which is stored row 0.
    EXPECT_EQ(image.AtScreen(0.5f, 1.5f).r, 255); // top-left is red
    EXPECT_EQ(image.AtScreen(0.5f, 0.5f).g, 255); // bottom-left is white
    EXPECT_EQ(image.AtScreen(0.5f, 0.5f).b, 255);
    EXPECT_EQ(image.AtScreen(2.9f, 0.1f).r, 128);
    // Out of the picture reads the nearest edge, never past the buffer.
    EXPECT_EQ(image.AtScreen(-5.0f, 99.0f).r, 255);
    // Numbers this large do not fit an int, so they must be clamped before they are converted.
    EXPECT_EQ(image.AtScreen(1e30f, -1e30f).r, 128);
    // An image without pixels has no nearest edge and reads as transparent.
    EXPECT_EQ(engine::PixelImage{}.AtScreen(0, 0).a, 0);
}

TEST(PixelImage, PngRoundTripKeepsEveryPixel)
{
    silk::test::TempDir dir;
    const engine::PixelImage image = Sample();
    std::string error;
    ASSERT_TRUE(engine::WritePng(image, dir / "shot.png", error)) << error;
    engine::PixelImage back;
    ASSERT_TRUE(engine::ReadPng(dir / "shot.png", back, error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(PixelImage, UnwritableAndUnreadableFilesAreReportedByName)
{
    silk::test::TempDir dir;
    std::string error;
    // The folder does not exist, and writing does not create it.
    EXPECT_FALSE(engine::WritePng(Sample(), dir / "missing" / "shot.png", error));
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
    EXPECT_FALSE(engine::WritePng(engine::PixelImage{}, dir / "empty.png", error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
    engine::PixelImage back;
    EXPECT_FALSE(engine::ReadPng(dir / "nothing.png", back, error));
    EXPECT_NE(error.find("nothing.png"), std::string::npos) << error;
}

} // namespace
