/*
 * Writes the HTML page that documents one tag table. WriteTagTablePage opens the file and creates
 * a tTagPageWriter, whose constructor fixes an anchor for each row; Write then emits the head, the
 * optional type and camera sections, an overview table that links to those anchors, a detail block
 * per row, and an optional example. KindOf sorts the rows into kinds, and nearly all output
 * depends on that. Links to other pages come from tPageLinks, so its pages have to be registered
 * before a page that should link to them is written. Table texts are escaped on output, while
 * markup handed in by the caller is written as it is.
 */
#include "devtools/e_tag_page.h"

#include <vector>

#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "devtools/e_html_frame.h"

namespace {

// End rows produce no output. Header, Directory and NextIfd rows show fixed texts instead of a
// number, NoNumber rows show their key, and a Composite row packs two numbers into its tag.
enum class tRowKind : uint8_t { Header, Directory, NextIfd, End, NoNumber, Composite, Ordinary };

// Table rows may hold null for a text they lack. Turning that into an empty view lets the code
// below test with empty() alone.
std::string_view Sv(const char* aText) { return aText != nullptr ? aText : ""; }

// The special tag values are tested first, so that none of them can fall into the numeric
// comparison at the end.
tRowKind KindOf(const tTagRow& aRow) {
  if (aRow.Tag == TagHeader) return tRowKind::Header;
  if (aRow.Tag == TagDirectory) return tRowKind::Directory;
  if (aRow.Tag == TagNextIfd) return tRowKind::NextIfd;
  // One tag value serves two purposes: with the name "EndOfTable" it closes the table, with
  // another name it is a real row without a number.
  if (aRow.Tag == TagEndOfTable)
    return aRow.sName == "EndOfTable" ? tRowKind::End : tRowKind::NoNumber;
  if (aRow.Tag > 0x100000) return tRowKind::Composite;
  return tRowKind::Ordinary;
}

std::string Hex(int64_t aValue) { return HexStr(aValue, 4); }
// For tag 0x101203 the rest above 0x100000 is 0x1203, so the high part is 0x12 (18) and the low
// part is 0x03.
int32_t HighPart(int32_t aTag) { return (aTag - 0x100000) / 256; }
// The mask can work on the whole tag because 0x100000 is a multiple of 256 and leaves the low byte
// alone.
int32_t LowPart(int32_t aTag) { return aTag & 0xFF; }

// The hex text of a composite tag: its high part, and its low part when set.
std::string CompositeHex(int32_t aTag) {
  const int32_t low = LowPart(aTag);
  // A low part of 0 counts as not set, so 0x101200 shows one number and 0x101203 shows two, joined
  // by "-".
  return low == 0 ? Hex(HighPart(aTag)) : Hex(HighPart(aTag)) + "-" + Hex(low);
}

// The tag as at least four upper-case hex digits (a negative tag as its
// 32-bit two's complement), for the separator comment of a detail block.
std::string UpperHex4(int32_t aTag) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // The unsigned type makes the shift bring in zeros, so the loop also ends for a negative tag: -1
  // gives "FFFFFFFF".
  uint32_t v = static_cast<uint32_t>(aTag);
  std::string out;
  // The body runs at least once, so tag 0 yields "0", which the padding turns into "0000". Tag
  // 0x9A gives "009A".
  do {
    out.insert(out.begin(), kDigits[v & 0xF]);
    v >>= 4;
  } while (v != 0);
  if (out.size() < 4) out.insert(0, 4 - out.size(), '0');
  return out;
}

// A name for an anchor: letters, digits, "-", "_" and "." stay, anything
// else becomes "-".
std::string AnchorSafe(std::string_view aText) {
  std::string out;
  for (char c : aText) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.';
    out += keep ? c : '-';
  }
  // An empty anchor marks an End row, so a row with a blank key needs some name; MakeAnchors
  // numbers the repeats.
  return out.empty() ? std::string("item") : out;
}

// One writer per page: the arguments, the rows' anchors and the open file.
class tTagPageWriter {
 public:
  // The writer keeps references to its arguments, so they must outlive it. The table pointer is
  // dereferenced here and must not be null, which WriteTagTablePage checks first. The anchors are
  // made in the body, once fTable is bound.
  tTagPageWriter(const tTagPageArgs& aArgs, const tPageLinks& aLinks, tHtmlPage& aPage)
      : fArgs(aArgs), fLinks(aLinks), fPage(aPage), fTable(*aArgs.Table) {
    MakeAnchors();
  }
  void Write();

