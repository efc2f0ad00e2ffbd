// The win part of the interface (declared by the personality's win layer).
#pragma once

#include "os2_def.h"
