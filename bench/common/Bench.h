#pragma once

#include <vector>

namespace Bench {
// Headless unless the caller chose a platform; call it before the application object exists.
void defaultToOffscreen();
// CPU time this process has used, user and system, in seconds.
double cpuSeconds();
// CPU time of the calling thread alone, in seconds: what the window's own thread spends.
double threadCpuSeconds();
// This process's peak and current resident memory in MiB, from /proc/self/status.
double peakResidentMiB();
double residentMiB();
// The middle value, steadier than the mean against the machine's other work.
double median(std::vector<double> values);
} // namespace Bench
