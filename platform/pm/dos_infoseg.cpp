// The information segments, far pointers and the clock of the system
// calls.
//
// The global information segment lives in the system's memory, and a
// program reads it through the far pointer MAKEP(selector, 0). Its msecs
// field is the machine clock's ms_counter(), and the clock itself keeps it:
// the field is the clock's mirror word, stored whenever the clock is read
// (message times, timers, waits, sleeps) and, on the virtual clock, whenever
// it moves. The stopwatch read, DosReadMsCount, reads the clock and so
// stores the value it returns: at the moment of that read the field equals
// the clock's milliseconds, under any load. Nothing refreshes the field in
// the background: a thread that stored it once a millisecond woke late on a
// busy machine (a stale stamp followed by a fresh one made a 90 us loop read
// 3 ms) and woke the machine every millisecond of a run. A program that
// reads the field straight from memory sees the time of the system's last
// look at its clock, which every call that waits or dispatches makes.
#include <cstring>
#include <ctime>

#include "dos_files.h"
#include "gpi_objects.h"
#include "host/machine.h"

namespace pm::dos {
namespace {

constexpr SEL kGlobalSel = 0x0030;
constexpr SEL kLocalSel = 0x0038;

alignas(64) GINFOSEG g_global{};
LINFOSEG g_local{};

void fill_calendar() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    __atomic_store_n(&g_global.time, static_cast<ULONG>(now), __ATOMIC_RELAXED);
    g_global.hour = static_cast<UCHAR>(tm.tm_hour);
    g_global.minutes = static_cast<UCHAR>(tm.tm_min);
    g_global.seconds = static_cast<UCHAR>(tm.tm_sec);
    g_global.day = static_cast<UCHAR>(tm.tm_mday);
    g_global.month = static_cast<UCHAR>(tm.tm_mon + 1);
    g_global.year = static_cast<USHORT>(tm.tm_year + 1900);
    g_global.weekday = static_cast<UCHAR>(tm.tm_wday);
}

}  // namespace

void sync_info_segment() {
    host::Clock& c = host::machine().clock();
    c.set_ms_mirror(&g_global.msecs);  // stores the current value too
    fill_calendar();
}

}  // namespace pm::dos

namespace pm::gpi {

void tick() {
    host::machine().advance_call();
}

}  // namespace pm::gpi

namespace pm {

void* far_pointer(SEL sel, USHORT off) {
    if (sel == dos::kGlobalSel && off < sizeof(GINFOSEG))
        return reinterpret_cast<char*>(&dos::g_global) + off;
    if (sel == dos::kLocalSel && off < sizeof(LINFOSEG))
        return reinterpret_cast<char*>(&dos::g_local) + off;
    return nullptr;  // no other segments exist
}

SEL selector_of(void* p) {
    auto* c = static_cast<char*>(p);
    auto* g = reinterpret_cast<char*>(&dos::g_global);
    auto* l = reinterpret_cast<char*>(&dos::g_local);
    if (c >= g && c < g + sizeof(GINFOSEG)) return dos::kGlobalSel;
    if (c >= l && c < l + sizeof(LINFOSEG)) return dos::kLocalSel;
    return 0;
}

USHORT offset_of(void* p) {
    auto* c = static_cast<char*>(p);
    auto* g = reinterpret_cast<char*>(&dos::g_global);
    auto* l = reinterpret_cast<char*>(&dos::g_local);
    if (c >= g && c < g + sizeof(GINFOSEG)) return static_cast<USHORT>(c - g);
    if (c >= l && c < l + sizeof(LINFOSEG)) return static_cast<USHORT>(c - l);
    return static_cast<USHORT>(reinterpret_cast<uintptr_t>(p) & 0xFFFF);
}

}  // namespace pm

USHORT APIENTRY DosGetInfoSeg(PSEL pselGlobal, PSEL pselLocal) {
    pm::gpi::tick();
    if (!pselGlobal || !pselLocal) return ERROR_INVALID_PARAMETER;
    using namespace pm::dos;
    if (g_global.uchMajorVersion == 0) {
        g_global.uchMajorVersion = 10;  // version 1.10
        g_global.uchMinorVersion = 10;
        g_global.cusecTimerInterval = 320;
        g_global.bootdrive = 3;
        g_global.csgPMMax = 16;
        g_local.pidCurrent = 1;
        g_local.tidCurrent = 1;
        g_local.fForeground = TRUE;
        g_local.typeProcess = 3;  // a Presentation Manager process
        fill_calendar();
    }
    sync_info_segment();
    *pselGlobal = kGlobalSel;
    *pselLocal = kLocalSel;
    return NO_ERROR;
}

ULONG APIENTRY DosReadMsCount(VOID) {
    // A read of the system's memory, not a counted call: the virtual clock
    // does not move for it.
    return host::machine().clock().ms_counter();
}

USHORT APIENTRY DosSleep(ULONG ulTime) {
    pm::gpi::tick();
    host::machine().sleep_ms(static_cast<int>(ulTime > 0x7FFFFFFF ? 0x7FFFFFFF : ulTime));
    pm::dos::sync_info_segment();
    return NO_ERROR;
}

USHORT APIENTRY DosBeep(USHORT, USHORT usDuration) {
    pm::gpi::tick();
    (void)usDuration;  // the machine has no speaker: a beep takes no time here
    return NO_ERROR;
}
