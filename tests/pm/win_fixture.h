// A fresh headless machine and window manager for each test, and a window
// procedure that records what it receives.
#pragma once

#include <gtest/gtest.h>
#include <os2.h>

#include <vector>

#include "host/machine.h"
#include "pm/handles.h"
#include "pm/pm_resources.h"
#include "pm/win_internal.h"

struct Seen {
    HWND hwnd;
    USHORT msg;
    MPARAM mp1, mp2;
    int depth;  // nesting of sends
};

inline std::vector<Seen>& Log() {
    static std::vector<Seen> log;
    return log;
}
inline int& Depth() {
    static int d = 0;
    return d;
}

inline MRESULT EXPENTRY RecordingProc(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Log().push_back({h, msg, mp1, mp2, Depth()});
    ++Depth();
    MRESULT r;
    if (msg == WM_USER) {
        // A nested send: handled completely before this one returns.
        MRESULT inner = WinSendMsg(h, WM_USER + 1, mp1, mp2);
        r = inner + 1;
    } else if (msg == WM_USER + 1) {
        r = LONGFROMMP(mp1) * 2;
    } else if (msg == WM_PAINT) {
        HPS hps = WinBeginPaint(h, 0, nullptr);
        WinEndPaint(hps);
        r = 0;
    } else {
        r = WinDefWindowProc(h, msg, mp1, mp2);
    }
    --Depth();
    return r;
}

class PmWinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pm::wm::ResetForTests();
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.timers = host::TimerMode::Idle;
        o.program = "pm_test";
        host::start(o);
        hab = WinInitialize(0);
        hmq = WinCreateMsgQueue(hab, 0);
        Log().clear();
        ASSERT_TRUE(WinRegisterClass(hab, "Rec", RecordingProc, CS_SIZEREDRAW, 8));
    }
    void TearDown() override {
        pm::wm::ResetForTests();
        pm::override_resources(nullptr);
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
        Log().clear();
    }
    static int Count(USHORT msg) {
        int n = 0;
        for (const Seen& s : Log()) n += s.msg == msg;
        return n;
    }
    // Takes and dispatches what the queue holds, as a message loop would while idle.
    void Pump() {
        QMSG q;
        while (WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE)) WinDispatchMsg(hab, &q);
    }
    HAB hab = 0;
    HMQ hmq = 0;
};
