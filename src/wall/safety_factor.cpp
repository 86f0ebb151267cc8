// Analysis of a given wall: the factor of safety at which the design tip meets the
// wall's bottom, searched per method by steps of 0.2 until the bottom is bracketed, then
// by interpolation. A factor is the wall's only where the design at it, closed as any
// design, reaches the bottom and its results balance. The converged wall is solved as a
// beam and written to its file.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/problem_data.h"
#include "platform/services.h"
#include "platform/text.h"
#include "pressures/factor_verdict.h"
#include "pressures/pressure_data.h"
#include "pressures/pressures.h"
#include "wall/factor_search.h"
#include "wall/wall.h"
#include "wall/wall_internal.h"

namespace {

struct Point {
  double fs = 0, tip = 0;
};

std::string Fs(double v) { return platform::text::Format(v, "#0.00"); }

void Inconsistent(int m, bool bracketed, const Point& a, const Point& b) {
  std::string wall = WallType == "C" ? "     CANTILEVER WALL"
                     : m == 1        ? "     ANCHORED WALL BY FREE EARTH METHOD"
                                     : "     ANCHORED WALL BY FIXED EARTH METHOD";
  std::string text = "Inconsistent results have been encountered" + NewLine + "during attempt to analyze" +
                     NewLine + NewLine + wall;
  if (bracketed)
    text += NewLine + NewLine + "Factor of safety appears to be between " + Fs(a.fs) + " " + "and " + Fs(b.fs);
  text += NewLine + NewLine + "     Unable to continue.";
  platform::MsgBox(text, 0, "INCONSISTENT RESULTS");
  AbortRun = 1;
}

void SmallFactor() {
  platform::MsgBox("Factor of safety for this system" + NewLine + "appears to be less than 0.20." + NewLine +
                       NewLine + "     Unable to continue.",
                   0, "SMALL FACTOR OF SAFETY");
  AbortRun = 1;
}

// The beam solution and result profiles of the accepted trial.
bool SolveAccepted(int m, int AnchorIndex) {
  SolveWallBeam(AnchorIndex, TipIndex(m), (WallType == "C" || m == 2) ? 2 : 1, m);
  if (AbortRun == 0) ExtractResultProfiles(m);
  return AbortRun == 0;
}

bool Between(double v, double lo, double hi) { return lo <= v && v <= hi; }

// A point of a trial that found a tip; the others stand above or below every tip.
bool Real(const Point& p) { return std::isfinite(p.tip); }

// The factor at the wall bottom on the line through a and b.
double Linear(const Point& a, const Point& b, double B) {
  return a.fs + (b.fs - a.fs) * (a.tip - B) / (a.tip - b.tip);
}

// Inverse three-point interpolation of the factor as a function of the tip; with two
// equal tips the parabola does not exist and the line through a and b stands in.
double Lagrange(const Point& a, const Point& b, const Point& c, double B) {
  if (a.tip == b.tip || a.tip == c.tip || b.tip == c.tip) return Linear(a, b, B);
  return a.fs * (B - b.tip) * (B - c.tip) / ((a.tip - b.tip) * (a.tip - c.tip)) +
         b.fs * (B - a.tip) * (B - c.tip) / ((b.tip - a.tip) * (b.tip - c.tip)) +
         c.fs * (B - a.tip) * (B - b.tip) / ((c.tip - a.tip) * (c.tip - b.tip));
}

// One trial: pressures, rotation check and design with the factor set. False when the
// trial failed (AbortRun is then set).
bool Trial(int m, double FS, int& AnchorIndex) {
  for (int side = 1; side <= 2; ++side) {
    for (int layer = 1; layer <= NumSoilLayers(side); ++layer) {
      FSPassiveUsed(side, layer, m) = FS;
      if (AnalysisFSOption == 1) FSActiveUsed(side, layer, m) = FS;
    }
  }
  // A trial that closes as a design is the design routine's own design at its factor:
  // the wall the factor stands for is the one a design at it gives.
  if (AnalysisClosedAsDesign::Active()) return DesignAtAnalysisFactor(m, AnchorIndex) && !RefuseUncomputedTip(m);
  RunWallPressurePass(m, false, true);
  if (AbortRun != 0) return false;
  CheckWallRotation();
  if (AbortRun != 0) return false;
  if (WallType == "C") {
    AnchorIndex = 0;
    DesignCantileverWall();
  } else {
    FindAnchorIndex(AnchorIndex);
    if (AnchorIndex > NumGridPoints) {
      // The anchor is always a grid elevation; without it there is no support.
      ShowWallRotationFailure();
      return false;
    }
    if (m == 1)
      DesignFreeEarthWall(AnchorIndex);
    else
      DesignFixedEarthWall(AnchorIndex);
  }
  // A tip among pressures the wedge method did not compute ends the analysis.
  return AbortRun == 0 && !RefuseUncomputedTip(m);
}

using Boxes = FactorTrialBoxes;
using Found = FactorTrialFound;

void ShowBoxes(const Boxes& boxes) {
  for (const auto& b : boxes) platform::MsgBox(b.text, b.buttons, b.title);
}

// A trial whose failure, where it depends on the factor, only steers the search: its
// boxes are held back in `boxes` and AbortRun is cleared for the next trial. Any other
// failure is shown as it always was.
Found SteeringTrial(int m, double FS, int& AnchorIndex, Boxes& boxes) {
  platform::HeldBoxes hold;
  TakeFactorVerdict();
  const bool designed = Trial(m, FS, AnchorIndex);
  const FactorVerdict verdict = TakeFactorVerdict();
  boxes = hold.Take();
  if (designed || verdict == FactorVerdict::None) {
    hold.Show(boxes);
    boxes.clear();
    return designed ? Found::Tip : Found::Stop;
  }
  AbortRun = 0;
  switch (verdict) {
    case FactorVerdict::NoWallNeeded:
      return Found::NoWallNeeded;
    case FactorVerdict::NoTip:
      return Found::NoTip;
    case FactorVerdict::Misfit:
      return Found::Misfit;
    default:
      return Found::NotComputable;
  }
}

// A bracket or a step narrower than this in the factor is closed: far finer than the
// factor's two printed decimals, so that a tip that still misses the bottom there has
// leapt past it.
constexpr double kNarrowest = 1e-4;
// Trials allowed once the interpolation first stepped past its bracket, before the
// bracket is only halved.
constexpr int kTrialsPastTheStep = 12;
// Trials inside a bracket that cannot be computed, one after the other, before the search
// gives up on the bracket.
constexpr int kUncomputableInBracket = 8;
// Coarse steps past a trial that moved the wrong way, beyond the first, for the tips to
// come back past the nearest trial that moved steadily.
constexpr int kStepsPastAWrongWay = 2;

// The two trials nearest the bottom on either side, and the factor tried next between
// them. Every trial inside replaces the end on its own side of the bottom, so the
// bracket always holds a factor where the tip crosses the bottom. It closes by
// interpolation while the trials fall in line (the line through its ends first, then
// the parabola through them and the latest trial), and by halving once they do not,
// until the bracket is too narrow to hold anything but a leap.
class Bracket {
 public:
  Bracket(Point above, Point below, double bottom) : a_(above), b_(below), B_(bottom) {}

