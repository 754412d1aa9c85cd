#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/e_errors.h"
#include "core/e_image_state.h"
#include "core/e_marker.h"
#include "core/e_options.h"
#include "core/e_result.h"
#include "core/e_revazezo.h"

TEST(SectionReaders, BoundsAndTopBit) {
  ResetOptionsToDefaults();
  ImageState().StartFile();
  FallbackErrorText.clear();
  tAppSectionBaseClass s;
  s.sSectionData = std::string("\x80\x00\x00\x01\x12\x34", 6);
  s.BigEndian = 1;
  EXPECT_EQ(s.Get32s(0), -65535);
  EXPECT_EQ(s.Get32u(0), 2147418113u);
  s.BigEndian = 0;
  EXPECT_EQ(s.Get32s(0), 0x01000080);
  EXPECT_EQ(s.Get16u(4), 0x3412);  // two bytes before the end: fine
  EXPECT_EQ(ImageState().ErrorCount, 0);
  EXPECT_EQ(s.Get16u(5), 0);  // one byte before the end
  EXPECT_EQ(ImageState().ErrorCount, 1);
  EXPECT_NE(FallbackErrorText.find("Illegally address read Get16u"), std::string::npos);
  EXPECT_EQ(s.Get32s(4), -65535);
  EXPECT_EQ(s.Get8u(6), 0);
  EXPECT_THROW(s.Get8u(-1), ERangeError);
  EXPECT_EQ(s.GetBytes(4, 100), "\x12\x34");
  EXPECT_EQ(s.GetBytes(60, 2), "");

  std::string data(6, '\0');
  s.BigEndian = 1;
  s.PutLong(data, 0x01020304, 2);
  EXPECT_EQ(data, std::string("\0\x01\x02\x03\x04\0", 6));
  EXPECT_THROW(s.PutLong(data, 1, 4), ERangeError);
}

TEST(ResultArray, LookupsAndTheLimit) {
  ResetOptionsToDefaults();
  tResultTagArray a;
  tTagEntry e = DefaultTagEntry();
  e.sName = "ExposureTime";
  e.sKey = "Exposure Time";
  e.SetData("1/250");
  ASSERT_TRUE(a.AddTag(e));
  EXPECT_EQ(a.IndexOfName("exposuretime"), 0);
  EXPECT_EQ(a.IndexOfKey("EXPOSURE TIME"), 0);
  EXPECT_EQ(a.GetTextByName("ExposureTime"), "1/250");
  EXPECT_EQ(a.GetEntryByName("none").sName, "Unknown");

  for (int i = 1; i < tResultTagArray::kCapacity; ++i) ASSERT_TRUE(a.AddTag(e));
  const int32_t errorsBefore = ImageState().ErrorCount;
  EXPECT_FALSE(a.AddTag(e));
  EXPECT_FALSE(a.AddTag(e));
  EXPECT_EQ(a.Count(), tResultTagArray::kCapacity);
  EXPECT_EQ(ImageState().ErrorCount, errorsBefore + 1);  // one line, not one per refused entry
  EXPECT_EQ(a.Tags.back().Index, tResultTagArray::kCapacity - 1);
}

