/*
 * Turns one record of type texts into a framed three-column HTML table. MakeTypeHtml takes the
 * first record with the requested number, and the record's layout selects a list of rows. For each
 * row RowKind gives the label pair, RowValue picks the text from the record, and Row3 writes the
 * table row. TypeFrame then wraps the finished rows. The row makers and TypeFrame are also public,
 * so a maker whose types fit no layout can build its own rows and still get the same look.
 */
#include "devtools/e_type_html.h"

#include "core/e_strings.h"
#include "devtools/e_html_frame.h"

namespace {

// The property a row shows, with its label and sub-label.
enum class tRow : uint8_t {
  Make,
  Header,
  HeaderNoSub,
  HeaderDash,
  Length,
  Table,
  Order,
  Endian,
  Offset,
  NextIfd,
  Thumb,
  // ThumbLabel and ThumbPointer split into two rows what Thumb shows in one, which gives the
  // "Thumbnail" row a value of its own.
  ThumbLabel,
  ThumbPointer,
  ThumbLen,
  ExtTag,
  ExtName,
  Info
};

// An empty label or sub-label is a normal case: the row continues the group above it, and the cell
// is shown blank.
struct tRowKind {
  std::string_view Label, SubLabel;
};

// The three header rows differ only in their sub-label ("String", none, "-"). A new tRow needs a
// case here and in RowValue, otherwise its row comes out blank.
constexpr tRowKind RowKind(tRow aRow) {
  switch (aRow) {
    case tRow::Make:
      return {"Camera-Make", "String"};
    case tRow::Header:
      return {"Header", "String"};
    case tRow::HeaderNoSub:
      return {"Header", ""};
    case tRow::HeaderDash:
      return {"Header", "-"};
    case tRow::Length:
      return {"", "Length"};
    case tRow::Table:
      return {"TagTable", "Type"};
    case tRow::Order:
      return {"", "Order"};
    case tRow::Endian:
      return {"", "Endian"};
    case tRow::Offset:
      return {"", "Offset"};
    case tRow::NextIfd:
      return {"Next IFD", ""};
    case tRow::Thumb:
      return {"Thumbnail", "Pointer"};
    case tRow::ThumbLabel:
      return {"Thumbnail", ""};
    case tRow::ThumbPointer:
      return {"", "Pointer"};
    case tRow::ThumbLen:
      return {"", "Length"};
    case tRow::ExtTag:
      return {"ExtentionTable", "Tag"};
    case tRow::ExtName:
      return {"", "Name"};
    case tRow::Info:
      return {"general info", ""};
  }
  // The switch has no default, so a compiler can warn about a tRow without a case.
  return {};
}

// Rows and fields do not map one to one. Order and Endian both show the Order text, only under
// different sub-labels. Thumb shows ThumbPtr, not the field named Thumb, which appears only
// through ThumbLabel.
std::string_view RowValue(const tTypeText& aType, tRow aRow) {
  switch (aRow) {
    case tRow::Make:
      return aType.Make;
    case tRow::Header:
    case tRow::HeaderNoSub:
    case tRow::HeaderDash:
      return aType.Header;
    case tRow::Length:
      return aType.Length;
    case tRow::Table:
      return aType.Table;
    case tRow::Order:
    case tRow::Endian:
      return aType.Order;
    case tRow::Offset:
      return aType.Offset;
    case tRow::NextIfd:
      return aType.NextIfd;
    case tRow::Thumb:
    case tRow::ThumbPointer:
      return aType.ThumbPtr;
    case tRow::ThumbLabel:
      return aType.Thumb;
    case tRow::ThumbLen:
      return aType.ThumbLen;
    case tRow::ExtTag:
      return aType.ExtTag;
    case tRow::ExtName:
      return aType.ExtName;
    case tRow::Info:
      return aType.Info;
  }
  return {};
}

using R = tRow;
// Each list gives the rows in page order. A text whose row is not listed is dropped silently:
// layout I, for example, has no Info row.
constexpr tRow kLayoutA[] = {R::Header, R::Length, R::Table, R::Order, R::Offset, R::Info};
constexpr tRow kLayoutB[] = {R::Header, R::Length,   R::Table,  R::Endian,  R::Offset, R::NextIfd,
                             R::Thumb,  R::ThumbLen, R::ExtTag, R::ExtName, R::Info};
constexpr tRow kLayoutC[] = {R::Header, R::Length, R::Table,    R::Endian,
                             R::Offset, R::Thumb,  R::ThumbLen, R::Info};
constexpr tRow kLayoutD[] = {R::Header, R::Length,  R::Table, R::Endian,
                             R::Offset, R::NextIfd, R::Info};
constexpr tRow kLayoutE[] = {R::Make,   R::Header, R::Length,  R::Table,
                             R::Endian, R::Offset, R::NextIfd, R::Info};
constexpr tRow kLayoutF[] = {R::Header, R::Length, R::Table, R::Info};
constexpr tRow kLayoutG[] = {R::Header, R::Length, R::Table, R::NextIfd, R::Info};
constexpr tRow kLayoutH[] = {R::Header, R::Length, R::Table, R::Offset, R::Info};
constexpr tRow kLayoutI[] = {R::Header, R::Length, R::Table, R::Order, R::Offset};
constexpr tRow kLayoutJ[] = {R::Header,     R::Length,       R::Table,    R::Order, R::Offset,
                             R::ThumbLabel, R::ThumbPointer, R::ThumbLen, R::Info};
constexpr tRow kLayoutK[] = {R::Header, R::Length, R::Table, R::Endian, R::Offset, R::Info};
constexpr tRow kLayoutL[] = {R::Header,  R::Length, R::Table,    R::Endian, R::Offset,
                             R::NextIfd, R::Thumb,  R::ThumbLen, R::Info};
constexpr tRow kLayoutM[] = {R::HeaderDash, R::Length,  R::Table, R::Endian,
                             R::Offset,     R::NextIfd, R::Thumb, R::ThumbLen,
                             R::ExtTag,     R::ExtName, R::Info};
constexpr tRow kLayoutN[] = {R::HeaderNoSub, R::Length, R::Table, R::Info};

// The spans point at the constant arrays above, which live for the whole program. An unknown
// layout gives an empty span, so only the head row is written.
std::span<const tRow> LayoutRows(tTypeLayout aLayout) {
  switch (aLayout) {
    case tTypeLayout::A:
      return kLayoutA;
    case tTypeLayout::B:
      return kLayoutB;
    case tTypeLayout::C:
      return kLayoutC;
    case tTypeLayout::D:
      return kLayoutD;
    case tTypeLayout::E:
      return kLayoutE;
    case tTypeLayout::F:
      return kLayoutF;
    case tTypeLayout::G:
      return kLayoutG;
    case tTypeLayout::H:
      return kLayoutH;
    case tTypeLayout::I:
      return kLayoutI;
    case tTypeLayout::J:
      return kLayoutJ;
    case tTypeLayout::K:
      return kLayoutK;
    case tTypeLayout::L:
      return kLayoutL;
    case tTypeLayout::M:
      return kLayoutM;
    case tTypeLayout::N:
      return kLayoutN;
  }
  return {};
}

// Labels are kept 15 characters wide, sub-labels 7 and values 29; the pages
// show the blanks only in their source.
std::string Cell(std::string_view aText, size_t aStoredWidth) {
  // A blank text needs a visible entity to keep its cell from being empty. Otherwise the padding
  // is added before escaping, so the width counts the characters of the text and not those of
  // entities such as "&amp;".
  if (Trim(aText).empty()) return "&nbsp;";
  return HtmlEscapeKeepBreaks(PadRightTo(aText, aStoredWidth));
}

// Open1 also opens the table row; Row3 writes the matching end.
struct tRowTags {
  std::string_view Open1, Open2, Open3, Close;
};
// The column widths are set in the head row alone; the data rows carry style classes instead.
constexpr tRowTags kHeadTags{"  <tr><th width=\"110\" >", "      <th width=\"70\"  >",
                             "      <th width=\"330\" >", "</th>"};
constexpr tRowTags kDataTags{"  <tr><td class=TopHex>", "      <td class=TopNam>",
                             "      <td class=TopNam>", "</td>"};

// The outer padding is for blank cells, which leave Cell without any: "&nbsp;" has 6 characters,
// so a blank label gets 9 blanks to reach 15 and a blank sub-label 4 to reach 10.
std::string Row3(const tRowTags& aTags, std::string_view sLabel, std::string_view sSubLabel,
                 std::string_view sValue) {
  std::string row;
  row.append(aTags.Open1).append(PadRightTo(Cell(sLabel, 15), 15)).append(aTags.Close);
  row.append(aTags.Open2).append(PadRightTo(Cell(sSubLabel, 7), 10)).append(aTags.Close);
  row.append(aTags.Open3).append(PadRightTo(Cell(sValue, 29), 20)).append(aTags.Close);
  row.append("</tr>\r\n");
  return row;
}

// The opening part leaves the outer cell and the inner table open, and kFrameClose ends them in
// reverse order. Neither can be used without the other.
constexpr std::string_view kFrameOpen =
    "<table border=\"1\" cellpadding=0 cellspacing=5 width=\"550\"><tr><td valign=top "
    "width=\"50%\">\r\n  <table border=\"1\" cellspacing=0 cellpadding=0 width=\"100%\">\r\n";
constexpr std::string_view kFrameClose = "  </table>\r\n</td></tr></table>\r\n";

}  // namespace

