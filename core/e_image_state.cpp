#include "core/e_image_state.h"

#include <algorithm>
#include <vector>

namespace {
tImageState gSpareState;
// The known states, the active one last. A handful at most: one per image alive.
std::vector<tImageState*> gStates;
}  // namespace

void tImageState::StartFile() {
  ErrorCount = 0;
  Camera = tCurrentCamera();
  AFInfoPointCount = AFInfo2PointCount = 0;
  CanonFocalUnits = 0;
  CanonFocalPlaneFits = true;
  Calc = tCalcState();
}

tImageState& ImageState() { return gStates.empty() ? gSpareState : *gStates.back(); }

void ActivateImageState(tImageState& aState) {
  if (!gStates.empty() && gStates.back() == &aState) return;
  ReleaseImageState(aState);
  gStates.push_back(&aState);
}

void ReleaseImageState(tImageState& aState) {
  gStates.erase(std::remove(gStates.begin(), gStates.end(), &aState), gStates.end());
}
