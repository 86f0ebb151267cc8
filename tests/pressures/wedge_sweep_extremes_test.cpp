// The sweep's force at a tip is the largest active and the smallest passive force over
// every straight trial line up to its limit angle, in layered ground where the force over
// the angles has several extremes. Each side's forces are computed here from the slice
// equilibrium of the straight line, on its own: the soil above the line weighed exactly
// (every piece of the boundaries is straight, so the weight is integrated between the
// points where any two of them meet), each piece of the line in the layer present where it
// runs. Dry soil, no cohesion, no wall friction: with horizontal forces between vertical
// slices, a slice of weight W on a line at alpha from the horizontal hands on W tan(alpha
// - phi) of push and W tan(alpha + phi) of resistance (none where alpha + phi reaches 90
// degrees). A layer is present where its bottom lies under the top it has (the ground, or
// the bottom of the nearest layer above that is present there); the sides here meet each
// such top at most once.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "wedge_fixture.h"

namespace pressures_test {
namespace {

constexpr double kPiHere = 3.14159265358979;
constexpr double kDegHere = 0.0174532925199433;

struct SoilLayer {
  double phi, unitWeight, bottom, slope;  // bottom and slope unused on the last layer
};

struct SideCase {
  const char* what;
  int side;
  Pts ground;  // from the wall outward, level beyond the last point
  std::vector<SoilLayer> layers;
};

class IndependentSide {
 public:
  explicit IndependentSide(const SideCase& c) : c_(c) {}

  double Ground(double x) const { return HeightAt(c_.ground, x); }
  double Bottom(std::size_t k, double x) const { return c_.layers[k].bottom + c_.layers[k].slope * x; }
  std::size_t Count() const { return c_.layers.size(); }

  // The top of each layer at x, and whether it is present there.
  void Column(double x, std::vector<double>& top, std::vector<bool>& present) const {
    top.assign(Count(), 0);
    present.assign(Count(), false);
    double t = Ground(x);
    for (std::size_t k = 0; k < Count(); ++k) {
      top[k] = t;
      present[k] = k + 1 == Count() || Bottom(k, x) < t;
      if (present[k] && k + 1 < Count()) t = Bottom(k, x);
    }
  }

  // The layer of a point under the ground.
  std::size_t LayerAt(double x, double y) const {
    std::vector<double> top;
    std::vector<bool> present;
    Column(x, top, present);
    for (std::size_t k = 0; k + 1 < Count(); ++k)
      if (present[k] && y >= Bottom(k, x)) return k;
    return Count() - 1;
  }

  // Weight per foot of x of the soil between the line and the ground at x.
  double ColumnWeight(double x, double line) const {
    std::vector<double> top;
    std::vector<bool> present;
    Column(x, top, present);
    double w = 0;
    for (std::size_t k = 0; k < Count(); ++k) {
      if (!present[k]) continue;
      const double lo = std::max(k + 1 == Count() ? line : Bottom(k, x), line);
      w += c_.layers[k].unitWeight * std::max(0.0, top[k] - lo);
    }
    return w;
  }

  // Where the line from (0, z) with slope m first reaches the ground; nullopt if never.
  std::optional<double> Exit(double z, double m) const {
    Pts g = c_.ground;
    g.emplace_back(g.back().first + 1e7, g.back().second);
    for (std::size_t j = 1; j < g.size(); ++j) {
      const double x0 = g[j - 1].first, x1 = g[j].first;
      const double d0 = z + m * x0 - g[j - 1].second, d1 = z + m * x1 - g[j].second;
      if (d1 >= 0 && x1 > 0) return x0 + (x1 - x0) * (d0 >= 0 ? 0 : -d0 / (d1 - d0));
    }
    return std::nullopt;
  }

