// The parts of bench's resource table, one function per kind of resource;
// ProgramResources() (resources.cpp) puts them together once.
#pragma once

#include <windows.h>

#include <vector>

std::vector<DialogResource> BenchShellDialogs();    // start-up, about, help, options
std::vector<DialogResource> BenchTimingDialogs();   // the timing dialogs
std::vector<DialogResource> BenchTestDialogs();     // dialogs the tests show
