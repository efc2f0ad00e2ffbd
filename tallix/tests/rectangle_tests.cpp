// Rectangles family: Boxes (20), Random (36), Patterns (52).
#include "tests/families.h"

void RectangleTests(void) {}
