// The gpi part of the interface (declared by the personality's gpi layer).
#pragma once

#include "os2_def.h"
