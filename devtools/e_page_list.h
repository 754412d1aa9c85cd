// The fixed list of tag-table documentation pages: the two general pages,
// one page per makernote type of every maker and one per sub-table, in page
// order. Each entry names the tag table the page documents (the very table
// the reader uses, never a copy) and the page's own texts.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/e_tags.h"
#include "devtools/e_type_html.h"

using tCameraHtmlProc = void (*)(uint8_t Filter, std::string& sHtml);

// One maker of the documentation: its name as the pages show it, its type
// descriptions and its camera table.
struct tMakerDoc {
  std::string_view Name;
  tTypeHtmlProc TypeHtml = nullptr;
  tCameraHtmlProc CameraHtml = nullptr;
};

enum class tPageKind : uint8_t { General, MakerType, SubTable };

struct tPageEntry {
  tPageKind Kind = tPageKind::General;
  std::string_view Maker, Type;
  const tMakerDoc* Doc = nullptr;  // maker type pages
  uint8_t TypeNr = 0;              // maker type pages
  const tTagTable* Table = nullptr;
  // Sub-table pages: the table whose row (the tag in the type text, its last
  // "0x" number) leads to this page.
  const tTagTable* Parent = nullptr;
  // An intro kept beside its table in the table's unit, when set (it wins
  // over Intro).
  const char* const* IntroRef = nullptr;
  std::string_view Intro, FoundValues, Example;
  std::string_view SeeAlsoPage, SeeAlsoText;
};

std::span<const tPageEntry> HtmlPageList();

// The tag of a sub-table page's row in its parent table: the last "0x" and
// four hex digits of its type text; -1 when there is none.
int32_t SubPageTag(std::string_view aType);
