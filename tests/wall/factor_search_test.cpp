// The factor-of-safety search on scripted trials: a tip as a function of the factor,
// steady but for a local step back, or with a true leap over the bottom. The factor
// expected is where the scripted line meets the bottom, worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "model/problem_data.h"
#include "platform/script_doubles.h"
#include "wall/factor_search.h"

namespace {

using platform::Answer;

// The tip of a trial at a factor; NaN stands for a trial that needs no wall.
using TipAt = std::function<double(double)>;

struct Search {
  bool accepted = false;
  double factor = 0;  // the last trial, the accepted one where accepted
  int trials = 0;
};

Search RunSearch(const TipAt& tipAt, double bottom) {
  Search s;
  FactorAnswers answers;
  std::optional<AnalysisClosedAsDesign> closure;
  const FactorTrial trial = [&](double f, double& tip, FactorTrialBoxes&) {
    ++s.trials;
    s.factor = f;
    tip = tipAt(f);
    return std::isnan(tip) ? FactorTrialFound::NoWallNeeded : FactorTrialFound::Tip;
  };
  s.accepted = SearchFactorClosingIfNeeded(1, bottom, trial, answers, closure);
  return s;
}

// A tip that falls 5 ft for each unit of the factor, 10.0 at a factor of 1.
double Falling(double f) { return 10 - 5 * (f - 1); }
// A tip that rises 10 ft for each unit of the factor lost, -10.0 at a factor of 1.
double RisingBelowOne(double f) { return -10 - 10 * (f - 1); }

class FactorSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    WallType = "C";
    AbortRun = 0;
  }
  platform::ScopedServices services;
};

// Tips that move steadily but for one trial that steps back, past the last steady trial:
// the search steps past it and finds where the line meets the bottom.
TEST_F(FactorSearch, AStepBackInSteadyTipsIsSearchedPast) {
  const double nan = std::nan("");
  const struct {
    const char* what;
    TipAt tipAt;
    double bottom, factor;
  } cases[] = {
      // Stepping up from 1: the trial at 1.2 lies 3 ft higher than its line.
      {"stepping up", [](double f) { return Falling(f) + (f > 1.15 && f < 1.25 ? 3 : 0); }, 4.5, 2.1},
      // The same, the bottom crossed between the step back and the trial past it.
      {"crossed just past the step back", [](double f) { return Falling(f) + (f > 1.15 && f < 1.25 ? 3 : 0); }, 8.5,
       1.3},
      // The trial that steps back needs no wall at all; the next still lies above the
      // trial at 1 (the tips come back only at the second step past it).
      {"a trial that needs no wall, then one still above the last steady one",
       [nan](double f) {
         if (f > 1.15 && f < 1.25) return nan;
         return Falling(f) + (f > 1.35 && f < 1.45 ? 2.5 : 0);
       },
       4.5, 2.1},
      // Stepping down from 1, the tips rising toward the bottom: the trial at 0.8 lies
      // 5 ft lower than its line.
      {"stepping down", [](double f) { return RisingBelowOne(f) - (f > 0.75 && f < 0.85 ? 5 : 0); }, -5.05, 0.505},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AbortRun = 0;
    const Search s = RunSearch(c.tipAt, c.bottom);
    EXPECT_TRUE(s.accepted);
    EXPECT_EQ(AbortRun, 0);
    EXPECT_LE(std::fabs(c.tipAt(s.factor) - c.bottom), 0.1);
    EXPECT_NEAR(s.factor, c.factor, 0.1 / 5);
    EXPECT_LE(s.trials, 20);
    EXPECT_TRUE(services.boxes.boxes().empty());
  }
}

// A leap past the bottom between steady tips: no factor, and the bracket the box gives
// is the two trials nearest the bottom, just either side of the leap. Tips that turn back
// for good (no local step) end as before, after a bounded search.
TEST_F(FactorSearch, LeapsAndTurnsStillEndInconsistent) {
  const struct {
    const char* what;
    TipAt tipAt;
    double bottom;
    const char* bracket;  // the bracket line, or none
  } cases[] = {
      // The line falls 3 ft at 1.733, from 6.335 to 3.335, over the bottom at 4.5.
      {"a leap", [](double f) { return Falling(f) - (f > 1.733 ? 3 : 0); }, 4.5,
       "Factor of safety appears to be between 1.73 and 1.73"},
      // The leap right past a step back: the step is searched past, the leap is not.
      {"a leap past a step back",
       [](double f) { return Falling(f) + (f > 1.15 && f < 1.25 ? 3 : 0) - (f > 1.733 ? 3 : 0); }, 4.5,
       "Factor of safety appears to be between 1.73 and 1.73"},
      // Falling to 1.3, rising ever after, the bottom far below.
      {"tips that turn", [](double f) { return f <= 1.3 ? Falling(f) : Falling(1.3) + 10 * (f - 1.3); }, -20, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    services.boxes.clear();
    services.boxes.expect("INCONSISTENT RESULTS", Answer::OK);
    AbortRun = 0;
    const Search s = RunSearch(c.tipAt, c.bottom);
    EXPECT_FALSE(s.accepted);
    EXPECT_EQ(AbortRun, 1);
    ASSERT_EQ(services.boxes.boxes().size(), 1u);
    const std::string& text = services.boxes.boxes()[0].text;
    EXPECT_EQ(text.find("between") != std::string::npos, c.bracket != nullptr) << text;
    if (c.bracket) {
      EXPECT_NE(text.find(c.bracket), std::string::npos) << text;
    }
    EXPECT_LE(s.trials, 2 * 60);
  }
}

}  // namespace
