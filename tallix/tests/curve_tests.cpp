// Curves family: Partial Arcs (17), Full Arcs (33), PolySplines (49), PolyFillets (65).
#include "tests/families.h"

void CurveTests(void) {}
