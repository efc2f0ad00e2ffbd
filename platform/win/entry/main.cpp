// The program entry: the machine options are parsed (exit status 2 on a bad
// one) before the program's WinMain runs; the program reads no command line.
#include <windows.h>

#include "host/machine.h"
#include "win_resources.h"
#include "win/user_internal.h"

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

int main(int argc, char** argv) {
    return host::run_main(argc, argv, [] {
        // The program's resources: referencing them here also makes the linker
        // take the program's own table from its library.
        (void)ProgramResources();
        win::user::EnsureStarted();
        ui::program_script().set_program_running();
        static char cmdline[1] = {0};
        return WinMain(GetModuleHandle(nullptr), nullptr, cmdline, SW_SHOWNORMAL);
    });
}
