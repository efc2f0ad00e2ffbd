// The Presentation Manager interface as programs include it. INCL_ words
// are accepted and ignored: every part is always declared.
#pragma once

#include "os2_def.h"
#include "os2_dos.h"
#include "os2_gpi.h"
#include "os2_win.h"
