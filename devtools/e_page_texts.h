// The texts of the documentation pages that follow from the data the reader
// holds: which makernote types the identification rules decode with a page's
// table (the intro of a maker type page and its found-values link), which row
// of which table leads to a sub-table page (its intro), and the example dump
// of a text makernote format.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/e_page_list.h"
#include "makernotes/e_makernote_id.h"

// The identification rules that name the type of a maker type page: the
// rules of type "<maker>-<N>" (a letter may follow the number, and a number
// may carry a leading zero), or, for the makers whose type is their name
// alone, the rules of that name that decode with the page's table.
std::vector<const tMnRule*> RulesOfPage(const tPageEntry& aPage);

// The type names of the rules that decode with aTable, each once, in rule
// order.
std::vector<std::string_view> TypesUsingTable(const tTagTable* aTable);

// The page is one of a text makernote: its type's rules read text lines.
bool IsTextDumpPage(const tPageEntry& aPage);

// An entry's intro, found-values template and example, each "" when the data
// says nothing true for it. aPages is the whole list (sub-table pages take
// their found-values page from their parent table's page).
std::string MakePageIntro(const tPageEntry& aPage, std::span<const tPageEntry> aPages);
std::string MakePageFoundValues(const tPageEntry& aPage, std::span<const tPageEntry> aPages);
std::string MakePageExample(const tPageEntry& aPage);

// "A, B and C".
std::string JoinNames(std::span<const std::string> aNames);

// The found-values page a template links: the text between its href's quote
// and its "0x####" or "####" mark ("canon/canon-" of
// "...href=\"canon/canon-0x####.html\"..." with the "0x" kept as part of the
// mark); "" when the template holds no such link.
std::string FoundValuesPagePrefix(std::string_view aTemplate);
