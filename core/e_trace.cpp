#include "core/e_trace.h"

// Placeholder until the trace file is built: lines are dropped.
void WriteTrace(std::string_view) {}
