// Text family: Image Fonts (21), Mixed Fonts (37), Greyed Text (53), Background Mix (69), Extended
// Text (85).
#include "tests/families.h"

void TextTests(void) {}
