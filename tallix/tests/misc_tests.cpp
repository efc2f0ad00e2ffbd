// Misc family: Set/Query Current Position (22), Markers (38), Stretch (54), Image Data (70).
#include "tests/families.h"

void MiscTests(void) {}