 private:
  const tTagRow& Row(int32_t e) const { return fTable.Row(e); }
  void MakeAnchors();
  std::string Label(const tTagRow& aRow) const;
  void OverviewRow(int32_t e);
  void DetailBlock(int32_t e);
  std::string DetailsLink(const tTagRow& aRow) const;
  std::string FoundValuesLink(const tTagRow& aRow) const;
  void ValueMeanings(const tTagRow& aRow);
  void Samples(const tTagRow& aRow);
  void Example();
  // Opens the cell of a value or sample list, closing the one before it.
  void OpenListCell();

  const tTagPageArgs& fArgs;
  const tPageLinks& fLinks;
  tHtmlPage& fPage;
  const tTagTable& fTable;
  std::string fHeading;  // "maker type"
  // The anchor of each row: the overview links to exactly the name its
  // detail block carries, and no two rows share one.
  std::vector<std::string> fAnchors;
  // A value or sample list cell of the current detail block is open.
  bool fListCellOpen = false;
};

// A list closes its own inner table but leaves the surrounding cell open. The next list closes
// that cell here, and DetailBlock closes the last one, so a row with meanings and samples gets two
// properly separated cells.
void tTagPageWriter::OpenListCell() {
  if (fListCellOpen) fPage.Line("    </td></tr>");
  fPage.Line("    <tr><td><table border=\"1\" cellspacing=0 cellpadding=0>");
  fListCellOpen = true;
}

// Adds exactly one entry for each row, End rows included, so that fAnchors[e] belongs to Row(e).
// Skipping a row here would shift the links of the rows after it.
void tTagPageWriter::MakeAnchors() {
  std::set<std::string> used;
  for (int32_t e = 0; e <= fTable.LastIndex; ++e) {
    const tTagRow& r = Row(e);
    std::string base;
    switch (KindOf(r)) {
      case tRowKind::Header:
        base = "header";
        break;
      case tRowKind::Directory:
        base = "Entries";
        break;
      case tRowKind::NextIfd:
        base = "EndOfIFD";
        break;
      case tRowKind::End:
        break;
      case tRowKind::NoNumber:
        base = AnchorSafe(Trim(Sv(r.sKey)));
        break;
      case tRowKind::Composite:
        base = CompositeHex(r.Tag);
        break;
      case tRowKind::Ordinary:
        base = Hex(r.Tag);
        break;
    }
    std::string name = base;
    // A repeated name gets a number from 2 upwards: three rows with the same tag end in nothing,
    // "-2" and "-3". Numbered names go into the set as well, so they cannot clash with a later
    // row's own name.
    for (int n = 2; !base.empty() && used.count(name) != 0; ++n) name = base + "-" + IntToStr(n);
    if (!name.empty()) used.insert(name);
    fAnchors.push_back(name);
  }
}

// A named tag keeps its key. An "Unknown" one is labelled by where it occurs: maker "Canon" and
// type "type3" give "Canon3-" followed by the tag in hex, so that unknown tags can be told apart.
std::string tTagPageWriter::Label(const tTagRow& aRow) const {
  const std::string_view key = Sv(aRow.sKey);
  if (key != "Unknown") return std::string(key);
  const std::string hex =
      KindOf(aRow) == tRowKind::Composite ? CompositeHex(aRow.Tag) : Hex(aRow.Tag);
  return std::string(fArgs.Maker) + ReplaceAll("type", "", fArgs.Type) + "-" + hex;
}