  // Push and resistance of the straight line at theta from the vertical (no resistance:
  // nullopt), from the tip (0, z).
  void Forces(double z, double theta, double& push, std::optional<double>& resist) const {
    const double alpha = kPiHere / 2 - theta, m = std::tan(alpha);
    push = -1e300, resist.reset();
    // A line at 90 degrees or more from the vertical (ground falling below the tip) runs
    // down or level from the wall: no trial.
    if (theta >= kPiHere / 2) return;
    const auto xe = Exit(z, m);
    if (!xe) return;
    // Every x where two straight pieces of the figure meet: ground points, bottoms with
    // bottoms, the ground and the line.
    std::vector<double> xs = {0, *xe};
    auto add = [&](double x) {
      if (x > 0 && x < *xe) xs.push_back(x);
    };
    for (const auto& pt : c_.ground) add(pt.first);
    std::vector<std::pair<double, double>> lines = {{z, m}};  // elevation at the wall, slope
    for (std::size_t k = 0; k + 1 < Count(); ++k) lines.push_back({c_.layers[k].bottom, c_.layers[k].slope});
    for (std::size_t a = 0; a < lines.size(); ++a) {
      for (std::size_t b = a + 1; b < lines.size(); ++b)
        if (lines[a].second != lines[b].second) add((lines[b].first - lines[a].first) / (lines[a].second - lines[b].second));
      for (std::size_t j = 1; j < c_.ground.size(); ++j) {
        const auto& p0 = c_.ground[j - 1];
        const auto& p1 = c_.ground[j];
        const double s = (p1.second - p0.second) / (p1.first - p0.first);
        if (s == lines[a].second) continue;
        const double x = (p0.second - s * p0.first - lines[a].first) / (lines[a].second - s);
        if (x > p0.first && x < p1.first) add(x);
      }
      const double last = c_.ground.back().second;
      if (lines[a].second != 0) {
        const double x = (last - lines[a].first) / lines[a].second;
        if (x > c_.ground.back().first) add(x);
      }
    }
    std::sort(xs.begin(), xs.end());
    double pa = 0, pp = 0;
    bool passiveHolds = true;
    for (std::size_t i = 1; i < xs.size(); ++i) {
      const double a = xs[i - 1], b = xs[i];
      if (!(b > a)) continue;
      const double mid = (a + b) / 2;
      // Linear between meeting points: Simpson's rule is exact.
      const double w = (b - a) / 6 *
                       (ColumnWeight(a, z + m * a) + 4 * ColumnWeight(mid, z + m * mid) + ColumnWeight(b, z + m * b));
      const double phi = c_.layers[LayerAt(mid, z + m * mid)].phi * kDegHere;
      pa += w * std::tan(alpha - phi);
      if (alpha + phi >= kPiHere / 2) passiveHolds = false;
      pp += w * std::tan(alpha + phi);
    }
    push = pa;
    if (passiveHolds && pp > 0) resist = pp;
  }

  // The sweep's limit angle from the tip: 2 degrees short of the steepest sight of the
  // ground (its far point 200000 ft beyond the last).
  double Limit(double z) const {
    Pts g = c_.ground;
    g.emplace_back(g.back().first + 200000, g.back().second);
    double limit = -1e300;
    for (std::size_t j = 1; j < g.size(); ++j) limit = std::max(limit, kPiHere / 2 - std::atan((g[j].second - z) / g[j].first));
    return limit - 2 * kDegHere;
  }

  // The largest push and smallest resistance over the angles from `first` degrees by
  // `step` to the limit, the limit itself the last.
  void Extremes(double z, double first, double step, double& most, double& least) const {
    most = -1e300, least = 1e300;
    const double limit = Limit(z);
    for (int i = 0;; ++i) {
      double theta = (first + step * i) * kDegHere;
      const bool last = theta >= limit;
      if (last) theta = limit;
      double pa;
      std::optional<double> pp;
      Forces(z, theta, pa, pp);
      most = std::max(most, pa);
      if (pp) least = std::min(least, *pp);
      if (last) break;
    }
  }

