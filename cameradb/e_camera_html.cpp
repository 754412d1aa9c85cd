/*
 * Builds single rows of the HTML camera tables as text padded to fixed widths, so the source of
 * the page lines up in columns. Each table shape is a column array plus a few cell settings, and
 * the public functions only pick the shape and put their arguments in its column order. Two
 * templates do the work, one for header rows and one for data rows. Both empty the output first
 * and leave it empty when the selector does not take the row's type.
 */
#include "cameradb/e_camera_html.h"

#include <initializer_list>

#include "core/e_strings.h"

namespace {

// A column of a camera table: its header text and the width that header and
// data cells are filled to (the data cell's opening tag counts in the width).
struct tColumn {
  // Holds the opening tag as well, and for a first column also the row's opening tag; the closing
  // tag is added after the padding.
  std::string_view sHeader;
  size_t Width;
};

// Takes 23 of the first column's 53 characters, which leaves 30 for the key. The plain cell tag
// below takes 17, so a model column of 57 leaves 40.
constexpr std::string_view kFirstCellOpen = "  <tr><td class=TopNam>";
constexpr std::string_view kCellOpen = "<td class=TopNam>";
constexpr std::string_view kRowEnd = "</tr>\r\n";

// The order of the entries is the order of the values passed by the matching row function;
// changing one means changing the other, or data lands under the wrong header.
constexpr tColumn kShortColumns[] = {
    {"  <tr><th width=\"150\">Camera", 53}, {"<th>Model", 57},
    {"<th>Exif<br>Version", 27},           {"<th>Makernote identifier", 54},
    {"<th>Makernote<br>type", 27},         {"<th>Mega<br>Pixels", 26},
    {"<th>Date", 26},
};
// Here the makernote type stands before the Exif version, the reverse of the short shape.
constexpr tColumn kNoMakeColumns[] = {
    {"  <tr><th width=\"150\">Camera", 53}, {"<th>Model", 57},
    {"<th>Makernote<br>type", 27},         {"<th>Exif<br>version", 27},
    {"<th>Byte<br>order", 23},             {"<th>Maker<br>Size", 23},
    {"<th>Makernote<br>string", 37},       {"<th>Makernote Hex", 80},
    {"<th>Mega<br>Pixels", 26},            {"<th width=\"70\">Date", 26},
};
// The columns of the no-make shape with Make added in second place.
constexpr tColumn kFullColumns[] = {
    {"  <tr><th width=\"150\">Camera", 53}, {"<th>Make", 57},
    {"<th>Model", 57},                     {"<th>Makernote<br>type", 27},
    {"<th>Exif<br>version", 27},           {"<th>Byte<br>order", 23},
    {"<th>Maker<br>Size", 23},             {"<th>Makernote<br>string", 37},
    {"<th>Makernote Hex", 80},             {"<th>Mega<br>Pixels", 26},
    {"<th width=\"70\">Date", 26},
};

// How the shapes differ in their data cells.
struct tShape {
  // When false, a value is only trimmed, so any angle brackets in it reach the page as markup.
  bool EscapeAngles;
  std::string_view sCellClose;
};
constexpr tShape kShortShape{false, "</td>"};
constexpr tShape kNoMakeShape{false, "</td>"};
constexpr tShape kFullShape{true, " </td>"};

// Giving 255 for both arguments takes the row whatever the table's own selector is, which is how a
// list gets its header.
bool Selected(uint8_t Filter, uint8_t TypeNumber) {
  return Filter == kAllCameraTypes || Filter == TypeNumber;
}

// Fills the cell that began at aStart up to aWidth bytes. The count is of the written form, so an
// escaped "<" takes four.
void AppendPadded(std::string& aOut, size_t aStart, size_t aWidth) {
  const size_t used = aOut.size() - aStart;
  if (used < aWidth) aOut.append(aWidth - used, ' ');  // a longer text is never cut
}

template <size_t N>
void BuildHeader(const tColumn (&aColumns)[N], uint8_t Filter, uint8_t TypeNumber,
                 std::string& sHtml) {
  // Cleared before the test so that a row left out gives empty text and not the caller's previous
  // row.
  sHtml.clear();
  if (!Selected(Filter, TypeNumber)) return;
  for (const tColumn& c : aColumns) {
    const size_t start = sHtml.size();
    sHtml.append(c.sHeader);
    // For example "<th>Date" is 8 characters, so a width of 26 adds 18 spaces before the closing
    // tag.
    AppendPadded(sHtml, start, c.Width);
    sHtml.append("</th>");
  }
  sHtml.append(kRowEnd);
}

template <size_t N>
void BuildRow(const tColumn (&aColumns)[N], const tShape& aShape, uint8_t Filter,
              uint8_t TypeNumber, std::initializer_list<std::string_view> aValues,
              std::string& sHtml) {
  static_assert(N > 0);
  sHtml.clear();
  if (!Selected(Filter, TypeNumber)) return;
  size_t i = 0;
  for (std::string_view value : aValues) {
    if (i == N) break;  // a builder never passes more values than its shape has columns
    const size_t start = sHtml.size();
    sHtml.append(i == 0 ? kFirstCellOpen : kCellOpen);
    // Both branches trim, so padding around a stored value does not add to the cell's width.
    std::string text = aShape.EscapeAngles ? EscapeHtmlAngles(value) : Trim(value);
    // An empty value still gets visible cell content. The entity counts in the width: 17 + 6 = 23,
    // so a column of 26 gets 3 more spaces.
    sHtml.append(text.empty() ? std::string_view("&nbsp;") : std::string_view(text));
    AppendPadded(sHtml, start, aColumns[i].Width);
    sHtml.append(aShape.sCellClose);
    ++i;
  }
  sHtml.append(kRowEnd);
}

}  // namespace

