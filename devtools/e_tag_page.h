// The documentation page of one tag table: the makernote type it belongs to,
// the cameras of that type, an overview of its tags with links, and one
// detail block per tag (size, type, name, models, explanation, links, range,
// value meanings, samples); for text-dump formats also an example dump.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/e_tags.h"

// What one page documents.
struct tTagPageArgs {
  bool MakernotePage = true;     // false for the general pages: no "makernote-" prefix
  std::string_view Maker;        // as titles show it ("Agfa", "Pentax-3", "GPS")
  std::string_view Type;         // "type1", "tag0x0001", "tag-info"
  std::string TypeHtml;          // type description fragment, empty for sub-table pages
  std::string CameraHtml;        // camera table rows, empty for sub-table pages
  std::string_view Intro;        // paragraph (may hold "<br>"), may be empty
  std::string_view FoundValues;  // found-values link template ("####" or "0x####"), may be empty
  std::string_view Example;      // sample dump of a text makernote, may be empty
  bool ExampleMadeUp = false;    // the example is a made-up sample, and the page says so
  const tTagTable* Table = nullptr;
  // A page of the set that belongs with this one (two pages of one tag), named
  // after the intro; nothing when empty or not in the set.
  std::string_view SeeAlsoPage, SeeAlsoText;
};

// The file name of a page: "makernote-" (makernote pages only) and the
// lower-cased maker, "-", type, ".html".
std::string TagPageFileName(bool aMakernotePage, std::string_view aMaker, std::string_view aType);

// The pages of the set, so that a page links only to pages that exist: every
// file name, and the page that documents the record or directory behind a
// row (its table and tag).
class tPageLinks {
 public:
  void AddPage(const std::string& aFileName) { fPages.insert(aFileName); }
  void AddSubPage(const tTagTable* aParent, int32_t aTag, const std::string& aFileName);
  bool HasPage(const std::string& aFileName) const { return fPages.count(aFileName) != 0; }
  // The page of the record behind row aTag of aTable, "" when the set has none.
  std::string SubPage(const tTagTable* aTable, int32_t aTag) const;

 private:
  std::set<std::string> fPages;
  std::map<std::pair<const tTagTable*, int32_t>, std::string> fSubPages;
};

// Writes the page into aDir (ending in "/"); false when it could not be
// opened (after the open error message). A write error throws.
bool WriteTagTablePage(const std::string& aDir, const tTagPageArgs& aArgs,
                       const tPageLinks& aLinks);
