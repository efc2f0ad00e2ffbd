// The pointer while a program runs without waiting for input: SetCursor,
// SetCursorPos and ShowCursor reach the display's pointer at once, and
// nothing of it lands in the screen's pixels.
#include "user_fixture.h"

TEST_F(UserTest, CursorCallsShowAtOnceWithoutTouchingTheScreen) {
    raster::Surface& screen = host::machine().screen();
    raster::Surface before = screen.clone();
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    SetCursorPos(100, 80);
    host::PointerSprite sp = host::machine().pointer_sprite();
    EXPECT_TRUE(sp.visible);
    EXPECT_EQ(sp.width, 16);
    EXPECT_EQ(sp.height, 20);
    EXPECT_EQ(sp.left, 100 - 8);  // hot spot in the hourglass's middle
    EXPECT_EQ(sp.top, 80 - 10);
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_FALSE(host::machine().pointer_sprite().visible);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_TRUE(host::machine().pointer_sprite().visible);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    sp = host::machine().pointer_sprite();
    EXPECT_EQ(sp.width, 12);
    EXPECT_EQ(sp.left, 100);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) ASSERT_EQ(screen.pixel(x, y), before.pixel(x, y)) << x << "," << y;
}
