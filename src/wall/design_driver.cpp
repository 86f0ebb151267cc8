// The design-mode driver: rotation check, the design routine of the wall type, the beam
// solution and result profiles per method, and the results file of each anchored method.
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "model/problem_data.h"
#include "platform/services.h"
#include "pressures/factor_verdict.h"
#include "pressures/pressure_data.h"
#include "pressures/pressures.h"
#include "wall/wall.h"
#include "wall/wall_internal.h"

void ShowWallRotationFailure() {
  const bool cantilever = WallType == "C";
  platform::MsgBox("Conditions encountered where impending rotation" + NewLine + "of " +
                       (cantilever ? "CANTILEVER" : "ANCHORED") + " wall is " +
                       (cantilever ? "CLOCKWISE" : "COUNTERCLOCKWISE") + NewLine +
                       "or driving force of retained soil above left side surface is zero." +
                       NewLine + NewLine + "     Unable to continue.",
                   0, "IMPROPER WALL ROTATION");
  AbortRun = 1;
}

namespace {

// Nothing drives the wall at these strengths: the soil stands without it.
void RefuseRotation() {
  NoteFactorVerdict(FactorVerdict::NoWallNeeded);
  ShowWallRotationFailure();
}

}  // namespace

void CheckWallRotation() {
  if (WallType == "C") {
    NetMomentAbove = NetMomentAbove - (WallTopElev - GridElev(ZeroPressIndex)) * NetForceAbove;
    if (!(NetForceAbove > 0 && NetMomentAbove < 0)) RefuseRotation();
  } else {
    NetMomentAbove = NetMomentAbove - (WallTopElev - AnchorElev) * NetForceAbove;
    if (!(NetForceAbove > 0 && NetMomentAbove > 0)) RefuseRotation();
  }
}

void FindAnchorIndex(int& AnchorIndex) {
  AnchorIndex = NumGridPoints + 1;
  for (int i = 1; i <= NumGridPoints; ++i) {
    if (std::fabs(GridElev(i) - AnchorElev) <= 0.0001) {
      AnchorIndex = i;
      return;
    }
  }
}

// The far points only close the diagrams tens of thousands of feet down; a tip found
// below the last regular grid point is an interpolation across that span, not a wall.
// Nor is a tip that reaches pressures the wedge method did not compute.
bool RefuseTipBelowTheGrid(int m) {
  if (RefuseUncomputedTip(m)) return true;
  // (A seepage bottom that followed the tip there is no regular point.)
  const int last = LastRegularGridPoint();
  if (last < 1 || !(TipElev(m) < GridElev(last) - 0.0001)) return false;
  if (WallType == "C") ShowNoCantileverSolution(last);
  else ShowNoAnchoredSolution(last);
  return true;
}

