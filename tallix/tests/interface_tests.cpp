// User Interface family: Menus (23), Dialogue Boxes (39), Rubber Banding (55), Scroll Window (71),
// Clear Window (87).
#include "tests/families.h"

void InterfaceTests(void) {}