// A lookup by name or key gives the FIRST entry whose text matches without
// regard to ASCII case, wherever it sits among entries of the same length.
TEST(ResultArray, LookupsFindTheFirstMatchingEntry) {
  ResetOptionsToDefaults();
  ImageState().StartFile();
  tResultTagArray a;
  auto add = [&](std::string_view aName, std::string_view aData, int32_t aTag) {
    tTagEntry e = DefaultTagEntry();
    e.sName = std::string(aName);
    e.sKey = std::string(aName) + " key";
    e.SetData(std::string(aData));
    e.Tag = aTag;
    ASSERT_TRUE(a.AddTag(std::move(e)));
  };
  for (int i = 0; i < 300; ++i) add("Fnumbex", std::to_string(i), 1);  // same length, other text
  add("FNumber", "first", 0);
  add("fnumber", "second", 2);
  add("FNUMBER", "third", 3);
  add("Fnumber\xE4", "longer", 4);
  EXPECT_EQ(a.IndexOfName("fNuMbEr"), 300);
  EXPECT_EQ(a.IndexOfKey("FNUMBER KEY"), 300);
  EXPECT_EQ(a.TextByName("FNumber"), "first");
  EXPECT_EQ(a.GetTextByName("FNumber"), "first");
  EXPECT_EQ(a.FindEntryByName("FNumber"), &a.Tags[300]);
  EXPECT_EQ(a.IndexOfName("FNumbe"), -1);
  EXPECT_EQ(a.IndexOfName("FNumber\xC4"), -1);  // only ASCII letters fold
  EXPECT_EQ(a.IndexOfName("Fnumber\xE4"), 303);
  add("[x", "bracket", 6);
  add("", "unnamed", 7);
  EXPECT_EQ(a.IndexOfName("{x"), -1);  // differs in bit 0x20, but is no letter
  EXPECT_EQ(a.TextByName("[X"), "bracket");
  EXPECT_EQ(a.TextByName(""), "unnamed");
  EXPECT_EQ(a.FindEntryByName("none"), nullptr);
  EXPECT_EQ(a.TextByName("none"), "");
  EXPECT_EQ(a.GetTextByName("none"), "");
  EXPECT_EQ(a.GetFloatByName("none"), 0);
  EXPECT_EQ(a.GetFloatByName("FNumber"), 0);  // an entry with tag 0 reads as 0
  a.ClearTags();
  EXPECT_EQ(a.IndexOfName("FNumber"), -1);
  add("FNumber", "again", 5);
  EXPECT_EQ(a.TextByName("fnumber"), "again");
}

// Walkers move their entries in and go on reading the stored one while later
// entries are added, so growing must leave added entries where they are, and
// a refused entry must stay with the caller.
TEST(ResultArray, MovedEntriesStayPutAndARefusedOneStaysWithTheCaller) {
  ResetOptionsToDefaults();
  ImageState().StartFile();
  tResultTagArray a;
  tTagEntry first = DefaultTagEntry();
  first.SetData(std::string(100, 'a'));  // too long for the string's own buffer
  ASSERT_TRUE(a.AddTag(std::move(first)));
  const tTagEntry& stored = a.Tags.back();
  for (int i = 1; i < tResultTagArray::kCapacity; ++i) {
    tTagEntry e = DefaultTagEntry();
    e.SetData(std::to_string(i));
    ASSERT_TRUE(a.AddTag(std::move(e)));
  }
  EXPECT_EQ(&a.Tags.front(), &stored);
  EXPECT_EQ(stored.Data(), std::string(100, 'a'));
  EXPECT_EQ(a.Tags[7].Index, 7);
  EXPECT_EQ(a.Tags[7].Data(), "7");
  EXPECT_EQ(a.Tags.back().Index, tResultTagArray::kCapacity - 1);

  const int32_t errorsBefore = ImageState().ErrorCount;
  tTagEntry refused = DefaultTagEntry();
  refused.SetData(std::string(100, 'r'));
  EXPECT_FALSE(a.AddTag(std::move(refused)));
  EXPECT_EQ(refused.Data(), std::string(100, 'r'));
  EXPECT_FALSE(a.AddTag(refused));
  EXPECT_EQ(ImageState().ErrorCount, errorsBefore + 1);
  EXPECT_EQ(a.Count(), tResultTagArray::kCapacity);
}

