/*
 * Checks the region set operations on two 10 x 10 squares sharing the 5 x 5 square from (5,5) to
 * (10,10).
 */
#include <gtest/gtest.h>

#include "raster/region.h"

using raster::Rect;
using raster::Region;

TEST(Region, SetOperationsKeepBandsAndBounds) {
    Region a(Rect{0, 0, 10, 10});
    Region b(Rect{5, 5, 15, 15});
    Region u = raster::united(a, b);
    EXPECT_EQ(u.bounds(), (Rect{0, 0, 15, 15}));
    EXPECT_TRUE(u.contains(raster::Point{12, 12}));
    // Inside the bounds of the union but in neither square, so a union that kept just its bounding
    // box would fail here.
    EXPECT_FALSE(u.contains(raster::Point{12, 2}));
    Region i = raster::intersected(a, b);
    EXPECT_EQ(i.rect_count(), 1);
    EXPECT_EQ(i.bounds(), (Rect{5, 5, 10, 10}));
    Region d = raster::subtracted(a, b);
    EXPECT_FALSE(d.contains(raster::Point{7, 7}));
    EXPECT_TRUE(d.contains(raster::Point{2, 7}));
    EXPECT_TRUE(Region(Rect{3, 3, 3, 9}).empty());
    Region x = a;
    x.exclusive_or(b);
    EXPECT_FALSE(x.contains(raster::Point{7, 7}));
    EXPECT_TRUE(x.contains(raster::Point{12, 12}));
}
