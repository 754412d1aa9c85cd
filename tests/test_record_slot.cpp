// The value-array walk builds each row in the results' next slot instead of
// building it aside and moving it in. The slot must give exactly the entry
// LookupRecordEntry gives, keep a listed one where it was built, take an
// unlisted one (or one whose walk threw) out again, and behave like AddTag
// when the array is full.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/e_image_state.h"
#include "core/e_options.h"
#include "core/e_result.h"
#include "makernotes/m_record_frame.h"

namespace {
tTagRow gSlotRows[] = {
    {.Tag = 0x0001, .sName = "Known", .sKey = "Known", .sTrans = "0=Off|1=On"},
    {.Tag = 0x0002, .sName = "Unknown"},
    {.Tag = 0x0003, .sName = "Swapped", .sKey = "Swapped", .ByteOrderOverride = 2},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
tTagTable gSlotTable = MakeTagTable("Slot-Rows", gSlotRows);

// Every field of two entries, as one text, so a difference names the field.
std::string Fields(const tTagEntry& e) {
  std::string s;
  auto text = [&s](const char* aName, std::string_view aText) {
    s.append(aName).append("=").append(aText).append(";");
  };
  auto number = [&s](const char* aName, int64_t aValue) {
    s.append(aName).append("=").append(std::to_string(aValue)).append(";");
  };
  number("Index", e.Index);
  number("SectionCode", e.SectionCode);
  text("sGroup", e.sGroup);
  number("IptcRecord", e.IptcRecord);
  number("Tag", e.Tag);
  number("SubTag", e.SubTag);
  text("sName", e.sName);
  text("sKey", e.sKey);
  text("sMakerList", e.sMakerList);
  text("sModelList", e.sModelList);
  number("Count", e.Count);
  number("ByteSize", e.ByteSize);
  number("HeaderSize", e.HeaderSize);
  text("sRaw", e.sRaw);
  number("Start", e.Start);
  text("sRawHex", e.sRawHex.Text());
  text("sValue", e.Value());
  text("sDecoded", e.Decoded());
  text("sData", e.Data());
  number("FieldType", e.FieldType);
  number("TypeCode", e.TypeCode);
  number("RequiredType", e.RequiredType);
  number("BitMask", e.BitMask);
  text("sTrans", e.sTrans);
  text("sTrans2", e.sTrans2);
  text("sTransDoc", e.sTransDoc);
  text("sFormat", e.sFormat);
  text("sRange", e.sRange);
  number("TransProc", e.TransProc != nullptr);
  number("SubDecodeProc", e.SubDecodeProc != nullptr);
  number("SubDirKind", e.SubDirKind);
  number("BigEndian", e.BigEndian);
  number("ByteOrderOverride", e.ByteOrderOverride);
  text("sTagId", e.sTagId);
  text("sBytes", e.sBytes);
  text("sFieldType", e.sFieldType);
  text("sExplain", e.sExplain);
  text("sDetailsLink", e.sDetailsLink);
  text("sFoundLink", e.sFoundLink);
  text("sExplain2", e.sExplain2);
  return s;
}

tDecodeRequest Request(int32_t aParentTag) {
  tDecodeRequest r;
  r.Label = "SlotMakerLabel";  // long enough that group and keys leave the string's own buffer
  r.ParentTag = aParentTag;
  r.SectionCode = scMakernote;
  r.ItemType = ftShort;
  r.BigEndian = true;
  return r;
}

class RecordSlot : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptionsToDefaults();
    ImageState().StartFile();
  }
};

