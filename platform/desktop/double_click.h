// Telling a double click from two clicks: a second press of the same button
// within the double-click time and a few pels of the first. A third press
// starts over (it is a single click again).
#pragma once

#include <cstdint>
#include <cstdlib>

#include "raster/geometry.h"

namespace desktop {

class DoubleClick {
  public:
    // A press at `time` (ms counter); true when it completes a double click.
    bool press(uint32_t time, raster::Point at, int button, uint32_t max_ms, int max_dx,
               int max_dy) {
        const bool twice = armed_ && button == button_ && time - time_ <= max_ms &&
                           std::abs(at.x - at_.x) <= max_dx && std::abs(at.y - at_.y) <= max_dy;
        armed_ = !twice;
        time_ = time;
        at_ = at;
        button_ = button;
        return twice;
    }
    void reset() { armed_ = false; }

  private:
    bool armed_ = false;
    uint32_t time_ = 0;
    raster::Point at_{};
    int button_ = -1;
};

}  // namespace desktop
