// BitBlt family: Alignment (16), Overlap (32), ROP's (48), Screen/Memory (80).
#include "tests/families.h"

void BlitTests(void) {}
