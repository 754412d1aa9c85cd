// The peak memory of reading large files: what a file costs should follow its
// metadata, not its size.
#pragma once
#include <string>

// Writes the large files into aFolder, reads each in a child process of its
// own, prints the child's peak resident memory, and removes the files again.
// Returns 0, or 1 when a file could not be written or measured.
int MeasurePeakMemory(const std::string& aFolder);

// What reading one file in a child process of its own cost: the child's CPU
// time (user and system) and peak resident memory; PeakKb -1 when the child
// did not end normally (a read that takes more than aCpuLimitSeconds of CPU
// is stopped).
struct tReadCost {
  double CpuSeconds = 0;
  long PeakKb = -1;
};
tReadCost CostOfOneRead(const std::string& aPath, int aCpuLimitSeconds = 600);