// The first switch chooses the link text and the second the number and name columns. The link text
// has to be in step with the kinds in MakeAnchors, though not equal to the anchor, which may carry
// a repeat number.
void tTagPageWriter::OverviewRow(int32_t e) {
  const tTagRow& r = Row(e);
  const tRowKind kind = KindOf(r);
  if (kind == tRowKind::End) return;
  std::string text, number, name;
  switch (kind) {
    case tRowKind::Header:
      text = "header";
      break;
    case tRowKind::Directory:
      text = "Entries";
      break;
    case tRowKind::NextIfd:
      text = "End Of IFD";
      break;
    case tRowKind::NoNumber:
      text = Trim(Sv(r.sKey));
      break;
    case tRowKind::Composite:
      text = CompositeHex(r.Tag);
      break;
    default:
      text = Hex(r.Tag);
      break;
  }
  switch (kind) {
    case tRowKind::Header:
    case tRowKind::Directory:
    case tRowKind::NextIfd:
      number = "-";
      name = Sv(r.sKey);
      break;
    case tRowKind::NoNumber:
      // Escaped here because number goes into the line below without escaping; in the other cases
      // it holds just digits, "-", "D" and padding.
      number = HtmlEscape(Trim(r.sName));
      name = Sv(r.sKey);
      break;
    case tRowKind::Composite:
      // The tag 0x101203 shows as "18-D3": the high part in decimal, then the low part if there is
      // one.
      number = PadLeftTo(IntToStr(HighPart(r.Tag)), 4);
      if (LowPart(r.Tag) != 0) number += "-D" + IntToStr(LowPart(r.Tag));
      name = Label(r);
      break;
    default:
      number = PadLeftTo(IntToStr(r.Tag), 4);
      name = Label(r);
      break;
  }
  // The anchor needs no escaping, since it is made of hex numbers, fixed words or AnchorSafe text.
  // Padding comes after escaping and merely aligns the page source.
  fPage.Line("<tr><td class=TopHex><a href=\"#" + fAnchors[e] + "\">" + HtmlEscape(text) +
             "</a></td><td class=TopNum>" + number + "</td><td class=TopNam>" +
             PadRightTo(HtmlEscape(name), 20) + "</td></tr>");
}

// The page that documents the record behind a row: the set's page of the
// row's table and tag, else the page its name rule gives when the set has it;
// "" when there is none.
std::string tTagPageWriter::DetailsLink(const tTagRow& aRow) const {
  // A page registered for this table and tag wins over a name built by rule. The key is the
  // table's address, so it has to be the same table object that was registered.
  std::string page = fLinks.SubPage(&fTable, aRow.Tag);
  if (!page.empty()) return page;
  const std::string tagId(Sv(aRow.sTagId));
  std::string x;
  const std::string_view fv = fArgs.FoundValues;
  // The name can be taken from the found-values template only if that has a folder and a hex mark,
  // and the page has an intro. Otherwise the name is built from maker and type further down.
  if (!fArgs.Intro.empty() && fv.find('/') != std::string_view::npos &&
      fv.find("0x####") != std::string_view::npos) {
    // find counts from 0 and PCopy from 1, so + 2 starts just after the slash. From
    // "canon/canon-0x####.html" this leaves "canon-0x####.html" and then p = "canon-", which gives
    // "makernote-canon-tag" and the tag in hex.
    const std::string after = PCopy(fv, static_cast<int64_t>(fv.find('/')) + 2, 100);
    const std::string p = TextBefore(after, "0x####");
    x = tagId.empty() ? "makernote-" + p + "tag" + Hex(aRow.Tag) : "makernote-" + tagId;
  }
  if (x.empty()) {
    x = tagId.empty() ? "makernote-" + LowerCase(fArgs.Maker) + "-" +
                            ReplaceAll("type", "", fArgs.Type) + "-tag" + Hex(aRow.Tag)
                      : "makernote-" + tagId;
  }
  x += ".html";
  // The name is a guess until the page set confirms it; without this check the page could link to
  // a file that is not there.
  return fLinks.HasPage(x) ? x : std::string();
}

