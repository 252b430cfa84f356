// The pictures' shapes and the file layouts that Windows reads them in.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/drawings.h"

namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& bytes, size_t at) {
    return bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
           static_cast<std::uint32_t>(bytes.at(at + 3)) << 24;
}

TEST(ArrowTest, IsASolidBlackTrianglePointingRightWithOneEmptyRowAboveAndBelow) {
    // '#' black, '.' background; flat side in the second column, tip in the fifth.
    const std::vector<std::string> expected = {
        "......", ".#....", ".##...", ".###..", ".####.", ".###..", ".##...", ".#....", "......",
    };
    const art::Picture arrow = art::Arrow();
    ASSERT_EQ(arrow.Width(), 6);
    ASSERT_EQ(arrow.Height(), 9);
    const art::Pixel background = arrow.At(0, arrow.Height() - 1);
    for (int y = 0; y < arrow.Height(); ++y) {
        std::string row;
        for (int x = 0; x < arrow.Width(); ++x) {
            const art::Pixel& pixel = arrow.At(x, y);
            const bool black = pixel.red == 0 && pixel.green == 0 && pixel.blue == 0;
            const bool ground = pixel.red == background.red && pixel.green == background.green &&
                                pixel.blue == background.blue;
            row += black ? '#' : ground ? '.' : '?';
        }
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
}

TEST(BannerTest, IsDarkEnoughEverywhereForWhiteText) {
    const art::Picture banner = art::Banner();
    ASSERT_EQ(banner.Width(), 518);
    ASSERT_EQ(banner.Height(), 64);
    for (int y = 0; y < banner.Height(); ++y) {
        for (int x = 0; x < banner.Width(); ++x) {
            const art::Pixel& pixel = banner.At(x, y);
            // Rec. 601 luma, well below the white of the text.
            const int luma = (299 * pixel.red + 587 * pixel.green + 114 * pixel.blue) / 1000;
            ASSERT_LT(luma, 110) << "at " << x << "," << y;
        }
    }
}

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

TEST(IcoTest, HoldsOne32BitImageWhoseMaskMarksTheTransparentPixels) {
    const art::Picture icon = art::Icon();
    const std::vector<std::uint8_t> bytes = art::EncodeIco(icon);
    const size_t image = 6 + 16;
    const size_t colours = image + 40;
    const size_t mask = colours + 32 * 32 * 4;
    ASSERT_EQ(bytes.size(), mask + 32 * 4);
    EXPECT_EQ(bytes[2], 1);  // an icon
    EXPECT_EQ(bytes[4], 1);  // one image
    EXPECT_EQ(bytes[6], 32);
    EXPECT_EQ(bytes[7], 32);
    EXPECT_EQ(U32(bytes, 6 + 8), bytes.size() - image);
    EXPECT_EQ(U32(bytes, 6 + 12), image);
    EXPECT_EQ(U32(bytes, image + 8), 64u);  // colour and mask rows together
    int opaque = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const size_t row = static_cast<size_t>(31 - y);
            const std::uint8_t alpha = bytes[colours + (row * 32 + static_cast<size_t>(x)) * 4 + 3];
            const bool masked =
                (bytes[mask + row * 4 + static_cast<size_t>(x / 8)] & (0x80 >> (x % 8))) != 0;
            EXPECT_EQ(alpha, icon.At(x, y).alpha);
            EXPECT_EQ(masked, alpha == 0) << "at " << x << "," << y;
            if (alpha != 0) ++opaque;
        }
    }
    EXPECT_GT(opaque, 200);
    EXPECT_LT(opaque, 32 * 32);
}

}  // namespace
