// Polygons family: Alternate Fill (19), Winding Fill (35).
#include "tests/families.h"

void PolygonTests(void) {}
