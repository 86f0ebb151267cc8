// Cohesive soil cracks in the active state: the trial wedges end at the bottom of a dry
// vertical crack, so a level cohesive soil takes Rankine's cut-off diagram. The force of
// one soil of unit weight gamma with the crack depth z0 = (2 c / sqrt(Ka) - q) / gamma is
// 0.5 gamma Ka (H - z0)^2 (the integral of gamma z Ka - 2 c sqrt(Ka) + q Ka from z0 to H),
// never below 0.
#include <cmath>
#include <string>

#include "wedge_fixture.h"

namespace pressures_test {
namespace {

constexpr double kPi = 3.14159265358979;

struct CrackCase {
  const char* what;
  double phi, c, gamma, q;
};

class WedgeCrackTest : public WedgeTest {
 protected:
  void SetUp() override {
    WedgeTest::SetUp();
    LevelGroundBothSides();
  }
  void RightSide(const CrackCase& cc, const char* method) {
    SetUp();
    SandLayer(1, 1, cc.phi, 0, cc.c, cc.gamma, cc.gamma + 10);
    if (cc.q > 0) {
      NumUniformLoads(1) = 1;
      UniformLoad(1) = cc.q;
    }
    PrepareSolution();
    PressureMethod(1) = method;
    ComputeWedgePressures(1, 1);
    ASSERT_EQ(AbortRun, 0);
    EXPECT_EQ(support::WedgeForcesNotCarried(1), "");
  }
};

const CrackCase kCases[] = {
    {"a clay of phi 0", 0, 500, 120, 0},
    {"a c-phi soil", 25, 300, 115, 0},
    {"a c-phi soil under a uniform load", 25, 300, 115, 200},
    {"a clay under a uniform load", 0, 800, 110, 450},
};

TEST_F(WedgeCrackTest, ALevelCohesiveSoilTakesRankinesCutOffDiagram) {
  for (const CrackCase& cc : kCases) {
    const double ka = std::pow(std::tan(kPi / 4 - cc.phi * kDeg / 2), 2);
    const double z0 = (2 * cc.c / std::sqrt(ka) - cc.q) / cc.gamma;
    ASSERT_GT(z0, 1);
    auto rankine = [&](double d) { return std::fmax(0.0, (cc.gamma * d + cc.q) * ka - 2 * cc.c * std::sqrt(ka)); };
    for (const char* method : {"F", "S"}) {
      SCOPED_TRACE(std::string(cc.what) + ", method " + method);
      RightSide(cc, method);
      // The crack's bottom at the wall is a grid point, where the diagram bends.
      const int pc = PointAt(-z0);
      ASSERT_NEAR(GridElev(pc), -z0, 1e-9);
      for (const WedgeTipForces& t : WedgeCarriedTips(1)) {
        const double H = -t.elev;
        const double want = H > z0 ? 0.5 * cc.gamma * ka * (H - z0) * (H - z0) : 0;
        EXPECT_GE(t.activeAbove, 0) << "tip " << t.elev;
        EXPECT_NEAR(t.activeAbove, want, 0.01 * want + 1) << "tip " << t.elev;
      }
      for (int p = PointAt(0) + 1; GridElev(p) >= -30; ++p) {
        const double d = -GridElev(p);
        for (int k = 1; k <= 2; ++k) {
          if (p == NumGridPoints && k == 1) continue;
          EXPECT_NEAR(ActivePressure(1, p, k), rankine(d), 0.01 * rankine(d) + 10) << "at " << GridElev(p) << ", k " << k;
        }
      }
      EXPECT_EQ(ActivePressure(1, pc, 1), ActivePressure(1, pc, 1) > 0 ? ActivePressure(1, pc, 1) : 0.0);
      EXPECT_LE(ActivePressure(1, pc, 2), 1e-9);
    }
  }
}

// No adhesion acts on the wall above the crack's bottom. A clay of phi 0 with the adhesion
// a on the wall beneath the crack: the wedge of the line at tan(alpha) = t from the tip
// H deep to the crack's bottom h = H - z0 above it gives
//   P = h (gamma (H + z0) / 2 - a t - c (1 + t^2) / t),
// largest at t = sqrt(c / (c + a)) (the sweep finds it among its trials), and at t = 1
// on the fixed surface's line of 45 degrees, never below 0. Above the crack's bottom
// there is no force.
TEST_F(WedgeCrackTest, NoAdhesionActsAboveTheCrack) {
  const double c = 600, a = 300, gamma = 110, z0 = 2 * c / gamma;
  for (const char* method : {"F", "S"}) {
    SCOPED_TRACE(method);
    RightSide({"a clay", 0, c, gamma, 0}, method);
    SandLayer(1, 1, 0, 0, c, gamma, gamma + 10);
    LayerAdhesion(1, 1) = a;
    PrepareSolution();
    PressureMethod(1) = method;
    ComputeWedgePressures(1, 1);
    ASSERT_EQ(AbortRun, 0);
    const double t = method[0] == 'S' ? std::sqrt(c / (c + a)) : 1;
    auto force = [&](double H) {
      const double h = H - z0;
      return h <= 0 ? 0.0 : std::fmax(0.0, h * (gamma * (H + z0) / 2 - a * t - c * (1 + t * t) / t));
    };
    for (const WedgeTipForces& tip : WedgeCarriedTips(1)) {
      const double H = -tip.elev;
      if (H <= z0) {
        EXPECT_EQ(tip.activeAbove, 0) << H;
      } else if (force(H - 1.5) > 0) {
        // (The fixed surface's forces at the points are quadratics through its tips, which
        // do not follow the bend where the force leaves 0.)
        EXPECT_NEAR(tip.activeAbove, force(H), 0.01 * force(H) + 1) << H;
      }
    }
  }
}

// A clay crust cracked to its bottom stands on the sand beneath as its weight would as a
// surcharge: the sand takes Rankine's pressure Ka (gamma_c t + gamma_s z) from its top,
// with no spike where the crust's wedges give way to the sand's.
TEST_F(WedgeCrackTest, ACrustCrackedToItsBottomLoadsTheSandAsItsWeight) {
  const double t = 3, gc = 115, gs = 120, phi = 32;
  const double ka = std::pow(std::tan(kPi / 4 - phi * kDeg / 2), 2);
  for (const char* method : {"F", "S"}) {
    SCOPED_TRACE(method);
    SetUp();
    Layers(1, {{-t, 0}});
    SandLayer(1, 1, 0, 0, 800, gc, gc + 5);  // 2 c / gamma = 13.9 ft: cracked through
    SandLayer(1, 2, phi, 0, 0, gs, gs + 5);
    PrepareSolution();
    PressureMethod(1) = method;
    ComputeWedgePressures(1, 1);
    ASSERT_EQ(AbortRun, 0);
    EXPECT_EQ(support::WedgeForcesNotCarried(1), "");
    for (int p = PointAt(0) + 1; GridElev(p) >= -20; ++p) {
      const double z = -GridElev(p);
      for (int k = 1; k <= 2; ++k) {
        const bool inCrust = z < t || (z == t && k == 2);
        const double want = inCrust ? 0 : ka * (gc * t + gs * (z - t));
        EXPECT_NEAR(ActivePressure(1, p, k), want, 0.01 * want + 1) << "at " << GridElev(p) << ", k " << k;
      }
    }
  }
}


// A cover does not hold a clay's pull: sand, however thin or thick, over a clay of phi 0
// still in tension beneath it leaves the clay cracked to the bottom of its tension zone,
// z_c = t + (2 c - gamma_s t) / gamma_c under a cover of t. Below that zone the tip's
// force is Rankine's cut-off diagram: the sand's Ka gamma_s z, nothing in the zone, and
// gamma_s t + gamma_c (z - t) - 2 c below it. A cover heavier than 2 c leaves no tension.
struct CoverCase {
  const char* what;
  double t, c;
};

TEST_F(WedgeCrackTest, ASandCoverDoesNotHoldTheClayBeneathItFromCracking) {
  const double gs = 120, phiS = 32, gc = 110;
  const double kaS = std::pow(std::tan(kPi / 4 - phiS * kDeg / 2), 2);
  const CoverCase cases[] = {
      {"a trace of sand", 0.01, 500}, {"0.8 ft of sand", 0.8, 500}, {"a foot of sand", 1, 500},
      {"4 ft of sand", 4, 500},
      {"sand to 1 ft above the zone's end", 7.5, 500},                  {"sand past the zone", 10, 500},
      {"a stiff clay under several feet of sand", 5, 1500},
  };
  for (const CoverCase& cc : cases) {
    const double zc = cc.t + std::fmax(0.0, 2 * cc.c - gs * cc.t) / gc;
    auto rankine = [&](double z) {
      return z <= cc.t ? kaS * gs * z : std::fmax(0.0, gs * cc.t + gc * (z - cc.t) - 2 * cc.c);
    };
    auto force = [&](double H) {
      // The diagram is straight between the cover's bottom and the zone's end.
      double f = 0;
      const int n = 4000;
      for (int i = 0; i < n; ++i) {
        const double z0 = H * i / n, z1 = H * (i + 1) / n;
        f += (rankine(z0) + rankine(z1)) / 2 * (z1 - z0);
      }
      return f;
    };
   for (const char* method : {"F", "S"}) {
    // (The sweep's straight lines through a clay under sand that does not crack compromise
    // between the layers: a limit of its own, not of the crack.)
    if (method[0] == 'S' && !(2 * cc.c > gs * cc.t)) continue;
    SCOPED_TRACE(std::string(cc.what) + ", method " + method);
    SetUp();
    Layers(1, {{-cc.t, 0}});
    SandLayer(1, 1, phiS, 0, 0, gs, gs + 5);
    SandLayer(1, 2, 0, 0, cc.c, gc, gc + 5);
    LayerAdhesion(1, 2) = 0.01;  // a trace: the side is a wedge side
    PrepareSolution();
    PressureMethod(1) = method;
    ComputeWedgePressures(1, 1);
    ASSERT_EQ(AbortRun, 0);
    int checked = 0;
    for (const WedgeTipForces& tip : WedgeCarriedTips(1)) {
      const double H = -tip.elev;
      if (H < zc + 1) continue;
      const double want = force(H);
      EXPECT_NEAR(tip.activeAbove, want, 0.01 * want + 1) << "tip " << tip.elev;
      ++checked;
    }
    EXPECT_GT(checked, 5);
    // The printed diagram keeps the sand's push: Rankine's value at its bottom, even where
    // the sand is thinner than the grid's foot.
    if (cc.t >= 0.5) {
      const int pb = PointAt(-cc.t);
      ASSERT_NEAR(GridElev(pb), -cc.t, 1e-9);
      EXPECT_NEAR(ActivePressure(1, pb, 2), kaS * gs * cc.t, 0.02 * kaS * gs * cc.t + 0.5);
    }
   }
  }
}

}  // namespace
}  // namespace pressures_test
