// Which passive tips bound the diagram a wall uses: those it reaches. A design searches
// its tip with the tips down to the last one found and, where the tip it finds reaches a
// tip whose bound was left out, bounds down to that one and designs again.
#include <cmath>
#include <limits>

#include "model/problem.h"
#include "pressures/pressures.h"
#include "pressures/wedge_common.h"

bool WedgeSide(int side) { return PressureMethod(side) == "F" || PressureMethod(side) == "S"; }

namespace {

// The first tip of the side's last pressures at or below `elev`: the lower end of the
// interval that holds it. -infinity below every tip.
double TipReached(int side, double elev) {
  for (const WedgeTipForces& t : WedgeCarriedTips(side)) {
    if (t.elev <= elev + wedge::kSameElevation) return t.elev;
  }
  return -std::numeric_limits<double>::infinity();
}

}  // namespace

bool PassiveBoundNeeded(double tip) {
  for (int side = 1; side <= 2; ++side) {
    if (!WedgeSide(side)) continue;
    const double leftOut = PassiveBoundLeftOutElev(side);
    if (leftOut == -std::numeric_limits<double>::infinity()) continue;
    if (leftOut >= TipReached(side, tip) - wedge::kSameElevation) return true;
  }
  return false;
}

bool PassiveBoundLeftOut() {
  for (int side = 1; side <= 2; ++side) {
    if (WedgeSide(side) && PassiveBoundLeftOutElev(side) != -std::numeric_limits<double>::infinity()) return true;
  }
  return false;
}

bool PassiveBoundBeyond(double tip) {
  for (int side = 1; side <= 2; ++side) {
    if (!WedgeSide(side)) continue;
    if (TipReached(side, tip) > TipReached(side, PassiveReachElev) + wedge::kSameElevation) return true;
  }
  return false;
}

void BoundPassiveReachToZeroPoint(const std::function<void()>& repass) {
  for (int pass = 2; pass <= kMaxPassiveReachPasses && AbortRun == 0; ++pass) {
    const double zero = GridElev(ZeroPressIndex);
    if (!PassiveBoundNeeded(zero)) break;
    PassiveReachElev = pass < kMaxPassiveReachPasses ? zero : -std::numeric_limits<double>::infinity();
    repass();
  }
}

void SetPassiveReach() {
  for (int side = 1; side <= 2; ++side) PassiveBoundLeftOutElev(side) = -std::numeric_limits<double>::infinity();
  ForgetWedgeForces();
  // An analysis accepts a factor only where the tip reaches the given bottom. A design
  // finds its tips from its zero point on (ComputeInitialPressures); until then every tip
  // bounds the pressures.
  PassiveReachElev = RunMode == "A" ? WallBottomElev : -std::numeric_limits<double>::infinity();
}
