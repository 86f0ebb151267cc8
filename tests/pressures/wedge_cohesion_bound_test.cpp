// Cohesion and adhesion only help a wall: on a wedge side, the active force of the
// printed pressures above any elevation is never more than that of the same side without
// cohesion and adhesion, the passive resistance never less; and no load the wedges need is
// lost (the force above a tip is never less than the tip's own active wedge force).
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "wedge_fixture.h"

namespace pressures_test {
namespace {

// A side's printed diagrams: at each grid point the values just below (k = 1) and just
// above (k = 2) it, and the active wedge force of a tip there.
struct Diagram {
  std::vector<double> z, below, above, pBelow, pAbove;
  // The tips of the wedges, the grid as it was before the cut-off inserted its points,
  // and their active wedge forces.
  std::vector<double> tip, wedgeForce;
  double computedTo = 0;

  // The force of the diagram from the top of the grid down to elevation e.
  double Force(double e, bool passive) const {
    const auto& lo = passive ? pBelow : below;
    const auto& hi = passive ? pAbove : above;
    double f = 0;
    for (std::size_t i = 0; i + 1 < z.size() && z[i] > e; ++i) {
      const double bottom = std::max(z[i + 1], e);
      const double t = (z[i] - bottom) / (z[i] - z[i + 1]);
      const double end = lo[i] + t * (hi[i + 1] - lo[i]);
      f += (lo[i] + end) / 2 * (z[i] - bottom);
    }
    return f;
  }
};

class WedgeCohesionBoundTest : public WedgeTest {
 protected:
  Diagram RightSide(const char* method, const std::function<void()>& side, bool cohesion) {
    SetUp();
    LevelGroundBothSides();
    side();
    if (!cohesion) {
      for (int L = 1; L <= NumSoilLayers(1); ++L) LayerCohesion(1, L) = LayerAdhesion(1, L) = 0;
    }
    PrepareSolution();
    PressureMethod(1) = method;
    Diagram d;
    for (int p = 1; p <= NumGridPoints; ++p) d.tip.push_back(GridElev(p));
    ComputeWedgePressures(1, 1);
    EXPECT_EQ(AbortRun, 0);
    EXPECT_EQ(support::WedgeForcesNotCarried(1), "");
    for (int p = 1; p <= NumGridPoints; ++p) {
      d.z.push_back(GridElev(p));
      d.below.push_back(ActivePressure(1, p, 1));
      d.above.push_back(ActivePressure(1, p, 2));
      d.pBelow.push_back(PassivePressure(1, p, 1));
      d.pAbove.push_back(PassivePressure(1, p, 2));
    }
    for (std::size_t i = 0; i < d.tip.size(); ++i) d.wedgeForce.push_back(WedgeActiveForce(static_cast<int>(i + 1), 1));
    d.computedTo = WedgePressuresComputedTo();
    return d;
  }
};

struct BoundCase {
  const char* what;
  std::function<void()> side;
};

// A layer of the given strength; its bottom (elevation at the wall, slope) if not the last.
void Layer(int L, double phi, double c, double adhesion, double moist, double sat, double bottom = 0,
           double slope = 0) {
  SandLayer(1, L, phi, 0, c, moist, sat);
  LayerAdhesion(1, L) = adhesion;
  LayerBottomElev(1, L) = bottom;
  LayerBottomSlope(1, L) = slope;
}

TEST_F(WedgeCohesionBoundTest, CohesionNeverLoadsAWallNorTakesResistanceAndNoWedgeLoadIsLost) {
  const BoundCase cases[] = {
      {"a clay pinching out over a c-phi soil, its bottom rising 0.398",
       [] {
         NumSoilLayers(1) = 2;
         Layer(1, 0, 1225, 612, 118, 124, -3, 0.398);
         Layer(2, 26, 194, 97, 126, 128, -200000);
       }},
      {"a clay over sand, its bottom rising 1:1 to the ground",
       [] {
         NumSoilLayers(1) = 2;
         Layer(1, 0, 600, 0, 110, 120, -3, 1.0);
         Layer(2, 32, 0, 0, 115, 125, -200000);
       }},
      {"falling ground meeting a clay's level bottom",
       [] {
         Surface(1, {{0, 0}, {15, -6}, {40, -6}});
         NumSoilLayers(1) = 2;
         Layer(1, 0, 800, 300, 110, 120, -4, 0);
         Layer(2, 30, 0, 0, 115, 125, -200000);
       }},
      {"a c-phi soil pinching out over another, its bottom rising 0.2",
       [] {
         NumSoilLayers(1) = 2;
         Layer(1, 20, 400, 200, 115, 122, -4, 0.2);
         Layer(2, 30, 100, 0, 120, 126, -200000);
       }},
      {"a level clay over sand (no layer ends against the ground)",
       [] {
         NumSoilLayers(1) = 2;
         Layer(1, 0, 600, 300, 110, 120, -5, 0);
         Layer(2, 32, 0, 0, 115, 125, -200000);
       }},
  };
  for (const BoundCase& c : cases) {
    for (const char* method : {"F", "S"}) {
      SCOPED_TRACE(std::string(c.what) + ", method " + method);
      const Diagram with = RightSide(method, c.side, true);
      const Diagram without = RightSide(method, c.side, false);
      const double last = std::max({with.computedTo, without.computedTo, -30.0});
      for (double e = -0.5; e >= last; e -= 0.5) {
        const double fa = with.Force(e, false), fa0 = without.Force(e, false);
        const double fp = with.Force(e, true), fp0 = without.Force(e, true);
        // The grid's own smoothing: a few percent.
        EXPECT_LE(fa, 1.03 * fa0 + 1) << "active force above " << e;
        EXPECT_GE(fp, 0.97 * fp0 - 1) << "passive resistance above " << e;
      }
      for (std::size_t i = 0; i < with.tip.size(); ++i) {
        if (with.tip[i] >= 0 || with.tip[i] < last) continue;
        EXPECT_GE(with.Force(with.tip[i], false), 0.97 * with.wedgeForce[i] - 1) << "load lost above " << with.tip[i];
      }
    }
  }
}

// The bound is on the force above each elevation, not on each interval's mean. A clay of
// phi 0 is a fluid without its cohesion: the twin's increments in the sand beneath it are
// the sand's alone, far below the wall's, and no bound on them. A side whose force keeps
// within the twin's is left as its wedges give it: a clay bottom that meets the ground
// 5,000 ft out, where no wedge reaches, gives the wall what the same clay with a level
// bottom gives it, within 2 % + 50 lb (the rise of its bottom under the wedges, a
// hundredth of a foot or two, and the sweep's lines 2 degrees apart).
TEST_F(WedgeCohesionBoundTest, ASideWithinItsTwinsForceIsLeftAsItsWedgesGiveIt) {
  struct FarCase {
    const char* what;
    double c, adhesion, sandPhi;
  };
  for (const FarCase& fc : {FarCase{"a soft clay over dense sand", 600, 300, 36},
                            FarCase{"a stiff clay over loose sand", 1500, 750, 28},
                            FarCase{"a stiff clay over dense sand", 1500, 750, 38},
                            FarCase{"a very soft clay over loose sand", 150, 75, 26}}) {
    for (const char* method : {"F", "S"}) {
      SCOPED_TRACE(std::string(fc.what) + ", method " + method);
      auto side = [&](double slope) {
        return [&, slope] {
          NumSoilLayers(1) = 2;
          Layer(1, 0, fc.c, fc.adhesion, 110, 118, -6, slope);
          Layer(2, fc.sandPhi, 0, 0, 118, 125, -200000);
        };
      };
      const Diagram far = RightSide(method, side(6.0 / 5000), true);
      const Diagram twin = RightSide(method, side(6.0 / 5000), false);
      const Diagram level = RightSide(method, side(0), true);
      const double last = std::max({far.computedTo, level.computedTo, -40.0});
      int belowTwin = 0;
      for (double e = -1; e >= last; e -= 1) {
        const double f = far.Force(e, false), f0 = level.Force(e, false);
        EXPECT_NEAR(f, f0, 0.02 * std::fabs(f0) + 50) << "active force above " << e;
        EXPECT_LE(f, 1.02 * twin.Force(e, false) + 50) << "active force above " << e;
        belowTwin += f < 0.5 * twin.Force(e, false);
      }
      // The twin's fluid pushes far more than the clay: the bound is far from binding.
      EXPECT_GE(belowTwin, 5);
    }
  }
}

}  // namespace
}  // namespace pressures_test
