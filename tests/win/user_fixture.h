// A fresh headless machine and window system for each USER test, and a
// window procedure that records what it receives.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "host/keys.h"
#include "host/machine.h"
#include "win/kernel_resources.h"
#include "win/user_internal.h"

// Filled in on entry, before the message is handled, so visible shows the state the handler
// started from.
struct Seen {
    HWND hwnd;
    unsigned msg;
    WORD wp;
    LONG lp;
    bool visible;  // IsWindowVisible at the time
    int depth;     // nesting of sends
};

inline std::vector<Seen>& Log() {
    static std::vector<Seen> log;
    return log;
}
inline int& Depth() {
    static int d = 0;
    return d;
}

// A WM_USER sent from outside logs itself at depth 0, then WM_USER + 1 at depth 1, and returns 7.
inline LONG FAR PASCAL RecordingProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    Log().push_back({h, msg, wp, lp, IsWindowVisible(h) != 0, Depth()});
    ++Depth();
    LONG r;
    if (msg == WM_USER) {
        // A nested send: handled completely before this one returns.
        SendMessage(h, WM_USER + 1, wp, lp);
        r = 7;
    } else if (msg == WM_USER + 1) {
        r = 0;
    } else if (msg == WM_DESTROY) {
        r = 0;
    } else {
        r = DefWindowProc(h, msg, wp, lp);
    }
    // Each branch sets r instead of returning, so this decrement always balances the increment.
    --Depth();
    return r;
}

// Derived fixtures call this SetUp before their own, since it registers the "Rec" class they
// create windows from.
class UserTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::user::ResetForTests();
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.timers = host::TimerMode::Idle;
        o.program = "user_test";
        host::start(o);
        win::user::EnsureStarted();
        Log().clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = "Rec";
        ASSERT_TRUE(RegisterClass(&wc));
    }
    void TearDown() override {
        // Windows go before the resource override is dropped; the log is cleared last, so entries
        // made during the reset go too.
        win::user::ResetForTests();
        win::OverrideResources(nullptr);
        Log().clear();
    }
    static int Count(unsigned msg) {
        int n = 0;
        for (const Seen& s : Log()) n += s.msg == msg;
        return n;
    }
    // Gives the first match. Absence is -1, which is below any real index, so order comparisons
    // need a presence check as well.
    static int IndexOf(unsigned msg) {
        for (size_t i = 0; i < Log().size(); ++i)
            if (Log()[i].msg == msg) return static_cast<int>(i);
        return -1;
    }
    // Dispatches whatever is queued, without waiting.
    static void Drain(HACCEL acc = nullptr, HWND main = nullptr) {
        MSG m;
        // The bound ends the loop even if handling messages keeps producing new ones.
        for (int guard = 0; guard < 10000 && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE); ++guard) {
            if (m.message == WM_QUIT) break;
            // A translated keystroke must not be dispatched too, or the window would get both
            // command and key.
            if (acc && TranslateAccelerator(main ? main : m.hwnd, acc, &m)) continue;
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
    // Only queues the input; a later Drain or modal loop consumes it, so keys for a dialog are
    // pressed before it opens.
    static void Press(const char* key) {
        host::KeyStroke k;
        ASSERT_TRUE(host::parse_key(key, k));
        host::machine().inject(host::keystroke_events(k));
    }
};
