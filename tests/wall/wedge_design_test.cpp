// Walls designed with wedge-method pressures against the same walls designed with
// Coulomb coefficients: in dry homogeneous sand under level ground the fixed failure
// surface is Coulomb's plane, and the sweep's 2 degree trials come within a whisker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "model/problem.h"
#include "model/problem_data.h"
#include "closed_forms.h"
#include "platform/script_doubles.h"
#include "platform/text.h"
#include "pressures/pressures.h"
#include "pressures/wedge_common.h"
#include "scoped_temp.h"
#include "support/problem_files.h"
#include "support/scratch_dir.h"
#include "support/soil_setup.h"
#include "support/wedge_carried_forces.h"
#include "wall/wall.h"

namespace {

class WedgeDesign : public ::testing::Test {
 protected:
  platform::ScopedServices services;

  // Cantilever, wall top 10, right ground at 10, left ground at 0, dry sand (phi 30, no wall friction,
  // 100 pcf) on both sides; `wedge` gives each ground a second point, so that both sides
  // take the wedge method.
  void Problem(bool wedge, double fsPassive) {
    ResetInputData();
    InitPassiveCoefficientTables();
    WallType = "C";
    RunMode = "D";
    FSActive = 1.0;
    FSPassive = fsPassive;
    WallTopElev = 10;
    for (int side = 1; side <= 2; ++side) {
      NumSurfacePoints(side) = wedge ? 2 : 1;
      const double ground = side == 1 ? 10 : 0;
      SurfaceDist(side, 1) = 0;
      SurfaceElev(side, 1) = ground;
      SurfaceDist(side, 2) = 10;
      SurfaceElev(side, 2) = ground;
      SoilDataType(side) = "S";
      SideFSActive(side) = SideFSPassive(side) = 0;
      NumSoilLayers(side) = 1;
      support::SandLayer(side, 1, 30, 0, 0, 100, 120);
      LayerBottomElev(side, 1) = -200000;
      LayerFSActive(side, 1) = LayerFSPassive(side, 1) = 0;
    }
    WaterDataType = "";
    SeepageOption = "";
    AbortRun = 0;
  }

  // The problem of an input file, prepared with its wedge sides by the search given.
  bool ReadWithWedges(const std::string& path, const char* method) {
    services.boxes.clearShown();
    services.boxes.answerTheRest();
    InitPassiveCoefficientTables();
    AbortRun = 0;
    support::ReadProblemFile(path);
    if (AbortRun != 0) return false;
    PrepareSolution();
    for (int side = 1; side <= 2; ++side)
      if (PressureMethod(side) == "W") PressureMethod(side) = method;
    return true;
  }

