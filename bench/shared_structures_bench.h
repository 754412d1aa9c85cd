// The cost of files whose structures share their parts (tests/fixtures/
// shared_structures.h): a file's work should follow its size, however often
// its parts point at one another.
#pragma once
#include <string>

// Writes the files into aFolder, reads each in a child process of its own,
// prints the child's CPU time and peak resident memory, and removes the files
// again. Returns 0, or 1 when a file could not be written or measured.
int MeasureSharedStructures(const std::string& aFolder);
