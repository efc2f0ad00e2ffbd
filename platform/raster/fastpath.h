// The switch that turns the engine's fast paths off, so that every test can
// also run on the slow, obvious reference implementations. It starts off
// when the environment variable RAVIX_REFERENCE is set to a non-empty value
// other than "0".
#pragma once

namespace raster {

bool fast_paths();
void set_fast_paths(bool on);

}  // namespace raster
