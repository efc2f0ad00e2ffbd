// Clipping family: Complex Clipping (24), Region Clipping (40).
#include "tests/families.h"

void ClipTests(void) {}
