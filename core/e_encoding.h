// Conversion of the program's single-byte Western (Windows-1252) text to UTF-8,
// used only at the edges: the window's display and the driver's standard output.
#pragma once
#include <string>
#include <string_view>

std::string Cp1252ToUtf8(std::string_view aText);
// The other way: each character that has a Windows-1252 byte becomes that
// byte; anything else (and every byte that is no whole UTF-8 sequence) stays
// as it came.
std::string Utf8ToCp1252(std::string_view aText);
