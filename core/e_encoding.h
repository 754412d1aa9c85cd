// Conversion of the program's single-byte Western (Windows-1252) text to UTF-8,
// used at the edges: the window's display and the driver's standard output;
// and the other way for a text the file itself declares as UTF-8, which the
// report carries in its own encoding.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Every byte of 0x80 and above read as Windows-1252.
std::string Cp1252ToUtf8(std::string_view aText);
// The program's bytes as they are shown: a run of bytes that forms a valid
// multi-byte UTF-8 sequence (a file name, an XMP packet, a UTF-8 EXIF string)
// passes as it is; every other byte of 0x80 and above is read as
// Windows-1252, so the program's own texts (the degree sign 0xB0) come out
// right. Overlong forms, surrogates and code points past U+10FFFF are no
// valid sequence.
std::string ShownAsUtf8(std::string_view aText);
// The program's bytes as a terminal is given them (the driver's standard
// output and standard error): ShownAsUtf8, with each CR LF as one LF, and every
// other control character escaped, so that what a file or its name holds can
// neither end a line nor drive the terminal: C0 bytes but the tab, and DEL, as
// "\n", "\r" or "\xHH", and the C1 characters U+0080 to U+009F as "\u0080"
// to "\u009f".
std::string ShownOnTerminal(std::string_view aText);
// ShownOnTerminal of aText appended to aOut, for a caller that keeps one
// buffer for many texts.
void AppendShownOnTerminal(std::string& aOut, std::string_view aText);
// A name or other one-line text for a terminal: as ShownOnTerminal, but a
// CR LF is escaped too, since no line break of the program's own can be in it.
std::string ShownOnOneLine(std::string_view aText);
// A text from a file or its name put into one line of a report: each CR as
// the two characters "\r", so that a CR LF it holds can never pass for the
// report's own line break (a lone LF is escaped where the report is shown).
std::string CarriageReturnsAsText(std::string_view aText);
// The other way: each character that has a Windows-1252 byte becomes that
// byte; anything else (and every byte that is no whole UTF-8 sequence) stays
// as it came (ShownAsUtf8 passes such a run as it is).
std::string Utf8ToCp1252(std::string_view aText);
// aCode appended to aOut as UTF-8.
void AppendUtf8(std::string& aOut, uint32_t aCode);
// The character of the program's text at aPos, read as ShownAsUtf8 reads it
// (a valid multi-byte UTF-8 sequence as its code point, every other byte as
// Windows-1252); aPos moves behind it. Call only while aPos < aText.size().
uint32_t NextTextChar(std::string_view aText, size_t& aPos);
// aCode appended to aOut in the program's text: its Windows-1252 byte, or
// its UTF-8 form where it has none (the form Utf8ToCp1252 gives).
void AppendTextChar(std::string& aOut, uint32_t aCode);
// The Windows-1252 byte of the code point aCode, or -1 where it has none.
int Cp1252ByteOf(uint32_t aCode);
