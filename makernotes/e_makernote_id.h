// Makernote identification: which of the known makernote layouts a makernote
// has, and the one decoder call that decodes it.
//
// Design. IdentifyMakernote is a pure function of the camera make and model,
// the makernote bytes and a few facts of the image; it decodes nothing. Its
// result names every argument of the single decoder call, so the dispatcher
// (tMakernoteInfo.IdentifyAndDecode) only has to switch on the decoder kind
// and make the call with the table object the rule names; tests check the
// identification without any decoder.
//
// The rules are data: an ordered list of maker blocks, each with its entry
// test and its ordered rules; a rule is a test (a small function over a
// tMnProbe), a type name and the decoder call. The first block whose entry
// test holds is entered; inside it the first rule whose test holds decides.
// Every block ends with a rule that always holds, so an entered block always
// decides, and no later block is tried. The header test "ISLMAKERNOTE000" is
// the first block (it holds for any make); the fallback rules are the last
// block, entered when no maker block was.
//
// Positions. Makernote bytes and texts are tested 1-based (MN[1] is the first
// byte); a test of bytes a..b never matches a makernote or text that ends
// before b, so no test reads past the end.
//
// Offset base (IFD walk): a value offset V stored in the makernote directory
// addresses makernote byte V + OffsetBase - MakernoteOffset (0-based). For the
// other decoders OffsetBase is the makernote offset they are given as their
// base offset.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/e_tags.h"

// The decoder a rule hands the makernote to.
enum class tMnDecoderKind : uint8_t {
  None,         // nothing is decoded (the Minolta skip list, Leica makes without a layout)
  IfdWalk,      // tImageInfo.ProcessMakernoteDir
  ValueArray,   // DecodeValueArray
  TextLines,    // DecodeTextLines
  DataDump,     // DecodeDataDump
  UnknownDump,  // ProcessDataDump
  JvcText,      // DecodeJvcTextMakernote
};
const char* MnDecoderKindName(tMnDecoderKind aKind);

// Where the byte-order argument comes from.
enum class tMnByteOrder : uint8_t { Intel, Motorola, Image };

// What identification looks at. Make and Model are taken with their fixed
// capacities (32 and 64 characters); longer texts are cut there.
struct tMakernoteIdInput {
  std::string_view Make;
  std::string_view Model;
  std::string_view Makernote;      // the makernote bytes
  int64_t MakernoteOffset = 0;     // offset of the makernote's first byte from the TIFF header
  bool IsTiffFile = false;         // read from a TIFF-based file, not a JPEG's APP1 segment
  uint8_t BigEndian = 0;           // the image's current byte order: 1 Motorola, 0 Intel
  // Field type of the first EXIF result whose display name is "Maker Note"
  // (ignoring case); 0, the default entry's, when there is none.
  uint16_t MakerNoteEntryFieldType = 0;
};

// The one decoder call (or none) and the dispatcher's result.
struct tMakernoteId {
  std::string_view TypeName;   // "" when nothing is decoded
  std::string_view Block;      // the block that decided: "ISL", "Agfa", ..., "Fallback"
  std::string_view Note;       // why nothing is decoded (kind None only)
  tMnDecoderKind Kind = tMnDecoderKind::None;
  // The table the decoder reads, up to its own last row; nullptr when nothing
  // is decoded.
  const tTagTable* Table = nullptr;
  int32_t HeaderLength = 0;    // makernote bytes before the decoded data
  int64_t MakernoteOffset = 0;
  int64_t OffsetBase = 0;      // see the design note
  // Item type of a value array, text lines or data dump; field type of the
  // unknown dump and the JVC text decoder.
  uint16_t ItemType = 0;
  tMnByteOrder ByteOrderSource = tMnByteOrder::Intel;
  uint8_t BigEndian = 0;       // the byte order the decoder runs with (resolved)
  bool ItemKeys = false;       // table rows keyed by item number, not byte offset
  // The walk runs with the image's byte-order flag set to Intel; the
  // dispatcher saves the flag before and restores it afterwards, on every exit.
  bool ForceIntel = false;
  // The walk runs with the byte order the makernote's own TIFF header names
  // (BigEndian); the dispatcher sets and restores the flag as for ForceIntel.
  bool HeaderByteOrder = false;
  // Bytes between the entry count and the first entry: 2 where a camera
  // writes two zero bytes after the count (a first entry of tag 0 is none).
  int32_t EntryGap = 0;
  bool Found = true;           // IdentifyAndDecode's result: false only for "Unknown-98"
};

tMakernoteId IdentifyMakernote(const tMakernoteIdInput& aInput);

// First five characters of the make followed by five blanks, letters a..z
// upper-cased: "Canon" gives "CANON", "HP" "HP   ", " LG Electronics" " LG E".
std::string MakerKey(std::string_view aMake);

// Every type name the rules can produce, each once, in rule order.
extern const std::array<std::string_view, 231> kMakernoteTypeNames;

// ---- The rule data, readable for tests and documentation ----

class tMnProbe;
using tMnTest = bool (*)(const tMnProbe&);

struct tMnCall {
  tMnDecoderKind Kind = tMnDecoderKind::None;
  const tTagTable* Table = nullptr;
  int32_t HeaderLength = 0;
  bool BaseFromOffset = false;  // IFD walk: base = (makernote offset or 0) + BaseAdd
  int32_t BaseAdd = 0;
  FieldTypeCode ItemType = ftUnknown;
  tMnByteOrder Order = tMnByteOrder::Intel;
  bool ItemKeys = false;
  bool FieldTypeFromEntry = false;  // unknown dump with the "Maker Note" entry's field type
  // IFD walk: the makernote opens with a TIFF header of its own ("MM\0*" or
  // "II*\0"); see tMakernoteId.HeaderByteOrder.
  bool OwnTiffHeader = false;
};

struct tMnRule {
  std::string_view TypeName;  // "" for rules that decode nothing
  tMnTest Test = nullptr;     // nullptr: always holds
  tMnCall Call;
  tMnTest ForceIntel = nullptr;  // when it holds, the walk runs with Intel byte order
  std::string_view Note;

  constexpr tMnRule(std::string_view aTypeName, tMnTest aTest, const tMnCall& aCall,
                    tMnTest aForceIntel = nullptr, std::string_view aNote = {})
      : TypeName(aTypeName), Test(aTest), Call(aCall), ForceIntel(aForceIntel), Note(aNote) {}
};

struct tMnBlock {
  std::string_view Name;
  tMnTest Enter = nullptr;  // nullptr: always entered
  std::span<const tMnRule> Rules;
};

std::span<const tMnBlock> MakernoteBlocks();
