// The information segments, far pointers and the clock of the system
// calls.
//
// The global information segment lives in the system's memory, and a
// program reads it through the far pointer MAKEP(selector, 0) at any time,
// with no call in between: its msecs field must move by itself. On the real
// clock a small thread of the system keeps it current, storing the
// milliseconds since the machine's clock started once per millisecond, as
// one aligned 32-bit store (so a reader always sees a whole value). On the
// virtual clock (--clock=virtual) time moves only with platform calls and
// waits, and the clock itself keeps msecs as its mirror word whenever it
// moves (whichever layer moved it); either way msecs equals the machine's
// ms_counter().
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>

#include "dos_files.h"
#include "gpi_objects.h"
#include "host/machine.h"

namespace pm::dos {
namespace {

constexpr SEL kGlobalSel = 0x0030;
constexpr SEL kLocalSel = 0x0038;

alignas(64) GINFOSEG g_global{};
LINFOSEG g_local{};

std::atomic<int64_t> g_start_ns{INT64_MIN};  // steady clock at the machine clock's zero
std::atomic<bool> g_virtual{false};

int64_t steady_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void store_msecs(uint32_t ms) {
    __atomic_store_n(&g_global.msecs, ms, __ATOMIC_RELAXED);
}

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

// The system's updater: one store per millisecond while the real clock runs.
class Updater {
  public:
    void start() {
        if (thread_.joinable()) return;
        thread_ = std::thread([this] { run(); });
    }
    ~Updater() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }

  private:
    void run() {
        int64_t last_second = 0;
        while (!stop_) {
            int64_t start = g_start_ns.load(std::memory_order_relaxed);
            if (start != INT64_MIN && !g_virtual.load(std::memory_order_relaxed)) {
                int64_t ns = steady_ns() - start;
                if (ns >= 0)
                    store_msecs(static_cast<uint32_t>(static_cast<uint64_t>(ns) / 1000000u));
            }
            int64_t sec = steady_ns() / 1000000000;
            if (sec != last_second) {
                fill_calendar();
                last_second = sec;
            }
            // Wake at the next millisecond boundary.
            int64_t now = steady_ns();
            std::this_thread::sleep_for(std::chrono::nanoseconds(1000000 - now % 1000000));
        }
    }
    std::thread thread_;
    std::atomic<bool> stop_{false};
};

Updater& updater() {
    static Updater u;
    return u;
}

}  // namespace

void sync_info_segment() {
    host::Machine& m = host::machine();
    const host::Clock& c = m.clock();
    bool virt = c.kind() == host::ClockKind::Virtual;
    m.clock().set_ms_mirror(&g_global.msecs);
    g_virtual.store(virt, std::memory_order_relaxed);
    if (!virt)
        g_start_ns.store(steady_ns() - static_cast<int64_t>(c.now_ns()), std::memory_order_relaxed);
    store_msecs(c.ms_counter());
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
    updater().start();
    *pselGlobal = kGlobalSel;
    *pselLocal = kLocalSel;
    return NO_ERROR;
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
