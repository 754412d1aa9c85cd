// Makernote dispatch: identifies the makernote of one image and hands it to
// its one decoder.
#pragma once
#include <string_view>

#include "makernotes/e_makernote_id.h"

class tImageInfo;
struct tTagTable;

class tMakernoteInfo {
 public:
  tMakernoteInfo(bool aIsTiff, tImageInfo& aImageInfo)
      : IsTiffFile(aIsTiff), ImageInfo(&aImageInfo) {}

  // Identifies the makernote of aImageInfo and runs its decoder; false only
  // for the type "Unknown-98". The image's byte order is the same afterwards,
  // whatever the decoder did, exceptions included.
  bool IdentifyAndDecode(tImageInfo& aImageInfo);

  bool IsTiffFile;
  tImageInfo* ImageInfo;  // not owned
};

// What identification reads of an image.
tMakernoteIdInput MakernoteIdInputOf(const tImageInfo& aInfo, bool aIsTiff);
// Runs the decoder that aId names on the image's makernote.
void DecodeIdentifiedMakernote(tImageInfo& aInfo, const tMakernoteId& aId);
// The table a rule names: a registered table or "NoKnownTagsTable"; a table
// that is not (yet) there is replaced by the unknown table, so the makernote
// is still walked and its entries show as unknown tags.
const tTagTable& MakernoteTableByName(std::string_view aName);
