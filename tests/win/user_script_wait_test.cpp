// A script's wait on a headless machine sleeps on the input queue: it does
// not return (and spin) while nothing has arrived; a script's sleep lets
// the program run meanwhile.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "host/machine.h"
#include "win/user_internal.h"

namespace {

TEST(ScriptWait, HeadlessWaitSleepsUntilInputArrives) {
    for (host::ClockKind clock : {host::ClockKind::Real, host::ClockKind::Virtual}) {
        win::user::ResetForTests();
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.clock = clock;
        o.program = "wait_test";
        host::ScriptAction wait;
        wait.kind = host::ScriptAction::Kind::WaitDialog;
        wait.texts = {"Never shown"};
        wait.line = 1;
        host::start(o, {wait});
        win::user::EnsureStarted();
        std::atomic<bool> injected{false};
        std::thread other([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            injected = true;
            host::machine().inject(host::keystroke_events(host::KeyStroke{}));
        });
        WaitMessage();  // nothing is due: only the other thread's input ends the wait
        EXPECT_TRUE(injected);
        other.join();
    }
    win::user::ResetForTests();
    host::shutdown();
}

int g_timers = 0;
uint32_t g_quit_at = 0;

LONG FAR PASCAL TimerProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    if (msg == WM_TIMER) ++g_timers;
    if (msg == WM_DESTROY) {
        g_quit_at = host::machine().ms_counter();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(h, msg, wp, lp);
}

// While a script sleeps the program runs: its timer ticks on through the
// sleep, and the script goes on when the time is up.
TEST(ScriptWait, SleepKeepsTheProgramRunning) {
    for (host::ClockKind clock : {host::ClockKind::Real, host::ClockKind::Virtual}) {
        win::user::ResetForTests();
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.clock = clock;
        o.program = "sleep_test";
        host::ParsedScript script = host::parse_script("sleep 400\nquit\n", "t.txt");
        ASSERT_TRUE(script.ok) << script.error;
        host::start(o, script.actions);
        win::user::EnsureStarted();
        WNDCLASS wc{};
        wc.lpfnWndProc = TimerProc;
        wc.hInstance = GetModuleHandle(nullptr);
        wc.lpszClassName = "SleepTest";
        RegisterClass(&wc);
        HWND w = CreateWindow("SleepTest", "Sleep", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                              nullptr, wc.hInstance, nullptr);
        ShowWindow(w, SW_SHOWNORMAL);
        SetTimer(w, 1, 50, nullptr);
        g_timers = 0;
        const uint32_t start = host::machine().ms_counter();
        MSG msg;
        while (GetMessage(&msg, nullptr, 0, 0)) DispatchMessage(&msg);
        EXPECT_GE(g_timers, 4) << (clock == host::ClockKind::Real ? "real" : "virtual");
        EXPECT_GE(g_quit_at - start, 400u);
    }
    win::user::ResetForTests();
    host::shutdown();
}

}  // namespace
