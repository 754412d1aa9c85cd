/*
 * Finds the page for a dump line and gathers the lines per page until they are written. Sort has
 * to run after the last AddItemLine and before FindItem, which tries the last key again, then the
 * item after the last position, and then a search by halving. tOutputList keeps its pages in the
 * order of their first lines and hands each to WriteFoundValuesPage.
 */
#include "devtools/e_html_db_items.h"

#include "core/e_stable_sort.h"
#include "core/e_strings.h"
#include "core/e_trace.h"
#include "devtools/e_html_db.h"

namespace {
constexpr int kNarrowingSteps = 14;

// The key of a dump line: the text before ": Size", less its last 36
// characters (section name and tag text), trimmed.
std::string LineKey(std::string_view aLine) {
  int64_t n = PPos(": Size", aLine) - 36;
  if (n < 1) n = 29;
  return Trim(PCopy(aLine, 1, n));
}
}  // namespace

int32_t tMyItemList::AddItemLine(std::string_view aLine) {
  const int64_t p = PPos(" |", aLine);
  // With " |" at column 40, n is 5: the key comes from columns 7 to 40 and the page from column
  // 42, just behind the bar. With the bar at column 35 or before, the page is read from column 37.
  int64_t n = p - 35;
  if (n < 1) n = 0;
  tItemObject item;
  item.sKey = Trim(PCopy(aLine, 7, n + 29));
  item.sPage = Trim(PCopy(aLine, n + 37, 45));
  fItems.push_back(std::move(item));
  return static_cast<int32_t>(fItems.size()) - 1;
}

void tMyItemList::Sort() {
  StableSort(fItems, [](const tItemObject& a, const tItemObject& b) { return a.sKey < b.sKey; });
}

// The item key continues the line key, or equals it.
bool tMyItemList::Matches(int32_t aIndex, const std::string& aKey) const {
  return StartsWith(fItems[static_cast<size_t>(aIndex)].sKey + " ", aKey + " ");
}

void tMyItemList::Take(int32_t aIndex, const std::string& aKey, std::string& aPage) {
  std::string page = fItems[static_cast<size_t>(aIndex)].sPage;
  // ReadFiles drops lines whose page is "skip". The changed name is also what sLastPage remembers,
  // so a repeated key is dropped as well.
  if (page.find("-rest") != std::string::npos) page = "skip";
  aPage = page;
  sLastKey = aKey;
  sLastPage = page;
}

void tMyItemList::FindItem(std::string_view aLine, std::string& aPage) {
  aPage.clear();
  const std::string key = LineKey(aLine);
  int32_t high = Count() - 1;
  if (key == sLastKey) {
    aPage = sLastPage;
    return;
  }
  WriteTrace("===> 0 " + IntToStr(LastIndex) + " " + IntToStr(high) + " " + std::string(aLine));
  if (fItems.empty()) return;
  // Consecutive lines usually belong to the next item.
  if (high == LastIndex) LastIndex = 0;
  if (high > LastIndex) {
    // The position moves on even when this guess fails; a hit in the search below sets it again.
    ++LastIndex;
    if (Matches(LastIndex, key)) {
      Take(LastIndex, key, aPage);
      return;
    }
  }
  int32_t low = 0;
  WriteTrace("===> 1 " + IntToStr(low) + " " + IntToStr(high));
  // Neither end moves past mid, so the loop needs a fixed count. Fourteen halvings bring up to
  // 16385 items down to two neighbours; with more items, the scan below has a longer stretch to
  // try.
  for (int step = 0; step < kNarrowingSteps; ++step) {
    ++Compares;
    const int32_t mid = (low + high) / 2;
    if (key < fItems[static_cast<size_t>(mid)].sKey)
      high = mid;
    else
      low = mid;
  }
  WriteTrace("===> 2 " + IntToStr(low) + " " + IntToStr(high));
  std::string lastCompared;
  // Both ends are tried, because an item key that continues the line key sorts after it and so can
  // sit at high.
  for (int32_t i = low; i <= high; ++i) {
    ++Compares;
    lastCompared = fItems[static_cast<size_t>(i)].sKey;
    if (Matches(i, key)) {
      Take(i, key, aPage);
      LastIndex = i;
      break;
    }
  }
  WriteTrace("===> 3 " + key + " " + lastCompared);
}

void tOutputList::AddLine(const std::string& aName, const std::string& aLine) {
  const auto it = fIndex.find(aName);
  if (it != fIndex.end()) {
    fPages[it->second]->Lines.push_back(aLine);
    return;
  }
  auto page = std::make_unique<tOutputObject>();
  page->sName = aName;
  page->Lines.push_back(aLine);
  // Entered before the page is added, while size() is still the index the page will get.
  fIndex.emplace(aName, fPages.size());
  fPages.push_back(std::move(page));
}

tOutputList::tWritten tOutputList::WritePages(const std::string& aDir, tHtmlDbLog& aLog) {
  tWritten written;
  tOutputNames names;
  for (std::unique_ptr<tOutputObject>& page : fPages) {
    if (page && !page->Lines.empty()) {
      const std::string failure = WriteFoundValuesPage(*page, aDir, aLog, names);
      if (failure.empty()) {
        ++written.Pages;
      } else {
        ++written.Failed;
        aLog.Problem(failure);
      }
    }
    page.reset();
  }
  fPages.clear();
  fIndex.clear();
  return written;
}