// An entry built in the array's own slot starts as the default entry with its
// index; the last one can be taken back; a full array builds none and says so
// once, as AddTag does.
TEST(ResultArray, EntriesBuiltInPlaceAndTakenBack) {
  ResetOptionsToDefaults();
  ImageState().StartFile();
  tResultTagArray a;
  ASSERT_TRUE(a.AddTag(DefaultTagEntry()));
  tTagEntry* e = a.NewTag();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e, &a.Tags.back());
  EXPECT_EQ(e->Index, 1);
  const tTagEntry def = DefaultTagEntry();
  EXPECT_EQ(e->sName, def.sName);
  EXPECT_EQ(e->sGroup, def.sGroup);
  EXPECT_EQ(e->Value(), def.Value());
  EXPECT_EQ(e->Tag, def.Tag);
  EXPECT_EQ(e->SubTag, def.SubTag);
  EXPECT_EQ(e->Count, def.Count);
  e->SetData(std::string(100, 'd'));
  a.DropLastTag();
  EXPECT_EQ(a.Count(), 1);
  tTagEntry* f = a.NewTagFrom([] {
    tTagEntry made = DefaultTagEntry();
    made.sName = "Made";
    return made;
  });
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->sName, "Made");
  EXPECT_EQ(f->Data(), "");  // nothing of the entry taken back is left
  EXPECT_EQ(f->Index, 1);

  while (a.Count() < tResultTagArray::kCapacity) ASSERT_NE(a.NewTag(), nullptr);
  const int32_t errorsBefore = ImageState().ErrorCount;
  EXPECT_EQ(a.NewTag(), nullptr);
  EXPECT_FALSE(a.AddTag(DefaultTagEntry()));
  EXPECT_EQ(a.NewTagFrom([] { return DefaultTagEntry(); }), nullptr);
  EXPECT_EQ(ImageState().ErrorCount, errorsBefore + 1);
  EXPECT_EQ(a.Tags.back().Index, tResultTagArray::kCapacity - 1);
}

// Entries built in place after others have gone (from other arrays too, and
// from a cleared one) show only what is written into them.
TEST(ResultArray, EntriesBuiltInPlaceCarryNoTextOver) {
  ResetOptionsToDefaults();
  ImageState().StartFile();
  const std::string group(40, 'g');
  const std::string key(50, 'k');
  {
    tResultTagArray gone;
    for (int i = 0; i < 300; ++i) {
      tTagEntry* e = gone.NewTag();
      ASSERT_NE(e, nullptr);
      e->sGroup = group;
      e->sKey = key;
      e->SetData(std::string(30, 'd'));
    }
    tResultTagArray cleared;
    for (int i = 0; i < 20; ++i) {
      tTagEntry* e = cleared.NewTagFrom([] { return tTagEntry(); });
      e->sGroup = group;
    }
    cleared.ClearTags();
    EXPECT_EQ(cleared.Count(), 0);
  }
  tResultTagArray a;
  for (int i = 0; i < 400; ++i) {
    tTagEntry* e = a.NewTagFrom([] { return tTagEntry(); });
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->sGroup, "");
    EXPECT_EQ(e->sKey, "");
    EXPECT_EQ(e->Data(), "");
    e->sGroup.assign("Short");
    e->sKey.assign(i % 2 == 0 ? std::string(60, 'x') : std::string("k"));
  }
  EXPECT_EQ(a.Tags[0].sGroup, "Short");
  EXPECT_EQ(a.Tags[0].sKey, std::string(60, 'x'));
  EXPECT_EQ(a.Tags[399].sKey, "k");
  tTagEntry* d = a.NewTag();
  EXPECT_EQ(d->sGroup, DefaultTagEntry().sGroup);  // a default entry keeps its own texts
  EXPECT_EQ(d->sKey, "");
  EXPECT_EQ(a.IndexOfKey(std::string(60, 'x')), 0);
}

