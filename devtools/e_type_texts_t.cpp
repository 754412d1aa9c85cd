// Makernote type descriptions of Toshiba and Vivitar; a number a table does
// not list gets the empty frame.
#include "devtools/e_type_html.h"

namespace {
// The designators must follow the member order of tTypeText. Layout C also has endian, offset and
// thumbnail rows, which no Vivitar type fills, so they come out blank. Where a header is spelled
// out in full, the length counts text and bytes together: Type-4 has 19 characters plus 3 bytes,
// 22 in all, and Type-5 has 7 plus 3, which is 10. The "<br>" in a text is kept as a line break.
constexpr tTypeText kVivitarTypes[] = {
    {.Type = 0,
     .Layout = tTypeLayout::A,
     .Name = "Vivitar Type-0",
     .Length = "No makernote",
     .Info = "Has EXIF, no makernote data found<br><br>If somebody has found a makernote tag, for "
             "these camera's, please inform me"},
    {.Type = 1,
     .Layout = tTypeLayout::C,
     .Name = "Vivitar Type-1",
     .Header = "\"CAMER\"+#00+#02+#00 or <br>\"OLYMP\"+#00+#02+#00",
     .Length = "8 bytes",
     .Table = "Vivitar1",
     .Info = "IFD type"},
    {.Type = 2,
     .Layout = tTypeLayout::C,
     .Name = "Vivitar Type-2",
     .Header = "#20+#20+#20+#20+#20+#00+#00+#00",
     .Length = "8 bytes",
     .Table = "Vivitar1",
     .Info = "IFD type"},
    {.Type = 3,
     .Layout = tTypeLayout::C,
     .Name = "Vivitar Type-3",
     .Header = "-",
     .Length = "0 bytes",
     .Table = "Vivitar3",
     .Info = "IFD type"},
    {.Type = 4,
     .Layout = tTypeLayout::C,
     .Name = "Vivitar Type-4",
     .Header = "\"Vivitar Corporation\"+#00+#01+#00",
     .Length = "22 bytes",
     .Table = "Vivitar1",
     .Info = "IFD type"},
    {.Type = 5,
     .Layout = tTypeLayout::C,
     .Name = "Vivitar Type-5",
     .Header = "\"Vivitar\"+#00+#01+#00",
     .Length = "10 bytes",
     .Table = "Vivitar1",
     .Info = "IFD type"},
    {.Type = 6,
     .Layout = tTypeLayout::C,
     .Name = "Vivitar Type-6",
     .Header = "#20+#00",
     .Length = "8 bytes",
     .Table = "Vivitar6",
     .Info = "Data dump, string alike"},
    {.Type = 9,
     .Layout = tTypeLayout::C,
     .Name = "Vivitar Type-9",
     .Header = "-",
     .Length = "- bytes",
     .Table = "Unknown",
     .Info = "Data dump, unknown format"},
};

// Toshiba types 1 to 9 have a layout of their own: one or more pairs of
// header rows (the bytes in hex, then as text), a row naming the tag table
// (types 2 to 9), and blank rows for the properties no type has.
struct tToshibaHeader {
  // The same leading bytes twice, written by hand and not derived from each other, so a change to
  // one needs the same change in the other. Dots stand for bytes without a printable character.
  std::string_view Hex, Text;
};
constexpr tToshibaHeader kToshiba1Headers[] = {
    {"0. 0. 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "...................."},
};
// Four alternative headers of one type. Each entry gives a hex row and a text row, so this type
// shows eight header rows.
constexpr tToshibaHeader kToshiba2Headers[] = {
    {"54 6f 73 68 69 62 61 00 00 00 05 00 01 02 03 00 01 00 00 00 ..", "Toshiba............."},
    {"54 4f 53 48 49 42 41 00 00 00 05 00 01 02 03 00 01 00 00 00 ..", "TOSHIBA............."},
    {"54 6f 73 68 69 62 61 00 01 00 06 00 01 02 03 00 01 00 00 00 ..", "Toshiba............."},
    {"54 4f 53 48 49 42 41 00 01 00 02 00 00 03 03 00 01 00 00 00 ..", "TOSHIBA............."},
};
constexpr tToshibaHeader kToshiba3Headers[] = {
    {"54 4f 53 48 49 42 41 20 20 20 20 20 20 20 20 20 20 20 20 00 ..", "TOSHIBA"},
};
// The columns can be checked against each other by position: in the first two entries 5a is the
// eleventh byte and appears as "Z" after ten dots.
constexpr tToshibaHeader kToshiba4Headers[] = {
    {"07 00 01 00 03 00 2e 00 00 00 5a 02 00 00 04 00 03 00 21 00 ..", "..........Z.......!."},
    {"08 00 01 00 03 00 2e 00 00 00 5a 02 00 00 04 00 03 00 21 00 ..", "..........Z.......!."},
    {"1b 00 00 f0 07 00 04 00 00 00 30 31 30 30 01 f0 07 00 04 00 ..", "..........0100......"},
};
// The text ends in a note that names the first byte as a character: 41 is "A" and 6b is "k".
constexpr tToshibaHeader kToshiba5Headers[] = {
    {"41 17 10 00 45 3d 6f 47 05 12 04 43 06 5c 00 00", "A...............   (Starts with \"A\")"},
    {"6b 5d 31 32 45 40 0b 47 04 66 05 05 05 1e 00 00", "k...............   (Starts with \"k\")"},
};
// Here the note in the text names the two or three leading bytes in hex, as they are not
// printable.
constexpr tToshibaHeader kToshiba6Headers[] = {
    {"00 00 ff 00 40 02 00 00 00 24 0a 07 00 6d 00 6f 00 80 01 74 ..",
     ".........   (Starts with \"00 00 ff\")"},
    {"00 01 ff 00 00 03 00 00 00 00 00 00 00 93 00 8e 00 80 00 af ..",
     ".........   (Starts with \"00 01 ff\")"},
    {"00 02 ff 01 00 03 00 00 00 10 00 00 00 60 00 5b 00 80 00 dc ..",
     ".........   (Starts with \"00 02 ff\")"},
    {"00 03 ff 01 00 03 00 00 00 80 00 00 00 3e 00 3e 00 80 00 9b ..",
     ".........   (Starts with \"00 03 ff\")"},
    {"00 ff 00 40 02 00 00 00 24 0a 07 00 6d 00 6f 00 80 01 74 ..",
     ".........   (Starts with \"00 ff\")"},
};
constexpr tToshibaHeader kToshiba7Headers[] = {
    {"00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 20 20 20 00 ..", "........."},
};
// A \x escape takes in every hex digit after it. The dot that follows \xC0 ends it; a digit or a
// letter from a to f in that place would change the character.
constexpr tToshibaHeader kToshiba9Headers[] = {
    {"00 21 00 0f 00 48 00 0f 01 10 93 56 43 00", ".!...H.....VC."},
    {"00 1f 00 35 00 1e 00 35 00 1e 00 26 00 32 00 04 00 95 00 a8", "...5...5...&.2......"},
    {"06 00 00 00 00 10 00 6e 00 7a 02 00 c0 00 00 00 00 00 00 00 ..", ".......n.z..\xC0......."},
    {"00 02 00 00 00 00 00 33 00 33 00 01 c0 00 00 66 7b 7b 7b 7b ..", ".......3.3..\xC0..f{{{{"},
};

// Headers is a view of one of the arrays above, so types can have different numbers of header
// pairs without a fixed limit.
struct tToshibaType {
  uint8_t Type;
  std::string_view Name;
  std::span<const tToshibaHeader> Headers;
  std::string_view Length, Table, TableName, Endian, Info;
};

// Shared by all the listed types except Type-5, which is big-endian.
constexpr std::string_view kToshibaLittle = "Little-Endian (Intell : little-end-first)";
constexpr std::string_view kToshibaNeedInput = "Need input to find Tag descriptions";
// The entries are filled by position, and most members are texts, so two swapped texts would still
// compile and only show up on the page. Type-1 leaves TableName empty because its row is not
// written. There is no entry for 8, which therefore ends up with the empty frame.
constexpr tToshibaType kToshibaTypes[] = {
    {1, "Toshiba Type-1", kToshiba1Headers, "20 bytes", "Data dump type", "", kToshibaLittle,
     "Only first 2 bytes are non zero"},
    {2, "Toshiba Type-2", kToshiba2Headers, "10 bytes", "IFD-type", "Toshiba type-2",
     kToshibaLittle, kToshibaNeedInput},
    {3, "Toshiba Type-3", kToshiba3Headers, "22 bytes", "IFD-type", "Toshiba type-3",
     kToshibaLittle, kToshibaNeedInput},
    {4, "Toshiba Type-4", kToshiba4Headers, "0 bytes", "IFD-type", "Toshiba type-4", kToshibaLittle,
     kToshibaNeedInput},
    {5, "Toshiba Type-5", kToshiba5Headers, "0 bytes", "Data dump type", "Toshiba type-5",
     "Big-Endian (Motorola : Big-end-first)", kToshibaNeedInput},
    {6, "Toshiba Type-6", kToshiba6Headers, "0 bytes", "Data dump type", "Toshiba type-6",
     kToshibaLittle, kToshibaNeedInput},
    {7, "Toshiba Type-7", kToshiba7Headers, "0 bytes", "Data dump type", "Toshiba type-7",
     kToshibaLittle, kToshibaNeedInput},
    {9, "Toshiba Type-9", kToshiba9Headers, "0 bytes", "Data dump type", "Toshiba type-9",
     kToshibaLittle, kToshibaNeedInput},
};
// Type 0 has no header bytes to list, so it uses the common layout B and goes through
// MakeTypeHtml.
constexpr tTypeText kToshibaType0[] = {
    {.Type = 0, .Layout = tTypeLayout::B, .Name = "Toshiba Type-0", .Info = "No makernote found"},
};

// Builds the rows without the frame. Type-1 gives 13 rows: the head row, one header pair and ten
// property rows. Type-2 gives 20: the head row, four pairs and eleven property rows, one of them
// the table name.
std::string ToshibaRows(const tToshibaType& aType) {
  std::string rows = MakeHtmlHeadRow3("MakerNoteType", "", aType.Name);
  bool first = true;
  for (const tToshibaHeader& h : aType.Headers) {
    // Only the first pair of types 1 and 2 carries the "Header" label; from type 3 on the label
    // cell stays blank.
    rows += MakeHtmlDataRow3(first && aType.Type <= 2 ? "Header" : "", "Hex", h.Hex);
    rows += MakeHtmlDataRow3("", "String", h.Text);
    first = false;
  }
  // Apart from the table name row, the rows from here on have the labels and the order of layout
  // B. They are written out as literals, so a label changed in RowKind has to be changed here too.
  rows += MakeHtmlDataRow3("", "Length", aType.Length);
  rows += MakeHtmlDataRow3("TagTable", "Type", aType.Table);
  // The name goes in a row of its own below the table kind, with both label cells blank.
  if (aType.Type >= 2) rows += MakeHtmlDataRow3("", "", aType.TableName);
  rows += MakeHtmlDataRow3("", "Endian", aType.Endian);
  rows += MakeHtmlDataRow3("", "Offset", "");
  rows += MakeHtmlDataRow3("Next IFD", "", "");
  rows += MakeHtmlDataRow3("Thumbnail", "Pointer", "");
  rows += MakeHtmlDataRow3("", "Length", "");
  rows += MakeHtmlDataRow3("ExtentionTable", "Tag", "");
  rows += MakeHtmlDataRow3("", "Name", "");
  rows += MakeHtmlDataRow3("general info", "", aType.Info);
  return rows;
}

}  // namespace

// Numbers 7 and 8 are not in the table and give the empty frame.
void MakeVivitarMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml) {
  MakeTypeHtml(kVivitarTypes, TypeNumber, sHtml);
}
// The types with their own rows are tried first and return at once.
void MakeToshibaMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml) {
  for (const tToshibaType& t : kToshibaTypes) {
    if (t.Type == TypeNumber) {
      sHtml = TypeFrame(ToshibaRows(t));
      return;
    }
  }
  // Reached for type 0 and for every number not listed above. MakeTypeHtml tells the two apart: 0
  // gets its description, while 8 or 10 gets the empty frame.
  MakeTypeHtml(kToshibaType0, TypeNumber, sHtml);
}