namespace {

bool AnyWedgeSide() { return WedgeSide(1) || WedgeSide(2); }

// The pressures again with the tips now reached, on the seepage the last design pass
// left; the rotation check converts the moment above the zero point as the design needs.
bool RepeatPressurePass(int m) {
  const bool seepage = AutomaticSeepage();
  RunWallPressurePass(seepage ? m : 1, seepage, true);
  if (AbortRun != 0) return false;
  if (!seepage) {
    for (int s = 1; s <= 2; ++s) WedgeNoSolution(2, s) = WedgeNoSolution(3, s) = WedgeNoSolution(1, s);
  }
  CheckWallRotation();
  return AbortRun == 0;
}

// The seepage a design's passes follow: a pass that starts again starts from it.
struct SeepageState {
  double gradient[2], bottom[2], tip[2];
  static SeepageState Now() {
    SeepageState s{};
    for (int m = 1; m <= 2; ++m) {
      s.gradient[m - 1] = SeepageGradient(m), s.bottom[m - 1] = SeepageBottomElev(m), s.tip[m - 1] = SeepageTipElev(m);
    }
    return s;
  }
  void Restore() const {
    for (int m = 1; m <= 2; ++m) {
      SeepageGradient(m) = gradient[m - 1], SeepageBottomElev(m) = bottom[m - 1], SeepageTipElev(m) = tip[m - 1];
    }
  }
};

// Designs method m with the passive tips its wall reaches: each pass designs on the
// pressures bounded by the tips down to the last tip found, and where the tip now found
// reaches a tip whose wedge was left out, bounds down to it and designs again. It ends
// on the shallowest tip whose own tips give it back. Pressures bounded by tips the wall
// does not reach (another method's deeper tip) start again from the soil pressure
// section's. False after a failure.
//
// Where a pass with tips left out cannot design (a shorter wall's own seepage can leave
// the soil in front without weight), the wall is designed with every tip bounding its
// pressures, from the seepage the passes started with: longer than it might need, but
// no wall that designs with every tip is refused for the tips it does not reach.
bool DesignReachingOwnTips(int m, double sectionReach, const std::function<bool()>& design) {
  const WedgeForceReuse reuse;
  const SeepageState seepage = SeepageState::Now();
  // Seepage passes design again on new pressures for each tip they find: bounding those
  // by the tips down to it as they go saves passes of their own, and each method's passes
  // start from the soil pressure section's tips. The tip they settle on lies within their
  // 0.1 ft of the last tip they bounded by.
  const bool followsSeepage = AutomaticSeepage();
  if (followsSeepage) PassiveReachElev = sectionReach;
  struct Following {
    explicit Following(bool on) { PassiveReachFollowsSeepage = on; }
    ~Following() { PassiveReachFollowsSeepage = false; }
  } following(followsSeepage);
  constexpr double kEveryTip = -std::numeric_limits<double>::infinity();
  for (int pass = 1;; ++pass) {
    const bool tipsLeftOut = PassiveReachElev != kEveryTip && PassiveBoundLeftOut();
    bool designed = false;
    {
      platform::HeldBoxes hold;
      designed = (pass == 1 || RepeatPressurePass(m)) && design();
      std::vector<platform::HeldBoxes::Box> boxes = hold.Take();
      // The seepage passes may have moved the reach and left out tips of their own.
      if (!designed && (tipsLeftOut || (PassiveReachElev != kEveryTip && PassiveBoundLeftOut()))) {
        AbortRun = 0;
        PassiveReachElev = kEveryTip;
        PassiveReachFollowsSeepage = false;
        seepage.Restore();
        pass = kMaxPassiveReachPasses - 1;
        continue;
      }
      hold.Show(boxes);
    }
    if (!designed) return false;
    const double tip = TipElev(m);
    if (pass == 1 && !followsSeepage && PassiveReachElev != sectionReach && PassiveBoundBeyond(tip)) {
      PassiveReachElev = sectionReach;
      continue;
    }
    if (pass >= kMaxPassiveReachPasses || !PassiveBoundNeeded(tip)) break;
    // The last pass bounds every tip: a wall longer than it might need, never shorter.
    PassiveReachElev = pass + 1 < kMaxPassiveReachPasses ? tip : kEveryTip;
  }
  // Seepage passes move the reach with every tip they follow, wedge side or not: the
  // pressures then differ by that seepage, which the caller judges.
  PressuresDifferBy(m) = !followsSeepage && PassiveReachElev != sectionReach && AnyWedgeSide() ? kOwnTipsWedges
                                                                                               : kSameAsSection;
  return true;
}

// Whether method m's design followed a seepage other than the one the soil pressure
// section was computed with (the first pass's): its pressures are that seepage's.
void NoteSeepageFollowed(int m, const SeepageState& section) {
  if (!AutomaticSeepage()) return;
  if (SeepageGradient(m) != section.gradient[0] || SeepageBottomElev(m) != section.bottom[0] ||
      SeepageTipElev(m) != section.tip[0])
    PressuresDifferBy(m) = kOwnTipsSeepage;
}

bool DesignCantilever() {
  DesignCantileverWall();
  return AbortRun == 0;
}

// One anchored design by free earth (m 1) or fixed earth (m 2) on the pass's own grid,
// whose anchor may lie at another index than the last pass's.
bool DesignAnchoredBy(int m, int& AnchorIndex) {
  FindAnchorIndex(AnchorIndex);
  if (AnchorIndex > NumGridPoints) {
    ShowWallRotationFailure();
    return false;
  }
  if (m == 1) DesignFreeEarthWall(AnchorIndex);
  else DesignFixedEarthWall(AnchorIndex);
  return AbortRun == 0;
}

}  // namespace

