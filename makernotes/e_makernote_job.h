// Makernote dispatch: identifies the makernote of one image and hands it to
// its one decoder.
#pragma once
#include <string_view>

#include "makernotes/e_makernote_id.h"
#include "makernotes/m_common.h"

class tImageInfo;
struct tTagTable;

// The one decoder call identification names, with its arguments resolved
// against the image: the rule's table, the makernote bytes and
// offset, and whether the walk runs with the image's byte order set to Intel.
struct tMakernoteCall {
  tMnDecoderKind Kind = tMnDecoderKind::None;
  tDecodeRequest Request;
  bool ForceIntel = false;
  // The walk runs with the byte order of the makernote's own TIFF header
  // (Request.BigEndian).
  bool HeaderByteOrder = false;
};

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
tMakernoteCall MakernoteCallFor(const tImageInfo& aInfo, const tMakernoteId& aId);
// Makes the call; the image's byte order is restored afterwards on every exit.
void RunMakernoteCall(tImageInfo& aInfo, const tMakernoteCall& aCall);