  // Counted before each trial: a steep tip closes in a few trials; one that keeps
  // stepping past its bracket leaps there, or moves by steps too coarse to reach the
  // bottom, and halving decides which.
  void BeforeTrial() {
    if (trialsPastTheStep_ >= 0 && ++trialsPastTheStep_ > kTrialsPastTheStep) onlyHalving_ = true;
  }

  // The first trial inside: by the line through the ends where both have tips, else
  // halfway between them.
  double Inside() const { return Real(a_) && Real(b_) && !onlyHalving_ ? Linear(a_, b_, B_) : Middle(); }

  // A trial that computed and missed the bottom. The factor to try next; none where the
  // bracket has closed on a leap.
  std::optional<double> Take(const Point& now) {
    uncomputableInARow_ = 0;
    if (onlyHalving_ || (!c_ && (!Real(a_) || !Real(b_) || halving_))) {
      // Halving: a bracket one of whose ends has no tip, or past which the
      // interpolation stepped, or whose trials no longer fall in line.
      halving_ = false;
      Fold();
      if (!Between(now.tip, b_.tip, a_.tip)) onlyHalving_ = true;
      return Replace(now);
    }
    // Interpolating: a trial that falls outside the tips of its bracket, or that the
    // interpolation put past the bracket, turns the search to halving.
    const bool inLine = !c_       ? Between(now.tip, b_.tip, a_.tip)
                        : cAbove_ ? Between(now.tip, b_.tip, c_->tip)
                                  : Between(now.tip, c_->tip, a_.tip);
    if (c_ && !inLine && Past(now.fs)) return Halve();
    if (!inLine || ++interpolatedTrials_ > kMaxRefinementPasses) {
      onlyHalving_ = true;
      Fold();
      return Replace(now);
    }
    Fold();
    c_ = now;
    cAbove_ = now.tip > B_;
    // Tips that barely move across a wide part of the bracket bend the curve through the
    // three trials far out: a factor outside the bracket says nothing of the wall there.
    const double next = Lagrange(a_, b_, *c_, B_);
    if (!std::isfinite(next) || Past(next)) return Halve();
    return next;
  }

