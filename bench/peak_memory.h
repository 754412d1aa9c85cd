// The peak memory of reading large files: what a file costs should follow its
// metadata, not its size.
#pragma once
#include <cstdint>
#include <string>

// Writes the large files into aFolder, reads each in a child process of its
// own, prints the child's peak resident memory, and removes the files again.
// Returns 0, or 1 when a file could not be written or measured.
int MeasurePeakMemory(const std::string& aFolder);

// Writes aHead and then aZeros zero bytes to a new file aPath (one that
// exists already is left alone); false when that fails.
bool WriteFileWithZeros(const std::string& aPath, const std::string& aHead, int64_t aZeros);

// What reading one file in a child process of its own cost: the child's CPU
// time (user and system) and peak resident memory; PeakKb -1 when the child
// did not end normally (a read that takes more than aCpuLimitSeconds of CPU
// is stopped). The child also tells the size of the report and what the read
// charged to the file's work bound (core/e_image_state.h), with the bound.
// With aDumps the child reads in debug mode and writes every dump file
// beside the image (as --debug --dumps --section-info do) and tells what
// its dumps charged, how many were not written and the dumps' bound.
struct tReadCost {
  double CpuSeconds = 0;
  long PeakKb = -1;
  int64_t ReportBytes = 0;
  int64_t WorkUsed = 0;
  int64_t WorkBound = 0;
  int64_t DumpBytes = 0;
  int64_t DumpsNotWritten = 0;
  int64_t DumpBound = 0;
};
tReadCost CostOfOneRead(const std::string& aPath, int aCpuLimitSeconds = 600, bool aDumps = false);
