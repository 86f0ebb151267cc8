// Cohesion and adhesion never add to an active wedge force. They are resistances the soil
// and the wall mobilise up to their full value, not loads, so the force a trial line puts
// on the wall is the least that equilibrium gives over every mobilisation between none
// and all; each one acts linearly, so that least lies among the corners (each strength
// either wholly there or not at all). The test solves each slice's equilibrium for itself
// (its weight from the soil figures clipped in the test, the base reaction at the friction
// angle, the interfaces horizontal, the wall force at the wall friction angle, the adhesion
// up the wall) at every corner and takes the least, for every trial line of the sweep.
// On lines flatter than the friction they cross, the adhesion pushes the wall in the
// equations. The program counts every strength in full: the crack leaves no adhesion
// where it would push on these walls, so its force is the least.
// The soil carries no tension: each line ends at the bottom of a vertical tension crack,
// wherever it lies within the crack zone (the depth at which the active Rankine stress of
// the column there reaches zero), taking the largest force over those places; no
// adhesion acts on the wall above the crack's depth there, and no force is below 0.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "support/table_parts.h"
#include "wedge_fixture.h"

namespace pressures_test {
namespace {

constexpr double kPi = 3.14159265358979;

struct SoilLayer {
  double phi, c, delta, adhesion, unit;  // deg, psf, deg, psf, pcf (moist, no water)
  double bottom = -200000, slope = 0;    // at the wall, and away from it
};

// One side: level ground at 0 and its layers.
struct Side {
  const char* what;
  std::vector<SoilLayer> layers;

  double Bottom(std::size_t k, double x) const { return layers[k].bottom + layers[k].slope * x; }
  // The layer (0-based) at a point under the ground.
  std::size_t LayerAt(double x, double y) const {
    std::size_t k = 0;
    while (k + 1 < layers.size() && y < Bottom(k, x)) ++k;
    return k;
  }
  Side Twin() const {
    Side t = *this;
    for (SoilLayer& l : t.layers) l.c = l.adhesion = 0;
    return t;
  }

  // Weight of the soil between x1 and x2 above the line y1 -> y2 and under the ground.
  double Weight(double x1, double y1, double x2, double y2) const {
    const Pts strip = {{x1, y1}, {x2, y2}, {x2, 0}, {x1, 0}};
    double w = 0;
    for (std::size_t k = 0; k < layers.size(); ++k) {
      Pts part = strip;
      if (k > 0) part = Clip(part, [&](double x, double y) { return Bottom(k - 1, x) - y; });
      if (k + 1 < layers.size()) part = Clip(part, [&](double x, double y) { return y - Bottom(k, x); });
      if (part.size() >= 3) w += layers[k].unit * Area(part);
    }
    return w;
  }

  // The column at x from the ground down to y, a layer at a time: visit(layer, stress at
  // the top, stress at the bottom, height), the stress sigma_v Ka - 2 c sqrt(Ka).
  template <class Visit>
  void Column(double x, double to, Visit visit) const {
    double sv = 0, y = 0;
    for (std::size_t k = LayerAt(x, -1e-9); k < layers.size() && y > to; ++k) {
      const double bottom = std::max(k + 1 < layers.size() ? Bottom(k, x) : -1e300, to);
      if (!(bottom < y)) continue;
      const double ka = std::pow(std::tan(kPi / 4 - layers[k].phi * kDeg / 2), 2);
      const double s0 = sv * ka - 2 * layers[k].c * std::sqrt(ka);
      visit(layers[k], s0, s0 + layers[k].unit * ka * (y - bottom), y - bottom);
      sv += layers[k].unit * (y - bottom);
      y = bottom;
    }
  }

  // Depth of the tension crack at x: the bottom of the deepest zone of the column where
  // sigma_v Ka - 2 c sqrt(Ka) is a pull, whatever lies above it.
  double CrackDepth(double x) const {
    double depth = 0, below = 0;
    Column(x, -1e5, [&](const SoilLayer&, double s0, double s1, double h) {
      if (s0 < 0) depth = s1 < 0 ? below + h : below + h * s0 / (s0 - s1);
      below += h;
    });
    return depth;
  }

  // Whether the column at x pulls anywhere above y: a crack there stands open.
  bool OpenAbove(double x, double y) const {
    bool open = false;
    Column(x, y, [&](const SoilLayer&, double s0, double s1, double) { open = open || s0 < 0 || s1 < 0; });
    return open;
  }

