/*
 * Keeps the counters of the image being read and decides how much work and dump output its file
 * may still cause. States register in a list whose last entry is active, and the charging
 * functions reach that one through ImageState(). HoldBytes derives both bounds from the bytes
 * held; ChargeWork and ChargeDump spend against them, and work also uses up room for dumps. A
 * refusal lasts until StartFile resets the state.
 */
#include "core/e_image_state.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/e_options.h"
#include "core/e_run_files.h"
#include "core/e_walked.h"

namespace {
tImageState gSpareState;
// The known states, the active one last. A handful at most: one per image alive.
std::vector<tImageState*> gStates;
}  // namespace

// Leaves WalkedRecords alone, since the scope that set it clears it.
void tImageState::StartFile() {
  ErrorCount = 0;
  Camera = tCurrentCamera();
  AFInfoPointCount = AFInfo2PointCount = 0;
  CanonFocalUnits = 0;
  CanonFocalPlaneFits = true;
  Calc = tCalcState();
  WorkUsed = 0;
  WorkBound = INT64_MAX;
  BytesHeld = 0;
  WorkBoundReported = false;
  DumpBound = INT64_MAX;
  DumpBytes = 0;
  DumpsNotWritten = 0;
}

void tImageState::BoundWork(int64_t aBytesHeld) {
  BytesHeld = 0;
  WorkBound = kWorkPerFile;
  HoldBytes(aBytesHeld);
}

void tImageState::HoldBytes(int64_t aBytes) {
  // A reader never holds a terabyte; the clamp keeps the products in range.
  constexpr int64_t kMostHeld = int64_t{1} << 40;
  BytesHeld = std::min(BytesHeld + std::clamp<int64_t>(aBytes, 0, kMostHeld), kMostHeld);
  // With 1,000,000 bytes held, WorkBound is 16,000,000 + 16,777,216 = 32,777,216 and DumpBound is
  // 128,000,000 more, 160,777,216.
  WorkBound = kWorkPerFileByte * BytesHeld + kWorkPerFile;
  DumpBound = WorkBound + kDumpPerFileByte * BytesHeld;
}

std::string WorkBoundText(const tImageState& aState) {
  return "Error: the file's entries and report reached their bound of " +
         std::to_string(aState.WorkBound) + " bytes (" + std::to_string(kWorkPerFileByte) +
         " for each of the " + std::to_string(aState.BytesHeld) + " bytes read, plus " +
         std::to_string(kWorkPerFile) + "), rest of the walk skipped and the report cut";
}

bool ChargeWork(int64_t aBytes) {
  tImageState& s = ImageState();
  // Once passed, the bound stays passed, also when the reader takes in more
  // bytes afterwards.
  if (WorkBoundReached()) return false;
  // A negative charge counts as 0, so no caller can win work back.
  s.WorkUsed += std::max<int64_t>(aBytes, 0);
  if (s.WorkUsed <= s.WorkBound) return true;
  if (!s.WorkBoundReported) {
    s.WorkBoundReported = true;
    AddImageError(WorkBoundText(s), 1);
  }
  return false;
}

bool WorkBoundReached() {
  const tImageState& s = ImageState();
  // The comparison alone would not last: a later HoldBytes can lift WorkBound above WorkUsed
  // again.
  return s.WorkBoundReported || s.WorkUsed > s.WorkBound;
}

int64_t DumpDiskBytes(int64_t aBytes) {
  const int64_t bytes = std::clamp<int64_t>(aBytes, 1, INT64_MAX - kDiskBlock);
  // Rounds up to whole blocks: 0 and 4096 give 4096, 4097 gives 8192. The upper clamp leaves room
  // for the addition.
  return (bytes + kDiskBlock - 1) / kDiskBlock * kDiskBlock;
}

bool DumpFits(int64_t aBytes) {
  const tImageState& s = ImageState();
  // After one refusal even a smaller dump that would fit is turned down.
  if (s.DumpsNotWritten > 0) return false;
  // Subtracted, not added: the unbounded state of no image would overflow.
  return DumpDiskBytes(aBytes) <= s.DumpBound - s.WorkUsed - s.DumpBytes;
}

// Counts a refusal itself, so a caller that also called NoteDumpNotWritten would count it twice.
bool ChargeDump(int64_t aBytes) {
  if (!DumpFits(aBytes)) {
    NoteDumpNotWritten();
    return false;
  }
  ImageState().DumpBytes += DumpDiskBytes(aBytes);
  return true;
}

void NoteDumpNotWritten() {
  ++ImageState().DumpsNotWritten;
  if (tRunFiles* run = CurrentRunFiles()) run->NoteOutputNotWritten();
}

std::string DumpsNotWrittenText(const tImageState& aState) {
  const int32_t n = aState.DumpsNotWritten;
  return std::to_string(n) + (n == 1 ? " dump file" : " dump files") +
         " not written: with them the file's dumps would pass their bound of " +
         std::to_string(aState.DumpBound) + " bytes (" + std::to_string(kDumpPerFileByte) +
         " for each of the " + std::to_string(aState.BytesHeld) +
         " bytes read, on top of the bound of the entries and report, which they share; a dump "
         "counts the " + std::to_string(kDiskBlock) + "-byte disk blocks it takes)";
}

tImageState& ImageState() { return gStates.empty() ? gSpareState : *gStates.back(); }

void ActivateImageState(tImageState& aState) {
  if (!gStates.empty() && gStates.back() == &aState) return;
  // Removing the old entry first keeps each state in the list once: with A, B known, activating A
  // gives B, A.
  ReleaseImageState(aState);
  gStates.push_back(&aState);
}

void ReleaseImageState(tImageState& aState) {
  // The list holds bare pointers, so a state must be released before it is destroyed.
  gStates.erase(std::remove(gStates.begin(), gStates.end(), &aState), gStates.end());
}

tRecordWalkScope::tRecordWalkScope()
    : fState(ImageState()), fOuter(fState.WalkedRecords == nullptr) {
  // A nested scope finds the pointer set and shares the outer scope's records.
  if (fOuter) fState.WalkedRecords = &fOwn;
}

tRecordWalkScope::~tRecordWalkScope() {
  if (fOuter) fState.WalkedRecords = nullptr;
}

// Needs a live scope on the active state; otherwise the pointer is null.
tWalkedParts& tRecordWalkScope::Records() { return *ImageState().WalkedRecords; }
