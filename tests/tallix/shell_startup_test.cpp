// The start-up box of tallix shows the logo that fits the display: the
// large one (215 x 291) where the menu is taller than 18 pels, the small one
// (87 x 116) otherwise, drawn white on red by its logo window.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/png_io.h"
#include "shell_program.h"

namespace {

// The bounding box of the red pels of a capture.
struct Box {
    int width = 0, height = 0;
};

Box RedArea(const std::string& path) {
    raster::Surface s = host::read_png(path);
    int left = s.width(), right = -1, top = s.height(), bottom = -1;
    for (int y = 0; y < s.height(); y++)
        for (int x = 0; x < s.width(); x++) {
            uint32_t p = s.pixel(x, y);
            int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (r > 120 && g < 60 && b < 60) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    return right < 0 ? Box{} : Box{right - left + 1, bottom - top + 1};
}

TEST(StartupBox, TheLogoFollowsTheMenuHeight) {
    struct Case {
        const char* display;
        int width, height;
    };
    for (const Case& c : {Case{"--display=vga", 215, 291}, Case{"--display=ega", 87, 116}}) {
        TallixRun run = RunTallix("wait idle\nquit\n", {c.display}, true);
        if (!run.started) GTEST_SKIP() << "no tallix executable";
        ASSERT_FALSE(run.screenshots.empty()) << run.log;
        EXPECT_EQ(run.screenshots[0], "001-101.png");
        Box red = RedArea(run.shots + "/" + run.screenshots[0]);
        EXPECT_EQ(red.width, c.width) << c.display;
        EXPECT_EQ(red.height, c.height) << c.display;
        RemoveRun(run);
    }
}

}  // namespace
