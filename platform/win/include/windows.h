// The Windows 2.x programming interface of this platform, as programs see it.
// Written from what the programs call; grouped by module.
#pragma once

#include "win_types.h"
#include "win_kernel.h"
#include "win_gdi.h"
#include "win_user.h"
