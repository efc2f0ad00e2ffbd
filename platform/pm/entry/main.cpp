// The program entry. A PM program writes `int main(void)`; os2.h renames it
// PmMain, and this main parses the machine options (exit status 2 on a bad
// one), starts the machine and the window manager and calls it. The
// program reads no command line.
#define PM_KEEP_MAIN
#include <os2.h>

#include "host/machine.h"
#include "pm/win_internal.h"

int main(int argc, char** argv) {
    return host::run_main(argc, argv, [] {
        // Referencing the program's resources makes the linker take its table.
        (void)PmProgramResources();
        pm::wm::EnsureStarted();
        ui::program_script().set_program_running();
        return PmMain();
    });
}
