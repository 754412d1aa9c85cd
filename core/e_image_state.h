// What belongs to one image and starts fresh with each of its files: its
// error count and where its error lines go, the camera its row lookups are
// read against, the counters its records share and the calculator's
// variables.
//
// Design. The image object (tImgData) owns one tImageState and resets it
// when it starts a file. Code of this layer cannot know the image object, so
// it reaches the state of the image being read through ImageState(): the
// state of the image that started a file last (or was made last, before any
// has started one). Several images may be alive at once: when one is
// destroyed, the one active before it comes back, whatever order they die in.
// With no image alive, a spare state of the program stands in, so a decoder
// run on its own (a test) behaves as inside an empty file.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/e_calc.h"
#include "core/e_tags.h"

// Receives an error line of the image: aText (may be empty) and how much the
// error count grows.
using tErrorSinkFn = void (*)(void* aOwner, std::string_view aText, int32_t aCount);

struct tImageState {
  int32_t ErrorCount = 0;
  tCurrentCamera Camera;
  // NumAFPoints of the Canon AF records 0x0012 and 0x0026: the value-array
  // walk sets them and sizes the per-point items of the record by them.
  int32_t AFInfoPointCount = 0;
  int32_t AFInfo2PointCount = 0;
  // Focal units per mm of the Canon camera-settings record (its item 0x19):
  // the record's own focal lengths and those of the focal-length record are
  // counted in them. 0 until a camera-settings record has given them.
  int32_t CanonFocalUnits = 0;
  // Whether the focal plane sizes of the Canon focal-length record make a
  // sensor that can exist: the record judges them before its items are
  // read, and its size items are withheld when they do not.
  bool CanonFocalPlaneFits = true;
  tCalcState Calc;
  // The work the file may still cost (see ChargeWork), in bytes: what its
  // walkers have made of it so far, and the bound that the bytes of the file
  // the reader holds set.
  int64_t WorkUsed = 0;
  int64_t WorkBound = INT64_MAX;
  int64_t BytesHeld = 0;
  bool WorkBoundReported = false;
  // The bound of the work and the dumps together (see ChargeDump), what the
  // file's dumps written so far take on disk, and how many were not written
  // because they would have passed it; from the first of those on, none is.
  int64_t DumpBound = INT64_MAX;
  int64_t DumpBytes = 0;
  int32_t DumpsNotWritten = 0;
  // The sub-records of the walk running now (tRecordWalkScope), or none;
  // the scope that set it clears it.
  class tWalkedParts* WalkedRecords = nullptr;
  // Where AddImageError sends the lines (the image object). Without a sink
  // they are kept in FallbackErrorText and counted here.
  void* SinkOwner = nullptr;
  tErrorSinkFn SinkFn = nullptr;

  // Everything except the sink back to its start value: a new file begins.
  void StartFile();
  // The work bound of a reader that holds aBytesHeld bytes of the file (the
  // whole file, or the head of it that it reads). Without one (a decoder run
  // on its own) the work is not bounded.
  void BoundWork(int64_t aBytesHeld);
  // The reader holds aBytes more of the file (one more segment of it): the
  // bound grows by what they may cost.
  void HoldBytes(int64_t aBytes);
};

// A file's work is bounded by the bytes of it that the reader holds: all of a
// JPEG's segments up to its image data (not the image data, which is
// skipped), the head of a TIFF-based file that is read (not the rest of the
// file). The walkers charge here what they make of those bytes, as the memory
// it takes: each entry of a result array with the texts it holds, each report
// line as often as the report is held, each row kept for the grid. Once the
// charge passes kWorkPerFileByte bytes per byte held plus kWorkPerFile,
// nothing more is made: the walks stop, one error line says that the report
// was cut there and states the bound, and the next file starts again from
// nothing. A camera's file costs a few bytes per byte held; a file whose
// structures point at one another many times (sub-structures walked once each
// still add up) reaches the bound within a fraction of a second, holding
// about the bound in memory.
inline constexpr int64_t kWorkPerFileByte = 16;
inline constexpr int64_t kWorkPerFile = int64_t{16} << 20;
// A report line is held twice: in the report of its section and in the
// report shown (and written).
inline constexpr int64_t kReportCopies = 2;
// Adds aBytes to the file's work; false (and from then on) once the bound is
// passed, the first time with the error line.
bool ChargeWork(int64_t aBytes);
// The charge of a report line of aBytes bytes: ChargeWork of every copy of it.
inline bool ChargeReportLine(int64_t aBytes) { return ChargeWork(kReportCopies * aBytes); }
// The error line of a file whose work passed aState's bound.
std::string WorkBoundText(const tImageState& aState);
// Whether the file's work has passed its bound: a walker stops its loop.
bool WorkBoundReached();

// The dump files written beside the image in debug mode (segment and
// makernote dumps, the section hex file, the object listing, the tag matrix,
// the error dumps) are bounded with the work: a dump is written only while the
// work so far, the dumps written and it fit under the file's dump bound, which
// is the work bound and kDumpPerFileByte more for each byte held. That much
// more, since the dump format gives a byte beyond a coverage map (past its
// 65,535 bytes, as in the head of a TIFF file) a line of its own, 107 bytes,
// and the section hex file 7 more: a camera's file may so dump each byte it
// holds once as a line and once as hex, however little work its walk takes.
// A dump counts what it takes on disk, its bytes in whole disk blocks and at
// least one block, since a file whose parts point at one another would
// otherwise write thousands of small dumps, each a block and an entry of the
// folder. The first dump that does not fit is not written, nor is any later
// dump of the file, and the file's report says in one error line how many
// were not written (DumpsNotWrittenText). The dumps are written out, not
// held, so they cut neither the walk nor the report: those read the same with
// dumps or without.
inline constexpr int64_t kDumpPerFileByte = 128;
inline constexpr int64_t kDiskBlock = 4096;
// What a dump of aBytes bytes takes on disk: whole blocks, at least one.
int64_t DumpDiskBytes(int64_t aBytes);
// Whether a dump of aBytes bytes may still be written: no dump of the file
// was refused yet, and the dump's blocks fit under the dump bound with the
// work and the dumps written.
bool DumpFits(int64_t aBytes);
// Charges a dump of aBytes bytes that is about to be put in place to
// DumpBytes; false, with nothing charged, when it does not fit: it is then
// counted as a dump not written (NoteDumpNotWritten).
bool ChargeDump(int64_t aBytes);
// A dump of the image being read that is not written: counted with the image
// and as an output of the run in force not written (which fails the run).
void NoteDumpNotWritten();
// How many of aState's dumps were not written and why (no "Error: " before
// it): the report's error line and the driver's line on standard error.
std::string DumpsNotWrittenText(const tImageState& aState);

// The state of the image being read, or the spare state.
tImageState& ImageState();
// aState becomes the state of the image being read (it may already be known).
void ActivateImageState(tImageState& aState);
// Forgets aState; if it was active, the one active before it comes back.
void ReleaseImageState(tImageState& aState);
