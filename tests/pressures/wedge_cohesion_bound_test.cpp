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
  // The tips of the wedges (the grid points below the surface, before the cut-off
  // inserted its own) and their active wedge forces.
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
    for (const WedgeTipForces& t : WedgeCarriedTips(1)) {
      d.tip.push_back(t.elev);
      d.wedgeForce.push_back(t.activeAbove);
    }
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
// phi 0 is a fluid without its cohesion, and a c-phi soil without cohesion pushes more near
// the ground: the twin's increments beneath such a layer are no bound on the wall's. A
// side whose force keeps within the twin's is left as its wedges give it: with the
// cohesive layer's bottom meeting the ground 150,000 ft out, where no wedge reaches, the
// wall gets what the same layer with a level bottom gives it (no layer ends against the
// ground there, and nothing is held), within a part in a thousand.
// Behind the wall: a c-phi soil whose bottom (-11.3 at the wall) rises at `slope`, over
// sand to -19.2, over a clay with adhesion; water 0.3 ft down, a uniform load of 254 psf
// and an active factor of 1.2.
void CphiOverSandOverClay(double slope) {
  NumSoilLayers(1) = 3;
  SandLayer(1, 1, 29, 11, 249, 116, 118);
  LayerBottomElev(1, 1) = -11.3, LayerBottomSlope(1, 1) = slope;
  SandLayer(1, 2, 28, 14, 0, 115, 116);
  LayerBottomElev(1, 2) = -19.2, LayerBottomSlope(1, 2) = 0;
  SandLayer(1, 3, 0, 0, 1321, 119, 134);
  LayerAdhesion(1, 3) = 38;
  LayerBottomElev(1, 3) = -200000;
  WaterDataType = "E";
  WaterElev(1) = WaterElev(2) = -0.3;
  NumUniformLoads(1) = 1;
  UniformLoad(1) = 254;
  FSActive = 1.2;
}

struct FarCase {
  const char* what;
  double depth;                            // of the cohesive layer's bottom at the wall
  std::function<void(double slope)> side;  // that bottom rising at slope
};

TEST_F(WedgeCohesionBoundTest, ASideWithinItsTwinsForceIsLeftAsItsWedgesGiveIt) {
  auto clayOverSand = [](double c, double sandPhi) {
    return [c, sandPhi](double slope) {
      NumSoilLayers(1) = 2;
      Layer(1, 0, c, c / 2, 110, 118, -6, slope);
      Layer(2, sandPhi, 0, 0, 118, 125, -200000);
    };
  };
  const FarCase cases[] = {
      {"a soft clay over dense sand", 6, clayOverSand(600, 36)},
      {"a stiff clay over loose sand", 6, clayOverSand(1500, 28)},
      {"a stiff clay over dense sand", 6, clayOverSand(1500, 38)},
      {"a very soft clay over loose sand", 6, clayOverSand(150, 26)},
      // Water 0.3 ft down, a uniform load, a ramp 4.2 to 7 ft behind, an active factor
      // of 1.2: the c-phi soil's
      // means in the sand below exceed its twin's by up to 6 %, while the force above
      // every tip keeps within.
      {"a c-phi soil over sand over a clay, under water and a uniform load", 11.3,
       [](double slope) {
         CphiOverSandOverClay(slope);
         NumRampLoads(1) = 1;
         RampStartDist(1) = 4.2, RampEndDist(1) = 7.0, RampLoad(1) = 531;
       }},
  };
  for (const FarCase& fc : cases) {
    for (const char* method : {"F", "S"}) {
      SCOPED_TRACE(std::string(fc.what) + ", method " + method);
      const double slope = fc.depth / 150000;
      const Diagram far = RightSide(method, [&] { fc.side(slope); }, true);
      const Diagram twin = RightSide(method, [&] { fc.side(slope); }, false);
      const Diagram level = RightSide(method, [&] { fc.side(0); }, true);
      const double last = std::max({far.computedTo, level.computedTo, -40.0});
      for (double e = -1; e >= last; e -= 1) {
        const double f = far.Force(e, false), f0 = level.Force(e, false);
        EXPECT_NEAR(f, f0, 0.001 * std::fabs(f0) + 1) << "active force above " << e;
        EXPECT_LE(f, 1.02 * twin.Force(e, false) + 50) << "active force above " << e;
      }
    }
  }
}

// Where a c-phi layer's bottom rises to the ground 56 ft out, the wall's increments in
// the sand beneath exceed its twin's (deeper lines lose part of the layer's cohesion),
// while the force above every tip keeps within the twin's: the sand's pressures are the
// ones its wedges give, the force over the layer (from its first tip down) the
// difference of its wedge forces.
TEST_F(WedgeCohesionBoundTest, MeansAboveTheTwinsAreNotHeldWhileTheForceKeepsWithin) {
  auto side = [] { CphiOverSandOverClay(0.2); };
  for (const char* method : {"F", "S"}) {
    SCOPED_TRACE(method);
    const Diagram wall = RightSide(method, side, true);
    const Diagram twin = RightSide(method, side, false);
    for (double e = -1; e >= -19.2; e -= 1) {
      EXPECT_LE(wall.Force(e, false), 1.02 * twin.Force(e, false) + 50) << "active force above " << e;
    }
    // From the first tip in the sand, 0.7 ft below its top, to its bottom.
    double top = 0, bottom = 0;
    for (std::size_t i = 0; i < wall.tip.size(); ++i) {
      if (std::fabs(wall.tip[i] + 12) < 1e-9) top = wall.wedgeForce[i];
      if (std::fabs(wall.tip[i] + 19.2) < 1e-9) bottom = wall.wedgeForce[i];
    }
    const double wedges = bottom - top;
    ASSERT_GT(wedges, 3000);
    EXPECT_NEAR(wall.Force(-19.2, false) - wall.Force(-12, false), wedges, 0.02 * wedges);
  }
}

}  // namespace
}  // namespace pressures_test
