#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// Wall time in milliseconds, from an arbitrary start.
double wallMilliseconds();
// Time that this thread has spent on a CPU, in milliseconds: unlike the wall time, what other
// programs do on the machine hardly moves it.
double threadMilliseconds();
// Time that this thread has spent ready to run but waiting for a CPU, in milliseconds: what a busy
// machine adds to its wall time. What the wall adds beyond that and its CPU, it slept.
double runQueueMilliseconds();
// Why this thread has waited so far, as counts: page faults that read from a disk, the others,
// and the times it gave up its CPU to wait (for a lock, another thread, a file).
struct Waits {
    long faultsFromDisk = 0;
    long faults = 0;
    long sleeps = 0;
    Waits operator-(const Waits& before) const {
        return {faultsFromDisk - before.faultsFromDisk, faults - before.faults,
                sleeps - before.sleeps};
    }
};
Waits threadWaits();
// Time that the host of a virtual machine has kept a CPU from it, in milliseconds (to within
// 10 ms, as the system counts it), for each CPU; what a busy host adds to the wall time beyond
// what this machine sees its threads wait. Empty where the system does not count it.
std::vector<double> stolenMilliseconds();
// This thread's CPU now.
int currentCpu();
// Time that this process has spent on all its threads' CPUs, in milliseconds.
double cpuMilliseconds();
// In megabytes: what the process holds now, and the most that it has held.
double residentMegabytes();
double peakResidentMegabytes();
// What the program's allocations hold now, in megabytes, without the free space between them.
double heapMegabytes();
// Hands freed memory back to the system, so that what stays resident is what is in use.
void releaseFreeMemory();

// Times in milliseconds.
class Samples {
public:
    void add(double value) { _values.push_back(value); }
    bool empty() const { return _values.empty(); }
    std::size_t size() const { return _values.size(); }
    // `fraction` from 0 to 1: 0.5 is the median, 0.99 the 99th percentile.
    double percentile(double fraction) const;
    double mean() const;
    double max() const;

private:
    std::vector<double> _values;
};

// One line of the table: what is measured, what it came to, and what it may come to.
void report(const std::string& work, const std::string& measured, const std::string& budget,
            bool met);
std::string milliseconds(double value);

} // namespace bench
