// The peak memory of reading large files: what a file costs should follow its
// metadata, not its size.
#pragma once
#include <string>

// Writes the large files into aFolder, reads each in a child process of its
// own, prints the child's peak resident memory, and removes the files again.
// Returns 0, or 1 when a file could not be written or measured.
int MeasurePeakMemory(const std::string& aFolder);
