// Lines family: Single Lines (18), PolyLines (34), All Directions (50), Wide Lines (66).
#include "tests/families.h"

void LineTests(void) {}
