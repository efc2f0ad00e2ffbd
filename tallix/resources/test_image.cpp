// The picture the Image Data test draws with GpiImage, held in the program's data.
#include "tests/families.h"

const BYTE TestImage[TEST_IMAGE_BYTES] = {
#include "images/TestImage.inc"
};