  double DesignedTip(bool wedge, const char* method, double fsPassive) {
    Problem(wedge, fsPassive);
    PrepareSolution();
    for (int side = 1; side <= 2; ++side) {
      EXPECT_EQ(PressureMethod(side), wedge ? "W" : "C");
      if (PressureMethod(side) == "W") PressureMethod(side) = method;
    }
    ComputeInitialPressures();
    EXPECT_EQ(AbortRun, 0);
    EXPECT_EQ(support::WedgeForcesNotCarried(), "");
    RunDesign();
    EXPECT_EQ(AbortRun, 0);
    return TipElev(1);
  }
};

TEST_F(WedgeDesign, CantileverTipMatchesTheCoulombDesign) {
  for (double fs : {1.0, 1.5}) {
    SCOPED_TRACE(fs);
    const double coulomb = DesignedTip(false, "", fs);
    EXPECT_NEAR(DesignedTip(true, "F", fs), coulomb, 0.005);
    EXPECT_NEAR(DesignedTip(true, "S", fs), coulomb, 0.05);
  }
  EXPECT_TRUE(services.boxes.boxes().empty());
}

// A soil without strength carries the same active force at every trial angle; a line
// load far behind the wall that only the last trials of shallow tips take in leaves
// those points without an active maximum. Both reports say so.
TEST_F(WedgeDesign, PointsWithoutAStandardSolutionAreMarkedInTheReports) {
  ScopedTempFolder temp;
  Problem(true, 1.5);
  LayerPhi(1, 1) = 0;
  NumLineLoads(1) = 1;
  LineLoadDist(1, 1) = 120;
  LineLoad(1, 1) = 1000;
  NumHeadingLines = 1;
  HeadingLines(1) = "'MARKS";
  CurrentOutputFile = (temp.path() / "report.out").string();
  std::ofstream(CurrentOutputFile, std::ios::binary) << "INPUT\r\n";
  OutputLineCount = 1;

  PrepareSolution();
  PressureMethod(1) = PressureMethod(2) = "S";
  ComputeInitialPressures();
  ASSERT_EQ(AbortRun, 0);
  EXPECT_EQ(WedgeNoSolution(1, 1), 1);
  int marked = 0;
  for (int p = 1; p <= NumGridPoints; ++p) marked += WedgeMarkActive(1, p) == "*";
  EXPECT_GT(marked, 0);
  WriteSoilPressureReport();
  RunDesign();
  ASSERT_EQ(AbortRun, 0);
  WriteResultsReport();

  const std::string text = support::ReadBytes(CurrentOutputFile);
  const std::string nl = "\r\n";
  // The soil pressure table: the right side's active value at 5 ft (517.5 psf) marked.
  EXPECT_NE(text.find("    5.0     0.0       0.0      0.0     517.5     500.0     517.5*    500.0" + nl),
            std::string::npos);
  EXPECT_NE(text.find(nl + std::string(10, ' ') +
                      "* STANDARD WEDGE SOLUTION DOES NOT EXIST FOR INDICATED PRESSURE" + nl +
                      std::string(12, ' ') + "FOR THIS ELEVATION." + nl),
            std::string::npos);
  EXPECT_NE(text.find(nl + std::string(10, ' ') + "*****WARNING:  STANDARD WEDGE SOLUTION DOES NOT EXIST" +
                      nl + std::string(25, ' ') + "AT ALL ELEVATIONS.  SEE COMPLETE OUTPUT." + nl),
            std::string::npos);
}

// The retained sand in three layers of the same sand, so that the wedges weigh it as one
// soil: layer 1 down to a level bottom at 5 ft (at -4 ft where `deep`), layer 2's bottom
// `drop` ft lower at the wall and rising at `slope` until it meets layer 1's bottom. Past
// that point layer 2 has ended, and the lines pass from layer 3 straight into layer 1.
void LayersMeeting(bool deep, double drop, double slope) {
  const double b1 = deep ? -4 : 5;
  NumSoilLayers(1) = 3;
  for (int L = 1; L <= 3; ++L) {
    support::SandLayer(1, L, 30, 0, 0, 100, 120);
    LayerFSActive(1, L) = LayerFSPassive(1, L) = 0;
  }
  LayerBottomElev(1, 1) = b1;
  LayerBottomElev(1, 2) = b1 - drop;
  LayerBottomSlope(1, 2) = slope;
  LayerBottomElev(1, 3) = -200000;
}

// The forces of planar wedges behind a smooth vertical wall under level ground, as the
// two searches draw them: the fixed surface at 45 degrees -/+ phi / 2 gives Rankine's
// coefficients; the sweep takes the largest active and the smallest passive force over
// its lines at 23, 25, ... degrees from the vertical, a wedge of weight gamma H^2 tan(t)
// / 2 pushing with W cot(t + phi) and resisting with W cot(t - phi).
RankineSand WedgeSand(const char* method, double fsPassive) {
  const double deg = 0.0174532925199433;
  const double phiA = 30 * deg, phiP = std::atan(std::tan(phiA) / fsPassive);
  RankineSand s;
  if (std::string(method) == "F") {
    s.Ka = (1 - std::sin(phiA)) / (1 + std::sin(phiA));
    s.Kp = (1 + std::sin(phiP)) / (1 - std::sin(phiP));
  } else {
    s.Ka = 0, s.Kp = 1e300;
    for (double t = 23; t < 89; t += 2) {
      s.Ka = std::max(s.Ka, std::tan(t * deg) / std::tan(t * deg + phiA));
      if (t * deg > phiP) s.Kp = std::min(s.Kp, std::tan(t * deg) / std::tan(t * deg - phiP));
    }
  }
  return s;
}

// The right side's soil figures cut short: the ground runs on level for a short way past
// its last point instead of 200,000 ft, so that the wedges from deep tips reach beyond the
// figures and do not fit them. (No wall given by its input has figures its lines outrun
// now that the lines cross the layers there are; this stands for one.) The right side's
// passive line, at 45 degrees - phi / 2 under its level ground at 10 ft, is the longest:
// the figures end halfway between the exits of the lines from the tips half a foot above
// and below the one-foot point `computedTo`, which is then the last point computed.
void CutFiguresShort(double fsPassive, double computedTo) {
  const double phiP = std::atan(std::tan(30 * 0.0174532925199433) / fsPassive);
  const double m = std::tan(0.7853981633974485 - phiP / 2);
  wedge::BuildFigures(1, (10 - computedTo) / m - 10);
}

// Layer bottoms that meet stop no design: by either search the lines pass from the layer
// under the one that ended into the one over it, and a wall in one sand however it is
// layered gets the tip of the conventional method with the search's own coefficients, its
// wedges computed at every point (bottoms meeting 167 ft and 42 ft from the wall).
TEST_F(WedgeDesign, LayerBottomsMeetingFarFromTheWallStopNoDesign) {
  const double fsPassive = 1.5;
  for (const bool deep : {true, false}) {
    for (const char* method : {"F", "S"}) {
      SCOPED_TRACE(std::string(method) + (deep ? " 167 ft" : " 42 ft"));
      Problem(true, fsPassive);
      LayersMeeting(deep, deep ? 10 : 5, deep ? 0.06 : 0.12);
      PrepareSolution();
      PressureMethod(1) = PressureMethod(2) = method;
      ComputeInitialPressures();
      ASSERT_EQ(AbortRun, 0);
      EXPECT_EQ(support::WedgeForcesNotCarried(), "");
      EXPECT_TRUE(std::isinf(WedgePressuresComputedTo()));
      RunDesign();
      ASSERT_EQ(AbortRun, 0);
      EXPECT_TRUE(services.boxes.boxes().empty());
      EXPECT_NEAR(TipElev(1), closed_forms::ConventionalCantilever(WedgeSand(method, fsPassive)).tip, 0.01);
    }
  }
}

// Wedges from deep tips that do not fit the soil figures stop no design above them: the
// wall gets the conventional tip, the soil pressure table ends at the last point computed
// with a note that says why, and the wall analysed with that bottom has the passive factor
// it was designed with (its trials' wedges fit down to their tips).
TEST_F(WedgeDesign, WedgesThatDoNotFitBelowTheTipStopNoDesign) {
  const double fsPassive = 1.5;
  const double conventional = closed_forms::ConventionalCantilever(WedgeSand("F", fsPassive)).tip;
  const double computedTo = std::floor(conventional) - 3;
  ScopedTempFolder temp;
  Problem(true, fsPassive);
  NumHeadingLines = 1;
  HeadingLines(1) = "'SHORT FIGURES";
  CurrentOutputFile = (temp.path() / "report.out").string();
  std::ofstream(CurrentOutputFile, std::ios::binary) << "INPUT\r\n";
  OutputLineCount = 1;
  PrepareSolution();
  PressureMethod(1) = PressureMethod(2) = "F";
  CutFiguresShort(fsPassive, computedTo);
  ComputeInitialPressures();
  ASSERT_EQ(AbortRun, 0);
  EXPECT_EQ(support::WedgeForcesNotCarried(), "");
  EXPECT_EQ(WedgePressuresComputedTo(), computedTo);
  WriteSoilPressureReport();
  RunDesign();
  ASSERT_EQ(AbortRun, 0);
  EXPECT_TRUE(services.boxes.boxes().empty());
  EXPECT_NEAR(TipElev(1), conventional, 0.01);
  const double designed = TipElev(1);

  // The table's last row is the last point computed, the note right after it.
  const std::string text = support::ReadBytes(CurrentOutputFile);
  const std::string nl = "\r\n";
  const std::size_t note = text.find(nl + std::string(10, ' ') + "WEDGE PRESSURES ARE NOT COMPUTED");
  ASSERT_NE(note, std::string::npos);
  const std::string row = platform::text::Format(computedTo, "###0.0");
  const std::size_t lastRow = text.rfind(nl, note - 1) + 2;
  EXPECT_EQ(text.substr(lastRow, 8), std::string(7 - row.size(), ' ') + row + " ");
  const std::string expected = nl + std::string(10, ' ') + "WEDGE PRESSURES ARE NOT COMPUTED BELOW ELEVATION " +
                               platform::text::Format(computedTo, "###0.00") + " (FT):" + nl + std::string(10, ' ') +
                               "A TRIAL WEDGE FROM BELOW IT DOES NOT FIT THE RIGHTSIDE SOIL LAYERS." + nl;
  EXPECT_EQ(text.compare(note, expected.size(), expected), 0) << text.substr(note, expected.size());

  RunMode = "A";
  AnalysisFSOption = 2;
  FSPassive = 0;
  WallBottomElev = designed;
  WallModulusE = 29e6;
  WallInertia = 200;
  PrepareSolution();
  PressureMethod(1) = PressureMethod(2) = "F";
  CutFiguresShort(fsPassive, computedTo);
  RunSafetyFactorAnalysis();
  ASSERT_EQ(AbortRun, 0);
  EXPECT_NEAR(FSPassiveUsed(1, 1, 1), fsPassive, 0.05);
  EXPECT_TRUE(services.boxes.boxes().empty());
}

// Where the bottoms meet near the wall (16.5 ft and nearer the tip), the lines of both
// searches cross the layers present where they run, and a wall in one sand however it is
// layered gets the conventional tip with the search's coefficients. Where the wedges from
// tips between the zero point and the design tip do not fit the figures, the design needs
// pressures that were not computed, and the run ends with the wedge's box; so does the
// analysis of a wall whose trials need them.
TEST_F(WedgeDesign, LayerBottomsMeetingNearTheWallStopNoDesign) {
  const struct {
    double drop, slope, fsPassive;
  } cases[] = {{3.3, 0.2, 1.5}, {3, 0.10, 1.7}, {3, 0.12, 1.5}};
  for (const auto& c : cases) {
    for (const char* method : {"F", "S"}) {
      SCOPED_TRACE(testing::Message() << method << " at " << c.fsPassive << ", drop " << c.drop << ", slope " << c.slope);
      services.boxes.clearShown();
      services.boxes.answerTheRest();
      AbortRun = 0;
      Problem(true, c.fsPassive);
      LayersMeeting(false, c.drop, c.slope);
      PrepareSolution();
      PressureMethod(1) = PressureMethod(2) = method;
      ComputeInitialPressures();
      ASSERT_EQ(AbortRun, 0);
      EXPECT_TRUE(std::isinf(WedgePressuresComputedTo()));
      RunDesign();
      ASSERT_EQ(AbortRun, 0);
      EXPECT_TRUE(services.boxes.boxes().empty());
      EXPECT_NEAR(TipElev(1), closed_forms::ConventionalCantilever(WedgeSand(method, c.fsPassive)).tip, 0.01);
    }
  }

  const double conventional = closed_forms::ConventionalCantilever(WedgeSand("F", 1.5)).tip;
  services.boxes.clearShown();
  services.boxes.expect("INVALID WEDGE GEOMETRY", platform::Answer::OK);
  AbortRun = 0;
  Problem(true, 1.5);
  PrepareSolution();
  PressureMethod(1) = PressureMethod(2) = "F";
  CutFiguresShort(1.5, std::ceil(conventional) + 2);
  ComputeInitialPressures();
  if (AbortRun == 0) RunDesign();
  EXPECT_EQ(AbortRun, 1);
  EXPECT_GT(GridElev(ZeroPressIndex), WedgePressuresComputedTo());
  EXPECT_GT(WedgePressuresComputedTo(), conventional);
  ASSERT_EQ(services.boxes.boxes().size(), 1u);
  EXPECT_EQ(services.boxes.boxes()[0].title, "INVALID WEDGE GEOMETRY");
  // The line that outruns the figures outruns the ground they end with.
  EXPECT_EQ(services.boxes.boxes()[0].text,
            "A trial failure surface does not reach" + NewLine + "the ground surface." + NewLine + NewLine +
                "UNABLE TO CONTINUE.");

  services.boxes.clearShown();
  services.boxes.expect("INVALID WEDGE GEOMETRY", platform::Answer::OK);
  RunMode = "A";
  AnalysisFSOption = 2;
  FSPassive = 0;
  WallBottomElev = conventional;
  WallModulusE = 29e6;
  WallInertia = 200;
  AbortRun = 0;
  PrepareSolution();
  PressureMethod(1) = PressureMethod(2) = "F";
  CutFiguresShort(1.5, std::ceil(conventional) + 2);
  RunSafetyFactorAnalysis();
  EXPECT_EQ(AbortRun, 1);
  ASSERT_EQ(services.boxes.boxes().size(), 1u);
  EXPECT_EQ(services.boxes.boxes()[0].title, "INVALID WEDGE GEOMETRY");
}

// Below the last point the wedges were computed to, the pressures are the last ones
// computed carried on, not the soil's; here they are made numbers no sum can use, so that
// a trial tip among them ends the design. Where the last point computed lies less than a
// foot below the design tip, the search that used to step one point past the first
// too-deep trial finds the conventional tip without going there, whatever the passive
// factor; where the conventional tip lies below that point, no tip above it balances and
// the wedge's box ends the design. (The figures cut short stand for a wall whose wedges
// fit only down to some depth.)
TEST_F(WedgeDesign, TrialTipsStayAboveTheLastPointTheWedgesWereComputedTo) {
  const struct {
    double fsPassive;
    bool designs;
  } cases[] = {{1.3, true}, {1.5, true}, {1.8, true}, {1.5, false}};
  // The pressure pass does not write every point a case spoiled.
  auto clearNetPressures = [] {
    for (int p = 1; p <= 301; ++p)
      for (int k = 1; k <= 2; ++k) NetPressureA(p, k) = NetPressureP(p, k) = 0;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "F at " << c.fsPassive << (c.designs ? "" : ", computed above the tip"));
    services.boxes.clearShown();
    services.boxes.answerTheRest();
    clearNetPressures();
    const double conventional = closed_forms::ConventionalCantilever(WedgeSand("F", c.fsPassive)).tip;
    Problem(true, c.fsPassive);
    PrepareSolution();
    PressureMethod(1) = PressureMethod(2) = "F";
    CutFiguresShort(c.fsPassive, c.designs ? std::floor(conventional) : std::ceil(conventional) + 1);
    ComputeInitialPressures();
    ASSERT_EQ(AbortRun, 0);
    EXPECT_EQ(support::WedgeForcesNotCarried(), "");
    const double computedTo = WedgePressuresComputedTo();
    ASSERT_GT(computedTo, -100);
    for (int p = 1; p <= NumGridPoints; ++p) {
      if (!(GridElev(p) < computedTo)) continue;
      for (int k = 1; k <= 2; ++k) NetPressureA(p, k) = NetPressureP(p, k) = std::nan("");
    }
    RunDesign();
    if (!c.designs) {
      EXPECT_LT(conventional, computedTo);
      ASSERT_EQ(services.boxes.boxes().size(), 1u);
      EXPECT_EQ(services.boxes.boxes()[0].title, "INVALID WEDGE GEOMETRY");
      continue;
    }
    ASSERT_EQ(AbortRun, 0) << services.boxes.boxes().back().text;
    EXPECT_LT(computedTo, conventional);
    EXPECT_GT(computedTo, conventional - 1);
    EXPECT_NEAR(TipElev(1), conventional, 0.01);
  }
  clearNetPressures();
}