  // A trial inside that could not be computed: the halves on either side of it still hold
  // the crossing, and the middle of the wider is tried. None after too many in a row.
  std::optional<double> TakeUncomputable(double fs) {
    if (++uncomputableInARow_ > kUncomputableInBracket) return std::nullopt;
    Fold();
    onlyHalving_ = true;
    const double lo = std::min(a_.fs, b_.fs), hi = std::max(a_.fs, b_.fs);
    return fs - lo > hi - fs ? (lo + fs) / 2 : (fs + hi) / 2;
  }

  // Both ends are design tips, one either side of the bottom.
  bool BothTips() {
    Fold();
    return Real(a_) && Real(b_);
  }

  // The trials nearest the bottom: above it, and below it.
  std::pair<Point, Point> Ends() {
    Fold();
    return {a_, b_};
  }

 private:
  double Middle() const { return (a_.fs + b_.fs) / 2; }

  // The bracket of a and b alone, the latest interpolated trial taken in as the end on
  // its side.
  void Fold() {
    if (c_) (cAbove_ ? a_ : b_) = *c_;
    c_.reset();
  }

  std::optional<double> Replace(const Point& now) {
    (now.tip > B_ ? a_ : b_) = now;
    if (std::fabs(b_.fs - a_.fs) <= kNarrowest) return std::nullopt;
    return Inside();
  }

  // Whether the factor lies outside the bracket (the latest trial standing for the end
  // on its side).
  bool Past(double fs) const {
    const double lo = c_ && cAbove_ ? c_->fs : a_.fs, hi = c_ && !cAbove_ ? c_->fs : b_.fs;
    return !Between(fs, std::min(lo, hi), std::max(lo, hi));
  }

  double Halve() {
    if (trialsPastTheStep_ < 0) trialsPastTheStep_ = 0;
    Fold();
    halving_ = true;
    return Middle();
  }

