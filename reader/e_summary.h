// The short and long image summaries at the end of the report.
#pragma once
#include <string>
#include <string_view>

// One labelled summary line: the label filled to 20 characters, ": ", the
// value and CR LF; the empty text for an empty value, so the label is left out.
std::string SummaryLine(std::string_view aLabel, std::string_view aValue);