// A short cantilever with automatic seepage, by the sweep search: the first layer's bottom
// falls to meet the second's level bottom 72 ft out, and the second layer is absent
// beyond. The sweep's lines once ran into it there, and the wedges were computed only
// down to 0.2 ft in the first pass; they cross the layers present, and at every factor
// the passes settle on a tip the wedges were computed to, deeper as the factor grows.
TEST_F(WedgeDesign, SeepagePassesSearchPastThePointTheFirstPassComputedTo) {
  const std::string problem =
      "'SHORT WALL PROBLEM\n"
      "CONTROL CANTILEVER DESIGN 1.43 %FS%\n"
      "WALL 10.20\n"
      "SURFACE RIGHTSIDE 1 0 10.20\n"
      "SURFACE LEFTSIDE 1 0 4.70\n"
      "SOIL BOTH STRENGTHS 3\n"
      "116 116 20 294 3 83 -0.20 -0.06\n"
      "135 120 16 340 0 0 -4.50 0\n"
      "112 111 23 96 2 0\n"
      "WATER ELEVATIONS 62.4 8.30 4.40 7.64 AUTOMATIC\n"
      "VERTICAL STRIP RIGHTSIDE 1 1.0 2.3 1192\n"
      "FINISHED\n";
  const auto dir = support::MakeScratchDir("queldar_wedge_seepage");
  double previousTip = std::numeric_limits<double>::infinity();
  for (const char* fs : {"1.16", "1.18", "1.20"}) {
    SCOPED_TRACE(fs);
    std::string text = problem;
    text.replace(text.find("%FS%"), 4, fs);
    const std::string path = (dir / "problem.dat").string();
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_TRUE(ReadWithWedges(path, "S"));
    ComputeInitialPressures();
    ASSERT_EQ(AbortRun, 0);
    EXPECT_EQ(support::WedgeForcesNotCarried(), "");
    RunDesign();
    ASSERT_EQ(AbortRun, 0) << services.boxes.boxes().back().text;
    EXPECT_GT(TipElev(1), WedgePressuresComputedTo());
    EXPECT_LT(TipElev(1), previousTip);
    previousTip = TipElev(1);
  }
  support::RemoveScratchDir(dir);
}