  Point a_, b_;  // above the bottom, and below it
  std::optional<Point> c_;
  bool cAbove_ = false;
  double B_;
  // halving_: the trial under way halves the bracket, the interpolation having stepped
  // past it; onlyHalving_: from now on it is only halved.
  bool halving_ = false, onlyHalving_ = false;
  int trialsPastTheStep_ = -1, interpolatedTrials_ = 0, uncomputableInARow_ = 0;
};

enum class Outcome {
  Accepted,
  Stopped,
  Inconsistent,
  MisfitAtOne,   // the first trial's wedges do not fit: the factors on either side are tried
  NothingBelow,  // no factor below 1 computes where the tip reaches the bottom
  MisfitPast,    // trials stepping one way met wedges that do not fit: the factors past them
                 // are tried
};

// The factors a search tries: from 1 on, or on one side of a first trial whose wedges did
// not fit.
enum class Side { FromOne, BelowOne, AboveOne };

// Where a search found no factor though its trials computed: the two trials nearest the
// bottom on either side, when it had them; and whether the tip moved with the factor at
// all (soil given by coefficients leaves it where it is).
struct Leap {
  bool bracketed = false;
  Point a, b;
  bool responded = false;
};

// One method's search, from a factor of 1: by coarse trials, or by trials closed as
// designs while an AnalysisClosedAsDesign lives. Accepted leaves the accepted trial's
// pressures and design in place; Inconsistent shows nothing and leaves `leap` for the
// caller. The factor is stepped by 0.2 away from 1 until the bottom is bracketed, and
// the Bracket closes it.
//
// How each trial steers: a tip within 0.1 ft of the bottom is accepted. A trial that
// needs no wall counts as a tip above the bottom, higher than any; one without a tip as
// a tip below it, lower than any. Stepping away from 1 the tip falls as the factor
// rises, and a trial that moves the other way may lie past a leap or past strengths the
// method no longer follows: it says no more than a trial that could not be computed (a
// developed friction angle above 45 degrees, a wedge that does not fit the soil figures
// down to the tip or the zero point). Such a trial sends the search back halfway toward
// the last one that could, and later steps stop short of it; at the first trials,
// strengths reduced more are tried. The trial's box ends the run only where no factor on
// that side computes.
//
// Where the search back from a trial that moved the wrong way finds neither the bottom
// nor a leap over it, only tips that step back short of that trial, the step back is
// local to tips that otherwise move steadily (a design's tip can jump back a foot or two
// where its pressures change shape, and fall on beyond): the search steps on past the
// trial by whole steps, and once a trial lies past the nearest that moved steadily the
// tips have come back and it goes on from there. Where they have not within a few steps
// the tips have turned, and the search ends as inconsistent, as it would have without
// stepping past.
//
// A first trial whose wedges do not fit down to its tip or its zero point ends the
// search from 1 at once (MisfitAtOne, its boxes in `firstBoxes`): the
// tip lies too deep there, and a trial with strengths reduced more lies deeper still, so
// the factor lies below 1 where the tips move steadily. The search is then made below 1
// (BelowOne), stepping down while the wedges still do not fit, and on by the rules above
// once a trial computes; where it finds no factor that computes (NothingBelow, nothing
// shown), it is made above 1 (AboveOne) as a first trial that cannot be computed always
// went on, and ends with the first trial's box where nothing computes there either.
//
// Trials stepping away from 1 whose wedges stop fitting before the bottom is bracketed
// (the tips still above it while stepping up, below it while stepping down) leave the
// factor on either side of them: the wedges fit only down to a level above the bottom, so
// the tip there may lie above the bottom or below it, and strengths reduced further may
// fit deeper again. Where the trials back toward the last that computed find no factor,
// the search ends with MisfitPast (`from` the nearest such trial, `up` its direction, its
// boxes in `firstBoxes`, nothing shown), and is made again past them as from a first trial
// that did not fit, in that direction only (AboveOne or BelowOne from `from`).
Outcome SearchFactor(const FactorTrial& trial, double B, FactorAnswers& answers, Leap& leap, Side side,
                     Boxes& firstBoxes, double& from, bool& up) {
  constexpr double kHighest = std::numeric_limits<double>::infinity();
  double FS = side == Side::BelowOne ? from - 0.2 : side == Side::AboveOne ? from + 0.2 : 1.0, FSmax = 5.0;
  // Stepping away from 1 before the bottom is bracketed: up while the tips lie above it,
  // down while they lie below; before any trial computed, up from 1 (First) or down from
  // a first trial whose wedges did not fit (FirstDown).
  enum class Steps { First, FirstDown, Up, Down } steps = side == Side::BelowOne ? Steps::FirstDown : Steps::First;
  // The latest trial above the bottom and below it.
  Point a, b;
  std::optional<Bracket> bracket;
  std::optional<double> firstTip;
  bool responded = false;
  auto inconsistent = [&] {
    leap = {bracket.has_value(), a, b, responded};
    if (bracket) std::tie(leap.a, leap.b) = bracket->Ends();
    return Outcome::Inconsistent;
  };
  // The nearest factor past which trials could not be computed (or moved the wrong way),
  // and that trial's boxes.
  std::optional<double> uncomputable;
  Boxes uncomputableBoxes;
  if (side != Side::FromOne) {
    uncomputable = from;
    uncomputableBoxes = firstBoxes;
  }
  // The nearest such trial was one of this search, stepping away from 1, whose wedges did
  // not fit.
  bool misfitStepping = false;
  auto stopUncomputable = [&] {
    // Below 1 the search only looks for a factor that computes; above 1 it ends.
    if (side == Side::BelowOne) return Outcome::NothingBelow;
    if (misfitStepping) {
      from = *uncomputable;
      up = steps == Steps::Up;
      firstBoxes = uncomputableBoxes;
      return Outcome::MisfitPast;
    }
    // Trials that moved the wrong way have no box of their own to say why.
    if (uncomputableBoxes.empty()) return inconsistent();
    ShowBoxes(uncomputableBoxes);
    AbortRun = 1;
    return Outcome::Stopped;
  };
  // The next coarse step, short of the factors that could not be computed; none where
  // they lie next to this one.
  auto step = [&](double delta) -> std::optional<double> {
    const double to = FS + delta;
    if (!uncomputable || (delta > 0) != (*uncomputable > FS)) return to;
    if (delta > 0 ? to < *uncomputable : to > *uncomputable) return to;
    if (std::fabs(*uncomputable - FS) <= kNarrowest) return std::nullopt;
    return (FS + *uncomputable) / 2;
  };
  // The first trial of the steps away from 1 that moved the wrong way, and what the
  // search knew of the factors that could not be computed before it.
  struct WrongWay {
    Point first;
    std::optional<double> uncomputable;
    Boxes uncomputableBoxes;
  };
  std::optional<WrongWay> wrongWay;
  // Stepping on past it: the latest trial passed, and how many beyond the first.
  std::optional<Point> passing;
  int passedBeyond = 0;
  // The whole step on from a factor in the direction stepped, where the search may take
  // it: short of the factor `stop` past which trials could not be computed, not past the
  // large factor unasked, nor below 0.2.
  auto wholeStep = [&](double from, std::optional<double> stop) -> std::optional<double> {
    const double to = from + (steps == Steps::Up ? 0.2 : -0.2);
    if (steps == Steps::Up ? to > FSmax + 1e-9 : to < 0.2 - 1e-9) return std::nullopt;
    if (stop && (steps == Steps::Up ? *stop > from && to >= *stop : *stop < from && to <= *stop)) return std::nullopt;
    return to;
  };
  // The search back from the wrong-way trial ended short of it without a box: the search
  // steps on past it instead, where it may. FS is then the next trial.
  auto passWrongWay = [&] {
    if (!wrongWay || passing || bracket || side == Side::BelowOne || misfitStepping || !uncomputableBoxes.empty())
      return false;
    const std::optional<double> to = wholeStep(wrongWay->first.fs, wrongWay->uncomputable);
    if (!to) return false;
    uncomputable = wrongWay->uncomputable;
    uncomputableBoxes = wrongWay->uncomputableBoxes;
    passing = wrongWay->first;
    passedBeyond = 0;
    FS = *to;
    return true;
  };
  for (int trials = side == Side::FromOne ? 1 : 2;; ++trials) {
    // Raising the factor has no end of its own when the tip does not respond to it
    // (soil given by coefficients): the search gives up as inconsistent.
    if (trials > kMaxRefinementPasses) return inconsistent();
    if (bracket) bracket->BeforeTrial();
    Boxes boxes;
    double trialTip = 0;
    const Found found = trial(FS, trialTip, boxes);
    if (found == Found::Stop) return Outcome::Stopped;
    if (found == Found::Misfit && side == Side::FromOne && trials == 1) {
      firstBoxes = std::move(boxes);
      return Outcome::MisfitAtOne;
    }
    const double tip = found == Found::Tip ? trialTip : found == Found::NoWallNeeded ? kHighest : -kHighest;
    bool computed = found != Found::NotComputable && found != Found::Misfit;
    if (computed) {
      if (!firstTip) firstTip = tip;
      responded = responded || tip != *firstTip;
    }
    const bool backward =
        computed && !bracket && ((steps == Steps::Up && tip > a.tip) || (steps == Steps::Down && tip < b.tip));
    std::optional<double> next;
    if (passing) {
      if (!computed || backward) {
        // Not back yet: one more step, or the tips have turned and the search ends as it
        // would have without stepping past.
        next = wholeStep(FS, uncomputable);
        if (!computed || passedBeyond >= kStepsPastAWrongWay || !next) return inconsistent();
        ++passedBeyond;
        passing = Point{FS, tip};
        FS = *next;
        continue;
      }
      // Back past the last steady trial. Where this one crossed the bottom, the latest
      // wrong-way trial is the nearest on the other side.
      const bool above = tip > B;
      if ((steps == Steps::Up) != above && Real(*passing)) (above ? b : a) = *passing;
      passing.reset();
      wrongWay.reset();
    } else if (backward) {
      if (!wrongWay) wrongWay = WrongWay{{FS, tip}, uncomputable, uncomputableBoxes};
      computed = false;
      boxes.clear();
    }
    if (!computed) {
      if (bracket) {
        next = bracket->TakeUncomputable(FS);
        if (!next) {
          // Designs on either side of the bottom hem in trials that cannot be designed:
          // the tip leaps across the bottom there, which is what the wall has to say.
          if (bracket->BothTips()) return inconsistent();
          uncomputableBoxes = std::move(boxes);
          return stopUncomputable();
        }
      } else if (steps == Steps::First) {
        // Strengths reduced more compute: the factor, if any, lies higher. Where none
        // computes up to the large factor, the first trial's message says why.
        if (!uncomputable) uncomputableBoxes = std::move(boxes);
        uncomputable = FS;
        if (FS >= FSmax) return stopUncomputable();
        next = FS + 0.2;
      } else if (steps == Steps::FirstDown) {
        // Only wedges that do not fit say strengths reduced less may compute; a developed
        // friction angle above 45 degrees only grows as they are reduced less.
        uncomputable = FS;
        next = FS - 0.2;
        if (found != Found::Misfit || *next < 0.2 - 1e-9) return stopUncomputable();
      } else {
        uncomputable = FS;
        uncomputableBoxes = std::move(boxes);
        misfitStepping = found == Found::Misfit;
        // Stepping up, the tips fall toward the bottom from above as the factor grows. Where
        // this trial's wedges fit only down to a level more than the tolerance above the
        // bottom, the trials back toward the last that computed reach at best down to about
        // that level, not to the bottom: the search looks past this one at once. (Stepping
        // down, the tips rise toward the bottom from below, and the bottom may be crossed
        // before the wedges stop fitting: those trials are searched.)
        if (misfitStepping && steps == Steps::Up && WedgePressuresComputedTo() > B + 0.1) return stopUncomputable();
        const double last = steps == Steps::Up ? a.fs : b.fs;
        if (std::fabs(FS - last) <= kNarrowest) {
          if (passWrongWay()) continue;
          return stopUncomputable();
        }
        next = (last + FS) / 2;
      }
      FS = *next;
      continue;
    }
    if (found == Found::Tip && std::fabs(tip - B) <= 0.1) return Outcome::Accepted;
    const Point now{FS, tip};
    const bool above = tip > B;
    if (bracket) {
      next = bracket->Take(now);
      if (!next) return inconsistent();
    } else {
      (above ? a : b) = now;
      const bool first = steps == Steps::First || steps == Steps::FirstDown;
      if (first) steps = above ? Steps::Up : Steps::Down;
      if ((steps == Steps::Up) != above) {
        bracket.emplace(a, b, B);
        next = bracket->Inside();
      } else if (steps == Steps::Up) {
        if (!first && FS >= FSmax) {
          if (!answers.GoPast(FSmax)) return Outcome::Stopped;
          FSmax += 5.0;
        }
        next = step(0.2);
      } else {
        next = step(-0.2);
      }
      if (!next) {
        if (passWrongWay()) continue;
        return stopUncomputable();
      }
    }
    if (!IsUsable(*next)) return inconsistent();
    if (*next < 0.2 - 1e-9) {
      SmallFactor();
      return Outcome::Stopped;
    }
    FS = *next;
  }
}

// The search from 1, and on either side of a first trial whose wedges did not fit: below
// it first, then above it where no factor below computes; and past trials whose wedges
// stopped fitting as the search stepped away from 1, in the direction it stepped (each
// time farther from 1, a few times at most).
Outcome SearchBothWays(const FactorTrial& trial, double B, FactorAnswers& answers, Leap& leap) {
  constexpr int kMisfitsPassed = 8;
  Boxes firstBoxes;
  double from = 1.0;
  bool up = false;
  Outcome outcome = SearchFactor(trial, B, answers, leap, Side::FromOne, firstBoxes, from, up);
  if (outcome == Outcome::MisfitAtOne) {
    outcome = SearchFactor(trial, B, answers, leap, Side::BelowOne, firstBoxes, from, up);
    if (outcome == Outcome::NothingBelow) {
      from = 1.0;
      outcome = SearchFactor(trial, B, answers, leap, Side::AboveOne, firstBoxes, from, up);
    }
  }
  for (int passed = 1; outcome == Outcome::MisfitPast; ++passed) {
    const double past = from;
    const bool pastUp = up;
    // No trial factor below 0.2.
    if (passed > kMisfitsPassed || (!up && from - 0.2 < 0.2 - 1e-9)) break;
    outcome = SearchFactor(trial, B, answers, leap, up ? Side::AboveOne : Side::BelowOne, firstBoxes, from,
                           up);
    // Only farther on: a search that turned back ends where it was.
    if (outcome == Outcome::MisfitPast && (up != pastUp || (up ? !(from > past) : !(from < past)))) break;
  }
  if (outcome == Outcome::MisfitPast || outcome == Outcome::NothingBelow) {
    ShowBoxes(firstBoxes);
    AbortRun = 1;
    return Outcome::Stopped;
  }
  return outcome;
}

}  // namespace