// Fills the row's identification into the mark of a link template, "0x####" or "####". The row's
// own template goes before that of the page.
std::string tTagPageWriter::FoundValuesLink(const tTagRow& aRow) const {
  const std::string_view tableLink = Sv(aRow.sFoundLink);
  // A table's own template is table text and shows as text; the page list's
  // templates are the pages' own markup.
  const std::string tmpl =
      tableLink.empty() ? std::string(fArgs.FoundValues) : HtmlEscape(tableLink);
  const std::string tagId = HtmlEscape(Sv(aRow.sTagId));
  const tRowKind kind = KindOf(aRow);
  std::string id;
  // True for an id that is a word and replaces the whole mark, "0x" included. It is false for a
  // tag number, which keeps the "0x".
  bool item = true;
  if (kind == tRowKind::Header)
    id = "--header";
  else if (kind == tRowKind::Directory)
    id = "-directory";
  else if (kind == tRowKind::NextIfd)
    id = "next-ifd";
  else if (aRow.Tag == TagOffsetItem)
    id = "-offset";
  else if (aRow.Tag == TagCountItem)
    id = "-count";
  else if (kind == tRowKind::NoNumber) {
    // The offset and count items are caught above by their tag, so this branch gets the remaining
    // rows without a number. A negative SubTag means that there is none to add.
    id = tagId.empty() ? "  - " : tagId;
    if (aRow.SubTag >= 0) id += "-" + HexDigits(aRow.SubTag);
  } else {
    item = false;
    // Takes the hex text from its third character on, since the "0x" is put back below where the
    // template has it. For a composite tag the high part alone counts.
    id = PCopyFrom(kind == tRowKind::Composite ? Hex(HighPart(aRow.Tag)) : Hex(aRow.Tag), 3);
  }
  const bool hasHexMark = tmpl.find("0x####") != std::string::npos;
  // With "canon/canon-0x####.html" a header row gives "canon/canon---header.html", while the
  // ordinary tag 0x0012 gives "canon/canon-0x0012.html" two lines below.
  if (item) return hasHexMark ? ReplaceEvery("0x####", id, tmpl) : ReplaceEvery("####", id, tmpl);
  if (tagId.empty())
    return hasHexMark ? ReplaceEvery("0x####", "0x" + id, tmpl) : ReplaceEvery("####", id, tmpl);
  // A numbered row with a tag id replaces the template's file name prefix as well.
  // "canon/canon-0x####.html" is cut to "canon/####.html", and the id "canon-tag12" loses its
  // "tag", which gives "canon/canon-12.html".
  std::string t = tmpl;
  const size_t mark = t.find("####");
  if (mark != std::string::npos) {
    const size_t slash = t.find('/');
    // The slash counts only when it stands before the mark; a later one, as in a closing tag, says
    // nothing about the folder.
    const size_t from = slash != std::string::npos && slash < mark ? slash + 1 : 0;
    t.erase(from, mark - from);
  }
  std::string idText = tagId;
  const size_t tagWord = idText.find("tag");
  if (tagWord != std::string::npos) idText.erase(tagWord, 3);
  return ReplaceEvery("####", idText, t);
}

// Writes one row per code and meaning from the first text that is not empty: the one for
// documentation, then sTrans2, then sTrans. Without a text no cell is opened, which DetailBlock
// notices through fListCellOpen.
void tTagPageWriter::ValueMeanings(const tTagRow& aRow) {
  std::string list(Sv(aRow.sTransDoc));
  if (list.empty()) list = Sv(aRow.sTrans2);
  if (list.empty()) list = Sv(aRow.sTrans);
  if (list.empty()) return;
  OpenListCell();
  // The comma separates items only when the special separator does not occur at all, so a list
  // that uses the special one may have commas in its meanings.
  const std::string sep = list.find(TransItemSeparator) != std::string::npos
                              ? std::string(TransItemSeparator)
                              : std::string(",");
  while (!list.empty()) {
    // A code may consist of a five-character number and its hex form. Blanking the colon between
    // them makes the next colon the end of the code: "00001:0x0001:Off" gets the code "00001
    // 0x0001" instead of "00001".
    if (PPos(":0x", list) == 6) list[5] = ' ';
    const std::string code = TextBefore(list, ":");
    std::string meaning;
    if (list.find(sep) != std::string::npos) {
      // Cuts the code and its colon, then the meaning and its separator, so the list gets shorter
      // on each round. "0:Off,1:On," gives 0 with "Off", then 1 with "On", and is empty after
      // that.
      PDelete(list, 1, PPos(":", list));
      meaning = TextBefore(list, sep);
      PDelete(list, 1, PPos(sep, list) + static_cast<int64_t>(sep.size()) - 1);
    } else {
      meaning = list;
      list.clear();
    }
    int32_t n = 0;
    // The number must turn back into the same text, so "007" is not taken as decimal and gets the
    // placeholder "0x....", as does a code that is no number.
    const bool decimal = TryStrToInt(code, n) && IntToStr(n) == code;
    const std::string hex = decimal ? Hex(n) : "0x....";
    fPage.Line("    <tr><td class=ValDec>" + PadLeftTo(HtmlEscape(code), 11) +
               " </td><td class=ValHex>" + hex + "</td><td>" + PadLeftTo(HtmlEscape(meaning), 13) +
               "</td></tr>");
  }
  fPage.Line("</table>");
}

