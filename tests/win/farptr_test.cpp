/*
 * Checks that pointers turned into LONG values come back unchanged, that equal pointers share a
 * value, and that unknown values give null.
 */
#include <gtest/gtest.h>

#include <windows.h>

TEST(FarPointer, RoundTripsAndReusesCookies) {
    char a[8] = "abc", b[8] = "def";
    LONG la = PtrToLParam(a), lb = PtrToLParam(b);
    EXPECT_NE(la, lb);
    EXPECT_EQ(PtrToLParam(a), la);
    EXPECT_EQ(LParamToPtr(la), a);
    EXPECT_EQ(LParamToPtr(lb), b);
    EXPECT_EQ(PtrToLParam(nullptr), 0);
    EXPECT_EQ(LParamToPtr(0), nullptr);
    EXPECT_EQ(LParamToPtr(0x7FFFFFFF), nullptr);
}