bool FactorAnswers::GoPast(double FSmax) {
  if (FSmax <= agreedPast_) return true;
  const auto answer = platform::MsgBox("Factor of safety for this system" + NewLine + "appears to be greater than " +
                                           Fs(FSmax) + "." + NewLine + NewLine + "Do you want to continue search for" +
                                           NewLine + "factor of safety?",
                                       4, "LARGE FACTOR OF SAFETY");
  if (answer != platform::Answer::Yes) {
    declined_ = true;
    AbortRun = 1;
    return false;
  }
  agreedPast_ = FSmax;
  return true;
}

// The search, and where its coarse trials leave it inconsistent, the search again with
// every trial closed as a design before any box is shown: a coarse trial can miss the
// design at its factor by feet where the largest pressure of the problem dwarfs the
// wall's loads, and then seem to leap. A tip that did not move with the factor has
// nothing to search again.
bool SearchFactorClosingIfNeeded(int m, double B, const FactorTrial& trial, FactorAnswers& answers,
                                 std::optional<AnalysisClosedAsDesign>& closure) {
  Leap leap;
  Outcome outcome = SearchBothWays(trial, B, answers, leap);
  if (outcome == Outcome::Inconsistent && !closure && leap.responded) {
    closure.emplace();
    outcome = SearchBothWays(trial, B, answers, leap);
  }
  if (outcome == Outcome::Inconsistent) Inconsistent(m, leap.bracketed, leap.a, leap.b);
  return outcome == Outcome::Accepted;
}

