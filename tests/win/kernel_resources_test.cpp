/*
 * Runs the resource loaders against an in-memory table instead of a real module. The fixture fills
 * the table first and then installs it, so both tests pass a null instance and still find their
 * entries. Bitmaps are checked by selecting them into a memory DC and reading pixels back, strings
 * by their returned length and buffer content.
 */
#include <gtest/gtest.h>

#include "win/kernel_resources.h"
#include "win_gdi.h"
#include "win_kernel.h"

namespace {

// A 10 x 2 XBM image (least significant bit leftmost): row 0 has pixels 0 and 9 set,
// row 1 pixel 1.
const unsigned char kBits[] = {0x01, 0x02, 0x02, 0x00};

struct Resources : ::testing::Test {
    ResourceTable table;
    void SetUp() override {
        table.bitmaps.push_back({ResourceId("StopWatch"), XbmImage{10, 2, kBits}});
        table.bitmaps.push_back({ResourceId(500), XbmImage{10, 2, kBits}});
        table.strings.push_back({1000, "Help is not available"});
        win::OverrideResources(&table);
    }
    void TearDown() override { win::OverrideResources(nullptr); }
};

TEST_F(Resources, LoadBitmapByNameOrNumberKeepsThePicture) {
    for (LPCSTR name : {static_cast<LPCSTR>("stopwatch"), static_cast<LPCSTR>(MAKEINTRESOURCE(500)),
                        static_cast<LPCSTR>("#500")}) {
        HBITMAP bm = LoadBitmap(nullptr, name);
        // A numbered name is an integer in a pointer; streaming 500 as text would read address
        // 500.
        ASSERT_NE(bm, nullptr) << (reinterpret_cast<uintptr_t>(name) > 0xFFFF ? name : "numbered");
        BITMAP info{};
        GetObject(bm, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, 10);
        EXPECT_EQ(info.bmHeight, 2);
        EXPECT_EQ(info.bmBitsPixel, 1);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bm);
        const COLORREF set = RGB(255, 255, 255), clear = RGB(0, 0, 0);
        EXPECT_EQ(GetPixel(dc, 0, 0), set);
        EXPECT_EQ(GetPixel(dc, 1, 0), clear);
        // Pixel 9 is bit 1 of the row's second byte, so this fails if rows are not padded to whole
        // bytes.
        EXPECT_EQ(GetPixel(dc, 9, 0), set);
        EXPECT_EQ(GetPixel(dc, 1, 1), set);
        EXPECT_EQ(GetPixel(dc, 0, 1), clear);
        // A bitmap still selected into a DC cannot be deleted, so it comes out first.
        SelectObject(dc, old);
        DeleteDC(dc);
        EXPECT_TRUE(DeleteObject(bm));
    }
    EXPECT_EQ(LoadBitmap(nullptr, "NoSuchBitmap"), nullptr);
    EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(501)), nullptr);
}

TEST_F(Resources, LoadStringCopiesAndTruncates) {
    char buf[100];
    EXPECT_EQ(LoadString(nullptr, 1000, buf, sizeof buf), 21);
    EXPECT_STREQ(buf, "Help is not available");
    // The size counts the terminator: 5 bytes hold "Help" plus the zero, and 4 is returned.
    EXPECT_EQ(LoadString(nullptr, 1000, buf, 5), 4);
    EXPECT_STREQ(buf, "Help");
    // An unknown id must also empty the buffer, which still holds "Help" here.
    EXPECT_EQ(LoadString(nullptr, 1001, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
}

}  // namespace
