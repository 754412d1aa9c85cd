#include "makers/mCanon0x000d.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end
// row: makernotes are identified and walked, and their entries show as unknown
// tags until the tag rows are added.

namespace {

// Canon-0x000d-1: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000d_1[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-1-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000d-2: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000d_2[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-2-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000d-3: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000d_3[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-3-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000d-4: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000d_4[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-4-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000d-5: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000d_5[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-5-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000d-5DmkII: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000d_5DmkII[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-5DmkII-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000d-6: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000d_6[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-6-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000d-7: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000d_7[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-7-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000d-8: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000d_8[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-8-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000d-x: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000d_x[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-x-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

} // namespace

constinit tTagTable TagTable_Canon_0x000d_1 =
    MakeTagTable("Canon-0x000d-1", Rows_Canon_0x000d_1);
constinit tTagTable TagTable_Canon_0x000d_2 =
    MakeTagTable("Canon-0x000d-2", Rows_Canon_0x000d_2);
constinit tTagTable TagTable_Canon_0x000d_3 =
    MakeTagTable("Canon-0x000d-3", Rows_Canon_0x000d_3);
constinit tTagTable TagTable_Canon_0x000d_4 =
    MakeTagTable("Canon-0x000d-4", Rows_Canon_0x000d_4);
constinit tTagTable TagTable_Canon_0x000d_5 =
    MakeTagTable("Canon-0x000d-5", Rows_Canon_0x000d_5);
constinit tTagTable TagTable_Canon_0x000d_5DmkII =
    MakeTagTable("Canon-0x000d-5DmkII", Rows_Canon_0x000d_5DmkII);
constinit tTagTable TagTable_Canon_0x000d_6 =
    MakeTagTable("Canon-0x000d-6", Rows_Canon_0x000d_6);
constinit tTagTable TagTable_Canon_0x000d_7 =
    MakeTagTable("Canon-0x000d-7", Rows_Canon_0x000d_7);
constinit tTagTable TagTable_Canon_0x000d_8 =
    MakeTagTable("Canon-0x000d-8", Rows_Canon_0x000d_8);
constinit tTagTable TagTable_Canon_0x000d_x =
    MakeTagTable("Canon-0x000d-x", Rows_Canon_0x000d_x);

namespace {
constexpr tCanonRecordSpec kCanonCameraInfoX{.Label = "Canon-x",
                                             .Table = &TagTable_Canon_0x000d_x};
} // namespace

void DecodeCanonCameraInfoAuto(const tSubRecordCall &aCall,
                               std::string &aResult) {
  const size_t n = aCall.Raw.size();
  if (aCall.TypeCode == ftLong && (n == 552 || n == 592))
    return DecodeCanonCameraInfo5(aCall, aResult);
  if (aCall.TypeCode == ftLong)
    return DecodeCanonCameraInfo6(aCall, aResult);
  if (aCall.TypeCode == ftShort && n == 8)
    return DecodeCanonCameraInfo7(aCall, aResult);
  if (aCall.TypeCode == ftShort)
    return DecodeCanonCameraInfo8(aCall, aResult);
  aResult = DecodeCanonRecord(kCanonCameraInfoX, aCall);
}