namespace {

// One method's factor: the search, the design at the factor found checked as any design,
// the beam solution and the method's results file. False after the box that ends it.
// `closed`: whether its trials were (or, asked on entry, are from the start) closed as
// designs, the coarse trials having missed.
bool AnalyseMethod(int m, double B, FactorAnswers& answers, bool& closed) {
  int AnchorIndex = 0;
  std::optional<AnalysisClosedAsDesign> closure;
  if (closed) closure.emplace();
  // Whatever ends the search, the caller learns whether its coarse trials missed.
  struct Tell {
    bool& closed;
    bool missed;
    ~Tell() { closed = missed; }
  } tell{closed, closed};
  const FactorTrial trial = [&](double FS, double& tip, Boxes& boxes) {
    const Found found = SteeringTrial(m, FS, AnchorIndex, boxes);
    tip = found == Found::Tip ? TipElev(m) : 0;
    return found;
  };
  const bool found = SearchFactorClosingIfNeeded(m, B, trial, answers, closure);
  tell.missed = closure.has_value();
  if (!found) return false;
  // The coarse trials only steer: their passive tips are those down to the given
  // bottom, and their sums close to the coarse part of the largest pressure. A factor is
  // the wall's only if the design routine's design at it, closed as any design and with
  // the passive tips its own tip reaches, puts the tip within 0.1 ft of the bottom;
  // where it does not, the search starts again with every trial such a design.
  if (!closure) {
    closure.emplace();
    Boxes held;
    const Found trialFound = SteeringTrial(m, FSPassiveUsed(1, 1, m), AnchorIndex, held);
    if (trialFound == Found::Stop) return false;
    const bool reaches = trialFound == Found::Tip && std::fabs(TipElev(m) - B) <= 0.1;
    tell.missed = !reaches;
    if (!reaches && !SearchFactorClosingIfNeeded(m, B, trial, answers, closure)) return false;
  }
  if (!SolveAccepted(m, AnchorIndex)) return false;
  if (!CheckProfileBalance(m).BalancesAsPrinted()) {
    RequireBalancedProfile(m);
    if (AbortRun != 0) return false;
  }
  // At a factor whose wall would need its anchor to push, the wall is refused as its
  // design at that factor is.
  if (WallType == "A" && RefuseAnchorInCompression(m)) return false;
  WriteResultsFile(m);
  return AbortRun == 0;
}

// The report's line for an anchored method without a factor: why, from the box that
// ended its search, and what to do where something can be done.
std::string WhyNoFactor(int m, const Boxes& boxes) {
  const std::string head = std::string("NO ") + (m == 1 ? "FREE" : "FIXED") + " EARTH FACTOR: ";
  if (boxes.empty()) return head + "THE SEARCH ENDED.";
  const auto& box = boxes.back();
  // Only the fixed surface draws a passive line that no push of the wall holds; the
  // sweep turns its line with the wall friction.
  if (box.title == "IMPROPER WALL FRICTION") return head + "WALL FRICTION TOO HIGH FOR FIXED SURFACE; USE SWEEP SEARCH.";
  if (box.title == "SMALL FACTOR OF SAFETY") return head + "IT APPEARS TO BE LESS THAN 0.20.";
  if (box.title == "INCONSISTENT RESULTS") {
    const std::string between = "appears to be between ";
    const std::size_t at = box.text.find(between);
    if (at == std::string::npos) return head + "INCONSISTENT RESULTS.";
    const std::size_t from = at + between.size();
    const std::string a = box.text.substr(from, box.text.find(' ', from) - from);
    const std::size_t and_ = box.text.find("and ", from);
    const std::string b = and_ == std::string::npos ? a : box.text.substr(and_ + 4, box.text.find(NewLine, and_) - and_ - 4);
    // A bracket closed on the leap prints as one factor.
    return head + "ITS TIP LEAPS PAST THE BOTTOM " + (a == b ? "AT A FACTOR OF " + a : "BETWEEN " + a + " AND " + b) + ".";
  }
  // An analysis shows the rotation box only where the wall at the factor found needs its
  // anchor to push.
  if (box.text.find("ANCHOR FORCE IS COMPRESSION") != std::string::npos)
    return head + "AT ITS FACTOR THE ANCHOR FORCE IS COMPRESSION.";
  if (box.text.find("Calculated angle of internal friction is greater") != std::string::npos)
    return head + "DEVELOPED FRICTION ANGLE ABOVE 45 DEGREES.";
  if (!box.title.empty()) return head + box.title + ".";
  // A box under the program's title says what it is in its words before the blank line.
  std::string words, line;
  for (std::size_t at = 0; at <= box.text.size();) {
    std::size_t end = box.text.find(NewLine, at);
    if (end == std::string::npos) end = box.text.size();
    line = box.text.substr(at, end - at);
    if (line.find_first_not_of(' ') == std::string::npos) break;
    words += " " + line;
    at = end + NewLine.size();
  }
  std::string said;
  for (char c : platform::text::UpperText(words)) {
    if (c == ' ' && (said.empty() || said.back() == ' ')) continue;
    said += c;
  }
  while (!said.empty() && (said.back() == ' ' || said.back() == '.')) said.pop_back();
  return head + said + ".";
}

}  // namespace

