// The dos part of the interface (declared by the personality's dos layer).
#pragma once

#include "os2_def.h"
