// The factor-of-safety search of an analysis, apart from how a trial is made: the
// analysis gives it the trial of one method (pressures, rotation check and design at a
// factor), and a test may give it a scripted one.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/services.h"
#include "wall/wall_internal.h"

// What a trial found out about the wall's factor.
enum class FactorTrialFound {
  Tip,            // a design tip
  NoWallNeeded,   // the factor is higher
  NoTip,          // the factor is lower
  NotComputable,  // the factor lies back toward the trials that could be computed
  Misfit,         // so too; below 1 first where it is the first trial
  Stop,           // a failure that holds at any factor: its boxes are shown, AbortRun set
};

using FactorTrialBoxes = std::vector<platform::HeldBoxes::Box>;

// One trial at a factor: what it found, the tip where it found one, and the boxes of a
// failure that only steers the search (held back, AbortRun cleared).
using FactorTrial = std::function<FactorTrialFound(double factor, double& tip, FactorTrialBoxes& boxes)>;

// The answers the user gave to the large-factor questions of one method: a search
// started again goes on past the factors agreed to without asking again.
class FactorAnswers {
 public:
  // Whether to search past the factor; a No ends the run (AbortRun = 1).
  bool GoPast(double FSmax);
  // Whether the user declined to search on: the run ends there, whatever the other
  // method would find.
  bool Declined() const { return declined_; }

 private:
  double agreedPast_ = 0;
  bool declined_ = false;
};

// The search of method m for the factor at which the trial's tip lies within 0.1 ft of
// the bottom B, and where its coarse trials leave it inconsistent, the search again with
// every trial closed as a design (`closure` then lives on while the accepted trial is
// solved). True with the accepted trial the last one made; false after the box that ends
// the run.
bool SearchFactorClosingIfNeeded(int m, double B, const FactorTrial& trial, FactorAnswers& answers,
                                 std::optional<AnalysisClosedAsDesign>& closure);