// A long text's buffer is not kept for later entries: what is kept stays small
// whatever length of key a file gave.
TEST(ResultArray, LongTextBuffersAreNotKept) {
  ResetOptionsToDefaults();
  ImageState().StartFile();
  {
    tResultTagArray gone;
    for (int i = 0; i < 50; ++i) {
      tTagEntry* e = gone.NewTagFrom([] { return tTagEntry(); });
      ASSERT_NE(e, nullptr);
      e->sKey = std::string(60000, 'k');
      e->sGroup = std::string(5000, 'g');
    }
  }
  tResultTagArray a;
  for (int i = 0; i < 8192 + 50; ++i) {
    tTagEntry* e = a.NewTagFrom([] { return tTagEntry(); });
    ASSERT_NE(e, nullptr);
    EXPECT_LE(e->sKey.capacity(), 128u);
    EXPECT_TRUE(e->sGroup.empty());
  }
}

// A group assigned from another shared text reads that text's characters; a
// short one is kept inside; any text, its own included, can replace it.
TEST(SharedText, CopiesShareLongTextsAndKeepShortOnesInside) {
  const std::string longText = "Olympus-1 Makernote and more";
  tSharedText walkGroup(longText);
  tTagEntry first, second;
  first.sGroup = walkGroup;
  second = first;
  EXPECT_EQ(second.sGroup, longText);
  EXPECT_EQ(first.sGroup.view().data(), walkGroup.view().data());
  EXPECT_EQ(second.sGroup.view().data(), walkGroup.view().data());
  EXPECT_NE(walkGroup.view().data(), longText.data());  // a copy of its own

  tSharedText small("Canon Makernote!");  // 16 characters: kept inside
  const tSharedText copy = small;
  EXPECT_NE(copy.view().data(), small.view().data());
  EXPECT_EQ(copy, small);

  struct {
    const char* Name;
    std::string Text;
  } cases[] = {{"empty", ""}, {"short", "APP12"}, {"sixteen", std::string(16, 's')},
               {"long", std::string(300, 'l')}};
  for (const auto& from : cases) {
    for (const auto& to : cases) {
      SCOPED_TRACE(std::string(from.Name) + " to " + to.Name);
      tSharedText t(from.Text);
      t = to.Text;
      EXPECT_EQ(t, to.Text);
      EXPECT_EQ(t.size(), to.Text.size());
      t = t.view();  // its own characters
      EXPECT_EQ(t, to.Text);
      t = t.view().substr(t.size() / 2);
      EXPECT_EQ(t, to.Text.substr(to.Text.size() / 2));
    }
  }
  walkGroup = "replaced";
  EXPECT_EQ(first.sGroup, longText);  // the entries keep the text they had
}

TEST(SectionScope, RestoresOnException) {
  tAppSectionBaseClass s;
  s.sSectionData = "outer";
  s.BigEndian = 0;
  try {
    tSectionScope scope(s, "inner", 1);
    EXPECT_EQ(s.sSectionData, "inner");
    throw ERangeError();
  } catch (const ERangeError&) {
  }
  EXPECT_EQ(s.sSectionData, "outer");
  EXPECT_EQ(s.BigEndian, 0);
}

TEST(BufferMarker, MarksAndDumpLines) {
  tBufferMarker m(12, "ExifObj");
  m.DoneExpl(255, 2, 0, "Length", '-');
  m.DoneExpl(255, 4, 2, "Exif", '-');
  m.DoneExpl(255, 0, 8, "Zero", '-');  // count 0 marks only its "x"
  EXPECT_EQ(m.sMarkX.substr(0, 9), "x-x---  x");
  m.DoneExpl(255, 2, 65534, "Far", '-');  // beyond the map's range: nothing
  EXPECT_EQ(m.Positions(), 13);

  const std::string dump = m.DumpText(std::string("\x00\x10" "Exif\x00\x00" "abcd", 12), 0, 0);
  const size_t l1 = dump.find("\r\n");
  const size_t l2 = dump.find("\r\n", l1 + 2);
  const std::string first = dump.substr(l1 + 2, l2 - l1 - 2);
  EXPECT_EQ(first.substr(19, 5), "00 10");   // two bytes on the first line
  EXPECT_EQ(first.substr(87, 2), "x-");
  EXPECT_EQ(first.substr(105), "Length");
  const size_t l3 = dump.find("\r\n", l2 + 2);
  EXPECT_EQ(dump.substr(l2 + 2, l3 - l2 - 2).substr(105), "Exif");  // starts at position 2
}