// Reads rows of three cells, each row with a bar in front and a bar after each cell:
// "|1|0x01|On||2|0x02|Off|" gives two rows. Cells missing at the end of the text stay empty.
void tTagPageWriter::Samples(const tTagRow& aRow) {
  std::string text(Sv(aRow.sExplain2));
  if (text.empty()) return;
  OpenListCell();
  while (!text.empty()) {
    // Drops the bar in front of the row. It also guarantees that the text shrinks on each round,
    // so the loop ends.
    text.erase(0, 1);
    std::string cells[3];
    for (std::string& cell : cells) {
      const size_t bar = text.find('|');
      // A text without a further bar gives its rest to the cell: the loop
      // then ends instead of taking the same rest again and again.
      cell = Trim(bar == std::string::npos ? text : text.substr(0, bar));
      text.erase(0, bar == std::string::npos ? text.size() : bar + 1);
    }
    fPage.Line("    <tr><td class=ValDec>" + PadLeftTo(HtmlEscape(cells[0]), 11) +
               " </td><td class=ValHex>" + PadLeftTo(HtmlEscape(cells[1]), 13) + "</td><td>" +
               PadLeftTo(HtmlEscape(cells[2]), 13) + "</td></tr>");
  }
  fPage.Line("</table>");
}

// Writes the full description of one row. The steps follow the nesting of the HTML tables, so
// moving one of them means checking which cells and tables are open at that point.
void tTagPageWriter::DetailBlock(int32_t e) {
  const tTagRow& r = Row(e);
  const tRowKind kind = KindOf(r);
  if (kind == tRowKind::End) return;
  // Each block first closes the cell left open before it, by the table start in Write or by the
  // previous block, and opens its own. Write closes the last one.
  fPage.Line("</td></tr><tr><td><!-------------------------------------------- 0x" +
             UpperHex4(r.Tag) + " ------------------------------------------------------->");
  const std::string& anchor = fAnchors[e];
  constexpr std::string_view kInner =
      "</td><td><table border=\"0\" cellspacing=0 cellpadding=0 width=\"100%\">";
  // The anchor is an empty element before the block's table: an anchor may
  // not hold a table in the pages' HTML 4.01.
  fPage.Line("                <a name=\"" + anchor +
             "\"></a>  <table border=\"1\" width=\"100%\" cellspacing=0 cellpadding=0>");
  if (kind == tRowKind::Header || kind == tRowKind::Directory || kind == tRowKind::NextIfd) {
    const std::string shown = kind == tRowKind::Header      ? "header"
                              : kind == tRowKind::Directory ? "Entries"
                                                            : "End Of IFD";
    fPage.Line("    <tr><td class=TopHex>" + PadLeftTo(shown, 6) + "       " + std::string(kInner));
    fPage.Line("    <tr><td class=TopNum>" + PadLeftTo("-", 13) + "</td>");
  } else {
    std::string shown, number;
    if (kind == tRowKind::Composite) {
      shown = CompositeHex(r.Tag);
      number = LowPart(r.Tag) == 0 ? IntToStr(HighPart(r.Tag))
                                   : IntToStr(HighPart(r.Tag)) + "-" + IntToStr(LowPart(r.Tag));
      fPage.Line("    <tr><td class=TopHex>" + shown + std::string(kInner));
    } else {
      shown = kind == tRowKind::NoNumber ? std::string(Sv(r.sKey)) : Hex(r.Tag);
      number = IntToStr(r.Tag);
      fPage.Line("    <tr><td class=TopHex>" + HtmlEscape(shown) + "       " + std::string(kInner));
    }
    fPage.Line("    <tr><td class=TopNum>" + PadLeftTo(number, 13) + "</td>");
  }
  // A row without a size or field type shows a text with a question mark, so the gap stands out on
  // the page.
  const std::string_view bytes = Sv(r.sBytes), fieldType = Sv(r.sFieldType);
  fPage.Line("        <td class=TopCod>" +
             PadLeftTo(HtmlEscape(bytes.empty() ? "? Size-bytes" : bytes), 13) + "</td>");
  fPage.Line("        <td class=TopTyp>" +
             PadLeftTo(HtmlEscape(fieldType.empty() ? "? Field-type" : fieldType), 13) + "</td>");
  fPage.Line("        <td class=TopNam>" + PadLeftTo(HtmlEscape(Sv(r.sKey)), 13) +
             "</td></tr></table></td></tr>");

  const std::string_view explain = Sv(r.sExplain);
  const std::string_view detailsText = Sv(r.sDetailsLink);
  std::string details;
  // Only rows with a sub-decoder get a details link. Their own link text comes first; otherwise
  // the page is looked up, unless the explanation already has a link or the "<#a href=" marker.
  if (r.SubDecodeProc != nullptr && !detailsText.empty()) {
    details = HtmlEscape(detailsText);
  } else if (r.SubDecodeProc != nullptr && explain.find("<a href=") == std::string_view::npos &&
             explain.find("<#a href=") == std::string_view::npos) {
    const std::string page = DetailsLink(r);
    if (!page.empty()) details = "<a href=\"" + page + "\">Details</a>";
  }
  fPage.Line("    <tr><td rowspan=\"4\" >" + (details.empty() ? "&nbsp;       " : details) +
             "</td>");

  const std::string_view models = Sv(r.sModelList);
  if (!models.empty()) {
    // Escaping comes first so that the "<br>" added afterwards remains markup. The last bar goes,
    // or the list would end in an empty item: "A#1|B#2|" shows as "Only for:", "- A 1" and "- B 2"
    // on three lines.
    std::string list = HtmlEscape(models);
    if (EndsWith(list, "|")) list.pop_back();
    list = ReplaceEvery("#", " ", ReplaceEvery("|", "<br>- ", list));
    fPage.Line("        <td class=explan>" + PadLeftTo("Only for:<br>- " + list, 13) +
               "</td></tr>");
  }

  // Either the page or the row itself can supply the template that FoundValuesLink fills in.
  const bool haveTemplate = !fArgs.FoundValues.empty() || !Sv(r.sFoundLink).empty();
  // After the model row the explanation starts a row of its own, which a
  // browser would open there anyway.
  const std::string explainStart =
      models.empty() ? "        <td class=explan>" : "        <tr><td class=explan>";
  if (explain.empty() && haveTemplate) {
    // "Explain" only holds the place of a missing explanation; a row whose
    // page has found values shows their link there instead.
    fPage.Line(explainStart + PadLeftTo(FoundValuesLink(r), 13) + "</td></tr>");
  } else if (explain.empty()) {
    fPage.Line(explainStart + PadLeftTo("Explain", 13) + "</td></tr>");
  } else if (haveTemplate && explain.find("<#a href=") == std::string_view::npos &&
             explain.find(">found values</a>") == std::string_view::npos) {
    fPage.Line(explainStart + PadLeftTo(HtmlEscapeKeepBreaks(explain), 13) + "<br>" +
               FoundValuesLink(r) + "</td></tr>");
  } else {
    std::string text(explain);
    // The marker is an instruction to this code and not page text, so it is cut out up to its ">".
    // If that is missing, the rest of the text goes too.
    const size_t open = text.find("<#a href=");
    if (open != std::string::npos) {
      const size_t close = text.find('>', open);
      text.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    fPage.Line(explainStart + PadLeftTo(HtmlEscapeKeepBreaks(text), 13) + "</td></tr>");
  }
  const std::string_view range = Sv(r.sRange);
  if (!range.empty())
    fPage.Line("    <tr><td class=explan>Range = " + PadLeftTo(HtmlEscape(range), 13) +
               "</td></tr>");
  // Has to be reset before the lists are written: a flag left over from the previous block would
  // close a cell that this block has not opened.
  fListCellOpen = false;
  ValueMeanings(r);
  Samples(r);
  // Only an open list cell is closed here: a block without lists has closed
  // its rows already.
  fPage.Line(fListCellOpen ? "    </td></tr></table>" : "    </table>");
}

// Judges single bytes, not characters. Line feed and carriage return pass and keep the line
// structure; a tab does not pass, nor do 0x7D and 0x7F.
bool AllowedInExample(unsigned char c) {
  return c == 10 || c == 13 || (c >= 0x20 && c <= 0x7C) || c == 0x7E || c == 0x91 || c == 0x92 ||
         (c >= 0xA0 && c <= 0xA4) || (c >= 0xA6 && c <= 0xBD) || (c >= 0xBF && c <= 0xC8);
}

void tTagPageWriter::Example() {
  std::string text(fArgs.Example);
  // Each refused byte is replaced by one ".", so the dump keeps its length and its columns.
  // Escaping follows later, when the text is written, so the markup it adds is not touched here.
  for (char& c : text)
    if (!AllowedInExample(static_cast<unsigned char>(c))) c = '.';
  fPage.Line("<p>This is an example of the text type tag</p>");
  if (fArgs.ExampleMadeUp)
    fPage.Line("<p>The example is a made-up sample in the layout its decoder reads.</p>");
  fPage.Line(
      "<table border=\"1\" cellpadding=0 cellspacing=5 width=\"550\"><tr><td valign=top "
      "width=\"50%\">");
  fPage.Line("  <table border=\"1\" cellspacing=0 cellpadding=0 width=\"100%\">");
  fPage.Line("");
  fPage.Line("<pre>");
  fPage.Line("");
  fPage.Write(HtmlEscape(text));
  fPage.Line("");
  fPage.Line("</pre>");
  fPage.Line("");
  fPage.Line("  </table>");
  fPage.Line("</td></tr></table>");
}

void tTagPageWriter::Write() {
  fHeading = std::string(fArgs.Maker) + " " + std::string(fArgs.Type);
  const std::string h = HtmlEscape(fHeading);
  std::string intro = HtmlEscapeKeepBreaks(fArgs.Intro);
  // The see-also link appears only if the page set has its target, so the intro does not lead to a
  // missing page.
  if (!fArgs.SeeAlsoPage.empty() && fLinks.HasPage(std::string(fArgs.SeeAlsoPage)))
    intro += "<br>See also <a href=\"" + std::string(fArgs.SeeAlsoPage) + "\">" +
             HtmlEscape(fArgs.SeeAlsoText) + "</a>";
  fPage.Head("<title>EXIF fields, " + h + " Makernotes Cameras by Plimso</title>",
             "<h1>EXIF: " + h + " Makernotes</h1>", intro);
  if (!fArgs.TypeHtml.empty()) {
    fPage.Line("");
    fPage.Line("<h2>" + h + " Type information</H2>");
    // Written without escaping, like CameraHtml below, because both are markup. Whoever supplies
    // them has to escape the plain text in them.
    fPage.Line(fArgs.TypeHtml);
  }
  if (!fArgs.CameraHtml.empty()) {
    fPage.Line("<br>");
    fPage.Line("<h2>" + h + " Camera's</H2>");
    fPage.Line("<table border=\"1\" cellpadding=0 cellspacing=5><tr><td valign=top width=\"50%\">");
    fPage.Line("  <table border=\"1\" cellspacing=0 cellpadding=0 width=\"100%\">");
    fPage.Line(fArgs.CameraHtml);
    fPage.Line("  </table>");
    fPage.Line("</td></tr></table>");
  }
  // This is the index of the last row, not the number of rows. A table whose last index is 0 gets
  // neither an overview nor detail blocks.
  const int32_t high = fTable.LastIndex;
  if (high > 0) {
    constexpr std::string_view kColumn =
        "  <table border=\"1\" cellspacing=0 cellpadding=0 width=\"100%\">";
    constexpr std::string_view kColumnHead =
        "  <tr><th>Tag nr hex</th><th>nr</th><th>Description</th></tr>";
    fPage.Line("");
    fPage.Line("<br>");
    fPage.Line("<h2>" + h + " Tag overview</H2>");
    fPage.Line(
        "<table border=\"1\" cellpadding=0 cellspacing=5 width=\"100%\"><tr><td valign=top "
        "width=\"50%\">");
    fPage.Line(kColumn);
    fPage.Line(kColumnHead);
    // Up to ten rows, End row included, fit in one column; longer tables are split over two side
    // by side.
    if (high < 10) {
      for (int32_t e = 0; e <= high; ++e) OverviewRow(e);
    } else {
      // The two halves meet without a gap or overlap for odd and even values alike: with high = 10
      // they are 0 to 4 and 5 to 10, with high = 11 they are 0 to 5 and 6 to 11.
      for (int32_t e = 0; e <= (high - 1) / 2; ++e) OverviewRow(e);
      fPage.Line("  </table>");
      fPage.Line("</td><td valign=top width=\"50%\">");
      fPage.Line(kColumn);
      fPage.Line(kColumnHead);
      for (int32_t e = (high + 1) / 2; e <= high; ++e) OverviewRow(e);
    }
    fPage.Line("  </table>");
    fPage.Line("</td></tr></table>");
    fPage.Line("");

    fPage.Line("<h2>" + h + " Detailed Tag overview</H2>");
    fPage.Line("");
    fPage.Line("<table border=\"1\" cellpadding=0 cellspacing=5 width=\"100%\">");
    // A fixed legend that shows how a detail block is laid out. Its last lines open the table and
    // cell that the first DetailBlock closes, so they have to stay directly before the loop.
    for (std::string_view line : {
             "<tr><td><!-------------------------------------------------------- heading     "
             "------------------------------------------------>",
             "  <table border=\"1\" cellspacing=0 cellpadding=0 width=\"100%\">",
             "    <tr><td class=TopHex>Tag nr hex   </td><td><table border=\"0\" cellspacing=0 "
             "cellpadding=0>",
             "    <tr><td class=TopNum>nr           </td>",
             "        <td class=TopCod>Data size    </td>",
             "        <td class=TopTyp>Data type    </td>",
             "        <td class=TopNam>Tag Name     </td></tr></table></td></tr>",
             "    <tr><td rowspan=\"2\" >&nbsp;       </td>",
             "        <td class=explan>description  </td></tr>",
             "                                          <tr><td><table border=\"1\" cellspacing=0 "
             "cellpadding=0>",
             "     <tr><td class=ValDec>value</td><td "
             "class=ValHex>Hex-value</td><td>Meaning</td></tr>",
             "     <tr><td class=ValDec>#    </td><td class=ValHex>0x...    "
             "</td><td>xxxxxxx</td></tr>",
             "        </table></td></tr></table>",
             "</td></tr></table>",
             "<br>",
             "<table border=\"1\" cellpadding=0 cellspacing=5 width=\"100%\"><tr><td>",
             "<table border=\"1\" cellspacing=0 cellpadding=0 width=\"100%\"><tr><td "
             "class=TopHex>&nbsp;</td><td class=explan>Detailed tag overview</td></tr></table>",
         })
      fPage.Line(line);
    // Runs over the same rows as the two overview columns together, so each link there has its
    // target here.
    for (int32_t e = 0; e <= high; ++e) DetailBlock(e);
    fPage.Line("");
    fPage.Line("</td></tr></table>");
  }
  if (!fArgs.Example.empty()) Example();
  fPage.Line("");
  fPage.Foot();
}

}  // namespace

