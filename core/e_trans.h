// Value lists: how a row's sTrans / sTrans2 text turns a value into words.
//
// A list is a run of items "key:text", each closed by "|" (or by "," in a list
// that holds no "|" at all). Keys are compared exactly after the looked-up
// code is trimmed. A list that begins with "0x" has hex keys ("0x0012",
// "0x00011170"), one that begins with "b" names bits ("b0", and "b-" for 0),
// one that begins with "m" starts with mask items ("m000f:0x0002:text" or
// "m07ff:text") and may go on with bit items. Item texts that begin with
// "Always" or "Sometimes", after any blanks and question marks, are notes of
// what cameras were seen to store and show only in debug mode.
//
// A code that no item names shows as the code right-aligned in five
// characters and " ???", and adds "Error: <name>: Unknown (<code>)" to the
// image's error text.
#pragma once
#include <string>
#include <string_view>

// Version text of this unit.
extern const char* const ke_transVersion;

// Translates aValue through aList; aName (the entry's display name) only names
// the entry in the error line of an unknown code.
std::string TranslateValue(std::string_view aName, std::string_view aList, std::string_view aValue);
