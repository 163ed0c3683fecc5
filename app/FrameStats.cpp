/*
 * Measures frames and CPU time and writes them to the log. The constructor opens the first period,
 * and each Step adds to its counters; once a second or more has passed, Step logs the period and
 * opens the next. Nothing runs between calls, so if steps come rarely the period simply lasts
 * longer, and the log gives its real length.
 */
#include "app/FrameStats.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace {

// The monotonic clock does not jump when the system's date is set, so differences between two
// readings hold.
double MonotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace

FrameStats::FrameStats() : periodStartMs_(MonotonicMs()), periodStartCpuMs_(ProcessCpuMs()) {}

double FrameStats::MsSinceProcessStart() {
    // Field 22 of /proc/self/stat is the start time in clock ticks after boot; the command name in
    // field 2 may hold spaces, so count from the closing parenthesis.
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line)) return -1;
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    // Skips the parenthesis and the space after it, so the first word read is field 3, which is
    // why the loop counts from 3.
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) startTicks = std::stoull(field);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    // Zero means field 22 was not reached.
    if (startTicks == 0 || ticksPerSecond <= 0) return -1;
    // The start time is counted from boot with suspended time included, so it has to be compared
    // with CLOCK_BOOTTIME and not CLOCK_MONOTONIC.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    // At 100 ticks per second, 250000 start ticks are 2500000 ms after boot.
    return nowMs - static_cast<double>(startTicks) * 1000.0 / static_cast<double>(ticksPerSecond);
}

double FrameStats::ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void FrameStats::Step(bool presented) {
    ++steps_;
    if (presented) {
        ++presented_;
        ++totalPresented_;
    }
    if (presented && !firstLogged_) {
        firstLogged_ = true;
        char line[96];
        std::snprintf(line, sizeof line, "first frame presented %.0f ms after the process started",
                      MsSinceProcessStart());
        engine::Log::Info("FrameStats", line);
    }
    const double now = MonotonicMs();
    if (now - periodStartMs_ < 1000.0) return;
    // This sums all threads, so the difference can exceed the elapsed time: two threads busy for a
    // whole second give about 2000 ms.
    const double cpu = ProcessCpuMs();
    char line[200];
    std::snprintf(line, sizeof line,
                  "at %.0f ms (monotonic): %d frames presented in %.0f ms, %d steps, CPU %.1f ms (all threads), "
                  "%llu presented in all",
                  now, presented_, now - periodStartMs_, steps_, cpu - periodStartCpuMs_,
                  static_cast<unsigned long long>(totalPresented_));
    engine::Log::Info("FrameStats", line);
    // The next period starts at this reading, not at a fixed grid of seconds; totalPresented_ is
    // the one frame count that is not reset.
    periodStartMs_ = now;
    periodStartCpuMs_ = cpu;
    presented_ = 0;
    steps_ = 0;
}