// Maker "Canon" and type "type1" give "makernote-canon-type1.html" for a makernote page, and
// "canon-type1.html" otherwise.
std::string TagPageFileName(bool aMakernotePage, std::string_view aMaker, std::string_view aType) {
  return (aMakernotePage ? "makernote-" : "") +
         LowerCase(std::string(aMaker) + "-" + std::string(aType)) + ".html";
}

// The key pairs the table's address with the tag, so equal rows in two different tables can lead
// to different pages.
void tPageLinks::AddSubPage(const tTagTable* aParent, int32_t aTag, const std::string& aFileName) {
  fSubPages.emplace(std::make_pair(aParent, aTag), aFileName);  // the first page of a row stays
}

std::string tPageLinks::SubPage(const tTagTable* aTable, int32_t aTag) const {
  // Uses find because the method is const and a lookup must not add an entry; an unknown row gives
  // "".
  const auto it = fSubPages.find({aTable, aTag});
  return it == fSubPages.end() ? std::string() : it->second;
}

bool WriteTagTablePage(const std::string& aDir, const tTagPageArgs& aArgs,
                       const tPageLinks& aLinks) {
  // The folder and the file name are simply joined, so aDir has to end with its path separator.
  tHtmlPage page(aDir + TagPageFileName(aArgs.MakernotePage, aArgs.Maker, aArgs.Type));
  // The table is tested first, so without one the page is not even opened, and the writer below
  // can rely on it.
  if (aArgs.Table == nullptr || !page.Open()) return false;
  tTagPageWriter(aArgs, aLinks, page).Write();
  page.Close();
  return true;
}