 private:
  const SideCase& c_;
};

class WedgeSweepExtremesTest : public WedgeTest {};

TEST_F(WedgeSweepExtremesTest, TheSweepFindsTheLargestPushAndTheLeastResistanceOverEveryLine) {
  const SideCase cases[] = {
      {"behind: a sand (phi 38) over a frictionless layer, the sand's bottom rising to the ground",
       1, {{0, 0}, {10, 0}}, {{38, 115, -4, 0.1}, {0, 105, 0, 0}}},
      {"in front: a sand (phi 32.5) whose bottom rises to the ground over a stronger one (34.5)",
       2, {{0, 0}, {10, 0}}, {{32.5, 110, -5, 0.2}, {34.5, 120, 0, 0}}},
      {"in front: a bottom falling 0.099 to meet the next one's level bottom 40 ft out",
       2, {{0, 0}, {10, 0}}, {{30, 110, -2, -0.099}, {24, 100, -6, 0}, {36, 125, 0, 0}}},
      {"behind: rising ground, a strong layer over a weak one whose bottom rises to the ground",
       1, {{0, 0}, {20, 5}, {60, 5}}, {{34, 115, -3, -0.05}, {22, 105, -10, 0.2}, {36, 125, 0, 0}}},
      {"behind: falling ground meeting a weak layer's level bottom",
       1, {{0, 0}, {15, -6}, {40, -6}}, {{25, 110, -4, 0}, {35, 120, 0, 0}}},
      {"in front: a steep bottom rising from below the tips, a strong layer under a weak one",
       2, {{0, 0}, {10, 0}}, {{26, 105, -9, 0.8}, {38, 125, 0, 0}}},
  };
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int other = 3 - c.side;
    Surface(c.side, c.ground);
    Surface(other, {{0, 0}, {10, 0}});
    Layers(other, {});
    Pts bottoms;
    for (std::size_t k = 0; k + 1 < c.layers.size(); ++k) bottoms.emplace_back(c.layers[k].bottom, c.layers[k].slope);
    Layers(c.side, bottoms);
    for (std::size_t k = 0; k < c.layers.size(); ++k) {
      const int L = static_cast<int>(k + 1);
      LayerPhi(c.side, L) = c.layers[k].phi;
      LayerMoistUnitWeight(c.side, L) = LayerSatUnitWeight(c.side, L) = c.layers[k].unitWeight;
    }
    WallTopElev = std::max(c.ground.front().second, 0.0);
    PrepareSolution();
    ASSERT_EQ(PressureMethod(c.side), "W");
    PressureMethod(c.side) = "S";
    ComputeSweepWedgeForces(c.side, 1);
    ASSERT_EQ(AbortRun, 0) << (boxes.boxes().empty() ? "" : boxes.boxes()[0].text);
    EXPECT_TRUE(std::isinf(WedgePressuresComputedTo()) || WedgePressuresComputedTo() < -20);

    const IndependentSide s(c);
    double phiMax = 0;
    for (const auto& l : c.layers) phiMax = std::max(phiMax, l.phi);
    double first = 23;
    while (first > 1 && first > 45 - phiMax / 2 - 2) first -= 2;
    const double zs = c.ground.front().second;
    for (int p = 1; p <= NumGridPoints && GridElev(p) >= zs - 18; ++p) {
      const double z = GridElev(p);
      // (A tip on a layer bottom has its slice at the wall in the layer above; without
      // wall friction a slice of no size there hands on what the others give it.)
      if (!(z < zs - 0.5)) continue;
      SCOPED_TRACE(testing::Message() << "tip " << z);
      // Over the sweep's own angles, 2 degrees apart.
      double most, least;
      s.Extremes(z, first, 2, most, least);
      const double gotA = WedgeActiveForce(p, c.side), gotP = WedgePassiveForce(p, c.side);
      EXPECT_NEAR(gotA, most, 1e-6 * std::fabs(most) + 1e-6);
      EXPECT_NEAR(gotP, least, 1e-6 * least + 1e-6);
      // Over angles a tenth of a degree apart: the 2 degree steps miss little.
      double fineMost, fineLeast;
      s.Extremes(z, first, 0.1, fineMost, fineLeast);
      EXPECT_LE(gotA, fineMost * (1 + 1e-9) + 1e-6);
      EXPECT_GE(gotA, fineMost - 0.03 * std::fabs(fineMost) - 1);
      EXPECT_GE(gotP, fineLeast * (1 - 1e-9) - 1e-6);
      EXPECT_LE(gotP, fineLeast * 1.03 + 1);
    }
  }
}

}  // namespace
}  // namespace pressures_test