void MakeHtmlCameraHeaderRowShort(uint8_t Filter, uint8_t TypeNumber, std::string& sHtml) {
  BuildHeader(kShortColumns, Filter, TypeNumber, sHtml);
}

void MakeHtmlCameraRowShort(uint8_t Filter, uint8_t TypeNumber, std::string_view sKey,
                            std::string_view sModel, std::string_view sExifVersion,
                            std::string_view sHeaderText, std::string_view sTypeLabel,
                            std::string_view sMpix, std::string_view sDate, std::string& sHtml) {
  // Seven values, in the order of kShortColumns.
  BuildRow(kShortColumns, kShortShape, Filter, TypeNumber,
           {sKey, sModel, sExifVersion, sHeaderText, sTypeLabel, sMpix, sDate}, sHtml);
}

void MakeHtmlCameraHeaderRowNoMake(uint8_t Filter, uint8_t TypeNumber, std::string& sHtml) {
  BuildHeader(kNoMakeColumns, Filter, TypeNumber, sHtml);
}

void MakeHtmlCameraRowNoMake(uint8_t Filter, uint8_t TypeNumber, std::string_view sKey,
                             std::string_view sModel, std::string_view sTypeLabel,
                             std::string_view sExifVersion, std::string_view sByteOrder,
                             std::string_view sMakerSize, std::string_view sHeaderAscii,
                             std::string_view sHeaderHex, std::string_view sMpix,
                             std::string_view sDate, std::string& sHtml) {
  // Ten values, in the order of kNoMakeColumns.
  BuildRow(kNoMakeColumns, kNoMakeShape, Filter, TypeNumber,
           {sKey, sModel, sTypeLabel, sExifVersion, sByteOrder, sMakerSize, sHeaderAscii,
            sHeaderHex, sMpix, sDate},
           sHtml);
}

void MakeHtmlCameraHeaderRowFull(uint8_t Filter, uint8_t TypeNumber, std::string& sHtml) {
  BuildHeader(kFullColumns, Filter, TypeNumber, sHtml);
}

void MakeHtmlCameraRowFull(uint8_t Filter, uint8_t TypeNumber, std::string_view sKey,
                           std::string_view sMake, std::string_view sModel,
                           std::string_view sTypeLabel, std::string_view sExifVersion,
                           std::string_view sByteOrder, std::string_view sMakerSize,
                           std::string_view sHeaderAscii, std::string_view sHeaderHex,
                           std::string_view sMpix, std::string_view sDate, std::string& sHtml) {
  // Eleven values, in the order of kFullColumns; this is the shape that escapes angle brackets.
  BuildRow(kFullColumns, kFullShape, Filter, TypeNumber,
           {sKey, sMake, sModel, sTypeLabel, sExifVersion, sByteOrder, sMakerSize, sHeaderAscii,
            sHeaderHex, sMpix, sDate},
           sHtml);
}

std::string EscapeHtmlAngles(std::string_view sText) {
  const std::string trimmed = Trim(sText);
  std::string out;
  // Enough when nothing is escaped; each bracket adds three bytes, and the string grows by itself
  // for those.
  out.reserve(trimmed.size());
  for (char c : trimmed) {
    if (c == '<')
      out.append("&lt;");
    else if (c == '>')
      out.append("&gt;");
    else
      out.push_back(c);
  }
  return out;
}
