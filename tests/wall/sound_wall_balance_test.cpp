// Sound walls whose retained soil nearly holds itself are designed, and their designs
// close: the statics of the wall as a free body, taken here from the net pressure diagram
// the beam carries, the anchor force and the tip, not from the program's results table.
// Problems whose values lie orders of magnitude apart are refused as such, or designed
// just as closed; a table that misses is refused with what was found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/problem.h"
#include "model/problem_data.h"
#include "platform/script_doubles.h"
#include "rankine_fixture.h"
#include "pressures/pressures.h"
#include "scoped_temp.h"
#include "support/problem_files.h"
#include "support/scratch_dir.h"
#include "wall/wall.h"

namespace {

// Retained stiff c-phi soil, water below the dredge line with automatic seepage: the
// wall carries only the water's small net pressure, its moments under 150 lb-ft beside
// passive pressures of thousands of psf.
const char* kStiffSoilSeepage =
    "'ANCHORED WALL, STIFF C-PHI SOIL BEHIND, SEEPAGE\n"
    "CONTROL  ANCHORED  DESIGN  1  2\n"
    "WALL  5.56  4.8\n"
    "SURFACE  RIGHTSIDE  1  0  3.9\n"
    "SURFACE  LEFTSIDE  1  0  -3.3\n"
    "SOIL  RIGHTSIDE  STRENGTHS  2\n"
    "  139.1  127.9  24.9  1998  0  999  -9  0\n"
    "  128.6  120.9  32.9  0  15.2  0\n"
    "SOIL  LEFTSIDE  STRENGTHS  2\n"
    "  103.3  102.8  9.2  309  0  0  -4.29  0.087\n"
    "  131.4  117.9  13.1  968  0  0\n"
    "WATER  ELEVATIONS  62.4  -0.9  -8.1  -7.8  AUTOMATIC\n"
    "FINISHED\n";

// Coulomb on both sides: c-phi soil that holds itself and a water head of 0.9 ft; the
// wall's moments are about 1 lb-ft.
const char* kSmallWaterHead =
    "'ANCHORED WALL, C-PHI SOIL RETAINED, SAND IN FRONT, SMALL WATER HEAD\n"
    "CONTROL  ANCHORED  DESIGN  1  1.29\n"
    "WALL  7.3  5.7\n"
    "SURFACE  RIGHTSIDE  1  0  7.3\n"
    "SURFACE  LEFTSIDE  1  0  0.8\n"
    "SOIL  RIGHTSIDE  STRENGTHS  1\n"
    "  134  119.5  15.8  848  0  0\n"
    "SOIL  LEFTSIDE  STRENGTHS  1\n"
    "  106.8  93.1  28.4  0  6.7  0\n"
    "WATER  PRESSURES  3  1.1  0  0.2  56.2\n"
    "   -22.2  56.2\n"
    "FINISHED\n";

// Sand over clay with water, seepage and surcharges behind an anchored wall.
const char* kSandOverClay =
    "'ANCHORED WALL, SAND OVER CLAY, WATER AND SURCHARGES\n"
    "CONTROL  ANCHORED  DESIGN  1.00  1.50\n"
    "WALL  24  21\n"
    "SURFACE  RIGHTSIDE  2  0  22\n"
    "  10  24\n"
    "SURFACE  LEFTSIDE   1  0  4\n"
    "SOIL  RIGHTSIDE  STRENGTHS  2\n"
    "  122  110  32  0    16  0    0  0\n"
    "  115  105  0   %RIGHTCLAY%  0   450\n"
    "SOIL  LEFTSIDE   STRENGTHS  2\n"
    "  122  110  32  0    16  0    0  0\n"
    "  115  105  0   900  0   450\n"
    "WATER  ELEVATIONS  62.4  16  4  4  AUTOMATIC\n"
    "VERTICAL  UNIFORM  250  %LEFTLOAD%\n"
    "VERTICAL  STRIP  RIGHTSIDE  1  6  14  500\n"
    "FINISHED\n";

std::string SandOverClay(const std::string& rightCohesion, const std::string& leftSurcharge) {
  std::string s = kSandOverClay;
  s.replace(s.find("%RIGHTCLAY%"), 11, rightCohesion);
  s.replace(s.find("%LEFTLOAD%"), 10, leftSurcharge);
  return s;
}

// The wall of method m as a free body: the net pressure diagram the beam carries (linear
// between grid points, down to the toe pressure at the tip), the horizontal line loads
// and the anchor's pull. Cut at elevation z (a grid point or the tip): the shear and the
// moment of everything above the cut, about the cut.
struct Cut {
  double z, shear, moment;
};

std::vector<Cut> FreeBodyCuts(int m) {
  const double tip = TipElev(m);
  struct Segment {
    double bottom, force, couple;  // the couple: the force's moment about the bottom
  };
  struct PointLoad {
    double elev, force;
  };
  std::vector<Segment> segments;
  std::vector<PointLoad> points;
  for (int i = 1; i < NumGridPoints && GridElev(i) > tip; ++i) {
    const bool last = !(GridElev(i + 1) > tip);
    const double top = GridElev(i), bottom = last ? tip : GridElev(i + 1);
    const double p1 = NetPressureA(i, 1), p2 = last ? ToePressure(m) : NetPressureA(i + 1, 2);
    const double h = top - bottom;
    segments.push_back({bottom, (p1 + p2) * h / 2, (2 * p1 + p2) * h * h / 6});
    if (last) break;
  }
  for (int j = 1; j <= NumHorizLineLoads; ++j) points.push_back({HorizLineElev(j), HorizLineLoad(j)});
  if (WallType == "A") points.push_back({AnchorElev, -AnchorForce(m)});
  std::vector<Cut> out;
  for (const Segment& at : segments) {
    Cut c{at.bottom, 0, 0};
    for (const Segment& s : segments) {
      if (s.bottom < c.z) continue;
      c.shear += s.force;
      c.moment += s.force * (s.bottom - c.z) + s.couple;
    }
    for (const PointLoad& l : points) {
      if (!(l.elev > c.z)) continue;
      c.shear += l.force;
      c.moment += l.force * (l.elev - c.z);
    }
    out.push_back(c);
  }
  return out;
}

// How far the free body misses at the tip, as parts of the wall's largest shear and
// moment over its cuts: the moment always (both methods leave the tip without moment),
// the shear by the free earth method (its toe is pinned and free of shear).
struct Closure {
  double momentPart = 0, shearPart = 0, largestMoment = 0;
};

Closure ClosureAtTip(int m) {
  const std::vector<Cut> cuts = FreeBodyCuts(m);
  Closure c;
  double largestV = 0;
  for (const Cut& cut : cuts) {
    c.largestMoment = std::max(c.largestMoment, std::fabs(cut.moment));
    largestV = std::max(largestV, std::fabs(cut.shear));
  }
  if (cuts.empty() || c.largestMoment == 0) return {1, 1, 0};
  c.momentPart = std::fabs(cuts.back().moment) / c.largestMoment;
  c.shearPart = m == 1 ? std::fabs(cuts.back().shear) / largestV : 0;
  return c;
}

class SoundWallBalance : public ::testing::Test {
 protected:
  // Reads the problem and prepares its solution as Solve does.
  void Read(const std::string& problem) {
    const auto dir = support::MakeScratchDir("queldar_balance");
    const std::string path = (dir / "problem.dat").string();
    {
      std::FILE* f = std::fopen(path.c_str(), "wb");
      std::fputs(problem.c_str(), f);
      std::fclose(f);
    }
    InitPassiveCoefficientTables();
    support::ReadProblemFile(path);
    support::RemoveScratchDir(dir);
    EXPECT_EQ(AbortRun, 0);
    TempFileCount = 8;
    PrepareSolution();
  }
  // Reads the problem and designs it as Solve and Continue do, with the wedge method
  // given; true when the design ended without a refusal.
  bool Design(const std::string& problem, const char* wedge) {
    Read(problem);
    for (int side = 1; side <= 2; ++side)
      if (PressureMethod(side) == "W") PressureMethod(side) = wedge;
    ComputeInitialPressures();
    EXPECT_EQ(AbortRun, 0);
    RunDesign();
    return AbortRun == 0;
  }
  // Reads the problem and analyses it as Solve does; true when the analysis ended
  // without a box.
  bool Analyse(const std::string& problem) {
    Read(problem);
    RunSafetyFactorAnalysis();
    return AbortRun == 0 && services.boxes.boxes().empty();
  }
  std::string Refusal() const {
    for (const auto& b : services.boxes.boxes())
      if (b.title == "UNBALANCED RESULTS") return b.text;
    return "";
  }

