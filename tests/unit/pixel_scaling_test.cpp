// Which drawn scale a picture starts from at a dpi, and the area resampling that fits it.
#include "ui/pixel_scaling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LengthCase {
    int length;
    int dpi;
    int expected;
};

class ScaleLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(ScaleLengthTest, RoundsAsMulDiv) {
    const LengthCase c = GetParam();
    EXPECT_EQ(ui::ScaleLength(c.length, c.dpi), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleLengthTest,
                         testing::Values(LengthCase{518, 96, 518}, LengthCase{518, 120, 648},
                                         LengthCase{518, 144, 777}, LengthCase{9, 144, 14},
                                         LengthCase{6, 120, 8}, LengthCase{518, 110, 594},
                                         LengthCase{64, 72, 48}, LengthCase{9, 100, 9}));

struct PercentCase {
    int dpi;
    int percent;
};

class DrawnPercentTest : public testing::TestWithParam<PercentCase> {};

TEST_P(DrawnPercentTest, IsTheScaleMadeForTheDpiElseTheNearestLarger) {
    const PercentCase c = GetParam();
    EXPECT_EQ(ui::DrawnPercentFor(c.dpi), c.percent) << "at " << c.dpi << " dpi";
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawnPercentTest,
                         testing::Values(PercentCase{72, 100}, PercentCase{96, 100},
                                         PercentCase{97, 125}, PercentCase{120, 125},
                                         PercentCase{121, 150}, PercentCase{144, 150},
                                         PercentCase{168, 200}, PercentCase{192, 200},
                                         PercentCase{240, 200}));

struct ResampleCase {
    std::string name;
    ui::PixelImage image;
    int width;
    int height;
    std::vector<std::uint32_t> expected;
};

class ResampleTest : public testing::TestWithParam<ResampleCase> {};

TEST_P(ResampleTest, AveragesEachByteOverTheAreaEachNewPixelCovers) {
    const ResampleCase& c = GetParam();
    const ui::PixelImage result = ui::ResampleByArea(c.image, c.width, c.height);
    EXPECT_EQ(result.width, c.width);
    EXPECT_EQ(result.height, c.height);
    EXPECT_EQ(result.pixels, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResampleTest,
    testing::Values(
        ResampleCase{"SameSize", {2, 1, {0x01020304, 0xFFFEFDFC}}, 2, 1, {0x01020304, 0xFFFEFDFC}},
        ResampleCase{"Halved",
                     {4, 1, {0x10203040, 0x30405060, 0x000000FF, 0x00000001}},
                     2,
                     1,
                     {0x20304050, 0x00000080}},
        // Three to two: the middle pixel is shared, a third to each side.
        ResampleCase{"ThreeToTwo", {3, 1, {0x00, 0x5A, 0xB4}}, 2, 1, {0x1E, 0x96}},
        ResampleCase{"TwoByTwoToOne",
                     {2, 2, {0xFF000000, 0xFF0000FF, 0x000000FF, 0x01000001}},
                     1,
                     1,
                     {0x80000080}},
        ResampleCase{"Columns", {1, 3, {0x00, 0x5A, 0xB4}}, 1, 2, {0x1E, 0x96}},
        // Two to three: the middle new pixel lies half on each old one.
        ResampleCase{"Widened", {2, 1, {0x00, 0xC8}}, 3, 1, {0x00, 0x64, 0xC8}}),
    [](const testing::TestParamInfo<ResampleCase>& info) { return info.param.name; });

TEST(ResampleTest, KeepsAColourThatFillsThePictureExactly) {
    const ui::PixelImage grey{1036, 128, std::vector<std::uint32_t>(1036 * 128, 0x00C0C0C0)};
    const ui::PixelImage result = ui::ResampleByArea(grey, 594, 73);
    EXPECT_EQ(result.pixels, std::vector<std::uint32_t>(594 * 73, 0x00C0C0C0));
}

TEST(ReplaceKeyColourTest, RecoloursEveryPixelOfTheBottomLeftPixelsColourAndNoOther) {
    ui::PixelImage image{
        3, 2, {0x00C0C0C0, 0x00000000, 0x00C0C0C1, 0x00C0C0C0, 0x00C0C0C0, 0x00000000}};
    ui::ReplaceKeyColour(image, 0x00F0F0F0);
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0x00F0F0F0, 0x00000000, 0x00C0C0C1,
                                                        0x00F0F0F0, 0x00F0F0F0, 0x00000000}));
}

}  // namespace