void RunSafetyFactorAnalysis() {
  platform::BusyPointer busy;
  MethodWithoutFactor(1).clear();
  MethodWithoutFactor(2).clear();
  if (FSActive > 0.0001) {
    for (int side = 1; side <= 2; ++side) {
      for (int layer = 1; layer <= NumSoilLayers(side); ++layer) {
        const double fs = LayerFSActive(side, layer) > 0 ? LayerFSActive(side, layer)
                          : SideFSActive(side) > 0       ? SideFSActive(side)
                                                         : FSActive;
        FSActiveUsed(side, layer, 1) = fs;
        FSActiveUsed(side, layer, 2) = fs;
      }
    }
  }
  const double B = WallBottomElev;
  // A trial at a factor tried before (the search again with every trial closed as a
  // design, the check of the factor found) takes the wedge forces it had.
  const WedgeForceReuse reuse;
  bool closed = false;
  if (WallType != "A") {
    FactorAnswers answers;
    AnalyseMethod(1, B, answers, closed);
    return;
  }
  // An anchored wall's two methods are two answers: where one method has no factor (the
  // fixed surface's passive line locks at the wall friction its factor develops, its tip
  // leaps past the bottom) the other's factor still stands, and the report says why the
  // first has none. Where neither has one, the run ends with the box of the first, as it
  // always did; a No to searching on ends it at once.
  Boxes refused[2];
  for (int m = 1; m <= 2; ++m) {
    FactorAnswers answers;
    platform::HeldBoxes hold;
    // Where the first method's coarse trials missed the designs at their factors, the
    // pressures' largest part dwarfs the wall's loads for the other method too: its
    // trials are closed as designs from the start.
    const bool analysed = AnalyseMethod(m, B, answers, closed);
    Boxes boxes = hold.Take();
    if (analysed || answers.Declined()) {
      hold.Show(boxes);
      if (!analysed) return;
      continue;
    }
    AbortRun = 0;
    MethodWithoutFactor(m) = WhyNoFactor(m, boxes);
    // Its trials' warnings belong to no printed result.
    WedgeNoSolution(m, 1) = WedgeNoSolution(m, 2) = 0;
    refused[m - 1] = std::move(boxes);
  }
  if (!MethodWithoutFactor(1).empty() && !MethodWithoutFactor(2).empty()) {
    MethodWithoutFactor(1).clear();
    MethodWithoutFactor(2).clear();
    ShowBoxes(refused[0]);
    AbortRun = 1;
  }
}