  ScopedTempFolder temp;
  platform::ScopedServices services;
  // Each design starts from the state the other wall fixtures start from, whatever a test
  // before it left behind: a refusal leaves AbortRun set, and a test may leave a pressure
  // that is not a number at a point the next pressure pass does not write.
  void SetUp() override {
    RankineSand{}.Apply();
    TempFileCount = 8;
    services.boxes.answerTheRest();
  }
};

// The two walls the design searches once left open at the tip by a tolerance taken from
// the deepest passive pressure (2 lb-ft of an 89 lb-ft wall; 0.08 of 0.43 lb-ft): each
// closes to the five digits its moments are printed with, by either wedge method. The
// retained c-phi soil has no seepage pass to share with the other method only when the
// water is given by pressures, so both methods are checked there.
TEST_F(SoundWallBalance, WallsWhoseSoilNearlyHoldsItselfAreDesignedClosed) {
  const struct {
    const char* what;
    const char* problem;
    std::vector<int> methods;  // in memory after the design (seepage rebuilds method 1's)
    double tip1, tip2;         // the designs by the other wedge method / the given levels
  } cases[] = {
      {"stiff c-phi soil, seepage", kStiffSoilSeepage, {2}, -3.86, -4.53},
      {"small water head", kSmallWaterHead, {1, 2}, 0.49, 0.29},
  };
  for (const auto& c : cases) {
    for (const char* wedge : {"F", "S"}) {
      SCOPED_TRACE(testing::Message() << c.what << ", wedge " << wedge);
      ASSERT_TRUE(Design(c.problem, wedge)) << Refusal();
      EXPECT_NEAR(TipElev(1), c.tip1, 0.01);
      EXPECT_NEAR(TipElev(2), c.tip2, 0.01);
      for (int m : c.methods) {
        SCOPED_TRACE(m);
        const Closure closure = ClosureAtTip(m);
        EXPECT_GT(closure.largestMoment, 0.1);
        EXPECT_LT(closure.largestMoment, 200);
        EXPECT_LT(closure.momentPart, 1e-5);
        EXPECT_LT(closure.shearPart, 1e-5);
      }
    }
  }
}

// Anchored sand behind a line surcharge, by the fixed failure surface: the moment about
// the anchor falls steeply over the last foot above the free earth tip, where an
// interpolation from the upper end of that foot overshoots by as much as it gains. Each
// friction angle between two that designed is designed too, its tip between theirs (a
// weaker retained sand needs a deeper wall), and both methods' walls close as free bodies.
TEST_F(SoundWallBalance, ATipOnASteepMomentCurveIsFoundBetweenItsNeighbours) {
  double previousTip = -1e9;
  for (const char* phi : {"31.2", "31.3", "31.4", "31.5", "31.6"}) {
    SCOPED_TRACE(testing::Message() << "retained phi " << phi);
    const std::string problem = std::string("'ANCHORED SAND BEHIND A LINE SURCHARGE\n"
                                            "CONTROL ANCHORED DESIGN 1.0 1.5\n"
                                            "WALL 18 16.5\n"
                                            "SURFACE RIGHTSIDE 2 0 18\n"
                                            " 1000 18\n"
                                            "SURFACE LEFTSIDE 1 0 0\n"
                                            "SOIL RIGHTSIDE STRENGTHS 1\n"
                                            " 122 110 ") +
                                phi +
                                " 0 0 0\n"
                                "SOIL LEFTSIDE STRENGTHS 1\n"
                                " 122 110 32 0 0 0\n"
                                "VERTICAL LINE RIGHTSIDE 1 15 4021\n"
                                "FINISHED\n";
    services.boxes.clearShown();
    ASSERT_TRUE(Design(problem, "F")) << (services.boxes.boxes().empty() ? "" : services.boxes.boxes().back().text);
    EXPECT_GT(TipElev(1), previousTip);
    previousTip = TipElev(1);
    for (int m : {1, 2}) {
      SCOPED_TRACE(m);
      const Closure closure = ClosureAtTip(m);
      EXPECT_GT(closure.largestMoment, 1000);
      EXPECT_LT(closure.momentPart, 1e-5);
      EXPECT_LT(closure.shearPart, 1e-5);
    }
  }
}

// The moment left at the tip of the wall fixed at elevation z, propped at the anchor, under
// the net pressure diagram the beam carries and the horizontal line loads (positive turns
// the wall forward, towards the excavation). The moment of the loads above a level is
// exact for the linear pressure of each grid interval; the anchor force follows from a
// still anchor by the unit-load method, by Simpson's rule over the fixed length.
double MomentAtFixedTip(double z) {
  auto loadMomentAbove = [](double y) {
    double m = 0;
    for (int i = 1; i < NumGridPoints && GridElev(i) > y; ++i) {
      const double hi = GridElev(i), bottom = GridElev(i + 1);
      const double phi = NetPressureA(i, 1), pbottom = NetPressureA(i + 1, 2);
      const double lo = std::max(bottom, y);
      const double plo = pbottom + (phi - pbottom) * (lo - bottom) / (hi - bottom);
      const double w = hi - lo;
      m += (lo - y) * w * (plo + phi) / 2 + w * w * (plo + 2 * phi) / 6;
    }
    for (int j = 1; j <= NumHorizLineLoads; ++j)
      if (HorizLineElev(j) > y) m += HorizLineLoad(j) * (HorizLineElev(j) - y);
    return m;
  };
  const double L = AnchorElev - z;
  const int n = 2000;
  double integral = 0;
  for (int k = 0; k <= n; ++k) {
    const double y = z + L * k / n;
    const double weight = k == 0 || k == n ? 1 : (k % 2 == 1 ? 4 : 2);
    integral += weight * loadMomentAbove(y) * (AnchorElev - y);
  }
  integral *= L / n / 3;
  const double anchorForce = 3 * integral / (L * L * L);
  return loadMomentAbove(z) - anchorForce * L;
}

// A generated wall whose loads above the anchor (a line load pulling the top back) make
// the anchor force that keeps the anchor still turn a wall fixed at the zero point back
// into the retained soil: the moment at its tip
// is negative there and stays so deeper, so no fixed earth tip balances. The free earth
// method designs them; the fixed earth method says what it found, not that it searched
// down to the first level below the zero point.
TEST_F(SoundWallBalance, AWallTurnedBackAtEveryFixedTipIsRefusedForWhatWasFound) {
  const struct {
    const char* what;
    const char* problem;
    const char* zeroPoint;
    std::vector<const char*> wedges = {"F", "S"};
  } cases[] = {
      {"retained clay under sand, a line load pulling the top back",
       "'GENERATED PROBLEM\n"
       "CONTROL ANCHORED DESIGN 1.17 1.21\n"
       "WALL 36.40 31.90\n"
       "SURFACE RIGHTSIDE 1 0 36.40\n"
       "SURFACE LEFTSIDE 1 0 14.20\n"
       "SOIL RIGHTSIDE STRENGTHS 2\n"
       "112 110 36 0 8 0 32.40 0\n"
       "111 111 0 1392 0 0\n"
       "SOIL LEFTSIDE STRENGTHS 3\n"
       "114 101 34 0 4 0 7.10 0\n"
       "137 123 37 0 3 0 3.30 0\n"
       "100 99 0 1251 0 0\n"
       "WATER ELEVATIONS 62.4 13.70 10.60 10.80 AUTOMATIC\n"
       "HORIZONTAL LINE 1 34.60 -128\n"
       "FINISHED\n",
       "EL 13.82 FT.,"},
  };
  for (const auto& c : cases) {
    for (const char* wedge : c.wedges) {
      SCOPED_TRACE(testing::Message() << c.what << ", wedge " << wedge);
      services.boxes.clearShown();
      ASSERT_FALSE(Design(c.problem, wedge));
      ASSERT_FALSE(services.boxes.boxes().empty());
      const std::string text = services.boxes.boxes().back().text;
      EXPECT_EQ(text.find("A SOLUTION FOR PENETRATION HAS NOT BEEN FOUND:\nFIXED AT THE ZERO PRESSURE POINT, "), 0u)
          << text;
      EXPECT_NE(text.find(c.zeroPoint), std::string::npos) << text;
      EXPECT_NE(text.find("THE WALL\nIS TURNED BACK ABOUT ITS TIP BY THE ANCHOR FORCE\nTHAT HOLDS IT AT THE ANCHOR MORE "
                          "THAN ITS LOADS\nTURN IT FORWARD: NO FIXED EARTH TIP BALANCES.\n\n     UNABLE TO CONTINUE."),
                std::string::npos)
          << text;
      // The free earth method found its tip below the zero point.
      const double zero = GridElev(ZeroPressIndex);
      EXPECT_LT(TipElev(1), zero);
      EXPECT_GT(AnchorForce(1), 0);
      // No fixed tip from the zero point down 20 ft, between grid points or on them, leaves
      // the wall without a moment at the tip.
      for (double z = zero; z > zero - 20; z -= 0.25) {
        SCOPED_TRACE(z);
        EXPECT_LT(MomentAtFixedTip(z), 0);
      }
    }
  }
}

// An overhang of cracked clay under a line surcharge near the wall: by the fixed surface,
// fixed at the zero point or at the next grid point the wall is turned back about its tip, but deeper the
// residual turns, and the fixed earth tip lies below that turn. The negative run from the
// zero point brackets no tip; the search steps through it and designs the wall, its tip
// balanced, by both wedge methods.
TEST_F(SoundWallBalance, AFixedEarthResidualNegativeOnlyNearTheZeroPointIsSteppedThrough) {
  const char* problem =
      "'GENERATED PROBLEM\n"
      "CONTROL ANCHORED DESIGN 1.22 1.68\n"
      "WALL 21.60 16.50\n"
      "SURFACE RIGHTSIDE 1 0 21.60\n"
      "SURFACE LEFTSIDE 1 0 5.40\n"
      "SOIL BOTH STRENGTHS 3\n"
      "101 96 0 696 0 0 -5.50 0.19\n"
      "113 104 37 139 8 18 -14.20 -0.15\n"
      "120 113 30 0 14 0\n"
      "WATER ELEVATIONS 62.4 13.00 4.60 5.83 0.04\n"
      "VERTICAL LINE RIGHTSIDE 1 1.6 2767\n"
      "VERTICAL UNIFORM 149 0\n"
      "VERTICAL STRIP RIGHTSIDE 1 0.7 2.5 1315\n"
      "FINISHED\n";
  for (const char* wedge : {"F", "S"}) {
    SCOPED_TRACE(wedge);
    services.boxes.clearShown();
    ASSERT_TRUE(Design(problem, wedge)) << services.boxes.boxes().back().text;
    const double zero = GridElev(ZeroPressIndex);
    // (By the sweep the line surcharge loads the overhang's first feet more, and the wall
    // fixed at the zero point turns forward.)
    if (wedge[0] == 'F') {
      EXPECT_LT(MomentAtFixedTip(zero), 0);
    }
    EXPECT_LT(TipElev(2), TipElev(1));
    EXPECT_NEAR(MomentAtFixedTip(TipElev(2)), 0, 1e-3 * std::fabs(MomentAtFixedTip(zero)) + 1);
  }
}

// The balance check of a cantilever's table that misses at mid-height (a moment of M with
// no shear to make it), with one soil layer of 100 pcf on each side, the right one of
// cohesion c, and the sides' pressure method.
void CheckTableMissingAMoment(double M, double c, const char* method) {
  ResetInputData();
  WallType = "C";
  RunMode = "D";
  WallTopElev = 10;
  for (int side = 1; side <= 2; ++side) {
    SoilDataType(side) = "S";
    NumSoilLayers(side) = 1;
    LayerSatUnitWeight(side, 1) = LayerMoistUnitWeight(side, 1) = 100;
    LayerCohesion(side, 1) = side == 1 ? c : 0;
    PressureMethod(side) = method;
  }
  TipElev(1) = 0;
  TipIndex(1) = 3;
  const double elev[] = {10, 5, 0}, moment[] = {0, M, 0};
  for (int k = 1; k <= 3; ++k) {
    ResultElev(k) = elev[k - 1];
    ResultMoment(k) = moment[k - 1];
    ResultShear(k) = ResultNetPressure(k) = 0;
  }
  AbortRun = 0;
  RequireBalancedProfile(1);
}

// A wall whose moments are a thousandth of what its soil could put on it is told that the
// retained soil nearly holds itself and needs no wall, not that its results do not
// balance; an analysis trial there says the factor is higher. The second wall is a
// generated one whose clay stands cracked nearly to the dredge line: the design closes a
// hundredth of a foot below it with moments of 1E-5 lb-ft.
TEST_F(SoundWallBalance, AWallWhoseSoilNearlyHoldsItselfIsToldItNeedsNoWall) {
  services.boxes.clearShown();
  CheckTableMissingAMoment(1, 0, "C");
  EXPECT_EQ(AbortRun, 1);
  ASSERT_EQ(services.boxes.boxes().size(), 1u);
  EXPECT_EQ(services.boxes.boxes()[0].text,
            "THE LARGEST MOMENT FOUND FOR THE\n     CANTILEVER WALL\nIS ONLY 1.0000E+00 (LB-FT):\n"
            "THE RETAINED SOIL NEARLY HOLDS ITSELF AND\nNEEDS NO WALL THAT THESE METHODS CAN DESIGN.\n\n"
            "     UNABLE TO CONTINUE.");
  EXPECT_NE(services.boxes.boxes()[0].title, "UNBALANCED RESULTS");

  services.boxes.clearShown();
  EXPECT_FALSE(Design("'CRACKED CLAY STANDING NEARLY TO THE DREDGE LINE\n"
                      "CONTROL CANTILEVER DESIGN 1.00 1.12\n"
                      "WALL 12.20\n"
                      "SURFACE RIGHTSIDE 2 0.00 11.70\n9.60 12.50\n"
                      "SURFACE LEFTSIDE 1 0.00 2.40\n"
                      "SOIL RIGHTSIDE STRENGTHS 2\n119 109 20 379 3 0 2.40 0.000\n124 121 26 254 4 130\n"
                      "SOIL LEFTSIDE STRENGTHS 2\n111 103 40 0 17 0 -0.80 -0.611\n127 117 26 0 8 0\n"
                      "FINISHED\n",
                      "S"));
  ASSERT_FALSE(services.boxes.boxes().empty());
  const auto& box = services.boxes.boxes().back();
  EXPECT_NE(box.title, "UNBALANCED RESULTS");
  EXPECT_NE(box.text.find("NEEDS NO WALL"), std::string::npos) << box.text;
}

// A cantilever 4.8 ft high whose retained clayey sand (phi 30, c 140 psf, 110 pcf) stands
// by itself to 4.41 ft: the wall carries a sliver of active pressure, 9.9 psf at the
// dredge line, and a given bottom a few hundredths of a foot below that line. The
// analysis' coarse trial closed its forces with the pivot at the tip, and the beam was
// then given a tip node below the pivot's own point at the same level: an element of no
// length. Each bottom is analysed to a factor whose wall reaches it and balances as a free
// body, carrying at the dredge line the moment of the Rankine wedge of pressure.
TEST_F(SoundWallBalance, ANearlyUnloadedCantileverIsAnalysedToItsBottom) {
  const double gamma = 110, c = 140, Ka = 1.0 / 3, dredge = 0.12, top = 4.8;
  const double crack = 2 * c / (gamma * std::sqrt(Ka));
  const double loaded = top - dredge - crack;
  const double dredgeMoment = gamma * Ka * loaded * loaded * loaded / 6;
  for (const char* bottom : {"0.00", "0.03", "0.05", "0.08", "0.11"}) {
    SCOPED_TRACE(testing::Message() << "bottom " << bottom);
    const std::string problem = std::string("'NEARLY UNLOADED CANTILEVER\n"
                                            "CONTROL CANTILEVER ANALYSIS 1.00\n"
                                            "WALL 4.80 ") +
                                bottom +
                                " 29E6 30.0\n"
                                "SURFACE RIGHTSIDE 1 0 4.80\n"
                                "SURFACE LEFTSIDE 1 0 0.12\n"
                                "SOIL BOTH STRENGTHS 1\n"
                                "110 110 30 140 0 0\n"
                                "FINISHED\n";
    services.boxes.clearShown();
    ASSERT_TRUE(Analyse(problem)) << (services.boxes.boxes().empty() ? "" : services.boxes.boxes().back().text);
    EXPECT_NEAR(TipElev(1), std::stod(bottom), 0.1);
    EXPECT_LT(TipElev(1), dredge);
    const std::vector<Cut> cuts = FreeBodyCuts(1);
    const auto atDredge = std::find_if(cuts.begin(), cuts.end(), [&](const Cut& k) { return std::fabs(k.z - dredge) < 1e-4; });
    ASSERT_NE(atDredge, cuts.end());
    EXPECT_NEAR(atDredge->moment, dredgeMoment, 1e-3 * dredgeMoment);
    EXPECT_LT(ClosureAtTip(1).momentPart, 1e-5);
  }
}

// One value orders of magnitude out of scale (a surcharge of 4294967297 psf in front, a
// retained cohesion of 2.1E9 psf) is refused as such, or designed as closed as any wall:
// never a design that misses its own pressures.
TEST_F(SoundWallBalance, ValuesFarOutOfScaleAreRefusedAsSuchOrDesignedClosed) {
  const struct {
    const char* what;
    std::string problem;
  } cases[] = {
      {"a surcharge of 4294967297 psf in front", SandOverClay("900", "4294967297")},
      {"a retained cohesion of 2.1E9 psf", SandOverClay("2.1e9", "0")},
  };
  for (const auto& c : cases) {
    for (const char* wedge : {"F", "S"}) {
      SCOPED_TRACE(testing::Message() << c.what << ", wedge " << wedge);
      services.boxes.clearShown();
      if (!Design(c.problem, wedge)) {
        EXPECT_NE(Refusal().find("PRESSURES OF VERY DIFFERENT SIZES"), std::string::npos) << Refusal();
        continue;
      }
      const Closure closure = ClosureAtTip(2);
      EXPECT_LT(closure.momentPart, 1e-5);
    }
  }
}

}  // namespace