// An anchored wall in a soft clay whose seepage follows the tip: the designs would end
// thousands of feet down, where the seepage's bottom, put on the grid at the tip, lay
// between the one-foot points and the far points and passed for a point of them. The
// pressures there are carried across the far span, and a tip there is no wall's: the
// design is refused at the last one-foot point, by both wedge searches.
TEST_F(WedgeDesign, ATipFollowedByItsSeepageBelowTheOneFootPointsIsRefused) {
  const auto dir = support::MakeScratchDir("queldar_seepage_far_tip");
  const std::string path = (dir / "problem.dat").string();
  std::ofstream(path, std::ios::binary) <<
      "'SEEPAGE BOTTOM IN THE FAR SPAN\n"
      "CONTROL ANCHORED DESIGN 1.03 1.36\n"
      "WALL 21.50 18.00\n"
      "SURFACE RIGHTSIDE 1 0 20.70\n"
      "SURFACE LEFTSIDE 1 0 -2.90\n"
      "SOIL BOTH STRENGTHS 3\n"
      "116 105 25 0 2 0 -14.80 -0.07\n"
      "122 110 34 0 1 0 -23.80 0.20\n"
      "116 110 0 373 0 163\n"
      "WATER ELEVATIONS 62.4 11.80 -3.30 0.10 AUTOMATIC\n"
      "VERTICAL UNIFORM 145 0\n"
      "VERTICAL STRIP RIGHTSIDE 1 6.0 10.3 1321\n"
      "FINISHED\n";
  for (const char* method : {"F", "S"}) {
    SCOPED_TRACE(method);
    ASSERT_TRUE(ReadWithWedges(path, method));
    ComputeInitialPressures();
    if (AbortRun == 0) RunDesign();
    ASSERT_NE(AbortRun, 0) << "designed to " << TipElev(1);
    // The one-foot points from the top reach five retained heights below the dredge line.
    const double reach = -2.90 - 5 * (21.50 - -2.90);
    const double lastOneFoot = 21.50 - std::floor(21.50 - reach);
    const std::string shown = services.boxes.boxes().back().text;
    EXPECT_NE(shown.find(platform::text::Format(lastOneFoot, "####0.00")), std::string::npos) << shown;
  }
  support::RemoveScratchDir(dir);
}

