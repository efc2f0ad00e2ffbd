// The tracker that moves and sizes frames: which edges a point of a sizing
// border takes, and where mouse drags and arrow keys leave the outline.
#include "ui/frame_track.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::FrameTracker;
using K = FrameTracker::Key;
using raster::Rect;

// The border covers pels 0 to 3 and their mirror at the far sides, so x = 4 is already inside. A
// corner needs a point on the border of one side and within 20 pels of the next: (185, 1) is on
// the top and past 200 - 20 = 180, so it takes the right edge too. Points at -1 and 200 lie just
// off the frame and take nothing.
TEST(FrameTrack, SizingEdgesAlongSidesAndCorners) {
    // A 200 x 100 frame, border 4, corners reach 20 pels.
    struct Case {
        int x, y;
        unsigned edges;
    } cases[] = {
        {100, 1, ui::kEdgeTop},
        {100, 98, ui::kEdgeBottom},
        {0, 50, ui::kEdgeLeft},
        {199, 50, ui::kEdgeRight},
        {2, 2, ui::kEdgeTop | ui::kEdgeLeft},
        {19, 1, ui::kEdgeTop | ui::kEdgeLeft},  // on the top side, within the corner's reach
        {1, 19, ui::kEdgeTop | ui::kEdgeLeft},
        {198, 97, ui::kEdgeBottom | ui::kEdgeRight},
        {185, 1, ui::kEdgeTop | ui::kEdgeRight},
        {5, 90, 0},  // just inside the 4-pel border
        {100, 50, 0},
        {4, 50, 0},
        {-1, 50, 0},
        {200, 50, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::sizing_edges_at(200, 100, {c.x, c.y}, 4, 20), c.edges)
            << "at (" << c.x << ", " << c.y << ")";
}

// The expected rectangles rest on a step of 8 pels. When sizing, an arrow that picks an edge does
// not move it: three Rights give one pick and two steps, 300 + 16 = 316.
TEST(FrameTrack, KeyboardPicksEdgesThenStepsAndEscapePutsBack) {
    const Rect f{100, 100, 300, 200};
    ui::TrackLimits lim;
    lim.min_w = 50;
    lim.min_h = 40;
    lim.max_w = 400;
    lim.max_h = 300;
    struct Case {
        const char* what;
        unsigned edges;
        std::vector<K> keys;
        Rect rect;
        FrameTracker::State end;
    } cases[] = {
        {"move: each arrow a step",
         ui::kMoveEdges,
         {K::Left, K::Up, K::Up, K::Enter},
         {92, 84, 292, 184},
         FrameTracker::State::Accepted},
        {"size: the first arrow picks the right edge",
         0,
         {K::Right, K::Right, K::Right, K::Enter},
         {100, 100, 316, 200},
         FrameTracker::State::Accepted},
        {"size: an arrow across adds the bottom edge",
         0,
         {K::Right, K::Right, K::Down, K::Down, K::Left, K::Enter},
         {100, 100, 300, 208},
         FrameTracker::State::Accepted},
        {"size: the left edge pushed right stops at the minimum width",
         0,
         [] {
             // Left picks the left edge; forty steps right would carry it 320 pels, but it must
             // stop at 300 - 50 = 250.
             std::vector<K> k{K::Left};
             k.insert(k.end(), 40, K::Right);
             k.push_back(K::Enter);
             return k;
         }(),
         {250, 100, 300, 200},
         FrameTracker::State::Accepted},
        {"escape puts the frame back",
         0,
         {K::Up, K::Up, K::Up, K::Escape},
         f,
         FrameTracker::State::Cancelled},
    };
    for (const Case& c : cases) {
        FrameTracker t(f, c.edges, {200, 150}, lim);
        for (K k : c.keys) t.key(k);
        EXPECT_EQ(t.state(), c.end) << c.what;
        // After a cancel the frame to restore is read from original(), so nothing is checked here
        // about rect() in that state.
        Rect got = t.state() == FrameTracker::State::Cancelled ? t.original() : t.rect();
        EXPECT_EQ(got, c.rect) << c.what;
    }
}

TEST(FrameTrack, MouseSizesWithinTheLimitsAndMovesFreely) {
    const Rect f{100, 100, 300, 200};
    ui::TrackLimits lim;
    lim.min_w = 50;
    lim.min_h = 40;
    lim.max_w = 260;
    lim.max_h = 300;
    FrameTracker corner(f, ui::kEdgeBottom | ui::kEdgeRight, {299, 199}, lim);
    // The pointer is 100 right and 20 down from the grab point: width 300 is cut to 260, height
    // 120 fits.
    corner.pointer({399, 219});
    EXPECT_EQ(corner.rect(), (Rect{100, 100, 360, 220})) << "wider than max_w stops there";
    // The release position counts as a last movement, measured from the grab point: -299 and -199
    // would turn the frame inside out, so both minimums apply.
    corner.button_up({0, 0});
    EXPECT_EQ(corner.rect(), (Rect{100, 100, 150, 140})) << "the minimum size";
    EXPECT_EQ(corner.state(), FrameTracker::State::Accepted);

    FrameTracker move(f, ui::kMoveEdges, {200, 105}, lim);
    move.pointer({-50, 5});
    EXPECT_EQ(move.rect(), (Rect{-150, 0, 50, 100})) << "a move may go past the screen's edge";
}

TEST(FrameTrack, FitClientTriesAgainWhenTheNonClientPartChanges) {
    // A menu bar that takes a second row below 200 pels of frame width.
    Rect frame{0, 0, 300, 200};
    // The client is 8 pels narrower than the frame and 48 shorter, or 68 once the width drops
    // below 200.
    auto client_of = [](const Rect& f) {
        int menu = f.width() < 200 ? 40 : 20;
        return Rect{f.left + 4, f.top + 24 + menu, f.right - 4, f.bottom - 4};
    };
    ui::TrackLimits lim;
    lim.min_w = 100;
    lim.min_h = 50;
    lim.max_w = 648;
    lim.max_h = 488;
    auto get = [&](Rect& f, Rect& c) {
        f = frame;
        c = client_of(frame);
    };
    // Stores whatever it is given, so the clamping seen below has to come from fit_client.
    auto place = [&](const Rect& r) { frame = r; };
    // Sized with the 48 pels measured at width 300, the frame would be 144 x 208; the menu then
    // wraps and leaves a client only 140 high, so a second try must reach 228.
    EXPECT_EQ(ui::fit_client(get, place, lim, 136, 160).width(), 136);
    EXPECT_EQ(client_of(frame).height(), 160);
    Rect small = ui::fit_client(get, place, lim, 10, 10);
    EXPECT_EQ(small.width(), 100 - 8) << "clamped to the minimum frame";
    Rect big = ui::fit_client(get, place, lim, 5000, 5000);
    EXPECT_EQ(big.width(), 640);
    EXPECT_EQ(big.height(), 488 - 48);
}

}  // namespace
