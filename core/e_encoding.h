// Conversion of the program's single-byte Western (Windows-1252) text to UTF-8,
// used only at the edges: the window's display and the driver's standard output.
#pragma once
#include <string>
#include <string_view>

std::string Cp1252ToUtf8(std::string_view aText);
