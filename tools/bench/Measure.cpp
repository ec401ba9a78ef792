/*
 * Reads the clocks and counters of Linux for the calling thread, the process and the machine, and
 * turns them into milliseconds or megabytes. The time and wait readings are running totals, so a
 * caller takes one before and one after the work and subtracts. Samples gathers such differences
 * and sums them up, and the last functions format and print the results.
 */
#include "bench/Measure.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>
#include <sstream>

namespace bench {

namespace {

double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon makes the whole field name match, not just its beginning. The number is parsed
        // past the leading blanks and up to the unit, so "2048 kB" gives 2; a field that is not
        // found gives 0.
        if (line.starts_with(field + ":")) {
            return std::stod(line.substr(field.size() + 1)) / 1024; // in kB
        }
    }
    return 0;
}

double clockMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

double wallMilliseconds() {
    return clockMilliseconds(CLOCK_MONOTONIC);
}

double threadMilliseconds() {
    return clockMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double runQueueMilliseconds() {
    // The scheduler's own count, in nanoseconds: time on a CPU, time waiting for one, slices.
    std::ifstream schedule("/proc/thread-self/schedstat");
    // These stay 0 if the file cannot be opened, so the wait then reads as none.
    double running = 0;
    double waiting = 0;
    schedule >> running >> waiting;
    return waiting / 1e6;
}

Waits threadWaits() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    // The order must follow the fields of Waits: faults from a disk, other faults, sleeps.
    return {usage.ru_majflt, usage.ru_minflt, usage.ru_nvcsw};
}

std::vector<double> stolenMilliseconds() {
    // A line for each CPU: its name, then user, nice, system, idle, iowait, irq, softirq and steal
    // time in clock ticks.
    static const double tick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream stat("/proc/stat");
    std::vector<double> stolen;
    for (std::string line; std::getline(stat, line);) {
        // The line "cpu " with a blank is the sum over all CPUs; keeping it would shift every
        // entry by one.
        if (!line.starts_with("cpu") || line.starts_with("cpu ")) {
            continue;
        }
        std::istringstream fields(line);
        std::string name;
        double steal = 0;
        fields >> name;
        // The condition does the reading: each number overwrites the one before, which leaves the
        // eighth, steal, at the end. At 100 clock ticks a second, a steal of 3 becomes 30 ms.
        for (int field = 0; field < 8 && fields >> steal; ++field) {
        }
        stolen.push_back(steal * tick);
    }
    return stolen;
}

int currentCpu() {
    return sched_getcpu();
}

double cpuMilliseconds() {
    return clockMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double residentMegabytes() {
    return statusMegabytes("VmRSS");
}

double peakResidentMegabytes() {
    return statusMegabytes("VmHWM");
}

double heapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

void releaseFreeMemory() {
    malloc_trim(0);
}

double Samples::percentile(double fraction) const {
    if (_values.empty()) {
        return 0;
    }
    // Sorts a copy, so the samples keep the order in which they came.
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // Rounds down to a real sample and does not interpolate: for 200 samples, 0.99 gives 197.01
    // and so place 197, with two samples above it. A fraction over 1 would read past the end.
    const auto place = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return sorted[place];
}

double Samples::mean() const {
    return _values.empty() ? 0
                           : std::accumulate(_values.begin(), _values.end(), 0.0) /
                                 static_cast<double>(_values.size());
}

double Samples::max() const {
    return _values.empty() ? 0 : *std::ranges::max_element(_values);
}

void report(const std::string& work, const std::string& measured, const std::string& budget,
            bool met) {
    fmt::print("  {:<58} {:>12}   {:<10} {}\n", work, measured, budget, met ? "ok" : "MISSED");
    // Flushed at once, so that each line shows while a long run goes on, even through a pipe.
    std::fflush(stdout);
}

std::string milliseconds(double value) {
    return fmt::format("{:.2f} ms", value);
}

} // namespace bench