std::string MakeHtmlHeadRow3(std::string_view sLabel, std::string_view sSubLabel,
                             std::string_view sValue) {
  return Row3(kHeadTags, sLabel, sSubLabel, sValue);
}

std::string MakeHtmlDataRow3(std::string_view sLabel, std::string_view sSubLabel,
                             std::string_view sValue) {
  return Row3(kDataTags, sLabel, sSubLabel, sValue);
}

std::string TypeFrame(std::string_view aRows) {
  std::string html(kFrameOpen);
  html.append(aRows).append(kFrameClose);
  return html;
}

void MakeTypeHtml(std::span<const tTypeText> aTypes, uint8_t aType, std::string& sHtml) {
  std::string rows;
  for (const tTypeText& t : aTypes) {
    if (t.Type != aType) continue;
    // The head row is written only for a match, so an unknown number leaves rows empty.
    rows = MakeHtmlHeadRow3("MakerNoteType", "", t.Name);
    for (tRow r : LayoutRows(t.Layout)) {
      const tRowKind kind = RowKind(r);
      rows += MakeHtmlDataRow3(kind.Label, kind.SubLabel, RowValue(t, r));
    }
    // Only the first record of a number counts; a later duplicate is never shown.
    break;
  }
  // The result replaces whatever sHtml held, also when nothing matched.
  sHtml = TypeFrame(rows);
}