// A cantilever whose retained layers' bottoms cross 6.3 ft behind the wall: the first
// layer's bottom falls through the level bottom of the second, which has ended beyond,
// and the deeper lines pass from the third layer straight into the first. The fixed
// surface once refused the wall ("INVALID WEDGE GEOMETRY"): its lines ran on into the
// ended layer. It designs with its wedges computed at every point, its tip within a foot
// of the sweep's: the two searches weigh the same soil along lines of other shapes
// (one broken line at 45 degrees -/+ phi / 2 a layer against the most critical of planes
// at 2 degree steps), and over the campaign's cantilevers their tips lie 0.3 ft apart at
// the median.
TEST_F(WedgeDesign, CrossingLayerBottomsDesignByBothSearches) {
  const std::string problem =
      "'CROSSING BOTTOMS\n"
      "CONTROL  CANTILEVER  DESIGN  1.20  1.00\n"
      "WALL  0.81\n"
      "SURFACE  RIGHTSIDE  3  0  0.81\n"
      "    5.84  1.43\n"
      "    11.90  4.30\n"
      "SURFACE  LEFTSIDE  1  0  -3.52\n"
      "SOIL  RIGHTSIDE  STRENGTHS  3\n"
      "  129.2  121.3  34.7  0  11.6  0  -0.32  -0.534\n"
      "  118.6  113.1  30.0  0  21.7  0  -3.70  0.000\n"
      "  112.7  111.7  39.2  0  0.0  0\n"
      "SOIL  LEFTSIDE  STRENGTHS  3\n"
      "  112.9  106.3  35.6  0  23.7  0  -5.05  0.000\n"
      "  129.3  120.1  22.0  318  0.0  138  -6.52  0.000\n"
      "  120.1  113.3  25.1  0  0.0  0\n"
      "WATER  ELEVATIONS  62.4  -7.27  -8.49  -7.32  0.090\n"
      "VERTICAL  UNIFORM  0  0\n"
      "HORIZONTAL  LINE  2  0.81  313  0.81  62\n"
      "HORIZONTAL  DISTRIBUTED  2  0.81  75  -0.11  1\n"
      "FINISHED\n";
  const auto dir = support::MakeScratchDir("queldar_wedge_crossing");
  const std::string path = (dir / "problem.dat").string();
  std::ofstream(path, std::ios::binary) << problem;
  double tips[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    const char* method = k == 0 ? "F" : "S";
    SCOPED_TRACE(method);
    ASSERT_TRUE(ReadWithWedges(path, method));
    ASSERT_EQ(PressureMethod(1), method);  // a wedge side
    ComputeInitialPressures();
    ASSERT_EQ(AbortRun, 0);
    EXPECT_TRUE(std::isinf(WedgePressuresComputedTo()));
    EXPECT_EQ(support::WedgeForcesNotCarried(), "");
    RunDesign();
    ASSERT_EQ(AbortRun, 0) << services.boxes.boxes().back().text;
    EXPECT_TRUE(services.boxes.boxes().empty());
    EXPECT_LT(TipElev(1), -3.52);
    tips[k] = TipElev(1);
  }
  EXPECT_NEAR(tips[0], tips[1], 1.0);
  support::RemoveScratchDir(dir);
}

}  // namespace
