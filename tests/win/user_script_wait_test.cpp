// A script's wait on a headless machine sleeps on the input queue: it does
// not return (and spin) while nothing has arrived.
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

}  // namespace