bool DesignAtAnalysisFactor(int m, int& AnchorIndex) {
  // The design routine computes its passes with the first method's factors where the
  // seepage does not follow the tip; an analysis sets only method m's.
  double active[2][kMaxSoilLayers], passive[2][kMaxSoilLayers];
  for (int side = 1; side <= 2; ++side) {
    for (int layer = 1; layer <= NumSoilLayers(side); ++layer) {
      active[side - 1][layer - 1] = FSActiveUsed(side, layer, 1);
      passive[side - 1][layer - 1] = FSPassiveUsed(side, layer, 1);
      FSActiveUsed(side, layer, 1) = FSActiveUsed(side, layer, m);
      FSPassiveUsed(side, layer, 1) = FSPassiveUsed(side, layer, m);
    }
  }
  const double given = PassiveReachElev;
  struct Restore {
    double (&active)[2][kMaxSoilLayers];
    double (&passive)[2][kMaxSoilLayers];
    double given;
    ~Restore() {
      for (int side = 1; side <= 2; ++side) {
        for (int layer = 1; layer <= NumSoilLayers(side); ++layer) {
          FSActiveUsed(side, layer, 1) = active[side - 1][layer - 1];
          FSPassiveUsed(side, layer, 1) = passive[side - 1][layer - 1];
        }
      }
      PassiveReachElev = given;
    }
  } restore{active, passive, given};

  // The soil pressure section's tips: those down to the zero point, as
  // ComputeInitialPressures bounds them.
  PassiveReachElev = std::numeric_limits<double>::infinity();
  {
    const WedgeForceReuse reuse;
    RunWallPressurePass(m, false, true);
    BoundPassiveReachToZeroPoint([m] { RunWallPressurePass(m, false, true); });
  }
  if (AbortRun != 0) return false;
  CheckWallRotation();
  if (AbortRun != 0) return false;
  const double sectionReach = PassiveReachElev;
  if (WallType == "C") {
    AnchorIndex = 0;
    return DesignReachingOwnTips(m, sectionReach, DesignCantilever);
  }
  return DesignReachingOwnTips(m, sectionReach, [&AnchorIndex, m] { return DesignAnchoredBy(m, AnchorIndex); });
}

void RunDesign() {
  platform::BusyPointer busy;
  PressuresDifferBy(1) = PressuresDifferBy(2) = kSameAsSection;
  MethodWithoutFactor(1).clear();
  MethodWithoutFactor(2).clear();
  const double sectionReach = PassiveReachElev;
  const SeepageState section = SeepageState::Now();
  if (WallType == "C") {
    CheckWallRotation();
    if (AbortRun != 0) return;
    if (!DesignReachingOwnTips(1, sectionReach, DesignCantilever) || RefuseTipBelowTheGrid(1)) return;
    NoteSeepageFollowed(1, section);
    SolveWallBeam(0, TipIndex(1), 2, 1);
    if (AbortRun != 0) return;
    ExtractResultProfiles(1);
    if (AbortRun == 0) RequireBalancedProfile(1);
    return;
  }
  if (WallType != "A") return;

  CheckWallRotation();
  if (AbortRun != 0) return;
  int AnchorIndex = 0;
  FindAnchorIndex(AnchorIndex);
  if (AnchorIndex > NumGridPoints) {
    // The anchor is always a grid elevation; without it the beam would have no support.
    ShowWallRotationFailure();
    return;
  }
  // A pass's grid may hold the anchor at another index.
  auto anchored = [&](int m) {
    return [&AnchorIndex, m] { return DesignAnchoredBy(m, AnchorIndex); };
  };
  if (!DesignReachingOwnTips(1, sectionReach, anchored(1)) || RefuseTipBelowTheGrid(1)) return;
  NoteSeepageFollowed(1, section);
  SolveWallBeam(AnchorIndex, TipIndex(1), 1, 1);
  if (AbortRun != 0) return;
  ExtractResultProfiles(1);
  if (AbortRun != 0) return;
  RequireBalancedProfile(1);
  if (AbortRun != 0) return;
  WriteResultsFile(1);
  if (AbortRun != 0) return;

  if (!DesignReachingOwnTips(2, sectionReach, anchored(2)) || RefuseTipBelowTheGrid(2)) return;
  NoteSeepageFollowed(2, section);
  SolveWallBeam(AnchorIndex, TipIndex(2), 2, 2);
  if (AbortRun != 0) return;
  ExtractResultProfiles(2);
  if (AbortRun != 0) return;
  RequireBalancedProfile(2);
  if (AbortRun != 0) return;
  WriteResultsFile(2);
}