// Outside debug mode nothing writes a map out, so a map then costs nothing:
// no positions, no marks, and a dump asked for all the same still comes out.
TEST(BufferMarker, RecordsOnlyWhereAMapCanBeWritten) {
  const bool savedDebug = DebugMode;
  SetCoverageMapsInEveryMode(false);
  DebugMode = false;
  tBufferMarker off(12, "x");
  off.DoneExpl(255, 2, 0, "Length", '-');
  off.Grow(100);
  EXPECT_FALSE(off.Recording());
  EXPECT_EQ(off.Positions(), 0);
  EXPECT_EQ(off.NamesAt(0), "");
  EXPECT_NE(off.DumpText(std::string(4, 'a'), 0, 0).find("Dump string"), std::string::npos);

  DebugMode = true;
  tBufferMarker on(12, "x");
  on.DoneExpl(255, 2, 0, "Length", '-');
  EXPECT_TRUE(on.Recording());
  EXPECT_EQ(on.sMarkX.substr(0, 3), "x- ");
  EXPECT_EQ(on.NamesAt(0), "Length");
  DebugMode = savedDebug;
  SetCoverageMapsInEveryMode(true);
}

TEST(BufferMarker, TwelveSameItemsShareALine) {
  tBufferMarker m(20, "x");
  for (int i = 0; i < 13; ++i) m.DoneExpl(3, 1, i, "", '-');
  const std::string dump = m.DumpText(std::string(13, 'a'), 0, 0);
  const size_t l1 = dump.find("\r\n") + 2;
  const std::string line = dump.substr(l1, dump.find("\r\n", l1) - l1);
  EXPECT_EQ(line.substr(19, 36), "61-61-61-61-61-61-61-61-61-61-61-61 ");
  EXPECT_EQ(line.substr(85, 3), "  4");  // tag index 3 shown as 4
}

TEST(BufferMarker, EmptyBlock) {
  tBufferMarker m(0, "empty");
  const std::string dump = m.DumpText("", 0, 0);
  EXPECT_EQ(dump.rfind("Dump string and Done string.\r\n", 0), 0u);
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 2);
}

TEST(RevaZezo, RowKindsAndSections) {
  ResetOptionsToDefaults();
  tZQexifViewList list;
  tTagEntry e = DefaultTagEntry();
  e.sKey = "Skip";
  e.Tag = 0x12;
  e.SubTag = -1;
  e.FieldType = 7;
  e.Count = 4;
  e.SectionCode = scMakernote;
  e.sGroup = "Quarz Makernote";
  list.AddTagRecord(3, e);
  EXPECT_EQ(list.Items[0], "4\r\nSkip (0x0012)7,4\r\n \r\nQuarz Makernote");
  e.SubTag = 3;
  list.AddTagRecord(3, e);
  EXPECT_EQ(list.CellsOf(1)[1], "Skip (0x0012-0x03)7,4");
  e.sKey = "skip";  // case matters
  e.SetDecoded("   ");
  e.SetValue(" 12 ");
  list.AddTagRecord(3, e);
  EXPECT_EQ(list.CellsOf(2)[0], "3");
  EXPECT_EQ(list.CellsOf(2)[2], "12");

  e.SetDecoded(std::string(300, 'v'));
  list.AddTagRecord(2, e);
  EXPECT_EQ(list.CellsOf(3)[2].size(), 256u);
  Decode = false;
  e.SetValue(std::string(300, 'w'));
  list.AddTagRecord(2, e);
  EXPECT_EQ(list.CellsOf(4)[2].size(), 300u);
  EXPECT_LE(list.NameWidth, 250);
  EXPECT_LE(list.ValueWidth, 250);
  ResetOptionsToDefaults();
}