  // The push a pressing cover hands across an open crack at x down to y: the less of the
  // column's there and the wall's own, each its pressing stress, Coulomb's share of
  // Rankine's with each layer's wall friction.
  double Push(double x, double y) const { return std::min(PushOf(x, y), PushOf(0, y)); }
  double PushOf(double x, double y) const {
    double push = 0;
    Column(x, y, [&](const SoilLayer& l, double s0, double s1, double h) {
      const double phi = l.phi * kDeg, delta = l.delta * kDeg;
      const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
      const double share =
          std::min(1.0, std::pow(std::cos(phi), 2) / std::pow(1 + root, 2) / std::pow(std::tan(kPi / 4 - phi / 2), 2));
      if (s0 >= 0 && s1 >= 0) {
        push += share * (s0 + s1) / 2 * h;
      } else if (s0 > 0 || s1 > 0) {
        const double hi = std::max(s0, s1);
        push += share * hi / 2 * h * hi / (std::fabs(s0) + std::fabs(s1));
      }
    });
    return push;
  }

  // The active force on the wall of the line from the tip (0, z) at theta from the
  // vertical: the largest over the places where a crack may end it, and never below 0.
  double LineForce(double z, double theta) const {
    const double m = std::cos(theta) / std::sin(theta);
    const double xe = -z / m;
    auto zone = [&](double x) { return z + m * x + CrackDepth(x); };
    const double whole = LineForceTo(z, theta, xe);
    double largest = whole;
    // A place where the crack stands open: the wedge's own force and the cover's push.
    auto at = [&](double x) {
      const double y = z + m * x;
      return OpenAbove(x, y) ? LineForceTo(z, theta, x) + Push(x, y) : whole;
    };
    constexpr int kSamples = 400;
    double bestAt = xe, step = xe / kSamples;
    for (int i = 1; i < kSamples; ++i) {
      const double x = xe * i / kSamples;
      if (!(zone(x) >= 0)) continue;
      if (!(zone(x - step) >= 0)) {  // where the line enters the zone
        double a = x - step, b = x;
        for (int it = 0; it < 60; ++it) (zone((a + b) / 2) >= 0 ? b : a) = (a + b) / 2;
        const double f = at(b);
        if (f > largest) largest = f, bestAt = b;
      }
      const double f = at(x);
      if (f > largest) largest = f, bestAt = x;
    }
    for (double h = step / 2; h > 1e-7; h /= 2) {
      for (double x : {bestAt - h, bestAt + h}) {
        if (x > 0 && x < xe && zone(x) >= 0) {
          const double f = at(x);
          if (f > largest) largest = f, bestAt = x;
        }
      }
    }
    return std::max(largest, 0.0);
  }

  // The same line's wedge from the wall out to a crack at xc (the exit: the whole line),
  // with the least of every corner of the strengths.
  double LineForceTo(double z, double theta, double xc) const {
    const double alpha = kPi / 2 - theta;
    const double m = std::cos(theta) / std::sin(theta);
    const double xe = std::min(-z / m, xc);
    // Where the line passes through a layer bottom that lies under the ground there.
    std::vector<double> cuts = {0, xe};
    for (std::size_t k = 0; k + 1 < layers.size(); ++k) {
      if (layers[k].slope == m) continue;
      const double x = (layers[k].bottom - z) / (m - layers[k].slope);
      if (x > 1e-9 && x < xe - 1e-9 && Bottom(k, x) < 0) cuts.push_back(x);
    }
    std::sort(cuts.begin(), cuts.end());
    struct Piece {
      double W, len, phi, c;
    };
    std::vector<Piece> pieces;  // from the wall outward
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
      const double x1 = cuts[i], x2 = cuts[i + 1];
      const SoilLayer& l = layers[LayerAt((x1 + x2) / 2, z + m * (x1 + x2) / 2)];
      pieces.push_back({Weight(x1, z + m * x1, x2, z + m * x2), (x2 - x1) / std::cos(alpha), l.phi * kDeg, l.c});
    }
    // The wall friction and adhesion of the wall from the ground down to the tip.
    double Ia = 0, Aa = 0;
    const double crackBottom = -CrackDepth(0);
    for (double y = 0; y > z + 1e-9; y -= 0.5) {
      const SoilLayer& l = layers[LayerAt(0, y - 0.25)];
      Ia += 0.5 * l.delta * kDeg;
      Aa += std::clamp(crackBottom - (y - 0.5), 0.0, 0.5) * l.adhesion;
    }
    const double delta = Ia / -z;
    const double sa = std::sin(alpha), ca = std::cos(alpha);
    double least = 1e300;
    for (int corner = 0; corner < 8; ++corner) {
      const bool wallC = corner & 1, adhesion = corner & 2, outerC = corner & 4;
      // Outer slices inward: the base reaction N (normal, into the wedge) with N tan(phi)
      // + C up the line; the slice hands on the horizontal force that balances it.
      double handed = 0;
      for (std::size_t i = pieces.size(); i-- > 1;) {
        const Piece& p = pieces[i];
        const double C = outerC ? p.c * p.len : 0;
        const double t = std::tan(p.phi);
        const double N = (p.W - C * sa) / (ca + t * sa);
        handed += N * sa - (N * t + C) * ca;
      }
      // The wall slice: P at delta (outward and up on the soil), the adhesion up the wall.
      //   P cos(delta) - N sa + (N tan(phi) + C) ca = handed
      //   P sin(delta) + N ca + (N tan(phi) + C) sa = W - Ad
      const Piece& p = pieces.front();
      const double C = wallC ? p.c * p.len : 0, Ad = adhesion ? Aa : 0, t = std::tan(p.phi);
      const double a11 = std::cos(delta), a12 = -sa + t * ca, b1 = handed - C * ca;
      const double a21 = std::sin(delta), a22 = ca + t * sa, b2 = p.W - Ad - C * sa;
      const double P = (b1 * a22 - b2 * a12) / (a11 * a22 - a12 * a21);
      least = std::min(least, P * std::cos(delta));
    }
    return least;
  }

