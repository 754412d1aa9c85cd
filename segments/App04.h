// APP4, APP5 and APP6 segments: as a rule an identifier and a hex dump of the
// data; an APP4 block of named items (Scalado) and an APP6 JPEG preview get
// more. One object per segment, up to ten of each kind, numbered in file order.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/e_result.h"
#include "makernotes/m_section_objects.h"

class tImgData;

extern const char* const kApp04Version;
extern const char* const kApp05Version;
extern const char* const kApp06Version;

// The Scalado block's named items, and its 18-byte heading.
extern tTagTable TagTable_App04_Scalado;
extern tTagTable TagTable_App04_Scalado_heading;

class tApp04obj : public tSelfDecodingSection {
 public:
  // Its table decoding marks only the object's own map.
  explicit tApp04obj(tImgData* aOwner) : Owner(aOwner) { MarkMode = 4; }
  // Decodes the object's segment (pSection) and returns its report text.
  std::string DecodeSegment();
  tImgData* Owner;
  std::string sReport;  // the text the last DecodeSegment returned
};

class tApp05obj : public tAppSectionBaseClass {
 public:
  explicit tApp05obj(tImgData* aOwner) : Owner(aOwner) {}
  std::string DecodeSegment();
  tImgData* Owner;
  std::string sReport;
};

class tApp06obj : public tAppSectionBaseClass {
 public:
  explicit tApp06obj(tImgData* aOwner) : Owner(aOwner) {}
  // An APP6 JPEG segment gives no text; its stream becomes sPreviewJpeg.
  std::string DecodeSegment();
  tImgData* Owner;
  std::string sReport;
  // The JPEG preview stream this segment carries (SOI first), empty when none.
  std::string sPreviewJpeg;
};

// Sub-record routine of the Scalado header row: decodes the block's heading.
void DecodeScaladoHeading(const tSubRecordCall& aCall, std::string& aResult);

// The preview streams that the decoded APP3 and APP6 segments carry, in the
// order they claim the image's preview: the APP3 preview first, then each APP6
// preview in file order. The image's preview is the first of them that
// decodes; a preview found earlier (none can be, as these segments are
// decoded first) would win over all of them.
std::vector<std::string_view> SegmentPreviewStreams(const tImgData& aImg);