namespace {

// A cantilever's table that misses at mid-height (a moment of M with no shear to make
// it), with one soil layer of 100 pcf on each side: the refusal says what was found and
// why it might be, by what the problem holds.
TEST_F(SoundWallBalance, ARefusalSaysWhatWasFoundAndWhatCanServe) {
  const struct {
    const char* what;
    double moment, cohesion;
    const char* method;
    std::vector<std::string> has, hasNot;
  } cases[] = {
      {"ordinary values, sweep search", 100, 0, "S",
       {"THE MOMENT CHANGES BY 1.0000E+02 (LB-FT),", "THE MISS IS 100.0 % OF THE LARGEST MOMENT, 1.0000E+02 (LB-FT).",
        "THE FIXED SURFACE WEDGE METHOD MAY SERVE:\nSOLVE AGAIN AND CHOOSE IT."},
       {"VERY DIFFERENT SIZES", "HOLDS ITSELF"}},
      {"ordinary values, fixed surface", 100, 0, "F", {"THE SWEEP SEARCH WEDGE METHOD MAY SERVE:"},
       {"VERY DIFFERENT SIZES", "HOLDS ITSELF"}},
      {"ordinary values, Coulomb", 100, 0, "C", {"THE MISS IS"}, {"WEDGE METHOD MAY SERVE", "VERY DIFFERENT SIZES"}},
      {"a cohesion of 2.1E9 psf", 100, 2.1e9, "S",
       {"PRESSURES OF VERY DIFFERENT SIZES (A UNIT WEIGHT,\nA STRENGTH OR A LOAD FAR OUT OF SCALE) LEAVE NO WALL\n"
        "THAT THESE METHODS CAN FIND.  CHECK THE INPUT DATA.\n\n     UNABLE TO CONTINUE."},
       {"THE MISS IS", "HOLDS ITSELF"}},
      // 1E4 times the 100 pcf over the 10 ft of wall is where values are out of scale.
      {"a cohesion of 9.9E6 psf", 100, 9.9e6, "C", {"THE MISS IS"}, {"VERY DIFFERENT SIZES"}},
      {"a cohesion of 1E7 psf", 100, 1e7, "C", {"VERY DIFFERENT SIZES"}, {"THE MISS IS"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    services.boxes.clearShown();
    CheckTableMissingAMoment(c.moment, c.cohesion, c.method);
    EXPECT_EQ(AbortRun, 1);
    const std::string text = Refusal();
    EXPECT_NE(text.find("THE RESULTS FOUND FOR THE\n     CANTILEVER WALL\nDO NOT BALANCE BETWEEN ELEVATIONS 10.00 AND 5.00"),
              std::string::npos)
        << text;
    for (const std::string& part : c.has) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    for (const std::string& part : c.hasNot) EXPECT_EQ(text.find(part), std::string::npos) << part << "\n" << text;
  }
}

}  // namespace
