// The trace file: one line appended (and the file closed) per call.
#pragma once
#include <string_view>

// Appends aLine and CR LF to the trace file; never fails the caller.
void WriteTrace(std::string_view aLine);
