// Process-wide tuning of the C heap for a run over many files.
//
// Each image builds its results in large blocks and frees them all when the
// next file starts. With the C library's default thresholds those frees hand
// the top of the heap back to the system (and blocks above 128 KB are mapped
// and unmapped one by one), so every file faults the same pages in again: on a
// folder of a few thousand files that costs more time than the reading itself.
// Raising both thresholds keeps up to a few megabytes of freed heap for the
// next file; the peak size of the process does not grow by more than that.
// Small blocks stay with the C library's allocator and its checks: a program
// that reads hostile files keeps the heap's own detection of a double free.
#pragma once

// Call once at the start of a program, before the first file is read.
void KeepFreedHeapForNextFile();
