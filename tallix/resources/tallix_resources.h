// The parts of tallix's resource registry, one function per kind of
// resource; PmProgramResources() (resources.cpp) puts them together once.
#pragma once

#include <os2.h>
#include <pm/pm_resources.h>

#include <vector>

std::vector<PmMenuTemplate> TallixMenus();            // menu 1
std::vector<PmAccelTable> TallixAccelTables();        // accelerator table 1
std::vector<PmDialogTemplate> TallixShellDialogs();   // 41 Modify Options, 100 about, 101 start-up
std::vector<PmDialogTemplate> TallixResultDialogs();  // the 33 result dialogs, id = test command
std::vector<PmDialogTemplate> TallixTestDialogs();    // 888, created by Dialogue Boxes