  // The sweep's active force at the tip z: the largest over every trial line, from 23
  // degrees by 2 up to 2 degrees short of the line to the farthest ground point.
  double SweepForce(double z) const {
    const double limit = kPi / 2 - std::atan(-z / (10 + 200000.0)) - 2 * kDeg;
    double largest = -1e300;
    bool last = false;
    for (double deg = 23; !last; deg += 2) {
      double theta = deg * kDeg;
      if (theta > limit) theta = limit, last = true;
      largest = std::max(largest, LineForce(z, theta));
    }
    return largest;
  }
};

class WedgeActiveStrengthTest : public WedgeTest {
 protected:
  // The program's active wedge forces of the right side, by the sweep or the fixed surface.
  void Forces(const Side& s, const char* method) {
    SetUp();
    LevelGroundBothSides();
    NumSoilLayers(1) = static_cast<int>(s.layers.size());
    for (int L = 1; L <= NumSoilLayers(1); ++L) {
      const SoilLayer& l = s.layers[static_cast<std::size_t>(L - 1)];
      SandLayer(1, L, l.phi, l.delta, l.c, l.unit, l.unit + 10);
      LayerAdhesion(1, L) = l.adhesion;
      LayerBottomElev(1, L) = l.bottom;
      LayerBottomSlope(1, L) = l.slope;
    }
    PrepareSolution();
    PressureMethod(1) = method;
    if (method[0] == 'S') {
      ComputeSweepWedgeForces(1, 1);
    } else {
      ComputeFixedWedgeForces(1, 1);
    }
    ASSERT_EQ(AbortRun, 0) << (boxes.boxes().empty() ? "" : boxes.boxes()[0].text);
  }
};

const std::vector<Side>& Sides() {
  static const std::vector<Side> sides = {
      // The clay of the wall over sand: its bottom rises from -5 to meet the ground
      // 25 ft out. Lines from the sand that run under the clay's end, flatter than the
      // sand's friction, got 25,000 lb of adhesion as push before the clay cracked to its
      // bottom.
      {"a stiff clay with adhesion pinching out over sand",
       {{0, 5000, 0, 5000, 110, -5, 0.2}, {38, 0, 15, 0, 120}}},
      {"a c-phi soil with wall friction and adhesion",
       {{30, 300, 20, 200, 115}}},
      {"a clay with adhesion over sand, level",
       {{0, 800, 0, 400, 110, -4, 0}, {34, 0, 17, 0, 120}}},
      // Steep lines from the sand cross the clay where its cohesion holds more than it
      // weighs: the clay's slice hands on the less of its force with and without friction.
      {"a stiff clay with a little friction over sand, its bottom falling away",
       {{4, 1500, 0, 0, 110, -7, -0.1}, {34, 0, 17, 0, 120}}},
      // A thin crust whose bottom falls steeply over a stiffer c-phi soil: the crack runs
      // on into the soil beneath where the crust is thin and stops in the crust where it
      // is thicker than its own crack, so the crack zone jumps from deep to shallow.
      {"a thin c-phi crust falling steeply over a stiffer c-phi soil",
       {{21, 204, 0, 102, 105, -1.7, -0.726}, {30, 398, 0, 0, 125}}},
      // Two clays: a line's force falls from its first place in the crack zone all the
      // way only where each slice's cohesion outweighs the heaviest column cracked down to
      // that slice's clay or the one beneath (a soft clay's crack runs on into a stiff one).
      {"a stiff clay over a softer clay, its bottom rising gently",
       {{0, 1400, 0, 0, 115, -6, 0.03}, {0, 1000, 0, 0, 120}}},
      {"a soft clay over a stiffer clay, its bottom rising gently",
       {{0, 600, 0, 0, 115, -6, 0.03}, {0, 1000, 0, 0, 120}}},
  };
  return sides;
}

// The sweep's force at each tip is the largest, over its trial lines, of each line's least
// force; so no tip carries more than its twin without cohesion and adhesion.
TEST_F(WedgeActiveStrengthTest, SweepLinesCarryTheLeastForceOverTheStrengthsMobilised) {
  const std::vector<double> tips = {-2.0, -3.0, -7.0, -12.0, -20.0};
  for (const Side& s : Sides()) {
    SCOPED_TRACE(s.what);
    std::vector<double> got[2];
    for (const bool twin : {false, true}) {
      const Side side = twin ? s.Twin() : s;
      Forces(side, "S");
      for (double z : tips) {
        const double want = side.SweepForce(z);
        got[twin].push_back(WedgeActiveForce(PointAt(z), 1));
        EXPECT_NEAR(got[twin].back(), want, 2e-5 * (1000 + std::fabs(want))) << (twin ? "twin, " : "") << "tip " << z;
      }
    }
    for (std::size_t i = 0; i < tips.size(); ++i) EXPECT_LE(got[0][i], got[1][i] + 1e-6) << "tip " << tips[i];
  }
}

// More friction never adds to a wedge force: raising the friction angle of a stiff clay
// never raises the force of a tip in the sand beneath it. The clay stands cracked near
// the ground, so the lines that end in its crack zone carry its weight, not its tension.
// Each slope of the clay's bottom is a part of its own.
using WedgeActiveStrengthTable = support::TableTest<WedgeActiveStrengthTest>;
TEST_P(WedgeActiveStrengthTable, AClaysFrictionNeverRaisesTheForceOfATipBeneathIt) {
  const double slopes[] = {0.0, 0.3, -0.1};
  for (std::size_t row = 0; row < std::size(slopes); ++row) {
    if (!GetParam().Has(row)) continue;
    const double slope = slopes[row];
    SCOPED_TRACE(slope);
    std::vector<double> withoutFriction;  // the clay's phi 0, the first of the loop
    for (const double phi : {0.0, 2.0, 6.0}) {
      const Side s{"clay over sand", {{phi, 1200, 0, 300, 110, -8, slope}, {30, 0, 15, 0, 120}}};
      Forces(s, "S");
      for (int i = 0; i <= 7; ++i) {
        const double z = -9.0 - i, got = WedgeActiveForce(PointAt(z), 1);
        EXPECT_NEAR(got, s.SweepForce(z), 2e-5 * (1000 + std::fabs(got))) << "phi " << phi << " tip " << z;
        if (phi == 0) {
          withoutFriction.push_back(got);
        } else {
          EXPECT_LE(got, withoutFriction[static_cast<std::size_t>(i)] + 1e-6) << "phi " << phi << " tip " << z;
        }
      }
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Rows, WedgeActiveStrengthTable, support::TableParts(3), support::TablePartName);

// The fixed surface draws the wall slice's line at 45 + phi / 2, steeper than its own
// friction: its cohesion and adhesion relieve the wall there. A single layer's line is
// checked against the same equilibrium; every tip carries no more than its twin's.
TEST_F(WedgeActiveStrengthTest, FixedSurfaceForcesAreNoMoreThanWithoutCohesionAndAdhesion) {
  for (const Side& s : Sides()) {
    SCOPED_TRACE(s.what);
    Forces(s.Twin(), "F");
    std::vector<double> twin(static_cast<std::size_t>(NumGridPoints) + 1);
    for (int p = 1; p <= NumGridPoints; ++p) twin[static_cast<std::size_t>(p)] = WedgeMidpointForce(p, 1);
    const int n = NumGridPoints;
    Forces(s, "F");
    ASSERT_EQ(NumGridPoints, n);
    const int p0 = PointAt(0);
    for (int p = p0; p < PointAt(-25); ++p) {
      EXPECT_LE(WedgeMidpointForce(p, 1), twin[static_cast<std::size_t>(p)] + 1e-6) << GridElev(p);
    }
    if (s.layers.size() == 1) {
      for (double z : {-0.5, -3.5, -9.5}) {
        const double theta = kPi / 2 - (kPi / 4 + s.layers[0].phi * kDeg / 2);
        EXPECT_NEAR(WedgeMidpointForce(PointAt(z + 0.5), 1), s.LineForce(z, theta), 1e-6 * (1000 + std::fabs(z)))
            << z;
      }
    }
  }
}

}  // namespace
}  // namespace pressures_test