TEST_F(RecordSlot, BuildsWhatTheLookupBuilds) {
  struct Case {
    int64_t tag;
    int32_t parent;
    bool bufferRules;
    const char* name;
    const char* key;
  };
  const Case cases[] = {
      {0x0001, TagNone, false, "Unknown", ""},   // a row
      {0x0001, 0x0026, true, "Unknown", ""},     // a row under a parent
      {0x0002, 0x0026, false, "Unknown", ""},    // a row named Unknown
      {0x0003, TagNone, true, "Unknown", ""},    // the row's byte order applies
      {0x0044, TagNone, false, "Unknown", ""},   // no row: the unknown key
      {0x0144, 0x0026, true, "Unknown", ""},     // ... with the parent text and id
      {TagDirectory, 0x0026, false, "DataDump", "Data Dump"},  // the caller's name and key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    const tDecodeRequest req = Request(c.parent);
    tResultTagArray results;
    int32_t lookupIndex = -2;
    tTagEntry expected = LookupRecordEntry(req, gSlotTable, "0x0026", c.bufferRules, c.tag,
                                           c.name, c.key, lookupIndex);
    int32_t slotIndex = -2;
    tRecordWalk walk(req, "0x0026");
    tRecordSlot slot(results, req, gSlotTable, walk, c.bufferRules, c.tag, c.name, c.key,
                     slotIndex);
    EXPECT_EQ(slotIndex, lookupIndex);
    ASSERT_EQ(results.Count(), 1);
    EXPECT_EQ(&slot.Entry(), &results.Tags.back());
    EXPECT_EQ(Fields(slot.Entry()), Fields(expected));
  }
}

TEST_F(RecordSlot, KeepsAListedEntryInPlaceAndTakesOthersOut) {
  const tDecodeRequest req = Request(0x0026);
  tResultTagArray results;
  int32_t index = -1;
  tRecordWalk walk(req, "0x0026");
  tTagEntry first = DefaultTagEntry();
  ASSERT_TRUE(results.AddTag(std::move(first)));
  {
    tRecordSlot slot(results, req, gSlotTable, walk, false, 0x0044, "Unknown", "", index);
    slot.Entry().SetData(std::string(40, 'k'));
    const tTagEntry* built = &slot.Entry();
    const tTagEntry& kept = slot.Settle(true);
    EXPECT_EQ(&kept, built);
    EXPECT_EQ(kept.Index, 1);
  }
  {
    tRecordSlot slot(results, req, gSlotTable, walk, false, 0x0045, "Unknown", "", index);
    slot.Entry().SetData(std::string(40, 'n'));
    const tTagEntry& unlisted = slot.Settle(false);
    EXPECT_EQ(results.Count(), 2);
    EXPECT_EQ(unlisted.Data(), std::string(40, 'n'));
    EXPECT_EQ(unlisted.sKey, "SlotMakerLabel-0x0026-0x0045");
  }
  // A walk that throws before it settles leaves the results as they were.
  EXPECT_THROW(
      {
        tRecordSlot slot(results, req, gSlotTable, walk, false, 0x0046, "Unknown", "", index);
        EXPECT_EQ(results.Count(), 3);
        throw std::runtime_error("bad value");
      },
      std::runtime_error);
  ASSERT_EQ(results.Count(), 2);
  EXPECT_EQ(results.Tags.back().Data(), std::string(40, 'k'));
}

TEST_F(RecordSlot, AFullArrayBuildsAsideAndSaysItOnceWhenAnEntryIsToBeKept) {
  const tDecodeRequest req = Request(TagNone);
  tResultTagArray results;
  const tTagEntry filler = DefaultTagEntry();
  for (int i = 0; i < tResultTagArray::kCapacity; ++i) ASSERT_TRUE(results.AddTag(filler));
  const int32_t errorsBefore = ImageState().ErrorCount;
  int32_t index = -2;
  tRecordWalk walk(req, "");
  {
    tRecordSlot slot(results, req, gSlotTable, walk, false, 0x0001, "Unknown", "", index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(results.Count(), tResultTagArray::kCapacity);
    EXPECT_EQ(ImageState().ErrorCount, errorsBefore);  // an unlisted entry says nothing
    const tTagEntry& aside = slot.Settle(true);
    EXPECT_EQ(aside.sKey, "Known");
    EXPECT_EQ(aside.sGroup, "SlotMakerLabel Makernote");
  }
  EXPECT_EQ(ImageState().ErrorCount, errorsBefore + 1);
  {
    tRecordSlot slot(results, req, gSlotTable, walk, false, 0x0044, "Unknown", "", index);
    EXPECT_EQ(slot.Settle(true).sKey, "SlotMakerLabel-0x0044");
  }
  EXPECT_EQ(ImageState().ErrorCount, errorsBefore + 1);
  EXPECT_EQ(results.Count(), tResultTagArray::kCapacity);
}
}  // namespace
