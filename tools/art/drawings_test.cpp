// The pictures' shapes at every scale and the file layouts that Windows reads them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/art/drawings.h"

namespace {

std::uint32_t U16(const std::vector<std::uint8_t>& bytes, size_t at) {
    return bytes.at(at) | bytes.at(at + 1) << 8;
}

std::uint32_t U32(const std::vector<std::uint8_t>& bytes, size_t at) {
    return U16(bytes, at) | static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

bool Same(const art::Pixel& a, const art::Pixel& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

// '#' black, '.' the colour of the bottom left pixel, '?' anything else.
std::vector<std::string> Rows(const art::Picture& arrow) {
    const art::Pixel background = arrow.At(0, arrow.Height() - 1);
    std::vector<std::string> rows;
    for (int y = 0; y < arrow.Height(); ++y) {
        std::string row;
        for (int x = 0; x < arrow.Width(); ++x) {
            const art::Pixel& pixel = arrow.At(x, y);
            row += Same(pixel, art::Pixel{0, 0, 0, 255}) ? '#'
                   : Same(pixel, background)             ? '.'
                                                         : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(ArrowTest, At100PercentIsASolidBlackTrianglePointingRightWithOneEmptyRowAboveAndBelow) {
    const std::vector<std::string> expected = {
        "......", ".#....", ".##...", ".###..", ".####.", ".###..", ".##...", ".#....", "......",
    };
    EXPECT_EQ(Rows(art::Arrow(100)), expected);
    EXPECT_TRUE(Same(art::Arrow(100).At(0, 8), art::Pixel{192, 192, 192, 255}));
}

struct ArrowCase {
    int percent;
    int width;
    int height;
    int margin;
    int widest;  // the middle rows: the tip is between them when the rows are even
};

class ArrowScaleTest : public testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowScaleTest, IsTheSameSolidTriangleOnTheSameGreyWithAScaledMargin) {
    const ArrowCase c = GetParam();
    const art::Picture arrow = art::Arrow(c.percent);
    ASSERT_EQ(arrow.Width(), c.width);
    ASSERT_EQ(arrow.Height(), c.height);
    EXPECT_TRUE(Same(arrow.At(0, c.height - 1), art::Pixel{192, 192, 192, 255}));
    const std::vector<std::string> rows = Rows(arrow);
    const std::string empty(static_cast<size_t>(c.width), '.');
    int widest = 0;
    for (int y = 0; y < c.height; ++y) {
        const std::string& row = rows[static_cast<size_t>(y)];
        SCOPED_TRACE("row " + std::to_string(y) + ": " + row);
        // Rows mirror each other about the middle, so the tip is in the middle.
        EXPECT_EQ(row, rows[static_cast<size_t>(c.height - 1 - y)]);
        if (y < c.margin || y >= c.height - c.margin) {
            EXPECT_EQ(row, empty);
            continue;
        }
        // One run of black from the flat side, growing towards the middle.
        const int reach = static_cast<int>(std::count(row.begin(), row.end(), '#'));
        EXPECT_EQ(row, std::string(static_cast<size_t>(c.margin), '.') +
                           std::string(static_cast<size_t>(reach), '#') +
                           std::string(static_cast<size_t>(c.width - c.margin - reach), '.'));
        EXPECT_GE(reach, 1);
        if (2 * y < c.height) {
            EXPECT_GE(reach, widest);
            widest = reach;
        }
    }
    EXPECT_EQ(widest, c.widest);
}

INSTANTIATE_TEST_SUITE_P(Scales, ArrowScaleTest,
                         testing::Values(ArrowCase{100, 6, 9, 1, 4}, ArrowCase{125, 8, 11, 1, 5},
                                         ArrowCase{150, 9, 14, 2, 5},
                                         ArrowCase{200, 12, 18, 2, 7}));

struct BannerCase {
    int percent;
    int width;
    int height;
};

class BannerScaleTest : public testing::TestWithParam<BannerCase> {};

TEST_P(BannerScaleTest, IsDarkEnoughEverywhereForWhiteText) {
    const BannerCase c = GetParam();
    const art::Picture banner = art::Banner(c.percent);
    ASSERT_EQ(banner.Width(), c.width);
    ASSERT_EQ(banner.Height(), c.height);
    for (int y = 0; y < banner.Height(); ++y) {
        for (int x = 0; x < banner.Width(); ++x) {
            const art::Pixel& pixel = banner.At(x, y);
            // Rec. 601 luma, well below the white of the text.
            const int luma = (299 * pixel.red + 587 * pixel.green + 114 * pixel.blue) / 1000;
            ASSERT_LT(luma, 110) << "at " << x << "," << y;
        }
    }
}

// The mean of one colour channel over a square of the picture.
int Mean(const art::Picture& picture, int left, int top, int side,
         std::uint8_t art::Pixel::*channel) {
    int sum = 0;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) sum += picture.At(x, y).*channel;
    }
    return sum / (side * side);
}

TEST_P(BannerScaleTest, LooksLikeThe100PercentBannerSquareBySquare) {
    // A 4-pixel square at 100 % is a whole number of pixels at every scale; lines and rings keep
    // their place and weight when the same squares have the same mean colours.
    const BannerCase c = GetParam();
    const art::Picture original = art::Banner(100);
    const art::Picture scaled = art::Banner(c.percent);
    const int side = 4 * c.percent / 100;
    for (int y = 0; y + 4 <= original.Height(); y += 4) {
        for (int x = 0; x + 4 <= original.Width(); x += 4) {
            for (auto channel : {&art::Pixel::red, &art::Pixel::green, &art::Pixel::blue}) {
                const int expected = Mean(original, x, y, 4, channel);
                const int actual = Mean(scaled, x * side / 4, y * side / 4, side, channel);
                ASSERT_LE(std::abs(actual - expected), 2) << "square at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, BannerScaleTest,
                         testing::Values(BannerCase{100, 518, 64}, BannerCase{125, 648, 80},
                                         BannerCase{150, 777, 96}, BannerCase{200, 1036, 128}));

class IconSizeTest : public testing::TestWithParam<int> {};

TEST_P(IconSizeTest, HoldsASymmetricBuildingAboveTwoArrowsPointingOppositeWays) {
    const int size = GetParam();
    const art::Picture icon = art::Icon(size);
    ASSERT_EQ(icon.Width(), size);
    ASSERT_EQ(icon.Height(), size);
    const art::Pixel green{40, 150, 60, 255};
    const art::Pixel orange{230, 130, 20, 255};
    int greenTop = size;
    int orangeTop = size;
    int buildingBottom = -1;
    std::vector<int> greenPerColumn(static_cast<size_t>(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const art::Pixel& pixel = icon.At(x, y);
            EXPECT_TRUE(pixel.alpha == 0 || pixel.alpha == 255);
            if (Same(pixel, green)) {
                greenTop = std::min(greenTop, y);
                ++greenPerColumn[static_cast<size_t>(x)];
            } else if (Same(pixel, orange)) {
                orangeTop = std::min(orangeTop, y);
            } else if (pixel.alpha != 0) {
                buildingBottom = y;
                EXPECT_NE(icon.At(size - 1 - x, y).alpha, 0) << "building at " << x << "," << y;
            }
        }
    }
    ASSERT_LT(greenTop, orangeTop);
    EXPECT_LT(buildingBottom, greenTop);
    EXPECT_GE(buildingBottom, size / 2);
    // The orange arrow is the green one turned round, one arrow's height lower.
    const int shift = orangeTop - greenTop;
    for (int y = greenTop; y < orangeTop; ++y) {
        for (int x = 0; x < size; ++x) {
            EXPECT_EQ(Same(icon.At(x, y), green), Same(icon.At(size - 1 - x, y + shift), orange))
                << "at " << x << "," << y;
        }
    }
    // The green arrow's head, its highest column, is at the right, and narrows to its tip.
    const auto head = std::max_element(greenPerColumn.begin(), greenPerColumn.end());
    const auto tip = std::find_if(greenPerColumn.rbegin(), greenPerColumn.rend(),
                                  [](int count) { return count > 0; });
    EXPECT_GT(head - greenPerColumn.begin(), size / 2);
    EXPECT_LT(*tip, *head);
    EXPECT_GT(tip.base() - greenPerColumn.begin(), size * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSizeTest, testing::ValuesIn(art::kIconSizes));

TEST(BmpTest, IsA24BitBottomUpBitmapWithRowsPaddedToFourBytes) {
    art::Picture picture(3, 2, art::Pixel{});
    picture.At(0, 0) = art::Pixel{10, 20, 30, 255};
    picture.At(2, 1) = art::Pixel{40, 50, 60, 255};
    const std::vector<std::uint8_t> bytes = art::EncodeBmp(picture);
    const size_t rowBytes = 12;  // 3 pixels of 3 bytes, padded to 12
    ASSERT_EQ(bytes.size(), 14 + 40 + 2 * rowBytes);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(U32(bytes, 2), bytes.size());
    EXPECT_EQ(U32(bytes, 10), 54u);
    EXPECT_EQ(U32(bytes, 18), 3u);
    EXPECT_EQ(U32(bytes, 22), 2u);
    EXPECT_EQ(bytes[28], 24);
    // The last row comes first, each pixel blue, green, red.
    EXPECT_EQ(bytes[54 + 6], 60);
    EXPECT_EQ(bytes[54 + 7], 50);
    EXPECT_EQ(bytes[54 + 8], 40);
    EXPECT_EQ(bytes[54 + rowBytes], 30);
    EXPECT_EQ(bytes[54 + rowBytes + 1], 20);
    EXPECT_EQ(bytes[54 + rowBytes + 2], 10);
}

TEST(IcoTest, HoldsOne32BitImagePerSizeEachWithAMaskOfItsTransparentPixels) {
    std::vector<art::Picture> icons;
    for (int size : art::kIconSizes) icons.push_back(art::Icon(size));
    const std::vector<std::uint8_t> bytes = art::EncodeIco(icons);
    EXPECT_EQ(U16(bytes, 2), 1u);  // an icon
    ASSERT_EQ(U16(bytes, 4), icons.size());
    size_t next = 6 + 16 * icons.size();
    for (size_t i = 0; i < icons.size(); ++i) {
        const art::Picture& icon = icons[i];
        const auto size = static_cast<size_t>(icon.Width());
        SCOPED_TRACE("icon of " + std::to_string(size));
        const size_t entry = 6 + 16 * i;
        const size_t maskRowBytes = (size + 31) / 32 * 4;
        EXPECT_EQ(bytes.at(entry), size);
        EXPECT_EQ(bytes.at(entry + 1), size);
        EXPECT_EQ(U16(bytes, entry + 6), 32u);
        const size_t image = U32(bytes, entry + 12);
        ASSERT_EQ(image, next);
        ASSERT_EQ(U32(bytes, entry + 8), 40 + size * size * 4 + size * maskRowBytes);
        next += U32(bytes, entry + 8);
        EXPECT_EQ(U32(bytes, image + 4), size);
        EXPECT_EQ(U32(bytes, image + 8), 2 * size);  // colour and mask rows together
        const size_t colours = image + 40;
        const size_t mask = colours + size * size * 4;
        for (size_t y = 0; y < size; ++y) {
            for (size_t x = 0; x < size; ++x) {
                const size_t row = size - 1 - y;
                const art::Pixel& pixel = icon.At(static_cast<int>(x), static_cast<int>(y));
                const size_t at = colours + (row * size + x) * 4;
                EXPECT_EQ(bytes.at(at), pixel.blue);
                EXPECT_EQ(bytes.at(at + 2), pixel.red);
                EXPECT_EQ(bytes.at(at + 3), pixel.alpha);
                const bool masked =
                    (bytes.at(mask + row * maskRowBytes + x / 8) & (0x80 >> (x % 8))) != 0;
                EXPECT_EQ(masked, pixel.alpha == 0) << "at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(bytes.size(), next);
}

}  // namespace
