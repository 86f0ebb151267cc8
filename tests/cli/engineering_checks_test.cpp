// End-to-end engineering checks: whole problems go through the built solve_file, and the
// figures of the summary of results are compared with an independent calculation done
// here from first principles. Nothing below uses the program's code or its output to get
// an expected number: Rankine coefficients (level ground, no wall friction, so Coulomb's
// coefficients are Rankine's), effective stresses layer by layer, and the statics of the
// wall as a free body, integrated by Gauss-Legendre quadrature and solved by bisection.
//
// The wall methods are the classical limit-equilibrium ones the program uses:
// - cantilever: the wall turns about a pivot above its tip; above the pivot the net active
//   diagram acts, from the pivot to the tip the net pressure runs linearly to the reversed
//   (net passive) value at the tip; forces balance (pivot) and moments about the tip
//   balance (tip);
// - anchored, free earth: the moment of the net active diagram about the anchor vanishes;
//   the anchor force is the net force;
// - anchored, fixed earth: the wall is fixed at its tip; the anchor force makes the
//   deflection at the anchor zero, and the tip lies where the moment at the tip vanishes;
// - analysis: the factor of safety divides tan(phi) and c (both sides; on active and
//   passive strength with one factor, on passive strength only with the active factor
//   given), and is the one whose design tip meets the given wall bottom within 0.1 ft;
// - seepage: the head is lost evenly along the path down the right face and up the left
//   one, and a design with the automatic gradient repeats with the gradient of its tip;
// - vertical surcharges: a uniform load adds to the vertical stress; line loads take
//   Terzaghi's rigid-wall forms and strips Boussinesq's, loads varying along the ground
//   the sum of Boussinesq's line loads over them, seen by the wall at its one-foot grid
//   points and linearly between them;
// - wedge sides: the force on the wall of each trial wedge from the equilibrium of its
//   slices (weight and loads, friction and cohesion on the failure line, wall friction and
//   adhesion on the wall), made into pressures on the wall's grid as the wedge method
//   does (forces at the grid's tips, pressures as their differences, the passive pressure
//   never below the vertical stress);
// - Rowe's moment reduction: his tabulated curves, interpolated as the charts are read.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/solve_file_runner.h"

namespace fs = std::filesystem;
using support::ShellQuote;

namespace {

// ---------------------------------------------------------------------------------------
// Soil mechanics
// ---------------------------------------------------------------------------------------

constexpr double kPi = 3.14159265358979323846;
constexpr double kNoWater = -1.0e9;  // a water elevation below everything: dry soil

struct Layer {
  double sat, moist, phi, c;  // pcf, pcf, degrees, psf
  double bottom;              // ft; ignored for the last layer
  double delta = 0;           // wall friction, degrees
  double ka = 0, kp = 0;      // given coefficients (a side of coefficient soil)
  double adhesion = 0;        // psf, between the wall and the soil
  double bottomSlope = 0;     // ft/ft, the bottom rising away from the wall (wedge sides)
};

// How a side's earth pressure coefficients come about: Coulomb's (Rankine's without wall
// friction) or the wedge method with its fixed failure surface or its sweep of trial
// angles.
enum class Wedge { None, Fixed, Sweep };

struct Side {
  double surface = 0;          // ground at the wall, ft
  std::vector<Layer> layers;   // top down
  double water = kNoWater;     // water elevation, ft
  double surcharge = 0;        // uniform vertical load on the surface, psf
  bool coefficients = false;   // soil given by Ka and Kp, which no factor of safety reduces
  double slope = 0;            // wedge problems: the ground rises at this angle (degrees)
  std::vector<std::pair<double, double>> lineSurcharges;  // distance from the wall (ft), plf
  struct Strip {
    double from, to, q;  // ft from the wall, psf
  };
  std::vector<Strip> strips;
  // Loads varying linearly along the ground: a ramp rising from 0 at `from` to q at `to`
  // and q beyond; triangles rising from 0 at `from` to q at `peak` and back to 0 at `to`;
  // one load given at points (distance, psf), linear between them and 0 outside.
  struct Ramp {
    double from, to, q;
  };
  std::optional<Ramp> ramp;
  struct Triangle {
    double from, peak, to, q;
  };
  std::vector<Triangle> triangles;
  std::vector<std::pair<double, double>> variable;
  std::vector<std::pair<double, double>> ground;  // wedge sides: ground points beyond the wall
  bool loadedSurface() const {
    return !lineSurcharges.empty() || !strips.empty() || ramp || !triangles.empty() || !variable.empty();
  }
};

// A wedge side's pressures at its grid points, worked out once for each problem (a copy
// of a problem, which may be changed, works them out afresh).
struct WedgeDiagram {
  std::vector<double> depth, active, passive;    // at the grid points below the side's ground
  std::vector<double> activeAbove, passiveAbove;  // just above them (other at a layer bottom)
  std::vector<bool> activeMark, passiveMark;     // the sweep found no extreme there
  // Per interval below a point: the pressure added to the active diagram after its
  // cut-off, and the share of the passive diagram's excess over the effective vertical
  // stress taken out, so that the diagrams carry the wedge forces.
  std::vector<double> activeAdd, passiveShare;
};
struct WedgeDiagramCache {
  std::shared_ptr<std::map<std::string, WedgeDiagram>> diagrams =
      std::make_shared<std::map<std::string, WedgeDiagram>>();
  std::shared_ptr<std::vector<double>> grid = std::make_shared<std::vector<double>>();
  WedgeDiagramCache() = default;
  WedgeDiagramCache(const WedgeDiagramCache&) : WedgeDiagramCache() {}
  WedgeDiagramCache& operator=(const WedgeDiagramCache&) {
    diagrams = std::make_shared<std::map<std::string, WedgeDiagram>>();
    grid = std::make_shared<std::vector<double>>();
    return *this;
  }
};

struct Problem {
  std::string title;
  bool anchored = false;
  double top = 0, anchor = 0;
  Side right, left;
  double gammaW = 62.4;
  double fsA = 1.0, fsP = 1.0;  // factors of safety on active and passive strength
  Wedge wedge = Wedge::None;    // a wedge problem gives both grounds a far second point
  bool averagedBelowDredge = false;  // see BelowDredge
  std::vector<std::pair<double, double>> lineLoads;  // horizontal: elevation (ft), plf
  std::vector<std::pair<double, double>> distributed;  // horizontal: elevation (ft), psf, falling
  double seepageElev = 0, gradient = 0;  // seepage under the wall: none when gradient is 0
  bool automaticGradient = false;        // the design sets the gradient from its tip
  std::vector<std::pair<double, double>> waterTable;  // net water pressure: elevation (ft), psf
  // Both sides' pressures follow the wedge method on the wall's one-foot grid: wedge
  // problems of one soil per side whose pressures are not those of plane ground (cohesion,
  // adhesion, broken ground, surface loads).
  bool wedgeGrid = false;
  // A wedge side's passive diagram is bounded by the tips of its grid down to the first one
  // at or below this elevation, the tips a wall ending there reaches; -infinity: every tip.
  double passiveReach = -std::numeric_limits<double>::infinity();
  WedgeDiagramCache wedgeDiagrams;
  bool hasWater() const { return right.water != kNoWater || left.water != kNoWater; }
  double dredge() const { return std::min(right.surface, left.surface); }
};

// Developed friction angle (radians) under a factor of safety on tan(phi).
double Developed(double phiDeg, double fs) {
  return std::atan(std::tan(phiDeg * kPi / 180.0) / fs);
}
double RankineKa(double phi) { return (1 - std::sin(phi)) / (1 + std::sin(phi)); }
double RankineKp(double phi) { return (1 + std::sin(phi)) / (1 - std::sin(phi)); }

// A planar wedge behind a vertical wall under ground rising at beta from the wall, its
// failure line theta from the vertical (alpha = 90 deg - theta from the horizontal), base
// friction phi, wall friction delta: the line leaves the ground sin(theta) H / (cos(theta) -
// sin(theta) tan(beta)) from the wall, so the wedge weighs gamma H^2 / 2 times that over
// H, and from the triangle of forces the wall force is W sin(alpha -+ phi) /
// cos(alpha -+ phi -+ delta) (active -, passive +). Its horizontal component over
// gamma H^2 / 2 is the coefficient of that trial.
double WedgeCoefficient(double theta, double phi, double delta, bool active, double beta = 0) {
  const double alpha = kPi / 2 - theta, s = active ? -1 : 1;
  const double reach = std::sin(theta) / (std::cos(theta) - std::sin(theta) * std::tan(beta));
  return reach * std::sin(alpha + s * phi) / std::cos(alpha + s * phi + s * delta) * std::cos(delta);
}

// The coefficients the wedge method finds in a uniform soil under plane ground: the fixed
// surface draws its line at 45 deg -+ phi / 2 from the vertical; the sweep tries 23, 25,
// ... 87 degrees, short of 2 degrees below the ground's slope, and keeps the largest active
// and the smallest positive passive force.
// The sweep's first trial: 23 degrees, or 2 degrees or more short of the steepest active
// line 45 deg - phi / 2 when a large developed friction angle (phi in radians) puts that
// nearer the vertical.
int FirstTrial(double phi) {
  const double steepest = 45 - phi * 90 / kPi;
  int first = 23;
  if (steepest < first)
    while (first > 1 && first > steepest - 2) first -= 2;
  return first;
}

double WedgeK(Wedge wedge, double phi, double delta, bool active, double beta = 0) {
  const double deg = kPi / 180;
  if (wedge == Wedge::Fixed)
    return WedgeCoefficient(kPi / 4 + (active ? -phi : phi) / 2, phi, delta, active, beta);
  double best = active ? -1e30 : 1e30;
  for (int t = FirstTrial(phi); t <= 87 && t * deg < kPi / 2 - beta - 2 * deg; t += 2) {
    const double k = WedgeCoefficient(t * deg, phi, delta, active, beta);
    if (active) best = std::max(best, k);
    else if (k > 0 && std::cos(kPi / 2 - t * deg + phi + delta) > 0) best = std::min(best, k);
  }
  return best;
}

// Coulomb's coefficient with wall friction: the extreme planar wedge, found by a golden
// section search over the angle (the largest active, the smallest passive force).
double CoulombK(double phi, double delta, bool active) {
  if (delta == 0) return active ? RankineKa(phi) : RankineKp(phi);
  static std::map<std::tuple<double, double, bool>, double> known;
  const auto key = std::make_tuple(phi, delta, active);
  if (const auto it = known.find(key); it != known.end()) return it->second;
  const double sign = active ? -1 : 1;
  auto f = [&](double theta) { return sign * WedgeCoefficient(theta, phi, delta, active); };
  // The passive force is finite only while alpha + phi + delta stays below 90 degrees.
  double a = active ? 1e-6 : phi + delta + 1e-6, b = kPi / 2 - 1e-6;
  const double g = (std::sqrt(5.0) - 1) / 2;
  double c = b - g * (b - a), d = a + g * (b - a);
  for (int i = 0; i < 200; ++i) {
    if (f(c) < f(d)) b = d; else a = c;
    c = b - g * (b - a);
    d = a + g * (b - a);
  }
  return known[key] = sign * f((a + b) / 2);
}

double CoefficientKa(const Problem& p, const Side& s, const Layer& l, double fs) {
  const double phi = Developed(l.phi, fs), delta = Developed(l.delta, fs);
  return p.wedge == Wedge::None ? CoulombK(phi, delta, true)
                                : WedgeK(p.wedge, phi, delta, true, s.slope * kPi / 180);
}
// Passive coefficient of a Coulomb side whose developed wall friction exceeds half the
// developed friction angle, where the planar wedge overstates the passive resistance: the
// tabulated coefficient at the friction angle (for wall friction equal to it), linear
// between the tabulated angles, times a factor for the ratio of wall friction to friction
// angle, linear between the tabulated ratios and between the tabulated angles (1 at 0
// degrees).
double TabulatedKp(double phi, double delta) {
  static const double angle[22] = {0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24,
                                   26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 45};
  static const double kp[22] = {1.0, 1.33, 1.49, 1.65, 1.85, 2.09, 2.34, 2.67, 3.04, 3.44, 4.01,
                                4.74, 5.52, 6.48, 7.73, 9.37, 11.53, 14.22, 17.13, 22.16, 28.84, 33.0};
  static const double ratio[4] = {0.5, 0.6, 0.7, 1.0};
  static const double factor[8][4] = {  // rows: 10, 15, ... 45 degrees
      {0.946, 0.962, 0.978, 1.0}, {0.907, 0.934, 0.961, 1.0}, {0.862, 0.901, 0.939, 1.0},
      {0.808, 0.860, 0.912, 1.0}, {0.746, 0.811, 0.878, 1.0}, {0.674, 0.752, 0.836, 1.0},
      {0.592, 0.682, 0.783, 1.0}, {0.500, 0.600, 0.718, 1.0}};
  const double deg = phi * 180 / kPi;
  double tab = kp[21];
  for (int k = 1; k < 22; ++k)
    if (deg < angle[k]) {
      tab = kp[k - 1] + (kp[k] - kp[k - 1]) * (deg - angle[k - 1]) / (angle[k] - angle[k - 1]);
      break;
    }
  const double r = delta / phi;
  const int j = r >= 0.7 ? 2 : r > 0.6 ? 1 : 0;
  auto rowFactor = [&](int row) {  // row 0 is 10 degrees
    return factor[row][j] + (factor[row][j + 1] - factor[row][j]) * (r - ratio[j]) / (ratio[j + 1] - ratio[j]);
  };
  double f;
  if (deg <= 10) {
    f = 1 + (rowFactor(0) - 1) * deg / 10;
  } else {
    const int row = std::min(6, static_cast<int>(deg / 5) - 2);  // the row at or below deg
    f = rowFactor(row) + (rowFactor(row + 1) - rowFactor(row)) * (deg - 5 * (row + 2)) / 5;
  }
  return f * tab;
}

double CoefficientKp(const Problem& p, const Side& s, const Layer& l, double fs) {
  const double phi = Developed(l.phi, fs), delta = Developed(l.delta, fs);
  // Horizontal component, as the planar wedge's coefficient is given.
  if (p.wedge == Wedge::None && 2 * delta > phi) return TabulatedKp(phi, delta) * std::cos(delta);
  return p.wedge == Wedge::None ? CoulombK(phi, delta, false)
                                : WedgeK(p.wedge, phi, delta, false, s.slope * kPi / 180);
}

const Layer& LayerAt(const Side& s, double z) {
  for (std::size_t i = 0; i + 1 < s.layers.size(); ++i)
    if (z > s.layers[i].bottom) return s.layers[i];
  return s.layers.back();
}

// Seepage under the wall from the right water level down the right face and up the left
// face, with the head lost evenly along the path: the flow's bottom zb lies where the path
// from the seepage elevation down to zb and up to x (the lower of the left water and
// ground) is head difference / gradient long.
double SeepageBottom(const Problem& p) {
  const double x = std::min(p.left.water, p.left.surface);
  return (p.seepageElev + x - (p.right.water - p.left.water) / p.gradient) / 2;
}

// Effective unit weight at elevation z: moist above the water, buoyant below it, and with
// seepage above its bottom heavier on the right (downward flow, below the seepage
// elevation) and lighter on the left (upward flow).
double UnitWeight(const Problem& p, const Side& s, bool right, double z) {
  const Layer& l = LayerAt(s, z);
  if (z >= s.water) return l.moist;
  double u = p.gammaW;
  if (p.gradient > 0 && z > SeepageBottom(p)) {
    if (!right) u = (1 + p.gradient) * p.gammaW;
    else if (z < p.seepageElev) u = (1 - p.gradient) * p.gammaW;
  }
  return l.sat - u;
}

// Vertical effective stress at elevation z (below the side's surface), psf: the surcharge
// and the weight of every piece between the elevations where the unit weight changes.
double EffectiveStress(const Problem& p, const Side& s, bool right, double z) {
  std::array<double, 24> cuts;
  std::size_t n = 0;
  cuts[n++] = s.surface;
  cuts[n++] = z;
  cuts[n++] = s.water;
  for (std::size_t i = 0; i + 1 < s.layers.size(); ++i) cuts[n++] = s.layers[i].bottom;
  if (p.gradient > 0) {
    cuts[n++] = p.seepageElev;
    cuts[n++] = std::min(p.left.water, p.left.surface);
    cuts[n++] = SeepageBottom(p);
  }
  std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(n), std::greater<double>());
  double q = s.surcharge;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const double hi = std::min(cuts[i], s.surface), lo = std::max(cuts[i + 1], z);
    if (hi > lo) q += (hi - lo) * UnitWeight(p, s, right, (hi + lo) / 2);
  }
  return q;
}

double LineSurchargePressure(const Problem& p, const Side& s, double z);

// Earth pressures on the wall, with the pressure of the side's line loads added to both.
// Coulomb's pressures with wall friction are the horizontal part of the whole term,
// cohesion included: (K sigma' -+ 2 c sqrt(K)) cos(delta), K the coefficient of the force.
double CoulombHorizontal(const Problem& p, const Side& s, const Layer& l, double fs) {
  return s.coefficients || p.wedge != Wedge::None ? 1.0 : std::cos(Developed(l.delta, fs));
}

double WedgeGridPressure(const Problem& p, bool right, double z, bool active);

double Active(const Problem& p, bool right, double z, double fs) {
  if (p.wedgeGrid) return WedgeGridPressure(p, right, z, true);
  const Side& s = right ? p.right : p.left;
  if (z >= s.surface) return 0;
  const Layer& l = LayerAt(s, z);
  const double h = CoulombHorizontal(p, s, l, fs);
  const double ka = (s.coefficients ? l.ka : CoefficientKa(p, s, l, fs)) / h;
  return std::max(0.0, (ka * EffectiveStress(p, s, right, z) - 2 * (l.c / fs) * std::sqrt(ka)) * h) +
         LineSurchargePressure(p, s, z);
}

double Passive(const Problem& p, bool right, double z, double fs) {
  if (p.wedgeGrid) return WedgeGridPressure(p, right, z, false);
  const Side& s = right ? p.right : p.left;
  if (z >= s.surface) return 0;
  const Layer& l = LayerAt(s, z);
  const double h = CoulombHorizontal(p, s, l, fs);
  const double kp = (s.coefficients ? l.kp : CoefficientKp(p, s, l, fs)) / h;
  return (kp * EffectiveStress(p, s, right, z) + 2 * (l.c / fs) * std::sqrt(kp)) * h +
         LineSurchargePressure(p, s, z);
}

// Right-side water pressure minus left-side water pressure; with seepage each face loses
// the head spent along the path down to the point, and below the flow's bottom the two
// faces balance.
double NetWater(const Problem& p, double z) {
  if (!p.waterTable.empty()) {  // a table of net pressures, linear between its points
    const auto& t = p.waterTable;
    if (z > t.front().first) return 0;
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
      if (z >= t[i + 1].first)
        return t[i].second + (t[i + 1].second - t[i].second) * (t[i].first - z) / (t[i].first - t[i + 1].first);
    return t.back().second;
  }
  auto head = [&](double w) { return w == kNoWater ? 0.0 : std::max(0.0, w - z); };
  double net = p.gammaW * (head(p.right.water) - head(p.left.water));
  if (p.gradient > 0) {
    if (z <= SeepageBottom(p)) return 0;
    const double x = std::min(p.left.water, p.left.surface);
    net -= p.gammaW * p.gradient * (std::max(0.0, p.seepageElev - z) + std::max(0.0, x - z));
  }
  return net;
}

double Integrate(const std::function<double(double)>& f, double lo, double hi, double piece);
std::string Num(double v);

// Horizontal pressure on the wall from vertical line loads behind it (Terzaghi's forms for
// a rigid wall): with H the height of the right ground above the left one, a load close to
// the wall (x <= 0.4 H) gives 0.203 (Q / H) n / (0.16 + n^2)^2 with n = z / H; a farther one
// (or no retained height) the doubled Boussinesq value (4 Q / pi) x^2 z / (x^2 + z^2)^2.
// A strip load q takes Boussinesq's elastic value (q / pi) (beta - sin(beta) cos(2 alpha)),
// beta the angle the strip subtends at the point and alpha the angle of its bisector from
// the vertical.
double LineSurchargeCurve(const Problem& p, const Side& s, double z) {
  const double depth = s.surface - z;
  if (depth <= 0) return 0;
  const double H = &s == &p.right ? p.right.surface - p.left.surface : 0;
  double sum = 0;
  for (const auto& [x, Q] : s.lineSurcharges) {
    if (H > 0 && x / H <= 0.4) {
      const double n = depth / H;
      sum += 0.203 * (Q / H) * n / std::pow(0.16 + n * n, 2);
    } else {
      sum += 4 * Q / kPi * x * x * depth / std::pow(x * x + depth * depth, 2);
    }
  }
  for (const Side::Strip& st : s.strips) {
    const double near = std::atan(st.from / depth), far = std::atan(st.to / depth);
    const double beta = far - near, alpha = (near + far) / 2;
    sum += st.q / kPi * (beta - std::sin(beta) * std::cos(2 * alpha));
  }
  // A load q(x) varying along the ground: Boussinesq's horizontal stress of a line load,
  // (2 dQ / pi) x^2 z / (x^2 + z^2)^2, summed over the load. With x = z tan(a) the element
  // is (2 / pi) q(z tan a) sin^2(a) da, integrated here numerically piece by piece.
  // The wall sees these at its grid points only, so each value is worked out once.
  std::string key = Num(depth);
  if (s.ramp) key += " r" + Num(s.ramp->from) + " " + Num(s.ramp->to) + " " + Num(s.ramp->q);
  for (const Side::Triangle& t : s.triangles)
    key += " t" + Num(t.from) + " " + Num(t.peak) + " " + Num(t.to) + " " + Num(t.q);
  for (const auto& [x, q] : s.variable) key += " v" + Num(x) + " " + Num(q);
  static std::map<std::string, double> known;
  if (const auto it = known.find(key); it != known.end()) return sum + it->second;
  const double lines = sum;
  auto linear = [&](double x1, double q1, double x2, double q2) {
    const double a1 = std::atan(x1 / depth), a2 = std::atan(x2 / depth);
    return Integrate([&](double a) {
      const double x = depth * std::tan(a);
      return 2 / kPi * (q1 + (q2 - q1) * (x - x1) / (x2 - x1)) * std::pow(std::sin(a), 2);
    }, a1, a2, 0.05);
  };
  if (s.ramp) {
    const double end = std::atan(s.ramp->to / depth);
    sum += Integrate([&](double a) { return 2 / kPi * s.ramp->q * std::pow(std::sin(a), 2); }, end, kPi / 2, 0.05);
    if (s.ramp->to > s.ramp->from) sum += linear(s.ramp->from, 0, s.ramp->to, s.ramp->q);
  }
  for (const Side::Triangle& t : s.triangles) {
    if (t.peak > t.from) sum += linear(t.from, 0, t.peak, t.q);
    if (t.to > t.peak) sum += linear(t.peak, t.q, t.to, 0);
  }
  for (std::size_t i = 0; i + 1 < s.variable.size(); ++i)
    sum += linear(s.variable[i].first, s.variable[i].second, s.variable[i + 1].first, s.variable[i + 1].second);
  known[key] = sum - lines;
  return sum;
}

// The wall sees every diagram at its elevation grid, points one foot apart from the wall
// top, and linearly between them; so it sees the curve of the line loads (the problems
// here have every other breakpoint on that lattice).
double LineSurchargePressure(const Problem& p, const Side& s, double z) {
  if (!s.loadedSurface() || z >= s.surface) return 0;
  const double above = p.top - std::floor(p.top - z), below = above - 1;
  const double w = above - z;
  return (1 - w) * LineSurchargeCurve(p, s, above) + w * LineSurchargeCurve(p, s, below);
}

// Net pressure on the wall, positive towards the excavated (left) side: the main diagram
// (right active against left passive) and the reversed one (right passive against left
// active).
// A horizontal load spread down the wall, linear between its points and nothing outside.
double Distributed(const Problem& p, double z) {
  for (std::size_t i = 0; i + 1 < p.distributed.size(); ++i) {
    const auto [e1, q1] = p.distributed[i];
    const auto [e2, q2] = p.distributed[i + 1];
    if (z <= e1 && z >= e2) return q1 + (q2 - q1) * (e1 - z) / (e1 - e2);
  }
  return 0;
}

double SoilNetA(const Problem& p, double z) {
  return Active(p, true, z, p.fsA) - Passive(p, false, z, p.fsP) + NetWater(p, z) + Distributed(p, z);
}
double SoilNetP(const Problem& p, double z) {
  return Passive(p, true, z, p.fsP) - Active(p, false, z, p.fsA) + NetWater(p, z) + Distributed(p, z);
}

// Below the dredge line the wall's net diagrams carry no jumps: at each of its grid points
// (one foot apart from the top in these problems) a jump is replaced by the mean of its two
// sides, and the diagram runs linearly between the points. Problems with a layer boundary
// below the dredge line see their diagram so.
// Wedge sides (on their own grid) keep the diagram between the points and move each end
// of its piece by half the jump there.
std::vector<double> GridElevations(const Problem& p);
double BelowDredge(const Problem& p, double z, double (*net)(const Problem&, double)) {
  if (!p.averagedBelowDredge || z >= p.dredge()) return net(p, z);
  if (p.wedgeGrid) {
    auto& g = *p.wedgeDiagrams.grid;
    if (g.empty()) g = GridElevations(p);
    const auto it = std::lower_bound(g.begin(), g.end(), z, std::greater<double>());
    if (it == g.begin() || it == g.end()) return net(p, z);
    const double above = *(it - 1), below = *it, w = (above - z) / (above - below);
    auto half = [&](double e) { return (net(p, e + 1e-9) - net(p, e - 1e-9)) / 2; };
    const double top = above >= p.dredge() ? 0 : half(above);
    return net(p, z) + (1 - w) * top - w * half(below);
  }
  const double above = p.top - std::floor(p.top - z), below = above - 1, w = above - z;
  auto node = [&](double g) { return (net(p, g + 1e-9) + net(p, g - 1e-9)) / 2; };
  const double top = above >= p.dredge() ? net(p, above - 1e-9) : node(above);
  return (1 - w) * top + w * node(below);
}

double NetA(const Problem& p, double z) { return BelowDredge(p, z, SoilNetA); }
double NetP(const Problem& p, double z) { return BelowDredge(p, z, SoilNetP); }

// ---------------------------------------------------------------------------------------
// Numerics: quadrature and root finding
// ---------------------------------------------------------------------------------------

using Fn = std::function<double(double)>;

// Integral of f from lo to hi (any order), 5-point Gauss-Legendre on pieces of at most
// `piece` ft: exact for the piecewise-linear diagrams up to their kinks, and far below a
// pound at a kink.
double Integrate(const Fn& f, double lo, double hi, double piece = 0.1) {
  if (lo == hi) return 0;
  if (lo > hi) return -Integrate(f, hi, lo, piece);
  static const double x[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                              0.5384693101056831, 0.9061798459386640};
  static const double w[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                              0.4786286704993665, 0.2369268850561891};
  const int n = std::max(1, static_cast<int>(std::ceil((hi - lo) / piece)));
  const double h = (hi - lo) / n;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double a = lo + i * h, mid = a + h / 2;
    for (int k = 0; k < 5; ++k) sum += w[k] * f(mid + x[k] * h / 2) * h / 2;
  }
  return sum;
}

// A root of f in [a, b], where f(a) and f(b) differ in sign, by bisection.
double Bisect(const Fn& f, double a, double b) {
  double fa = f(a);
  for (int i = 0; i < 200 && std::abs(b - a) > 1e-10; ++i) {
    const double m = (a + b) / 2, fm = f(m);
    if ((fm > 0) == (fa > 0)) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
  }
  return (a + b) / 2;
}

// The first root of f going down from `from` (f(from) non-zero) in steps of `step`, not
// below `limit`; nullopt when f keeps its sign.
std::optional<double> FirstRootBelow(const Fn& f, double from, double limit, double step = 0.05) {
  const bool positive = f(from) > 0;
  for (double a = from; a > limit;) {
    const double b = std::max(limit, a - step);
    if ((f(b) > 0) != positive) return Bisect(f, a, b);
    a = b;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------
// Wall statics
// ---------------------------------------------------------------------------------------

constexpr double kTiny = 1e-9;

// The moments of a pressure diagram above an elevation, integral(z..top) f(s) s^n ds for
// n = 0..3, tabulated once on nodes 0.05 ft apart so that every force and moment of the
// searches below costs one short quadrature; concentrated loads add load x e^n.
class Moments {
 public:
  Moments(Fn f, double top, double depth, std::vector<std::pair<double, double>> loads = {})
      : f_(std::move(f)), top_(top), loads_(std::move(loads)) {
    const int n = static_cast<int>(depth / kStep) + 1;
    table_.assign(static_cast<std::size_t>(n) + 1, {0, 0, 0, 0});
    for (int k = 1; k <= n; ++k) {
      const double lo = top_ - k * kStep;
      const auto piece = Piece(lo, lo + kStep);
      for (int m = 0; m < 4; ++m)
        table_[static_cast<std::size_t>(k)][m] = table_[static_cast<std::size_t>(k) - 1][m] + piece[m];
    }
  }
  double Above(int m, double z) const {
    const double k = std::clamp(std::floor((top_ - z) / kStep), 0.0,
                                static_cast<double>(table_.size() - 1));
    const double node = top_ - k * kStep;
    double sum = table_[static_cast<std::size_t>(k)][m] + Piece(z, node)[m];
    for (const auto& [e, load] : loads_)
      if (e > z) sum += load * std::pow(e, m);
    return sum;
  }
  double operator()(double z) const { return f_(z); }

 private:
  static constexpr double kStep = 0.05;
  // The four moments over [lo, hi] (either order) by 5-point Gauss-Legendre.
  std::array<double, 4> Piece(double lo, double hi) const {
    static const double x[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                0.5384693101056831, 0.9061798459386640};
    static const double w[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                0.4786286704993665, 0.2369268850561891};
    std::array<double, 4> r{0, 0, 0, 0};
    if (lo == hi) return r;
    const double h = hi - lo, mid = (lo + hi) / 2;
    for (int k = 0; k < 5; ++k) {
      const double s = mid + x[k] * h / 2;
      double v = w[k] * f_(s) * h / 2;
      for (int m = 0; m < 4; ++m, v *= s) r[m] += v;
    }
    return r;
  }
  Fn f_;
  double top_;
  std::vector<std::pair<double, double>> loads_;  // concentrated loads: elevation, force
  std::vector<std::array<double, 4>> table_;
};

// Bending moment and shear at z of a wall under the diagram d, held by `anchorForce` at
// `anchor`: the moment and force of everything above z.
double MomentAt(const Moments& d, double z, double anchor, double anchorForce) {
  double m = d.Above(1, z) - z * d.Above(0, z);
  if (z < anchor) m -= anchorForce * (anchor - z);
  return m;
}
double ShearAt(const Moments& d, double z, double anchor, double anchorForce) {
  return d.Above(0, z) - (z < anchor ? anchorForce : 0.0);
}

// The zero point: first elevation at or below the dredge line where the main diagram
// stops pushing the wall towards the left side.
double ZeroPoint(const Problem& p) {
  const Fn a = [&](double z) { return NetA(p, z); };
  if (a(p.dredge() - kTiny) <= 0) return p.dredge();
  const auto z = FirstRootBelow(a, p.dredge() - kTiny, p.dredge() - 100, 0.01);
  return z ? *z : std::numeric_limits<double>::quiet_NaN();
}

struct Extreme {
  double moment = 0, elev = 0;  // moment of largest magnitude (lb-ft per ft), its elevation
};

// Largest bending moment between the top and the tip: a fine scan for the largest
// magnitude, then the zero of the shear next to it.
Extreme LargestMoment(const Moments& d, double top, double tip, double anchor, double anchorForce) {
  Extreme best;
  const int n = 2000;
  double bestZ = top;
  for (int i = 0; i <= n; ++i) {
    const double z = top - (top - tip) * i / n;
    const double m = MomentAt(d, z, anchor, anchorForce);
    if (std::abs(m) > std::abs(best.moment)) {
      best.moment = m;
      bestZ = z;
    }
  }
  const double dz = (top - tip) / n;
  const double lo = std::max(tip, bestZ - dz) + kTiny, hi = std::min(top, bestZ + dz) - kTiny;
  const Fn shear = [&](double z) { return ShearAt(d, z, anchor, anchorForce); };
  if ((shear(lo) > 0) != (shear(hi) > 0)) {
    best.elev = Bisect(shear, lo, hi);
    best.moment = MomentAt(d, best.elev, anchor, anchorForce);
  } else {
    best.elev = bestZ;  // an end or the anchor: no zero shear there
  }
  return best;
}

// A designed wall as a beam: its load (net pressure and line loads) from the top down to
// the tip, and the anchor force that holds it.
struct Beam {
  std::shared_ptr<const Moments> load;
  double top = 0, tip = 0, anchor = 0, anchorForce = 0;
  bool pinnedTip = false;  // free earth: the tip turns freely
};

struct CantileverResult {
  double tip = std::numeric_limits<double>::quiet_NaN(), pivot = 0;  // NaN: no tip
  double pivotPressure = 0;  // where the linear change to the toe starts
  Extreme max;
  Beam beam;
};

// Classical cantilever: for a trial tip t the pivot e, with the net pressure r there,
// balances the forces,
//   integral(e..top) NetA + (r + NetP(t)) (e - t) / 2 = 0,
// and the tip is where the moment about the tip vanishes,
//   integral(e..top) NetA(s) (s - t) ds + (e - t)^2 (2 r + NetP(t)) / 6 = 0.
// Below the zero point r = NetA(e). Where the diagram jumps there from driving to a large
// resisting pressure (a stiff clay in front), a shallow tip finds the forces resisting
// even with the pivot at the zero point: they balance on the jump, the pivot at the zero
// point and r the pressure inside the jump that the force balance asks for.
CantileverResult DesignCantilever(const Problem& p, bool tipOnly = false) {
  const double z0 = ZeroPoint(p);
  const Moments a([&](double z) { return NetA(p, z); }, p.top, p.top - p.dredge() + 80, p.lineLoads);
  struct Pivot {
    double e, r;
  };
  auto pivotFor = [&](double t) -> std::optional<Pivot> {
    const double nt = NetP(p, t);
    const Fn force = [&](double e) { return a.Above(0, e) + (a(e) + nt) * (e - t) / 2; };
    if (force(z0 - kTiny) <= 0) {
      const double r = -2 * a.Above(0, z0) / (z0 - t) - nt;
      if (r < a(z0 - kTiny) || r > a(z0 + kTiny)) return std::nullopt;
      return Pivot{z0, r};
    }
    const auto e = FirstRootBelow(force, z0 - kTiny, t + kTiny, 0.2);
    if (!e) return std::nullopt;
    return Pivot{*e, a(*e)};
  };
  auto momentAboutTip = [&](double t, const Pivot& v) {
    const double e = v.e;
    return a.Above(1, e) - t * a.Above(0, e) + (e - t) * (e - t) * (2 * v.r + NetP(p, t)) / 6;
  };
  // The tip search starts where the running force below the zero point turns negative
  // (above it no pivot can balance the forces) and walks down to the first balance.
  const Fn runningForce = [&](double t) { return a.Above(0, t); };
  const auto start = FirstRootBelow(runningForce, z0 - kTiny, z0 - 100, 0.02);
  CantileverResult r;
  if (!start) return r;
  const Fn tipMoment = [&](double t) {
    const auto v = pivotFor(t);
    return v ? momentAboutTip(t, *v) : 1e30;
  };
  const auto tip = FirstRootBelow(tipMoment, *start - 1e-6, *start - 100, 0.2);
  if (!tip) return r;
  r.tip = *tip;
  const Pivot v = *pivotFor(r.tip);
  r.pivot = v.e;
  r.pivotPressure = v.r;
  if (tipOnly) return r;
  const double e = r.pivot, nt = NetP(p, r.tip), ne = v.r, t = r.tip;
  auto q = std::make_shared<Moments>(
      [p, e, ne, nt, t](double z) { return z > e ? NetA(p, z) : ne + (nt - ne) * (e - z) / (e - t); },
      p.top, p.top - t + 1, p.lineLoads);
  r.max = LargestMoment(*q, p.top, r.tip, p.top, 0);
  r.beam.load = q;
  r.beam.top = r.beam.anchor = p.top;
  r.beam.tip = r.tip;
  return r;
}

struct AnchoredResult {
  double tip = std::numeric_limits<double>::quiet_NaN(), anchorForce = 0;  // NaN: no tip
  Extreme max;
  Beam beam;
};

Beam AnchoredBeam(const Problem& p, const AnchoredResult& r, bool pinnedTip) {
  Beam b;
  b.load = std::make_shared<Moments>([p](double z) { return NetA(p, z); }, p.top,
                                     p.top - r.tip + 1, p.lineLoads);
  b.top = p.top;
  b.tip = r.tip;
  b.anchor = p.anchor;
  b.anchorForce = r.anchorForce;
  b.pinnedTip = pinnedTip;
  return b;
}

// Free earth: the moment of the net active diagram about the anchor vanishes at the tip.
AnchoredResult DesignFreeEarth(const Problem& p, bool tipOnly = false) {
  const double z0 = ZeroPoint(p);
  const Moments a([&](double z) { return NetA(p, z); }, p.top, p.top - p.dredge() + 80, p.lineLoads);
  const Fn aboutAnchor = [&](double t) { return p.anchor * a.Above(0, t) - a.Above(1, t); };
  AnchoredResult r;
  const auto tip = FirstRootBelow(aboutAnchor, z0 - kTiny, z0 - 100, 0.05);
  if (!tip) return r;
  r.tip = *tip;
  r.anchorForce = a.Above(0, r.tip);
  if (tipOnly) return r;
  r.max = LargestMoment(a, p.top, r.tip, p.anchor, r.anchorForce);
  r.beam = AnchoredBeam(p, r, true);
  return r;
}

// Fixed earth: for a wall fixed at t under the net active diagram q, the deflection at the
// anchor (height L = A - t above the tip) relative to the fixed tip is, with EI = 1,
//   Q = integral(t..A) M(z) (A - z) dz,  M(z) = integral(z..top) q(s) (s - z) ds;
// integrating by parts twice,
//   Q = M(t) L^2 / 2 - F(t) L^3 / 6 + integral(t..A) q(z) (A - z)^3 / 6 dz,
// with F(t) the force above t. The anchor force cancelling it is T = 3 Q / L^3 and the
// tip is where the moment at the tip, M(t) - T L, vanishes.
AnchoredResult DesignFixedEarth(const Problem& p, bool tipOnly = false) {
  const double z0 = ZeroPoint(p), A = p.anchor;
  const Moments a([&](double z) { return NetA(p, z); }, p.top, p.top - p.dredge() + 80, p.lineLoads);
  auto between = [&](int m, double t) { return a.Above(m, t) - a.Above(m, A); };
  auto anchorForceFor = [&](double t) {
    const double L = A - t;
    const double tail = (A * A * A * between(0, t) - 3 * A * A * between(1, t) +
                         3 * A * between(2, t) - between(3, t)) / 6;
    const double q = MomentAt(a, t, A, 0) * L * L / 2 - a.Above(0, t) * L * L * L / 6 + tail;
    return 3 * q / (L * L * L);
  };
  const Fn residual = [&](double t) { return MomentAt(a, t, A, 0) - anchorForceFor(t) * (A - t); };
  AnchoredResult r;
  const auto tip = FirstRootBelow(residual, z0 - kTiny, z0 - 100, 0.05);
  if (!tip) return r;
  r.tip = *tip;
  r.anchorForce = anchorForceFor(r.tip);
  if (tipOnly) return r;
  r.max = LargestMoment(a, p.top, r.tip, A, r.anchorForce);
  r.beam = AnchoredBeam(p, r, false);
  return r;
}

// The soils used below.
Layer Sand(double phi, double gamma) { return {gamma, gamma, phi, 0, 0}; }

Problem UniformSand(double top, double fsA, double fsP) {
  Problem p;
  p.top = top;
  p.right.surface = top;
  p.left.surface = 0;
  p.right.layers = p.left.layers = {Sand(30, 100)};
  p.fsA = fsA;
  p.fsP = fsP;
  return p;
}

// ---------------------------------------------------------------------------------------
// The program: input files, solve_file, the summary of results
// ---------------------------------------------------------------------------------------

std::string Num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

std::string SoilLines(const char* word, const Side& s) {
  std::string t = std::string("SOIL ") + word + (s.coefficients ? " COEFFICIENTS " : " STRENGTHS ") +
                  std::to_string(s.layers.size()) + "\n";
  for (std::size_t i = 0; i < s.layers.size(); ++i) {
    const Layer& l = s.layers[i];
    if (s.coefficients) {
      t += "  " + Num(l.sat) + " " + Num(l.moist) + " " + Num(l.ka) + " " + Num(l.kp);
      if (i + 1 < s.layers.size()) t += " " + Num(l.bottom);
    } else {
      t += "  " + Num(l.sat) + " " + Num(l.moist) + " " + Num(l.phi) + " " + Num(l.c) + " " +
           Num(l.delta) + " " + Num(l.adhesion);
      if (i + 1 < s.layers.size()) t += " " + Num(l.bottom) + " " + Num(l.bottomSlope);
    }
    t += "\n";
  }
  return t;
}

struct Analysis {
  double bottom;
  std::optional<double> fsActive;  // given: only passive strength is searched
};

std::string InputFile(const Problem& p, const std::optional<Analysis>& analysis = std::nullopt) {
  std::string t = "'" + p.title + "\n";
  t += std::string("CONTROL ") + (p.anchored ? "ANCHORED " : "CANTILEVER ");
  if (analysis) {
    t += "ANALYSIS";
    if (analysis->fsActive) t += " " + Num(*analysis->fsActive);
  } else {
    t += "DESIGN " + Num(p.fsA) + " " + Num(p.fsP);
  }
  t += "\nWALL " + Num(p.top);
  if (p.anchored) t += " " + Num(p.anchor);
  if (analysis) t += " " + Num(analysis->bottom) + " 29E6 38.3";
  if (p.wedge == Wedge::None) {
    t += "\nSURFACE RIGHTSIDE 1 0 " + Num(p.right.surface) + "\n";
    t += "SURFACE LEFTSIDE 1 0 " + Num(p.left.surface) + "\n";
  } else {
    // A second, far point of the same level ground makes the side a wedge side.
    auto far = [](const Side& s) { return Num(s.surface + 1000 * std::tan(s.slope * kPi / 180)); };
    auto surface = [&](const char* word, const Side& s) {
      if (s.ground.empty()) return std::string("SURFACE ") + word + " 2 0 " + Num(s.surface) + "\n  1000 " + far(s) + "\n";
      std::string line = std::string("SURFACE ") + word + " " + std::to_string(s.ground.size() + 1) + " 0 " + Num(s.surface) + "\n";
      for (const auto& [x, y] : s.ground) line += "  " + Num(x) + " " + Num(y) + "\n";
      return line;
    };
    t += "\n" + surface("RIGHTSIDE", p.right) + surface("LEFTSIDE", p.left);
  }
  t += SoilLines("RIGHTSIDE", p.right) + SoilLines("LEFTSIDE", p.left);
  if (!p.waterTable.empty()) {
    t += "WATER PRESSURES " + std::to_string(p.waterTable.size());
    for (std::size_t i = 0; i < p.waterTable.size(); ++i)
      t += (i >= 2 ? "\n  " : " ") + Num(p.waterTable[i].first) + " " + Num(p.waterTable[i].second);
    t += "\n";
  } else if (p.hasWater()) {
    t += "WATER ELEVATIONS " + Num(p.gammaW) + " " + Num(p.right.water) + " " + Num(p.left.water);
    if (p.automaticGradient) t += " " + Num(p.seepageElev) + " AUTOMATIC";
    else if (p.gradient > 0) t += " " + Num(p.seepageElev) + " " + Num(p.gradient);
    t += "\n";
  }
  // Each kind of load for the right side, then for the left side.
  const std::pair<const char*, const Side*> sides[] = {{"RIGHTSIDE", &p.right}, {"LEFTSIDE", &p.left}};
  for (const auto& [word, s] : sides)
    if (!s->lineSurcharges.empty()) {
      t += std::string("VERTICAL LINE ") + word + " " + std::to_string(s->lineSurcharges.size());
      for (const auto& [x, load] : s->lineSurcharges) t += " " + Num(x) + " " + Num(load);
      t += "\n";
    }
  if (p.right.surcharge > 0 || p.left.surcharge > 0)
    t += "VERTICAL UNIFORM " + Num(p.right.surcharge) + " " + Num(p.left.surcharge) + "\n";
  for (const auto& [word, s] : sides)
    for (std::size_t i = 0; i < s->strips.size(); ++i) {
      const Side::Strip& st = s->strips[i];
      if (i == 0) t += std::string("VERTICAL STRIP ") + word + " " + std::to_string(s->strips.size()) + " ";
      t += Num(st.from) + " " + Num(st.to) + " " + Num(st.q) + "\n";
    }
  for (const auto& [word, s] : sides)
    if (const auto& r = s->ramp)
      t += std::string("VERTICAL RAMP ") + word + " " + Num(r->from) + " " + Num(r->to) + " " + Num(r->q) + "\n";
  for (const auto& [word, s] : sides)
    for (std::size_t i = 0; i < s->triangles.size(); ++i) {
      const Side::Triangle& tr = s->triangles[i];
      if (i == 0) t += std::string("VERTICAL TRIANGULAR ") + word + " " + std::to_string(s->triangles.size()) + " ";
      t += Num(tr.from) + " " + Num(tr.peak) + " " + Num(tr.to) + " " + Num(tr.q) + "\n";
    }
  for (const auto& [word, s] : sides)
    for (std::size_t i = 0; i < s->variable.size(); ++i) {
      if (i == 0) t += std::string("VERTICAL VARIABLE ") + word + " " + std::to_string(s->variable.size());
      t += (i >= 2 ? "  " : " ") + Num(s->variable[i].first) + " " + Num(s->variable[i].second);
      if (i >= 1) t += "\n";
    }
  if (!p.lineLoads.empty()) {
    t += "HORIZONTAL LINE " + std::to_string(p.lineLoads.size());
    for (const auto& [e, load] : p.lineLoads) t += " " + Num(e) + " " + Num(load);
    t += "\n";
  }
  for (std::size_t i = 0; i < p.distributed.size(); ++i) {
    if (i == 0) t += "HORIZONTAL DISTRIBUTED " + std::to_string(p.distributed.size());
    t += " " + Num(p.distributed[i].first) + " " + Num(p.distributed[i].second);
    if (i >= 1) t += "\n";
  }
  return t + "FINISHED\n";
}

struct SolveRun {
  int status = -1;
  std::string output, report;
};

// The end of a report, for failure messages.
std::string Tail(const std::string& report) {
  return report.size() > 2500 ? report.substr(report.size() - 2500) : report;
}

class EngineeringChecks : public support::ScratchDirTest {
 protected:
  // Runs solve_file on `input` (a file's text) and keeps what it printed and wrote.
  SolveRun Solve(const std::string& name, const std::string& input,
                 const std::string& options = "") const {
    const fs::path in = dir_ / (name + ".dat"), out = dir_ / (name + ".out");
    std::ofstream(in, std::ios::binary) << input;
    return SolvePath(in, out, options);
  }

  SolveRun SolvePath(const fs::path& in, const fs::path& out, const std::string& options = "") const {
    std::vector<std::string> args;
    std::istringstream words(options);
    for (std::string word; words >> word;) args.push_back(word);
    args.push_back(in.string());
    args.push_back(out.string());
    // Results files go to TEMP; keep them inside the test's folder.
    const support::SolveFileRun run = support::RunSolveFile(args, dir_);
    return {run.status, run.output, ReadBytes(out)};
  }

  // The design tip of a cantilever solved by wedge method `wedge` (F or S), none where it
  // did not design; `said` takes the input and what the run printed, for a failure.
  std::optional<double> DesignTip(const std::string& name, const std::string& input, const std::string& wedge,
                                  std::string& said) const;

  // The design tips by one wedge method of a wall whose input holds "{phi}" for a
  // friction angle, at a weaker and a stronger angle; `said`, what the runs said.
  struct TwinTips {
    std::optional<double> weaker, stronger;
    std::string said;
  };
  TwinTips DesignWeakerAndStronger(const std::string& wall, const char* weaker, const char* stronger,
                                   const std::string& name, const char* wedge) const {
    TwinTips t;
    auto design = [&](const char* phi, const char* which) {
      std::string input = wall;
      input.replace(input.find("{phi}"), 5, phi);
      return DesignTip(name + "-" + which + "-" + wedge, input, wedge, t.said);
    };
    t.weaker = design(weaker, "weaker");
    t.stronger = design(stronger, "stronger");
    return t;
  }
};

// The rows of the moment reduction's section table: name, section modulus, moment of
// inertia, allowable stress and modulus. Leaves `lines` just after the table.
struct Pile {
  std::string name;
  double modulus, inertia, stress, e;
};
std::vector<Pile> ReadPileTable(std::istringstream& lines) {
  std::vector<Pile> piles;
  std::string line;
  while (std::getline(lines, line) && line.find("NAME") == std::string::npos) {}
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    Pile pile;
    if (in >> pile.name >> pile.modulus >> pile.inertia >> pile.stress >> pile.e) piles.push_back(pile);
    else if (!piles.empty()) break;
  }
  return piles;
}

// The values after the colon of the first summary line that starts with `label` (after
// its indent); empty when there is no such line.
std::vector<double> SummaryValues(const std::string& report, const std::string& label,
                                  int occurrence = 1) {
  const auto begin = report.find("SUMMARY OF RESULTS");
  const auto end = report.find("COMPLETE OF RESULTS");
  if (begin == std::string::npos) return {};
  std::istringstream lines(report.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
  std::string line;
  int seen = 0;
  while (std::getline(lines, line)) {
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos || line.compare(first, label.size(), label) != 0) continue;
    if (++seen < occurrence) continue;
    std::istringstream values(line.substr(line.find(':') + 1));
    std::vector<double> v;
    double x;
    while (values >> x) v.push_back(x);
    return v;
  }
  return {};
}

// The design tip of a cantilever run; none where the run did not design.
std::optional<double> CantileverTip(const SolveRun& run) {
  const auto tips = SummaryValues(run.report, "WALL BOTTOM ELEV. (FT)");
  return run.status == 0 && tips.size() == 1 ? std::optional<double>(tips[0]) : std::nullopt;
}

std::optional<double> EngineeringChecks::DesignTip(const std::string& name, const std::string& input,
                                                   const std::string& wedge, std::string& said) const {
  const SolveRun run = Solve(name, input, "--wedge " + wedge);
  said = input + run.output;
  return CantileverTip(run);
}

// ---------------------------------------------------------------------------------------
// Tolerances. A design tip is accepted by the program at a moment residual of 1 lb-ft per
// ft, which on these walls (thousands of lb-ft per ft of tip movement) is a thousandth of
// a foot; the report rounds to 0.01 ft. Moments and forces are printed with five
// significant digits.
// ---------------------------------------------------------------------------------------
constexpr double kTipTol = 0.02;          // ft
constexpr double kElevTol = 0.02;         // ft
double MomentTol(double m) { return 0.002 * std::abs(m) + 1.0; }
double ForceTol(double f) { return 0.002 * std::abs(f) + 0.5; }

// The largest bending moment at the wall's grid points, one foot apart from its top.
Extreme GridExtreme(const Beam& b) {
  Extreme best;
  for (double z = std::floor(b.top); z > b.tip; z -= 1) {
    const double m = MomentAt(*b.load, z, b.anchor, b.anchorForce);
    if (std::abs(m) >= std::abs(best.moment)) best = {m, z};
  }
  return best;
}

// The moment of largest magnitude refined to the zero of the shear next to a grid point
// (within a foot of it), or the grid moment itself when the shear keeps its sign there.
Extreme RefinedNear(const Beam& b, const Extreme& grid) {
  const Fn shear = [&](double z) { return ShearAt(*b.load, z, b.anchor, b.anchorForce); };
  double lo = std::max(b.tip, grid.elev - 1) + kTiny, hi = std::min(b.top, grid.elev + 1) - kTiny;
  // Stay on the grid point's side of the anchor, where the shear jumps.
  if (b.anchor > lo && b.anchor < hi) {
    if (grid.elev >= b.anchor) lo = b.anchor + kTiny;
    else hi = b.anchor - kTiny;
  }
  Extreme best = grid;
  for (int i = 0; i < 40; ++i) {
    const double a = hi - (hi - lo) * i / 40, c = hi - (hi - lo) * (i + 1) / 40;
    if ((shear(a) > 0) != (shear(c) > 0)) {
      const double z = Bisect(shear, a, c);
      const double m = MomentAt(*b.load, z, b.anchor, b.anchorForce);
      if (std::abs(m) > std::abs(best.moment)) best = {m, z};
    }
  }
  return best;
}

// The largest moment as the report gives it: the largest magnitude among the grid points
// (one foot apart from the top), refined to the zero of the shear next to it, except that
// the grid moment is kept as it is when it stands where the shear or the pressure jumps (a
// layer boundary, the anchor, a line load). Where two extremes are nearly equal the grid
// may pick either; the refined extreme of the whole wall is accepted as well.
void ExpectLargestMoment(double moment, double at, const Extreme& refined, const Beam& beam,
                         const char* what, double looser = 1) {
  auto matches = [&](const Extreme& e) {
    return std::abs(std::abs(moment) - std::abs(e.moment)) <= looser * MomentTol(e.moment) &&
           std::abs(at - e.elev) <= looser * kElevTol;
  };
  const Extreme grid = GridExtreme(beam);
  const Extreme near = RefinedNear(beam, grid);
  EXPECT_TRUE(matches(refined) || matches(grid) || matches(near))
      << what << ": printed " << moment << " at " << at << ", expected " << refined.moment << " at "
      << refined.elev << " (or at a grid point " << grid.moment << " at " << grid.elev
      << ", refined there " << near.moment << " at " << near.elev << ")";
}

void ExpectCantilever(const SolveRun& run, const CantileverResult& expected, double looser = 1) {
  ASSERT_EQ(run.status, 0) << run.output;
  const auto tip = SummaryValues(run.report, "WALL BOTTOM ELEV. (FT)");
  const auto moment = SummaryValues(run.report, "MAX. BEND. MOMENT (LB-FT)");
  const auto at = SummaryValues(run.report, "AT ELEVATION (FT)");
  ASSERT_EQ(tip.size(), 1u) << Tail(run.report);
  ASSERT_EQ(moment.size(), 1u) << Tail(run.report);
  ASSERT_EQ(at.size(), 1u) << Tail(run.report);
  EXPECT_NEAR(tip[0], expected.tip, looser * kTipTol);
  ExpectLargestMoment(moment[0], at[0], expected.max, expected.beam, "moment", looser);
}

void ExpectAnchored(const SolveRun& run, const AnchoredResult& free, const AnchoredResult& fixed) {
  ASSERT_EQ(run.status, 0) << run.output;
  const auto tip = SummaryValues(run.report, "WALL BOTTOM ELEVATION (FT)");
  const auto moment = SummaryValues(run.report, "MAXIMUM BENDING MOMENT (LB-FT)");
  const auto at = SummaryValues(run.report, "AT ELEVATION (FT)");
  const auto anchor = SummaryValues(run.report, "ANCHOR FORCE (LB)");
  ASSERT_EQ(tip.size(), 2u) << Tail(run.report);
  ASSERT_EQ(moment.size(), 2u) << Tail(run.report);
  ASSERT_EQ(at.size(), 2u) << Tail(run.report);
  ASSERT_EQ(anchor.size(), 2u) << Tail(run.report);
  EXPECT_NEAR(tip[0], free.tip, kTipTol) << "free earth tip";
  EXPECT_NEAR(anchor[0], free.anchorForce, ForceTol(free.anchorForce)) << "free earth anchor";
  ExpectLargestMoment(moment[0], at[0], free.max, free.beam, "free earth moment");
  EXPECT_NEAR(tip[1], fixed.tip, kTipTol) << "fixed earth tip";
  EXPECT_NEAR(anchor[1], fixed.anchorForce, ForceTol(fixed.anchorForce)) << "fixed earth anchor";
  ExpectLargestMoment(moment[1], at[1], fixed.max, fixed.beam, "fixed earth moment");
}

}  // namespace

// The derivation itself reproduces the classical figures quoted for these walls, so the
// checks below rest on a calculation that is right where the answer is known.
TEST(EngineeringDerivation, ReproducesTheClassicalFigures) {
  const CantileverResult c11 = DesignCantilever(UniformSand(10, 1.0, 1.0));
  EXPECT_NEAR(c11.tip, -10.04, 0.005);
  EXPECT_NEAR(c11.max.moment, 12500, 0.5);
  EXPECT_NEAR(c11.max.elev, -5.00, 0.005);
  const CantileverResult c15 = DesignCantilever(UniformSand(10, 1.0, 1.5));
  EXPECT_NEAR(c15.tip, -12.74, 0.005);
  EXPECT_NEAR(c15.max.moment, 15249, 1.0);  // quoted to the pound

  Problem anchored = UniformSand(20, 1.0, 1.0);
  anchored.anchored = true;
  anchored.anchor = 18;
  const AnchoredResult free = DesignFreeEarth(anchored);
  EXPECT_NEAR(free.tip, -7.83, 0.005);
  EXPECT_NEAR(free.anchorForce, 3706.7, 0.05);
  EXPECT_NEAR(std::abs(free.max.moment), 29440, 0.5);
  const AnchoredResult fixed = DesignFixedEarth(anchored);
  EXPECT_NEAR(fixed.tip, -12.58, 0.005);
  EXPECT_NEAR(fixed.anchorForce, 3028.8, 0.05);

  // Closed forms for the uniform sand: zero shear of the cantilever where the triangle
  // below the zero point a = Ka H / (Kp - Ka) has cancelled the force above it, and the
  // free earth tip from the cubic of moments about the anchor.
  const double ka = 1.0 / 3, kp = 3, g = 100, H = 10, a = ka * H / (kp - ka);
  const double above = 0.5 * ka * g * H * (H + a);
  const double ys = a + std::sqrt(2 * above / (g * (kp - ka)));
  EXPECT_NEAR(c11.max.elev, -ys, 1e-6);
}

namespace {

// Scaled deflection at the top of a cantilever (lb-in^3): 1728 times the deflection x EI
// (lb-ft^3) of the top relative to the fixed tip. With the forces and the moment at the
// tip in balance this is integral(t..top) q(z) (top - z)^3 / 6 dz.
double CantileverTopDeflection(const Problem& p, const CantileverResult& r) {
  const double e = r.pivot, t = r.tip, nt = NetP(p, t), ne = r.pivotPressure;
  const Fn q = [&](double z) { return z > e ? NetA(p, z) : ne + (nt - ne) * (e - z) / (e - t); };
  double y = Integrate([&](double z) { return q(z) * std::pow(p.top - z, 3) / 6; }, t, p.top);
  for (const auto& [elev, load] : p.lineLoads) y += load * std::pow(p.top - elev, 3) / 6;
  return 1728 * y;
}

Problem WithTitle(Problem p, const std::string& title) {
  p.title = title;
  return p;
}

struct CantileverCase {
  const char* name;
  Problem problem;
};

std::vector<CantileverCase> CantileverCases() {
  std::vector<CantileverCase> cases;
  cases.push_back({"sand-1-1", WithTitle(UniformSand(10, 1.0, 1.0), "SAND FS 1/1")});
  cases.push_back({"sand-1-1.5", WithTitle(UniformSand(10, 1.0, 1.5), "SAND FS 1/1.5")});

  Problem surcharge = UniformSand(10, 1.0, 1.5);
  surcharge.title = "SAND, UNIFORM SURCHARGE 300 PSF BEHIND";
  surcharge.right.surcharge = 300;
  cases.push_back({"surcharge", surcharge});

  // Vertical line loads behind the wall, one near it (0.3 H) and one farther (0.6 H).
  Problem vertical = UniformSand(10, 1.0, 1.5);
  vertical.title = "SAND, VERTICAL LINE LOADS AT 3 FT AND 6 FT";
  vertical.right.lineSurcharges = {{3, 1000}, {6, 800}};
  cases.push_back({"vertical-line-loads", vertical});

  Problem strip = UniformSand(10, 1.0, 1.5);
  strip.title = "SAND, STRIP LOAD 500 PSF FROM 4 FT TO 9 FT";
  strip.right.strips = {{4, 9, 500}};
  cases.push_back({"strip-load", strip});

  // Wall friction of 10 degrees on both sides: Coulomb's planar wedges.
  Problem friction = UniformSand(10, 1.0, 1.5);
  friction.title = "SAND, WALL FRICTION 10 DEG";
  friction.right.layers = friction.left.layers = {{100, 100, 30, 0, 0, 10}};
  cases.push_back({"wall-friction", friction});

  // Water 6 ft up behind the wall and at the dredge line in front, no seepage.
  Problem head = UniformSand(10, 1.0, 1.5);
  head.title = "SAND, WATER 6 FT BEHIND, 0 IN FRONT";
  head.right.layers = head.left.layers = {{122, 108, 31, 0, 0}};
  head.right.water = 6;
  head.left.water = 0;
  cases.push_back({"water-head", head});

  // A horizontal load spread over the upper wall, 150 psf at 9 ft falling to 30 at 3 ft.
  Problem spread = UniformSand(10, 1.0, 1.5);
  spread.title = "SAND, HORIZONTAL DISTRIBUTED LOAD";
  spread.distributed = {{9, 150}, {5, 90}, {3, 30}};
  cases.push_back({"distributed", spread});

  Problem lineLoad = UniformSand(10, 1.0, 1.5);
  lineLoad.title = "SAND, HORIZONTAL LINE LOAD 500 PLF AT 8 FT";
  lineLoad.lineLoads = {{8, 500}};
  cases.push_back({"line-load", lineLoad});

  // Equal water on both sides stands 4 ft above the dredge line: no net water, buoyant
  // soil below it.
  Problem water;
  water.title = "SAND, WATER AT 4 FT ON BOTH SIDES";
  water.top = 10;
  water.right.surface = 10;
  water.left.surface = 0;
  water.right.layers = water.left.layers = {{120, 110, 32, 0, 0}};
  water.right.water = water.left.water = 4;
  water.fsA = 1.0;
  water.fsP = 1.5;
  cases.push_back({"equal-water", water});

  // Two sands behind the wall, the boundary above the dredge line.
  Problem layered;
  layered.title = "TWO SANDS BEHIND THE WALL";
  layered.top = 12;
  layered.right.surface = 12;
  layered.left.surface = 0;
  layered.right.layers = {{110, 105, 28, 0, 4}, {125, 118, 34, 0, 0}};
  layered.left.layers = {{125, 118, 34, 0, 0}};
  layered.fsA = 1.0;
  layered.fsP = 1.5;
  cases.push_back({"two-sands", layered});

  // A sand with wall friction over a looser one 0.2 ft below the tip: the moment sum bends
  // sharply where the toe would pass into the lower sand, and the quadratic through the
  // last trials swung about the tip until the design gave up as oscillating.
  Problem kink;
  kink.title = "SAND OVER SAND, BOTTOM JUST BELOW THE TIP";
  kink.top = 10.9;
  kink.right.surface = 10.9;
  kink.left.surface = 2.2;
  kink.right.layers = kink.left.layers = {{113, 103, 33, 0, -6.2, 17}, {122, 117, 29, 0, 0}};
  kink.fsA = 1.19;
  kink.fsP = 1.53;
  cases.push_back({"sand-over-sand-below-tip", kink});
  return cases;
}

}  // namespace

TEST_F(EngineeringChecks, CantileverDesigns) {
  for (const CantileverCase& c : CantileverCases()) {
    SCOPED_TRACE(c.name);
    const CantileverResult expected = DesignCantilever(c.problem);
    ASSERT_LT(expected.tip, c.problem.dredge());
    const SolveRun run = Solve(c.name, InputFile(c.problem));
    ExpectCantilever(run, expected);
    const auto defl = SummaryValues(run.report, "MAX. SCALED DEFL. (LB-IN^3)");
    const auto at = SummaryValues(run.report, "AT ELEVATION (FT)", 2);
    ASSERT_EQ(defl.size(), 1u);
    ASSERT_EQ(at.size(), 1u);
    const double top = CantileverTopDeflection(c.problem, expected);
    EXPECT_NEAR(std::abs(defl[0]), std::abs(top), 0.002 * std::abs(top));
    EXPECT_NEAR(at[0], c.problem.top, kElevTol);
  }
}

// Sand retained over clay (phi 0): below the dredge line the right side's active pressure
// in the clay is sigma' - 2c and the left side's passive sigma' + 2c, so the net pressure
// there is constant, gamma_s H - 2 c - 2 c / FSp; the reversed diagram is
// gamma_s H + gamma_c y + 2 c / FSp less the left side's active pressure once it is
// positive (y > 2 c / gamma_c).
TEST_F(EngineeringChecks, CantileverInClay) {
  Problem clay;
  clay.title = "SAND RETAINED OVER CLAY";
  clay.top = 10;
  clay.right.surface = 10;
  clay.left.surface = 0;
  clay.right.layers = {{120, 120, 30, 0, 0}, {100, 100, 0, 500, 0}};
  clay.left.layers = {{100, 100, 0, 500, 0}};
  clay.fsA = 1.0;
  clay.fsP = 1.5;
  // The diagram the derivation integrates is the one stated above.
  EXPECT_NEAR(NetA(clay, -3), 1200 - 1000 - 1000 / 1.5, 1e-9);
  EXPECT_NEAR(NetP(clay, -3), 1200 + 300 + 1000 / 1.5, 1e-9);
  EXPECT_NEAR(NetP(clay, -14), 1200 + 1400 + 1000 / 1.5 - 400, 1e-9);
  const CantileverResult expected = DesignCantilever(clay);
  ExpectCantilever(Solve("clay", InputFile(clay)), expected);
}

TEST_F(EngineeringChecks, AnchoredDesigns) {
  Problem sand = UniformSand(20, 1.0, 1.0);
  sand.title = "ANCHORED, SAND FS 1/1";
  sand.anchored = true;
  sand.anchor = 18;

  Problem surcharge = UniformSand(20, 1.0, 1.5);
  surcharge.title = "ANCHORED, SAND, SURCHARGE 400 PSF";
  surcharge.anchored = true;
  surcharge.anchor = 18;
  surcharge.right.surcharge = 400;

  // Water 14 ft up behind the wall and at the dredge line in front: net water grows to
  // 14 gamma_w at the dredge line and stays so below it.
  Problem water;
  water.title = "ANCHORED, SAND, WATER 14 FT BEHIND";
  water.anchored = true;
  water.top = 20;
  water.anchor = 17;
  water.right.surface = 20;
  water.left.surface = 0;
  water.right.layers = water.left.layers = {{125, 115, 32, 0, 0}};
  water.right.water = 14;
  water.left.water = 0;
  water.fsA = 1.0;
  water.fsP = 1.5;

  Problem lineLoad = UniformSand(20, 1.0, 1.5);
  lineLoad.title = "ANCHORED, SAND, LINE LOAD 1000 PLF AT 10 FT";
  lineLoad.anchored = true;
  lineLoad.anchor = 18;
  lineLoad.lineLoads = {{10, 1000}};

  for (const auto& [name, problem] : {std::pair{"anchored-sand", sand},
                                      std::pair{"anchored-surcharge", surcharge},
                                      std::pair{"anchored-water", water},
                                      std::pair{"anchored-line-load", lineLoad}}) {
    SCOPED_TRACE(name);
    const AnchoredResult free = DesignFreeEarth(problem);
    const AnchoredResult fixed = DesignFixedEarth(problem);
    ASSERT_LT(free.tip, 0);
    ASSERT_LT(fixed.tip, free.tip);  // fixing the toe takes more embedment
    const SolveRun run = Solve(name, InputFile(problem));
    ExpectAnchored(run, free, fixed);
    // The complete results of each method carry the same anchor force in their title.
    const auto title = run.report.find("II.--RESULTS (ANCHOR FORCE=");
    ASSERT_NE(title, std::string::npos);
    EXPECT_NEAR(std::stod(run.report.substr(title + 27)), free.anchorForce, 1.0);
  }
}

namespace {

// The factor of safety whose design tip lies `offset` ft above `bottom`; `tipFor` gives the
// design tip for a trial factor and goes down as the factor grows.
// The search runs between the factors lo and hi, at both of which a tip exists.
double FactorForTip(const std::function<double(double)>& tipFor, double bottom, double offset, double lo = 0.5,
                    double hi = 4.0) {
  const Fn miss = [&](double f) { return tipFor(f) - (bottom + offset); };
  // Regula falsi with the Illinois step, to a factor far finer than the report's 0.01.
  double a = lo, b = hi, fa = miss(a), fb = miss(b);
  int side = 0;
  for (int i = 0; i < 100 && b - a > 1e-5; ++i) {
    const double m = (a * fb - b * fa) / (fb - fa), fm = miss(m);
    if (std::abs(fm) < 1e-7) return m;
    if ((fm > 0) == (fa > 0)) {
      a = m;
      fa = fm;
      if (side == -1) fb /= 2;
      side = -1;
    } else {
      b = m;
      fb = fm;
      if (side == 1) fa /= 2;
      side = 1;
    }
  }
  return (a + b) / 2;
}

// The band of factors the search may report for `bottom`: every factor whose design tip
// lies within 0.1 ft of it, widened by the report's rounding to 0.01.
struct Band {
  double lo, hi;
};
Band AcceptedFactors(const std::function<double(double)>& tipFor, double bottom, double lo = 0.5, double hi = 4.0) {
  return {FactorForTip(tipFor, bottom, 0.1, lo, hi) - 0.005, FactorForTip(tipFor, bottom, -0.1, lo, hi) + 0.005};
}

}  // namespace

TEST_F(EngineeringChecks, CantileverAnalysis) {
  // One factor on active and passive strength; the bottom is where a design at 1.3 / 1.3
  // puts the tip, rounded to the hundredth of a foot.
  auto bothFactors = [](double f) { return DesignCantilever(UniformSand(10, f, f), true).tip; };
  const double bottom = std::round(bothFactors(1.3) * 100) / 100;
  Problem p = UniformSand(10, 1, 1);
  p.title = "CANTILEVER ANALYSIS, ONE FACTOR";
  SolveRun run = Solve("analysis-1", InputFile(p, Analysis{bottom, std::nullopt}));
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<double> fs = SummaryValues(run.report, "FACTOR OF SAFETY");
  ASSERT_EQ(fs.size(), 1u) << Tail(run.report);
  Band band = AcceptedFactors(bothFactors, bottom);
  EXPECT_GE(fs[0], band.lo);
  EXPECT_LE(fs[0], band.hi);

  // Active factor given as 1.0; the factor searched applies to passive strength only.
  auto passiveOnly = [](double f) { return DesignCantilever(UniformSand(10, 1.0, f), true).tip; };
  const double bottom2 = std::round(passiveOnly(1.6) * 100) / 100;
  p.title = "CANTILEVER ANALYSIS, PASSIVE FACTOR";
  run = Solve("analysis-2", InputFile(p, Analysis{bottom2, 1.0}));
  ASSERT_EQ(run.status, 0) << run.output;
  fs = SummaryValues(run.report, "PASSIVE FACTOR OF SAFETY");
  ASSERT_EQ(fs.size(), 1u) << Tail(run.report);
  band = AcceptedFactors(passiveOnly, bottom2);
  EXPECT_GE(fs[0], band.lo);
  EXPECT_LE(fs[0], band.hi);
}

// A strong clay in front: at the first trial factor, 1.0, the wall needs no embedment
// below the first grid point under the dredge line. That is a factor too small, not a
// wall beyond design: the search goes on up to the factor whose tip meets the bottom.
TEST_F(EngineeringChecks, CantileverAnalysisOfAWallFarSaferThanTheFirstTrial) {
  auto clayInFront = [](double f) {
    Problem p = UniformSand(10, f, f);
    p.left.layers = {Layer{110, 110, 0, 1500, 0}};
    return p;
  };
  auto tipFor = [&](double f) { return DesignCantilever(clayInFront(f), true).tip; };
  const double bottom = std::round(tipFor(2.2) * 100) / 100;
  Problem p = clayInFront(1);
  p.title = "CANTILEVER ANALYSIS, STRONG CLAY IN FRONT";
  const SolveRun run = Solve("analysis-clay-in-front", InputFile(p, Analysis{bottom, std::nullopt}));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<double> fs = SummaryValues(run.report, "FACTOR OF SAFETY");
  ASSERT_EQ(fs.size(), 1u) << Tail(run.report);
  const Band band = AcceptedFactors(tipFor, bottom);
  EXPECT_GE(fs[0], band.lo);
  EXPECT_LE(fs[0], band.hi);
}

// Walls whose factor lies past trial factors at which they cannot be designed. A clay with
// c / FS above gamma H / 2 stands by itself (nothing drives the wall); one with 4 c / FS
// below gamma H in front and behind never turns the net pressure (no tip); a passive
// friction angle developed above 45 degrees is past the passive table. Such a trial tells
// the search which way the factor lies; the factor found is the one the statics give.
TEST_F(EngineeringChecks, AnalysisPastFactorsWithoutADesign) {
  auto clay = [](double c) { return Layer{110, 110, 0, c, 0}; };
  // 10 ft of clay, c 200, in front and behind: a tip only for 0.364 < FS < 0.727 (below
  // about 0.51 the design puts it above the first level under the dredge).
  auto softClay = [&](double f) {
    Problem p = UniformSand(10, f, f);
    p.right.layers = p.left.layers = {clay(200)};
    return p;
  };
  // 8 ft of stiff clay, c 500, retained by sand: nothing drives the wall below FS 1.14.
  auto stiffClayBehind = [&](double f) {
    Problem p = UniformSand(8, f, f);
    p.right.layers = {clay(500)};
    p.left.layers = {Sand(30, 110)};
    return p;
  };
  auto stiffClayAnchored = [&](double f) {
    Problem p = UniformSand(10, f, f);
    p.anchored = true;
    p.anchor = 8;
    p.right.layers = {clay(600)};
    p.left.layers = {Sand(30, 110)};
    return p;
  };
  // A dense sand with wall friction in front: its developed angle passes 45 degrees below
  // FS 0.839; the active factor is given as 1.
  auto denseFront = [&](double f) {
    Problem p = UniformSand(12, 1.0, f);
    p.anchored = true;
    p.anchor = 10;
    Layer front = Sand(40, 110);
    front.delta = 25;
    p.left.layers = {front};
    return p;
  };
  auto cantileverTip = [](const std::function<Problem(double)>& make) {
    return [make](double f) { return DesignCantilever(make(f), true).tip; };
  };
  auto freeTip = [](const std::function<Problem(double)>& make) {
    return [make](double f) { return DesignFreeEarth(make(f), true).tip; };
  };
  auto fixedTip = [](const std::function<Problem(double)>& make) {
    return [make](double f) { return DesignFixedEarth(make(f), true).tip; };
  };
  const struct {
    const char* what;
    std::function<Problem(double)> make;
    std::function<double(double)> tip;  // the tip that sets the bottom
    double target;                      // the factor at which it does
    std::optional<double> fsActive;
    std::vector<std::function<double(double)>> methods;  // the tips of each method
    double lo, hi;                                       // factors between which each has a tip
  } cases[] = {
      {"clay without a tip at 1.0", softClay, cantileverTip(softClay), 0.6, std::nullopt,
       {cantileverTip(softClay)}, 0.55, 0.66},
      {"stiff clay standing by itself at 1.0", stiffClayBehind, cantileverTip(stiffClayBehind), 2.0, std::nullopt,
       {cantileverTip(stiffClayBehind)}, 1.2, 4.0},
      {"anchored, stiff clay standing by itself at 1.0", stiffClayAnchored, freeTip(stiffClayAnchored), 2.2,
       std::nullopt, {freeTip(stiffClayAnchored), fixedTip(stiffClayAnchored)}, 1.15, 4.0},
      {"anchored, passive angle above 45 degrees below 0.84", denseFront, fixedTip(denseFront), 0.9, 1.0,
       {freeTip(denseFront), fixedTip(denseFront)}, 0.85, 4.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double bottom = std::round(c.tip(c.target) * 100) / 100;
    Problem p = c.make(1);
    p.title = c.what;
    const SolveRun run = Solve("past-failed-trials", InputFile(p, Analysis{bottom, c.fsActive}));
    if (run.status != 0) {
      ADD_FAILURE() << run.output;
      continue;
    }
    EXPECT_EQ(run.output.find("=== ", 1), std::string::npos) << run.output;  // INPUT COMPLETE only
    const std::vector<double> fs =
        SummaryValues(run.report, c.fsActive ? "PASSIVE FACTOR OF SAFETY" : "FACTOR OF SAFETY");
    EXPECT_EQ(fs.size(), c.methods.size()) << Tail(run.report);
    for (std::size_t m = 0; m < std::min(fs.size(), c.methods.size()); ++m) {
      const Band band = AcceptedFactors(c.methods[m], bottom, c.lo, c.hi);
      EXPECT_GE(fs[m], band.lo) << "method " << m + 1;
      EXPECT_LE(fs[m], band.hi) << "method " << m + 1;
    }
  }
}

TEST_F(EngineeringChecks, AnchoredAnalysis) {
  // One wall bottom, -10 ft, for both methods: the free earth method needs less
  // embedment, so it finds the larger factor.
  auto anchored = [](double f) {
    Problem p = UniformSand(20, f, f);
    p.anchored = true;
    p.anchor = 18;
    return p;
  };
  const double bottom = -10;
  Problem p = anchored(1);
  p.title = "ANCHORED ANALYSIS, ONE FACTOR";
  const SolveRun run = Solve("anchored-analysis", InputFile(p, Analysis{bottom, std::nullopt}));
  ASSERT_EQ(run.status, 0) << run.output;
  const auto fs = SummaryValues(run.report, "FACTOR OF SAFETY");
  ASSERT_EQ(fs.size(), 2u) << Tail(run.report);
  const Band free = AcceptedFactors([&](double f) { return DesignFreeEarth(anchored(f), true).tip; }, bottom);
  const Band fixed = AcceptedFactors([&](double f) { return DesignFixedEarth(anchored(f), true).tip; }, bottom);
  EXPECT_GE(fs[0], free.lo);
  EXPECT_LE(fs[0], free.hi);
  EXPECT_GE(fs[1], fixed.lo);
  EXPECT_LE(fs[1], fixed.hi);
  EXPECT_GT(free.lo, fixed.hi);
}

namespace {

// The largest gradient a design may try: below 1, not so large that the seepage bottom
// would rise to the left ground or water, and not so large that upward flow would float
// the lightest soil in front of the wall.
double GradientLimit(const Problem& p) {
  const double x = std::min(p.left.water, p.left.surface);
  const double dH = p.right.water - p.left.water;
  double limit = 0.9999;
  if (p.seepageElev > x) limit = std::min(limit, dH / (p.seepageElev - x));
  double lightest = 100000;
  for (const Layer& l : p.left.layers) lightest = std::min(lightest, l.sat);
  return std::min(limit, lightest / p.gammaW - 1);
}

// A design whose seepage gradient follows its tip, g = dH / (SE + x - 2 tip): the design is
// repeated with the gradient of the last tip until two successive tips agree within 0.1 ft.
template <class Design>
auto WithSeepagePasses(Problem p, double firstGradient, const Design& design, double& gradient) {
  const double x = std::min(p.left.water, p.left.surface);
  const double dH = p.right.water - p.left.water;
  p.gradient = firstGradient;
  auto r = design(p);
  for (int pass = 0; pass < 30; ++pass) {
    // A path that has shrunk to nothing (a tip at or above the middle of the seepage
    // elevation and x) is the end of a gradient growing without bound: the limit.
    const double path = p.seepageElev + x - 2 * r.tip;
    p.gradient = path > 0 ? std::min(GradientLimit(p), dH / path) : GradientLimit(p);
    const auto next = design(p);
    const bool settled = std::abs(next.tip - r.tip) <= 0.1;
    r = next;
    if (settled) break;
  }
  gradient = p.gradient;
  return r;
}

// An anchored design with the automatic gradient: free earth from the first trial's
// gradient, fixed earth from the gradient free earth ended with, as the program runs them.
struct AnchoredPasses {
  AnchoredResult free, fixed;
  double gFree = 0, gFixed = 0;
};
AnchoredPasses AnchoredWithSeepagePasses(const Problem& p) {
  AnchoredPasses r;
  r.free = WithSeepagePasses(p, 0.0001, [](const Problem& q) { return DesignFreeEarth(q); }, r.gFree);
  r.fixed = WithSeepagePasses(p, r.gFree, [](const Problem& q) { return DesignFixedEarth(q); }, r.gFixed);
  return r;
}

// The summary's two seepage gradients, free earth and fixed earth.
void ExpectSummaryGradients(const SolveRun& run, double gFree, double gFixed, double tolerance) {
  const auto g = SummaryValues(run.report, "SEEPAGE GRADIENT");
  ASSERT_EQ(g.size(), 2u) << Tail(run.report);
  EXPECT_NEAR(g[0], gFree, tolerance);
  EXPECT_NEAR(g[1], gFixed, tolerance);
}

Problem SeepageWall(double top, double rightWater, double leftWater, double seepageElev) {
  Problem p;
  p.top = top;
  p.right.surface = top;
  p.left.surface = 0;
  p.right.layers = p.left.layers = {{120, 110, 32, 0, 0}};
  p.right.water = rightWater;
  p.left.water = leftWater;
  p.seepageElev = seepageElev;
  p.fsA = 1.0;
  p.fsP = 1.5;
  return p;
}

}  // namespace

// Water 8 ft up behind a cantilever and at the dredge line in front, flowing under the wall
// from elevation 8: with a given gradient the design is one pass; with the automatic one it
// follows its tip.
TEST_F(EngineeringChecks, CantileverWithSeepage) {
  Problem given = SeepageWall(10, 8, 0, 8);
  given.title = "CANTILEVER, SEEPAGE, GRADIENT 0.25";
  given.gradient = 0.25;
  ASSERT_NEAR(SeepageBottom(given), -12, 1e-12);
  // At the flow's bottom the net water pressure has run out.
  EXPECT_NEAR(NetWater(given, -12 + 1e-9), 0, 1e-6);
  ExpectCantilever(Solve("seepage-given", InputFile(given)), DesignCantilever(given));

  Problem automatic = SeepageWall(10, 8, 0, 8);
  automatic.title = "CANTILEVER, SEEPAGE, AUTOMATIC GRADIENT";
  automatic.automaticGradient = true;
  double gradient = 0;
  const CantileverResult expected =
      WithSeepagePasses(automatic, 0.0001, [](const Problem& q) { return DesignCantilever(q); }, gradient);
  const SolveRun run = Solve("seepage-automatic", InputFile(automatic));
  ExpectCantilever(run, expected);
  const auto g = SummaryValues(run.report, "SEEPAGE GRADIENT");
  ASSERT_EQ(g.size(), 1u) << Tail(run.report);
  EXPECT_NEAR(g[0], gradient, 0.00015);
}

// An anchored wall with 14 ft of head: each method follows its own tip, the fixed earth
// method starting from the gradient the free earth method ended with.
TEST_F(EngineeringChecks, AnchoredWithSeepage) {
  Problem p = SeepageWall(20, 16, 2, 16);
  p.title = "ANCHORED, SEEPAGE, AUTOMATIC GRADIENT";
  p.anchored = true;
  p.anchor = 18;
  p.automaticGradient = true;
  const auto [free, fixed, gFree, gFixed] = AnchoredWithSeepagePasses(p);
  const SolveRun run = Solve("anchored-seepage", InputFile(p));
  ExpectAnchored(run, free, fixed);
  ExpectSummaryGradients(run, gFree, gFixed, 0.00015);
}

namespace {

// Deflection x EI (lb-ft^3) at z: the elastic line from a tip fixed in position and slope;
// a tip that turns freely gets the rotation that brings the anchor to zero deflection.
double Deflection(const Beam& b, double z) {
  // The moment is smooth (a cubic between the diagram's kinks), so pieces of half a foot.
  auto fromTip = [&](double at) {
    return Integrate([&](double s) { return MomentAt(*b.load, s, b.anchor, b.anchorForce) * (at - s); },
                     b.tip, at, 0.5);
  };
  double y = fromTip(z);
  if (b.pinnedTip) y -= fromTip(b.anchor) * (z - b.tip) / (b.anchor - b.tip);
  return y;
}

struct ProfileRow {
  double elev = 0;
  char mark = ' ';
  double moment = 0, shear = 0, deflection = 0, pressure = 0;
};

// The lines of the table of the n-th section titled `section`: from the line after the
// first one holding `headingEnd` down to the first blank line. A '+' or '-' at
// `markColumn` (from 0), the side of a jump the row belongs to, is taken out of the line
// and given beside it.
std::vector<std::pair<char, std::string>> TableLines(const std::string& report, const std::string& section,
                                                     int n, const std::string& headingEnd,
                                                     std::size_t markColumn) {
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = report.find(section, at);
    if (at == std::string::npos) return {};
    ++at;
  }
  at = report.find(headingEnd, at);
  if (at == std::string::npos) return {};
  std::istringstream lines(report.substr(report.find('\n', at) + 1));
  std::vector<std::pair<char, std::string>> rows;
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) break;
    char mark = ' ';
    if (line.size() > markColumn && (line[markColumn] == '+' || line[markColumn] == '-')) {
      mark = line[markColumn];
      line[markColumn] = ' ';
    }
    rows.emplace_back(mark, line);
  }
  return rows;
}

// The profile rows of the n-th complete results section.
std::vector<ProfileRow> ProfileRows(const std::string& report, int n) {
  std::vector<ProfileRow> rows;
  for (const auto& [mark, line] : TableLines(report, "COMPLETE OF RESULTS", n, "(LB-FT)", 14)) {
    ProfileRow r;
    r.mark = mark;
    std::istringstream values(line);
    if (!(values >> r.elev >> r.moment >> r.shear >> r.deflection >> r.pressure)) break;
    rows.push_back(r);
  }
  return rows;
}

// Every row of a profile against the beam: moment, shear, deflection and net pressure at
// the printed elevation. The elevation is printed to 0.01 ft, so each value may be the
// beam's anywhere within 0.005 ft of it (on the row's own side of a jump), and is printed
// to five digits (moments, deflections) or to the pound (shear).
void ExpectProfile(const std::vector<ProfileRow>& rows, const Beam& b, double deflectionFactor) {
  ASSERT_GT(rows.size(), 10u);
  EXPECT_NEAR(rows.front().elev, b.top, 0.005);
  EXPECT_NEAR(rows.back().elev, b.tip, 0.005);
  const double mScale = 1e-4 * std::abs(LargestMoment(*b.load, b.top, b.tip, b.anchor, b.anchorForce).moment);
  double yScale = 0;
  for (const ProfileRow& r : rows) yScale = std::max(yScale, std::abs(r.deflection));
  yScale *= 2e-4;
  for (const ProfileRow& r : rows) {
    SCOPED_TRACE("elevation " + std::to_string(r.elev) + r.mark);
    const double hi = std::min(b.top, r.mark == '-' ? r.elev - 1e-7 : r.elev + 0.005);
    const double lo = std::max(b.tip, r.mark == '+' ? r.elev + 1e-7 : r.elev - 0.005);
    // The beam's values sampled across the interval; a kink between two samples (the
    // pivot, a zero point) is allowed for by the largest step between neighbours.
    auto within = [&](double printed, const std::function<double(double)>& f, double tol,
                      int samples = 3) {
      double least = f(lo), most = least, previous = least, step = 0;
      for (int i = 1; i < samples; ++i) {
        const double v = f(lo + (hi - lo) * i / (samples - 1));
        least = std::min(least, v);
        most = std::max(most, v);
        step = std::max(step, std::abs(v - previous));
        previous = v;
      }
      if (samples > 3) tol += step;
      return printed >= least - tol && printed <= most + tol;
    };
    EXPECT_TRUE(within(r.moment, [&](double z) { return MomentAt(*b.load, z, b.anchor, b.anchorForce); },
                       mScale + 0.5))
        << "moment " << r.moment << " beam " << MomentAt(*b.load, r.elev, b.anchor, b.anchorForce);
    EXPECT_TRUE(within(r.shear, [&](double z) { return ShearAt(*b.load, z, b.anchor, b.anchorForce); }, 1.0, 11))
        << "shear " << r.shear << " beam " << ShearAt(*b.load, r.elev, b.anchor, b.anchorForce);
    EXPECT_TRUE(within(r.deflection, [&](double z) { return deflectionFactor * Deflection(b, z); },
                       yScale + 1e-6))
        << "deflection " << r.deflection << " beam " << deflectionFactor * Deflection(b, r.elev);
    EXPECT_TRUE(within(r.pressure, [&](double z) { return (*b.load)(z); }, 0.01, 41))
        << "net pressure " << r.pressure << " beam " << (*b.load)(r.elev);
  }
}

}  // namespace

// The complete results down the wall: every printed moment, shear, scaled deflection and
// net pressure of a cantilever and of both anchored methods is the beam's.
TEST_F(EngineeringChecks, ResultProfiles) {
  Problem cantilever = UniformSand(10, 1.0, 1.5);
  cantilever.title = "PROFILE, CANTILEVER WITH A LINE LOAD";
  cantilever.lineLoads = {{8, 500}};
  SolveRun run = Solve("profile-cantilever", InputFile(cantilever));
  ASSERT_EQ(run.status, 0) << run.output;
  {
    SCOPED_TRACE("cantilever");
    ExpectProfile(ProfileRows(run.report, 1), DesignCantilever(cantilever).beam, 1728);
  }

  Problem anchored = UniformSand(20, 1.0, 1.5);
  anchored.title = "PROFILE, ANCHORED WALL";
  anchored.anchored = true;
  anchored.anchor = 18;
  anchored.right.surcharge = 200;
  run = Solve("profile-anchored", InputFile(anchored));
  ASSERT_EQ(run.status, 0) << run.output;
  {
    SCOPED_TRACE("free earth");
    ExpectProfile(ProfileRows(run.report, 1), DesignFreeEarth(anchored).beam, 1728);
  }
  {
    SCOPED_TRACE("fixed earth");
    ExpectProfile(ProfileRows(run.report, 2), DesignFixedEarth(anchored).beam, 1728);
  }
}

// Short cantilevers whose running force turns negative within the first foot below the
// zero point, so that the first grid point below it is already past the pivot: the tip
// still lies where force and moment balance, below that point or above it. In front of a stiff clay
// the diagram jumps at the dredge line from the driving pressure to a resisting one
// larger than the toe pressure, and a shallow tip balances its forces with the pivot on
// that jump. Each wall is checked down its whole profile, the toe pressure of the
// reversed diagram included.
TEST_F(EngineeringChecks, ShortCantileversInFrontOfStiffClay) {
  auto wall = [](const std::string& title, double top, Layer behind, Layer front) {
    Problem p;
    p.title = title;
    p.top = top;
    p.right.surface = top;
    p.left.surface = 0;
    p.right.layers = {behind};
    p.left.layers = {front};
    p.fsA = 1.0;
    p.fsP = 1.5;
    return p;
  };
  const Layer sand = Sand(30, 110), clay800{110, 110, 0, 800, 0}, clay3000{115, 115, 0, 3000, 0};
  struct Case {
    const char* name;
    Problem problem;
    bool pivotOnTheJump;
  };
  std::vector<Case> cases = {
      {"sand-clay-800", wall("SHORT CANTILEVER, SAND, CLAY C 800 IN FRONT", 6, sand, clay800), false},
      {"sand-clay-3000", wall("SHORT CANTILEVER, SAND, CLAY C 3000 IN FRONT", 6, sand, clay3000), true},
      {"clay-clay", wall("SHORT CANTILEVER, CLAY BEHIND, STIFF CLAY IN FRONT", 7, {115, 115, 0, 150, 0}, clay3000),
       true},
  };
  // Clay on both sides at strengths raised by a factor of 0.42: the soil behind nearly
  // stands, and the tip lies within the first foot below the dredge line.
  Problem standing = wall("CLAY ON BOTH SIDES, TIP IN THE FIRST FOOT", 10, {110, 110, 0, 200, 0}, {110, 110, 0, 200, 0});
  standing.fsA = standing.fsP = 0.42;
  cases.push_back({"clay-first-foot", standing, false});
  Problem water = wall("SHORT CANTILEVER, WATER BEHIND, STIFF CLAY IN FRONT", 6, {122, 110, 32, 0, 0}, clay3000);
  water.right.water = 3;
  water.left.water = 0;
  cases.push_back({"water-clay-3000", water, true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CantileverResult expected = DesignCantilever(c.problem);
    // The running force had passed 0 above the first grid point under the zero point.
    const double z0 = ZeroPoint(c.problem);
    EXPECT_EQ(expected.pivot == z0, c.pivotOnTheJump) << expected.pivot;
    const SolveRun run = Solve(c.name, InputFile(c.problem));
    ExpectCantilever(run, expected);
    ExpectProfile(ProfileRows(run.report, 1), expected.beam, 1728);
  }
}

// A wall whose bottom is where the design at 1.0 / 1.0 puts the tip is found at once with
// a factor of 1.00, and its beam is that design's: deflections then come in inches,
// 1728 y / (E I) with E in psi and I in in^4 per ft.
TEST_F(EngineeringChecks, AnalysisAtTheDesignTipGivesDeflectionsInInches) {
  Problem p = UniformSand(10, 1.0, 1.0);
  p.title = "CANTILEVER ANALYSIS AT THE DESIGN TIP";
  const CantileverResult design = DesignCantilever(p);
  const double bottom = std::round(design.tip * 100) / 100;
  ASSERT_LT(std::abs(bottom - design.tip), 0.1);
  const SolveRun run = Solve("analysis-at-one", InputFile(p, Analysis{bottom, std::nullopt}));
  ASSERT_EQ(run.status, 0) << run.output;
  const auto fs = SummaryValues(run.report, "FACTOR OF SAFETY");
  ASSERT_EQ(fs.size(), 1u) << Tail(run.report);
  EXPECT_EQ(fs[0], 1.00);
  const double inches = 1728 / (29e6 * 38.3);
  const auto defl = SummaryValues(run.report, "MAXIMUM DEFLECTION (IN.)");
  ASSERT_EQ(defl.size(), 1u) << Tail(run.report);
  const double top = inches * Deflection(design.beam, p.top);
  EXPECT_NEAR(defl[0], top, 0.002 * std::abs(top));
  ExpectProfile(ProfileRows(run.report, 1), design.beam, inches);
}

// Sand on both sides given by two surface points, so both sides go to the wedge method:
// with the fixed surface and with the sweep of trial angles, with and without wall
// friction, level or rising behind the wall, under a uniform load behind it (which weighs
// on every wedge in proportion to its width, as the soil does), a cantilever and an
// anchored wall come out as the planar wedges of those angles say.
TEST_F(EngineeringChecks, WedgeMethodOnPlaneGround) {
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep})
  for (const double slope : {0.0, 10.0}) {
    for (const double delta : {0.0, 12.0}) {
      const std::string method = wedge == Wedge::Fixed ? "fixed" : "sweep";
      const std::string name = "wedge-" + method + "-" + std::to_string(static_cast<int>(delta)) +
                               "-" + std::to_string(static_cast<int>(slope));
      SCOPED_TRACE(name);
      Problem c = UniformSand(10, 1.0, 1.5);
      c.wedge = wedge;
      c.right.slope = slope;
      c.right.surcharge = 300;
      c.right.layers = c.left.layers = {{100, 100, 30, 0, 0, delta}};
      c.title = "WEDGE " + method + " CANTILEVER, WALL FRICTION " + Num(delta) + ", SLOPE " + Num(slope);
      ExpectCantilever(Solve(name, InputFile(c), "--wedge-method " + method), DesignCantilever(c));

      Problem a = c;
      a.title = "WEDGE " + method + " ANCHORED, WALL FRICTION " + Num(delta) + ", SLOPE " + Num(slope);
      a.top = a.right.surface = 20;
      a.anchored = true;
      a.anchor = 18;
      ExpectAnchored(Solve(name + "-anchored", InputFile(a), "--wedge-method " + method),
                     DesignFreeEarth(a), DesignFixedEarth(a));
    }
  }
}

// More grounds and supports, each designed and checked as above: water above the wall top,
// an anchor at the top, retained ground below the wall top, surcharges on both sides, a
// c-phi soil whose active pressure is cut off near the surface, and soils given by their
// coefficients (which no factor of safety reduces).
TEST_F(EngineeringChecks, MoreGroundsAndSupports) {
  auto check = [&](const char* name, Problem p) {
    SCOPED_TRACE(name);
    p.title = name;
    if (p.anchored) {
      ExpectAnchored(Solve(name, InputFile(p)), DesignFreeEarth(p), DesignFixedEarth(p));
    } else {
      ExpectCantilever(Solve(name, InputFile(p)), DesignCantilever(p));
    }
  };
  Problem flood = UniformSand(10, 1, 1.5);
  flood.right.layers = flood.left.layers = {{120, 110, 30, 0, 0}};
  flood.right.water = 12;
  flood.left.water = 2;
  check("WATER 2 FT OVER THE WALL TOP", flood);

  Problem topAnchor = UniformSand(20, 1, 1.5);
  topAnchor.anchored = true;
  topAnchor.anchor = 20;
  check("ANCHOR AT THE TOP", topAnchor);

  Problem low = UniformSand(20, 1, 1.5);
  low.anchored = true;
  low.anchor = 17;
  low.right.surface = 16;
  check("ANCHORED, GROUND 4 FT BELOW THE TOP", low);

  Problem lowCantilever = UniformSand(12, 1, 1.5);
  lowCantilever.right.surface = 10;
  check("CANTILEVER, GROUND 2 FT BELOW THE TOP", lowCantilever);

  Problem bothLoaded = UniformSand(10, 1, 1.5);
  bothLoaded.right.surcharge = 100;
  bothLoaded.left.surcharge = 200;
  check("UNIFORM LOADS ON BOTH SIDES", bothLoaded);

  Problem cphi = UniformSand(10, 1, 1.5);
  cphi.right.layers = cphi.left.layers = {{115, 115, 25, 100, 0}};
  check("C-PHI SOIL", cphi);

  // Clay on both sides: a tension crack 2c / gamma deep behind the wall, and below the
  // dredge line a constant net pressure gamma H - 2 c - 2 c / FSp, pushing back.
  Problem clay = UniformSand(12, 1, 1.5);
  clay.right.layers = clay.left.layers = {{115, 110, 0, 500, 0}};
  check("CLAY ON BOTH SIDES", clay);
  Problem clayAnchored = clay;
  clayAnchored.right.layers = clayAnchored.left.layers = {{115, 110, 0, 600, 0}};
  clayAnchored.top = clayAnchored.right.surface = 16;
  clayAnchored.anchored = true;
  clayAnchored.anchor = 14;
  check("ANCHORED, CLAY ON BOTH SIDES", clayAnchored);

  // Sand retained over clay, anchored: the clay's net pressure below the dredge line is
  // constant, gamma_s H - 2 c - 2 c / FSp.
  Problem sandOverClay = UniformSand(18, 1, 1.5);
  sandOverClay.anchored = true;
  sandOverClay.anchor = 15;
  sandOverClay.right.layers = {{120, 115, 32, 0, 0}, {110, 105, 0, 1100, 0}};
  sandOverClay.left.layers = {{110, 105, 0, 1100, 0}};
  sandOverClay.right.water = 8;
  sandOverClay.left.water = 0;
  check("ANCHORED, SAND OVER CLAY, WATER", sandOverClay);

  Problem coefficients = UniformSand(10, 1, 1.5);
  coefficients.right.coefficients = coefficients.left.coefficients = true;
  coefficients.right.layers = coefficients.left.layers = {{120, 110, 0, 0, 0, 0, 0.3, 3.5}};
  check("COEFFICIENTS", coefficients);

  Problem coefficientsAnchored = coefficients;
  coefficientsAnchored.top = coefficientsAnchored.right.surface = 20;
  coefficientsAnchored.anchored = true;
  coefficientsAnchored.anchor = 18;
  check("COEFFICIENTS, ANCHORED", coefficientsAnchored);
}

namespace {

// Whether a printed value is f somewhere in [lo, hi] (the printed elevation's rounding),
// within tol; f is sampled at 41 points, a kink between samples (an extreme of the
// diagram) being allowed for by the largest step between neighbours.
bool PrintedWithin(double printed, const std::function<double(double)>& f, double lo, double hi,
                   double tol) {
  double least = f(lo), most = least, previous = least, step = 0;
  for (int i = 1; i <= 40; ++i) {
    const double v = f(lo + (hi - lo) * i / 40);
    least = std::min(least, v);
    most = std::max(most, v);
    step = std::max(step, std::abs(v - previous));
    previous = v;
  }
  return printed >= least - tol - step && printed <= most + tol + step;
}

// Two layers behind the wall, water above the dredge line and a surcharge: the pressures
// of every kind at once.
Problem TwoLayersWaterSurcharge(const std::string& title) {
  Problem p;
  p.title = title;
  p.top = 12;
  p.right.surface = 12;
  p.left.surface = 0;
  p.right.layers = {{118, 108, 29, 0, 4}, {125, 120, 34, 0, 0}};
  p.left.layers = {{125, 120, 34, 0, 0}};
  p.right.water = 6;
  p.left.water = 0;
  p.right.surcharge = 200;
  p.fsA = 1.0;
  p.fsP = 1.5;
  return p;
}

struct PressureRow {
  double elev = 0;
  char mark = ' ';
  double water = 0, leftPassive = 0, leftActive = 0, rightActive = 0, rightPassive = 0;
};

// The rows of the water and soil pressure table of the n-th complete results section.
std::vector<PressureRow> PressureRows(const std::string& report, int n) {
  std::vector<PressureRow> rows;
  for (const auto& [mark, line] : TableLines(report, "III.--WATER AND SOIL PRESSURES", n, "(FT)", 10)) {
    PressureRow r;
    r.mark = mark;
    std::istringstream values(line);
    if (!(values >> r.elev >> r.water >> r.leftPassive >> r.leftActive >> r.rightActive >> r.rightPassive))
      break;
    rows.push_back(r);
  }
  return rows;
}

}  // namespace

// The water and soil pressures the report lists down to the tip are the problem's own:
// effective stresses through two layers, a water table and a surcharge, each side's
// Rankine pressure at its factor of safety, and the net water pressure.
TEST_F(EngineeringChecks, PressureTableOfTheResults) {
  const Problem p = TwoLayersWaterSurcharge("PRESSURES, TWO LAYERS, WATER, SURCHARGE");
  const CantileverResult design = DesignCantilever(p);
  const SolveRun run = Solve("pressure-table", InputFile(p));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<PressureRow> rows = PressureRows(run.report, 1);
  ASSERT_GT(rows.size(), 20u) << Tail(run.report);
  // The table ends with the first grid point below the tip.
  EXPECT_LT(rows.back().elev, design.tip);
  EXPECT_GT(rows[rows.size() - 2].elev, design.tip - 0.005);
  for (const PressureRow& r : rows) {
    SCOPED_TRACE("elevation " + std::to_string(r.elev) + r.mark);
    const double hi = r.mark == '-' ? r.elev - 1e-7 : r.elev + 0.005;
    const double lo = r.mark == '+' ? r.elev + 1e-7 : r.elev - 0.005;
    // Printed to the pound per square foot at an elevation printed to 0.01 ft.
    auto expect = [&](double printed, const std::function<double(double)>& f, const char* what) {
      EXPECT_TRUE(PrintedWithin(printed, f, lo, std::min(hi, p.top), 0.5))
          << what << " printed " << printed << " expected about " << f(r.elev);
    };
    expect(r.water, [&](double z) { return NetWater(p, z); }, "net water");
    expect(r.leftPassive, [&](double z) { return Passive(p, false, z, p.fsP); }, "left passive");
    expect(r.leftActive, [&](double z) { return Active(p, false, z, p.fsA); }, "left active");
    expect(r.rightActive, [&](double z) { return Active(p, true, z, p.fsA); }, "right active");
    expect(r.rightPassive, [&](double z) { return Passive(p, true, z, p.fsP); }, "right passive");
  }
}

// The soil pressure section written before the design: every row's net water, side and net
// pressures, the net diagrams being right active - left passive + water and right passive -
// left active + water.
TEST_F(EngineeringChecks, SoilPressureSection) {
  const Problem p = TwoLayersWaterSurcharge("SOIL PRESSURES, TWO LAYERS, WATER, SURCHARGE");
  const SolveRun run = Solve("soil-pressures", InputFile(p));
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_NE(run.report.find("SOIL PRESSURES FOR"), std::string::npos);
  int rows = 0;
  for (const auto& [mark, line] : TableLines(run.report, "SOIL PRESSURES FOR", 1, "(FT)", 7)) {
    std::istringstream values(line);
    double z, water, lp, la, na, np, ra, rp;
    ASSERT_TRUE(values >> z >> water >> lp >> la >> na >> np >> ra >> rp) << line;
    ++rows;
    SCOPED_TRACE(line);
    // Elevations to 0.1 ft, pressures to 0.1 psf.
    const double hi = mark == '-' ? z - 1e-7 : std::min(p.top, z + 0.05);
    const double lo = mark == '+' ? z + 1e-7 : z - 0.05;
    auto expect = [&](double printed, const std::function<double(double)>& f) {
      EXPECT_TRUE(PrintedWithin(printed, f, lo, hi, 0.05)) << printed << " expected about " << f(z);
    };
    expect(water, [&](double e) { return NetWater(p, e); });
    expect(lp, [&](double e) { return Passive(p, false, e, p.fsP); });
    expect(la, [&](double e) { return Active(p, false, e, p.fsA); });
    expect(na, [&](double e) { return NetA(p, e); });
    expect(np, [&](double e) { return NetP(p, e); });
    expect(ra, [&](double e) { return Active(p, true, e, p.fsA); });
    expect(rp, [&](double e) { return Passive(p, true, e, p.fsP); });
  }
  EXPECT_GT(rows, 40);
}

// Runs sharing one temporary folder (two windows of the program, or scripts solving in
// parallel) each report their own wall: every run's results files are its own.
TEST_F(EngineeringChecks, ConcurrentRunsKeepTheirOwnResults) {
  constexpr int kRuns = 16;
  std::vector<Problem> problems;
  std::string script;
  for (int i = 0; i < kRuns; ++i) {
    Problem p = UniformSand(12 + i % 8, 1.0, 1.5);
    p.title = "CONCURRENT " + std::to_string(i);
    p.anchored = true;
    p.anchor = p.top - 2;
    problems.push_back(p);
    const fs::path in = dir_ / ("run" + std::to_string(i) + ".dat");
    std::ofstream(in, std::ios::binary) << InputFile(p);
    script += "(timeout 60 " + ShellQuote(QUELDAR_SOLVE_FILE) + " " + ShellQuote(in.string()) + " " +
              ShellQuote((dir_ / ("run" + std::to_string(i) + ".out")).string()) + " > " + ShellQuote((dir_ / ("run" + std::to_string(i) + ".log")).string()) + " 2>&1; echo $? > " +
              ShellQuote((dir_ / ("run" + std::to_string(i) + ".rc")).string()) + ") &\n";
  }
  script += "wait\n";
  const std::string cmd = "cd " + ShellQuote(dir_.string()) + " && TEMP=" + ShellQuote(dir_.string()) +
                          " sh -c " + ShellQuote(script);
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  for (int i = 0; i < kRuns; ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    SolveRun run;
    run.status = std::stoi(ReadBytes(dir_ / ("run" + std::to_string(i) + ".rc")));
    run.report = ReadBytes(dir_ / ("run" + std::to_string(i) + ".out"));
    const AnchoredResult free = DesignFreeEarth(problems[i], true);
    const AnchoredResult fixed = DesignFixedEarth(problems[i], true);
    ASSERT_EQ(run.status, 0) << ReadBytes(dir_ / ("run" + std::to_string(i) + ".log"));
    // Each method's complete results run from this wall's top down to its own tip.
    for (int method = 1; method <= 2; ++method) {
      const std::vector<ProfileRow> rows = ProfileRows(run.report, method);
      ASSERT_GT(rows.size(), 5u);
      EXPECT_NEAR(rows.front().elev, problems[i].top, 0.005);
      EXPECT_NEAR(rows.back().elev, method == 1 ? free.tip : fixed.tip, kTipTol);
    }
  }
}

// Sand over denser sand on both sides, the boundary 4 ft below the dredge line: the jump of
// both net diagrams there is averaged at its grid point, as the wall's method takes it.
TEST_F(EngineeringChecks, LayerBoundaryBelowTheDredgeLine) {
  Problem c = UniformSand(10, 1.0, 1.5);
  c.title = "LAYER BOUNDARY 4 FT BELOW THE DREDGE LINE";
  c.right.layers = c.left.layers = {{110, 110, 30, 0, -4}, {125, 125, 38, 0, 0}};
  c.averagedBelowDredge = true;
  ExpectCantilever(Solve("boundary-below", InputFile(c)), DesignCantilever(c));
  Problem a = c;
  a.title = "ANCHORED, LAYER BOUNDARY BELOW THE DREDGE LINE";
  a.top = a.right.surface = 20;
  a.anchored = true;
  a.anchor = 18;
  ExpectAnchored(Solve("boundary-below-anchored", InputFile(a)), DesignFreeEarth(a), DesignFixedEarth(a));
}

// An analysis with the automatic gradient takes the seepage path down to the given bottom,
// g = dH / (SE + x - 2 bottom), and keeps it for every trial factor; and an anchored
// analysis with the active factor given searches the passive factor alone.
TEST_F(EngineeringChecks, AnalysisWithSeepageAndWithTheActiveFactorGiven) {
  Problem seep = SeepageWall(10, 8, 0, 8);
  seep.title = "CANTILEVER ANALYSIS, AUTOMATIC SEEPAGE";
  seep.automaticGradient = true;
  const double bottom = -16;
  auto tipFor = [&](double f) {
    Problem q = seep;
    q.fsA = q.fsP = f;
    q.gradient = (q.right.water - q.left.water) / (q.seepageElev + 0 - 2 * bottom);
    return DesignCantilever(q, true).tip;
  };
  SolveRun run = Solve("analysis-seepage", InputFile(seep, Analysis{bottom, std::nullopt}));
  ASSERT_EQ(run.status, 0) << run.output;
  auto fs = SummaryValues(run.report, "FACTOR OF SAFETY");
  ASSERT_EQ(fs.size(), 1u) << Tail(run.report);
  Band band = AcceptedFactors(tipFor, bottom);
  ASSERT_GT(band.lo, 0.6);
  ASSERT_LT(band.hi, 3.0);
  EXPECT_GE(fs[0], band.lo);
  EXPECT_LE(fs[0], band.hi);
  const auto g = SummaryValues(run.report, "SEEPAGE GRADIENT");
  ASSERT_EQ(g.size(), 1u) << Tail(run.report);
  EXPECT_NEAR(g[0], 8.0 / (8 + 32), 0.00005);

  auto anchored = [](double f) {
    Problem p = UniformSand(20, 1.0, f);
    p.anchored = true;
    p.anchor = 18;
    return p;
  };
  Problem p = anchored(1);
  p.title = "ANCHORED ANALYSIS, PASSIVE FACTOR";
  run = Solve("anchored-analysis-2", InputFile(p, Analysis{-11, 1.0}));
  ASSERT_EQ(run.status, 0) << run.output;
  fs = SummaryValues(run.report, "PASSIVE FACTOR OF SAFETY");
  ASSERT_EQ(fs.size(), 2u) << Tail(run.report);
  const Band free = AcceptedFactors([&](double f) { return DesignFreeEarth(anchored(f), true).tip; }, -11);
  const Band fixed = AcceptedFactors([&](double f) { return DesignFixedEarth(anchored(f), true).tip; }, -11);
  EXPECT_GE(fs[0], free.lo);
  EXPECT_LE(fs[0], free.hi);
  EXPECT_GE(fs[1], fixed.lo);
  EXPECT_LE(fs[1], fixed.hi);
}

namespace {
// A random problem from the kinds the checks above cover.
Problem RandomProblem(std::mt19937& rng, int i) {
  auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  auto R1 = [](double v) { return std::round(v * 10) / 10; };
  Problem p;
  p.title = "RANDOM " + std::to_string(i);
  p.anchored = U(0, 1) < 0.5;
  p.top = std::round(U(6, 25));
  p.right.surface = p.top - (U(0, 1) < 0.2 ? std::round(U(1, 3)) : 0);
  p.left.surface = 0;
  if (p.anchored) p.anchor = std::round(U(p.right.surface - 4, p.top));
  auto layer = [&](double bottom) {
    const double phi = R1(U(25, 40));
    const double moist = std::round(U(100, 120));
    return Layer{moist + std::round(U(0, 12)), moist, phi, U(0, 1) < 0.2 ? std::round(U(50, 200)) : 0.0, bottom,
                 U(0, 1) < 0.3 ? R1(U(0, phi / 2.5)) : 0.0};
  };
  if (U(0, 1) < 0.4) {
    const double b = std::round(U(1, p.right.surface - 1));
    p.right.layers = {layer(b), layer(0)};
  } else {
    p.right.layers = {layer(0)};
  }
  p.left.layers = {p.right.layers.back()};
  p.fsA = R1(U(1.0, 1.3));
  p.fsP = R1(U(1.0, 2.0));
  if (U(0, 1) < 0.4) {
    p.right.water = std::round(U(0, p.right.surface));
    p.left.water = std::round(U(-3, std::min(0.0, p.right.water)));
  }
  if (U(0, 1) < 0.3) p.right.surcharge = std::round(U(50, 500));
  if (U(0, 1) < 0.2) p.lineLoads = {{std::round(U(p.left.surface + 1, p.top)), std::round(U(200, 1500))}};
  return p;
}
}  // namespace

// Random walls of the kinds above (layers, water, surcharges, wall friction, cohesion,
// line loads, anchors anywhere near the top), a fixed draw: each agrees with the statics,
// and where the statics find no tip the program stops with its message.
TEST_F(EngineeringChecks, RandomWallsAgreeWithTheStatics) {
  std::mt19937 rng(20261210);
  for (int i = 0; i < 12; ++i) {
    const Problem p = RandomProblem(rng, i);
    const std::string input = InputFile(p);
    SCOPED_TRACE(input);
    const SolveRun run = Solve("random" + std::to_string(i), input);
    if (p.anchored) {
      const AnchoredResult free = DesignFreeEarth(p), fixed = DesignFixedEarth(p);
      if (std::isnan(free.tip) || std::isnan(fixed.tip)) {
        EXPECT_EQ(run.status, 1) << run.output;
        continue;
      }
      ExpectAnchored(run, free, fixed);
    } else {
      const CantileverResult c = DesignCantilever(p);
      if (std::isnan(c.tip)) {
        EXPECT_EQ(run.status, 1) << run.output;
        continue;
      }
      ExpectCantilever(run, c);
    }
  }
}

// The example problems shipped with the program, solved as a user would solve them: their
// summaries agree with the statics.
TEST_F(EngineeringChecks, ExamplesAgreeWithTheStatics) {
  const fs::path examples = fs::path(QUELDAR_SOURCE_DIR) / "examples";
  auto solve = [&](const char* name) {
    return SolvePath(examples / (std::string(name) + ".dat"), dir_ / (std::string(name) + ".out"));
  };
  {
    SCOPED_TRACE("cantilever-sand");
    ExpectCantilever(solve("cantilever-sand"), DesignCantilever(UniformSand(10, 1.0, 1.5)));
  }
  Problem anchored = UniformSand(20, 1.0, 1.5);
  anchored.anchored = true;
  anchored.anchor = 18;
  {
    SCOPED_TRACE("anchored-sand");
    ExpectAnchored(solve("anchored-sand"), DesignFreeEarth(anchored), DesignFixedEarth(anchored));
  }
  {
    SCOPED_TRACE("cantilever-analysis-sand");
    const SolveRun run = solve("cantilever-analysis-sand");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto fs = SummaryValues(run.report, "PASSIVE FACTOR OF SAFETY");
    ASSERT_EQ(fs.size(), 1u) << Tail(run.report);
    const Band band = AcceptedFactors(
        [](double f) { return DesignCantilever(UniformSand(10, 1.0, f), true).tip; }, -13);
    EXPECT_GE(fs[0], band.lo);
    EXPECT_LE(fs[0], band.hi);
  }
  {
    SCOPED_TRACE("anchored-analysis-sand");
    const SolveRun run = solve("anchored-analysis-sand");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto fs = SummaryValues(run.report, "FACTOR OF SAFETY");
    ASSERT_EQ(fs.size(), 2u) << Tail(run.report);
    auto wall = [&](double f) {
      Problem p = anchored;
      p.fsA = p.fsP = f;
      return p;
    };
    const Band free = AcceptedFactors([&](double f) { return DesignFreeEarth(wall(f), true).tip; }, -14);
    const Band fixed = AcceptedFactors([&](double f) { return DesignFixedEarth(wall(f), true).tip; }, -14);
    EXPECT_GE(fs[0], free.lo);
    EXPECT_LE(fs[0], free.hi);
    EXPECT_GE(fs[1], fixed.lo);
    EXPECT_LE(fs[1], fixed.hi);
  }
  {
    // Retained soil by coefficients (which no factor reduces) with a line load 3 ft behind
    // an 8 ft wall, embedment sand by strengths; the passive factor is searched.
    SCOPED_TRACE("cantilever-analysis-coefficients");
    auto wall = [](double f) {
      Problem p = UniformSand(8, 1.0, f);
      p.right.coefficients = true;
      p.right.layers = {{120, 110, 0, 0, 0, 0, 0.333, 3.0}};
      p.left.layers = {{120, 110, 30, 0, 0}};
      p.right.lineSurcharges = {{3, 1000}};
      return p;
    };
    const SolveRun run = solve("cantilever-analysis-coefficients");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto fs = SummaryValues(run.report, "PASSIVE FACTOR OF SAFETY");
    ASSERT_EQ(fs.size(), 1u) << Tail(run.report);
    const Band band = AcceptedFactors([&](double f) { return DesignCantilever(wall(f), true).tip; }, -12);
    EXPECT_GE(fs[0], band.lo);
    EXPECT_LE(fs[0], band.hi);
  }
}

// The moment reduction data of an anchored wall in sand follow from the free earth design:
// the wall's height ratio and anchor ratio over its whole length H, each section's
// flexibility log(H^4 / (E I)), and the ratio of its allowable moment (stress times section
// modulus) to the free earth moment reduced by the coefficient shown.
TEST_F(EngineeringChecks, MomentReductionDataFollowTheFreeEarthDesign) {
  Problem p = UniformSand(20, 1.0, 1.5);
  p.title = "MOMENT REDUCTION DATA";
  p.anchored = true;
  p.anchor = 18;
  const AnchoredResult free = DesignFreeEarth(p);
  const double H = p.top - free.tip;
  const SolveRun run = Solve("rowe", InputFile(p));
  ASSERT_EQ(run.status, 0) << run.output;
  const auto section = run.report.find("PRELIMINARY DESIGN DATA FOR");
  ASSERT_NE(section, std::string::npos) << Tail(run.report);
  const std::string text = run.report.substr(section);
  auto valueAfter = [&](const std::string& label) {
    const auto at = text.find(label);
    return at == std::string::npos ? std::nan("") : std::stod(text.substr(text.find('=', at) + 1));
  };
  EXPECT_NEAR(valueAfter("WALL HEIGHT RATIO (ALPHA)"), (p.top - p.dredge()) / H, 0.006);
  EXPECT_NEAR(valueAfter("ANCHOR HEIGHT RATIO (BETA)"), (p.top - p.anchor) / H, 0.006);

  // The section table, then the data table, row by row in the same order.
  std::istringstream lines(text);
  const std::vector<Pile> piles = ReadPileTable(lines);
  std::string line;
  ASSERT_GE(piles.size(), 5u) << text;
  while (std::getline(lines, line) && line.find("LOOSE") == std::string::npos) {}
  const double moment = std::abs(free.max.moment);
  for (const Pile& pile : piles) {
    SCOPED_TRACE(pile.name);
    ASSERT_TRUE(std::getline(lines, line));
    for (char& c : line) if (c == '*') c = ' ';
    std::istringstream in(line);
    std::string name;
    double logRho, loose, dense, ratioLoose, ratioDense;
    ASSERT_TRUE(in >> name >> logRho >> loose >> dense >> ratioLoose >> ratioDense) << line;
    EXPECT_EQ(name, pile.name);
    EXPECT_NEAR(logRho, std::log10(std::pow(H, 4) / (pile.e * pile.inertia)), 0.006);
    const double allowable = pile.stress * pile.modulus / 12;  // lb-ft per ft
    for (const auto& [coefficient, ratio] : {std::pair{loose, ratioLoose}, std::pair{dense, ratioDense}}) {
      const double expected = allowable / (coefficient * moment);
      // The coefficient is shown to 0.01, the ratio to 0.01.
      EXPECT_NEAR(ratio, expected, expected * 0.005 / coefficient + 0.006);
    }
  }
}

// Ground falling away in front of the wall (10 degrees): the passive wedges lose weight
// and the walls go deeper, by the same planar wedges.
TEST_F(EngineeringChecks, WedgeMethodUnderGroundFallingInFront) {
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::Fixed ? "fixed" : "sweep";
    SCOPED_TRACE(method);
    Problem c = UniformSand(10, 1.0, 1.5);
    c.wedge = wedge;
    c.left.slope = -10;
    c.title = "WEDGE " + method + " CANTILEVER, GROUND FALLING IN FRONT";
    const CantileverResult cantilever = DesignCantilever(c);
    EXPECT_LT(cantilever.tip, DesignCantilever([&] { Problem l = c; l.left.slope = 0; return l; }()).tip);
    ExpectCantilever(Solve("falling-" + method, InputFile(c), "--wedge-method " + method), cantilever);

    Problem a = c;
    a.title = "WEDGE " + method + " ANCHORED, GROUND FALLING IN FRONT";
    a.top = a.right.surface = 20;
    a.anchored = true;
    a.anchor = 18;
    ExpectAnchored(Solve("falling-" + method + "-anchored", InputFile(a), "--wedge-method " + method),
                   DesignFreeEarth(a), DesignFixedEarth(a));
  }
}
// A horizontal load of 100 psf down the wall that ends below the dredge line, where its
// end makes the net pressure jump (at a grid point 1, 2.5 or 3 ft down).
TEST_F(EngineeringChecks, DistributedLoadEndingBelowTheDredgeLine) {
  for (const double end : {-1.0, -2.5, -3.0}) {
    Problem c = UniformSand(10, 1.0, 1.5);
    c.title = "DISTRIBUTED LOAD DOWN TO " + Num(end);
    c.distributed = {{9, 100}, {end, 100}};
    SCOPED_TRACE(c.title);
    ExpectCantilever(Solve("distributed", InputFile(c)), DesignCantilever(c));
    Problem a = c;
    a.top = a.right.surface = 20;
    a.anchored = true;
    a.anchor = 18;
    a.distributed = {{19, 100}, {end, 100}};
    ExpectAnchored(Solve("distributed-anchored", InputFile(a)), DesignFreeEarth(a), DesignFixedEarth(a));
  }
}

namespace {

// Every row of the water and soil pressure table of the n-th complete results section
// against the problem's own pressures, printed to the pound at elevations printed to
// 0.01 ft.
void ExpectPressureTable(const SolveRun& run, const Problem& p, int n) {
  const std::vector<PressureRow> rows = PressureRows(run.report, n);
  ASSERT_GT(rows.size(), 10u) << Tail(run.report);
  for (const PressureRow& r : rows) {
    SCOPED_TRACE("elevation " + std::to_string(r.elev) + r.mark);
    const double hi = std::min(p.top, r.mark == '-' ? r.elev - 1e-7 : r.elev + 0.005);
    const double lo = r.mark == '+' ? r.elev + 1e-7 : r.elev - 0.005;
    auto expect = [&](double printed, const std::function<double(double)>& f, const char* what) {
      EXPECT_TRUE(PrintedWithin(printed, f, lo, hi, 0.5)) << what << " printed " << printed
                                                          << " expected about " << f(r.elev);
    };
    expect(r.water, [&](double z) { return NetWater(p, z); }, "net water");
    expect(r.leftPassive, [&](double z) { return Passive(p, false, z, p.fsP); }, "left passive");
    expect(r.leftActive, [&](double z) { return Active(p, false, z, p.fsA); }, "left active");
    expect(r.rightActive, [&](double z) { return Active(p, true, z, p.fsA); }, "right active");
    expect(r.rightPassive, [&](double z) { return Passive(p, true, z, p.fsP); }, "right passive");
  }
}

// A design whose passive diagram is bounded by the tips its own wall reaches: from none,
// each design bounds the diagram down to its tip and designs again, until the tip lies
// in the same interval of the grid as the one before (so the tips it reaches are those
// that bounded it). The problem comes back with the reach of that design.
template <class Result>
Result DesignReachingOwnTips(Problem& p, const std::function<Result(const Problem&)>& design) {
  const std::vector<double> grid = GridElevations(p);
  auto reachedTip = [&](double tip) {
    for (const double e : grid)
      if (e <= tip + 1e-4) return e;
    return -std::numeric_limits<double>::infinity();
  };
  p.passiveReach = std::numeric_limits<double>::infinity();
  Result r = design(p);
  for (int pass = 0; pass < 8 && !std::isnan(r.tip); ++pass) {
    const bool same = std::isfinite(p.passiveReach) && reachedTip(r.tip) == reachedTip(p.passiveReach);
    if (same) break;
    p.passiveReach = r.tip;
    r = design(p);
  }
  return r;
}

// looser: a factor on the tip and moment tolerances, for a wall whose open gap is named
// where it is used.
void ExpectDesign(const SolveRun& run, const Problem& given, double looser = 1) {
  Problem p = given, fixed = given;
  if (p.anchored) {
    const AnchoredResult free =
        DesignReachingOwnTips<AnchoredResult>(p, [](const Problem& q) { return DesignFreeEarth(q); });
    ExpectAnchored(run, free,
                   DesignReachingOwnTips<AnchoredResult>(fixed, [](const Problem& q) { return DesignFixedEarth(q); }));
  } else {
    ExpectCantilever(run, DesignReachingOwnTips<CantileverResult>(p, [](const Problem& q) { return DesignCantilever(q); }),
                     looser);
  }
  {
    SCOPED_TRACE("pressures of the first method");
    ExpectPressureTable(run, p, 1);
  }
}

}  // namespace

// Loads varying along the ground behind the wall (a ramp, triangles, a load given at
// points) push on it as the elastic half-space says, each the sum of Boussinesq's line
// loads over the load; water given as a table of net pressures acts as given, linearly
// between its points and at its last value below them, and leaves the soil at its moist
// weight.
TEST_F(EngineeringChecks, VaryingSurchargesAndAWaterPressureTable) {
  Problem c = UniformSand(10, 1.0, 1.5);
  c.title = "RAMP LOAD AND A WATER PRESSURE TABLE";
  c.right.layers = c.left.layers = {{120, 110, 32, 0, 0}};
  c.right.ramp = Side::Ramp{2, 8, 400};
  c.waterTable = {{8, 50}, {2, 300}, {-4, 100}};  // from 0 above 8 ft to 50 psf at once
  SCOPED_TRACE(InputFile(c));
  ExpectDesign(Solve("ramp-water-table", InputFile(c)), c);

  Problem a = UniformSand(20, 1.0, 1.5);
  a.title = "TRIANGULAR AND VARIABLE LOADS, WATER PRESSURE TABLE";
  a.anchored = true;
  a.anchor = 18;
  a.right.layers = a.left.layers = {{120, 110, 32, 0, 0}};
  // The second triangle peaks at its end: only its rising part.
  a.right.triangles = {{1, 4, 9, 500}, {10, 12, 12, 300}};
  a.right.variable = {{0, 100}, {3, 300}, {10, 50}};
  a.waterTable = {{15, 0}, {5, 624}, {-2, 800}};
  SCOPED_TRACE(InputFile(a));
  ExpectDesign(Solve("triangles-variable-water-table", InputFile(a)), a);
}

// Wall friction above half the friction angle: the passive coefficient comes from the
// tabulated coefficients and their reduction for the ratio of the two angles, at each
// side's developed angles (ratios in each column pair, a c-phi soil below 10 degrees,
// wall friction equal to the friction angle, and a developed angle of 45 degrees, the
// table's last).
TEST_F(EngineeringChecks, PassiveCoefficientTableForLargeWallFriction) {
  struct Case {
    const char* name;
    double phi, c, delta, fsP;
    bool anchored;
    double retainedPhi = 0;  // the retained soil's, when it differs
  };
  for (const Case& k : {Case{"table-30-20", 30, 0, 20, 1.5, false},
                        Case{"table-33-25", 33, 0, 25, 1.2, true},
                        Case{"table-36-36", 36, 0, 36, 1.0, false},
                        Case{"table-12-10-c", 12, 60, 10, 1.5, false},
                        Case{"table-45-30", 45, 0, 30, 1.0, false, 22}}) {
    SCOPED_TRACE(k.name);
    Problem p = UniformSand(k.anchored ? 20 : 10, 1.0, k.fsP);
    p.title = std::string("WALL FRICTION ABOVE HALF PHI ") + k.name;
    p.right.layers = p.left.layers = {{115, 110, k.phi, k.c, 0, k.delta}};
    if (k.retainedPhi > 0) p.right.layers = {{115, 110, k.retainedPhi, 0, 0, 0}};
    if (k.anchored) {
      p.anchored = true;
      p.anchor = 18;
    }
    const double phiP = Developed(k.phi, k.fsP), deltaP = Developed(k.delta, k.fsP);
    ASSERT_GT(2 * deltaP, phiP);
    ExpectDesign(Solve(k.name, InputFile(p)), p);
  }
}

namespace {

// The value at x of the polynomial through the points (xs, ys) (Lagrange's form).
double ThroughPoints(const std::vector<double>& xs, const std::vector<double>& ys, double x) {
  double sum = 0;
  for (std::size_t k = 0; k < xs.size(); ++k) {
    double term = ys[k];
    for (std::size_t j = 0; j < xs.size(); ++j)
      if (j != k) term *= (x - xs[j]) / (xs[k] - xs[j]);
    sum += term;
  }
  return sum;
}

// Rowe's reduction coefficient for a wall in clay, from his nine curves of the coefficient
// against the stability number (three wall height ratios, three flexibility numbers): each
// curve is the polynomial through its six points up to a stability number of 1.5 and
// straight from there to 2.0, flat beyond; the three curves of one flexibility number are
// joined by the parabola through their wall height ratios, and the three results by the
// parabola through the flexibility numbers.
double RoweClayCoefficient(double alpha, double stability, double logRho) {
  static const double curve[9][6] = {
      {0.906, 0.789, 0.75, 0.728, 0.711, 0.689},  {0.922, 0.811, 0.711, 0.6, 0.589, 0.55},
      {0.894, 0.778, 0.678, 0.589, 0.539, 0.489}, {0.778, 0.711, 0.678, 0.656, 0.639, 0.622},
      {0.678, 0.578, 0.544, 0.522, 0.506, 0.489}, {0.683, 0.556, 0.5, 0.472, 0.45, 0.45},
      {0.678, 0.628, 0.611, 0.6, 0.589, 0.561},   {0.589, 0.533, 0.506, 0.489, 0.472, 0.467},
      {0.506, 0.461, 0.45, 0.444, 0.433, 0.433}};
  auto along = [&](int c) {
    const double* v = curve[c];
    if (stability >= 2.0) return v[5];
    if (stability >= 1.5) return v[4] + (v[5] - v[4]) * (stability - 1.5) / 0.5;
    return ThroughPoints({0.5, 0.75, 1.0, 1.25, 1.5, 2.0}, {v[0], v[1], v[2], v[3], v[4], v[5]}, stability);
  };
  std::vector<double> byRho;
  for (int m = 0; m < 3; ++m)  // curves m, m + 3, m + 6 are alpha 0.8, 0.7, 0.6
    byRho.push_back(ThroughPoints({0.8, 0.7, 0.6}, {along(m), along(m + 3), along(m + 6)}, alpha));
  return ThroughPoints({-3.1, -2.6, -2.0}, byRho, logRho);
}

}  // namespace

// An anchored wall retaining flooded sand in front of clay, tall enough that Rowe's clay
// curves apply: the stability number is the clay's developed cohesion over the retained
// side's effective overburden at the dredge line, and each default pile section's
// flexibility number, reduction coefficient and reduced moment ratio follow from the free
// earth design (a coefficient at the curves' nodes where the wall sits on them, between
// them elsewhere).
TEST_F(EngineeringChecks, ClayMomentReductionFollowsTheFreeEarthDesign) {
  // The second clay puts the stability number on a node of the curves, 0.75.
  for (const double c : {3600.0, 0.75 * 1.5 * 60 * (122 - 62.4)}) {
    SCOPED_TRACE("cohesion " + Num(c));
    Problem p;
    p.title = "TALL ANCHORED WALL, FLOODED SAND OVER CLAY";
    p.anchored = true;
    p.top = 60;
    p.anchor = 58;
    p.right.surface = 60;
    p.left.surface = 0;
    p.right.layers = {{122, 115, 32, 0, 0}, {118, 118, 0, c, 0}};
    p.left.layers = {{118, 118, 0, c, 0}};
    p.right.water = 60;
    p.left.water = 0;
    p.fsA = 1.0;
    p.fsP = 1.5;
    const AnchoredResult free = DesignFreeEarth(p);
    ASSERT_FALSE(std::isnan(free.tip));
    const double H = p.top - free.tip;
    const double alpha = (p.top - p.left.surface) / H, beta = (p.top - p.anchor) / H;
    const double sigma = EffectiveStress(p, p.right, true, p.left.surface);
    const double stability = c / p.fsP / sigma;
    SCOPED_TRACE("alpha " + std::to_string(alpha) + " stability number " + std::to_string(stability));
    ASSERT_GE(alpha, 0.6);
    ASSERT_LE(alpha, 0.8);
    ASSERT_GE(stability, 0.5);
    ASSERT_LE(stability, 2.5);

    const SolveRun run = Solve("rowe-clay-" + Num(c), InputFile(p));
    ASSERT_EQ(run.status, 0) << run.output;
    const auto section = run.report.find("FREE EARTH DESIGN IN CLAY");
    ASSERT_NE(section, std::string::npos) << Tail(run.report);
    const std::string text = run.report.substr(section);
    auto valueAfter = [&](const std::string& label) {
      const auto at = text.find(label);
      return at == std::string::npos ? std::nan("") : std::stod(text.substr(text.find('=', at) + 1));
    };
    EXPECT_NEAR(valueAfter("WALL HEIGHT RATIO (ALPHA)"), alpha, 0.006);
    EXPECT_NEAR(valueAfter("ANCHOR HEIGHT RATIO (BETA)"), beta, 0.006);
    EXPECT_NEAR(valueAfter("STABILITY NUMBER"), stability, 0.006);

    std::istringstream lines(text);
    const std::vector<Pile> piles = ReadPileTable(lines);
    std::string line;
    ASSERT_GE(piles.size(), 5u) << text;
    while (std::getline(lines, line) && line.find("LOG(H^4/EI)") == std::string::npos) {}
    const double moment = std::abs(free.max.moment);
    int inRange = 0, outOfRange = 0;
    for (const Pile& pile : piles) {
      SCOPED_TRACE(pile.name);
      ASSERT_TRUE(std::getline(lines, line));
      const bool marked = line.find("(***)") != std::string::npos;
      if (marked) line.replace(line.find("1.0 (***)"), 9, "");
      std::istringstream in(line);
      std::string name;
      double logRho, coefficient = 1, ratio;
      ASSERT_TRUE(marked ? static_cast<bool>(in >> name >> logRho >> ratio)
                         : static_cast<bool>(in >> name >> logRho >> coefficient >> ratio)) << line;
      EXPECT_EQ(name, pile.name);
      const double x = std::log10(std::pow(H, 4) / (pile.e * pile.inertia));
      EXPECT_NEAR(logRho, x, 0.006);
      const double allowable = pile.stress * pile.modulus / 12 / moment;
      if (std::abs(x + 3.1) < 0.005 || std::abs(x + 2.0) < 0.005) continue;  // at an end of the range
      if (x < -3.1 || x > -2.0) {
        ++outOfRange;
        EXPECT_TRUE(marked) << line;
        EXPECT_NEAR(ratio, allowable, 0.003 * allowable + 0.006);
      } else {
        ++inRange;
        const double expected = RoweClayCoefficient(alpha, stability, x);
        EXPECT_FALSE(marked) << line;
        EXPECT_NEAR(coefficient, expected, 0.008);
        EXPECT_NEAR(ratio, allowable / expected, 0.004 * allowable / expected + 0.006);
      }
    }
    EXPECT_GT(inRange, 0);
    EXPECT_GT(outOfRange, 0);
  }
}

namespace {

// ---------------------------------------------------------------------------------------
// Wedge sides of one soil under any ground, with cohesion, adhesion and surface loads
// ---------------------------------------------------------------------------------------

// The ground of a wedge side from the wall outward, level far beyond its last point.
std::vector<std::pair<double, double>> GroundLine(const Side& s) {
  std::vector<std::pair<double, double>> g = {{0, s.surface}};
  for (const auto& pt : s.ground) g.push_back(pt);
  if (s.ground.empty()) g.push_back({1000, s.surface + 1000 * std::tan(s.slope * kPi / 180)});
  g.push_back({g.back().first + 200000, g.back().second});
  return g;
}

// Intensity (psf) at x of the loads spread along the ground (strips, ramp, triangles, the
// load given at points).
double GroundLoad(const Side& s, double x) {
  double q = 0;
  for (const Side::Strip& st : s.strips)
    if (x >= st.from && x <= st.to) q += st.q;
  if (s.ramp && x > s.ramp->from)
    q += x >= s.ramp->to ? s.ramp->q : s.ramp->q * (x - s.ramp->from) / (s.ramp->to - s.ramp->from);
  for (const Side::Triangle& t : s.triangles) {
    if (x > t.from && x < t.peak) q += t.q * (x - t.from) / (t.peak - t.from);
    else if (x >= t.peak && x < t.to) q += t.q * (t.to - x) / (t.to - t.peak);
  }
  for (std::size_t i = 0; i + 1 < s.variable.size(); ++i) {
    const auto [x1, q1] = s.variable[i];
    const auto [x2, q2] = s.variable[i + 1];
    if (x >= x1 && x < x2) q += q1 + (q2 - q1) * (x - x1) / (x2 - x1);
  }
  return q;
}

// Everything the ground carries from the wall out to x: the uniform load, the line loads
// nearer than x and the integral of the spread loads, each piece between their kinks a
// trapezoid.
double LoadUpTo(const Side& s, double x) {
  double sum = s.surcharge * x;
  for (const auto& [d, load] : s.lineSurcharges)
    if (d < x) sum += load;
  std::vector<double> cuts = {0, x};
  for (const Side::Strip& st : s.strips) cuts.insert(cuts.end(), {st.from, st.to});
  if (s.ramp) cuts.insert(cuts.end(), {s.ramp->from, s.ramp->to});
  for (const Side::Triangle& t : s.triangles) cuts.insert(cuts.end(), {t.from, t.peak, t.to});
  for (const auto& pt : s.variable) cuts.push_back(pt.first);
  std::sort(cuts.begin(), cuts.end());
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double a = std::max(0.0, cuts[i]), b = std::min(x, cuts[i + 1]);
    if (b > a) sum += (b - a) * GroundLoad(s, (a + b) / 2);  // linear between the cuts
  }
  return sum;
}

// Horizontal force on the wall of the wedge cut off by a straight failure line from the
// wall at `depth` below the side's ground, rising at alpha from the horizontal to where it
// leaves the ground. The wedge is held by its weight and load, the wall's push at the
// developed wall friction and the wall's adhesion (both against the wedge's movement:
// up the wall for the active wedge, down it for the passive one), and on the failure line
// a normal force with friction and the developed cohesion against the movement. Forces
// in x (away from the wall) and y balance; nullopt when they cannot.
// Twice the signed area of a polygon.
double DoubleArea(const std::vector<std::pair<double, double>>& poly) {
  double sum = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const auto& [x1, y1] = poly[i];
    const auto& [x2, y2] = poly[(i + 1) % poly.size()];
    sum += x1 * y2 - x2 * y1;
  }
  return sum;
}

// The area of the part of a polygon that lies at or below the level e.
double AreaBelow(const std::vector<std::pair<double, double>>& poly, double e) {
  std::vector<std::pair<double, double>> below;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const auto a = poly[i], b = poly[(i + 1) % poly.size()];
    if (a.second <= e) below.push_back(a);
    if ((a.second <= e) != (b.second <= e)) {
      const double t = (e - a.second) / (b.second - a.second);
      below.push_back({a.first + t * (b.first - a.first), e});
    }
  }
  return below.size() < 3 ? 0.0 : std::abs(DoubleArea(below)) / 2;
}

// The weight of a wedge of the side's soil: moist above the side's water, buoyant below
// it, and with seepage lightened (left side, upward flow) or weighed down (right side,
// downward flow, below the seepage elevation) by the gradient down to the flow's bottom.
double WedgeWeight(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& wedge,
                   const Layer& l) {
  const double whole = std::abs(DoubleArea(wedge)) / 2;
  if (s.water == kNoWater) return l.moist * whole;
  const double wet = AreaBelow(wedge, s.water);
  double w = l.moist * (whole - wet) + (l.sat - p.gammaW) * wet;
  if (p.gradient > 0) {
    const bool right = &s == &p.right;
    const double top = right ? std::min(s.water, p.seepageElev) : s.water, bottom = SeepageBottom(p);
    if (top > bottom)
      w += (right ? 1 : -1) * p.gradient * p.gammaW * (AreaBelow(wedge, top) - AreaBelow(wedge, bottom));
  }
  return w;
}

double GroundAt(const std::vector<std::pair<double, double>>& g, double x);
double CrackDepth(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& g, double x, double fs);
double CrackFace(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& g, double x, double fs,
                 double yLine, double* open);
double LargestOverCracks(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& g, double fs,
                         const std::function<double(double)>& lineY, double xe,
                         const std::function<double(double)>& force);
bool Cracks(const Side& s);
double CrackBottom(const Problem& p, const Side& s);
std::vector<double> CrackBends(const Problem& p, const Side& s);
bool NearCrackEdge(const Problem& p, const Side& s, double depth);

// The wedge as far as a crack at xc (past the exit: the whole wedge). No adhesion acts on
// the wall above the crack's bottom there.
std::optional<double> PlanarWedgeTo(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& g,
                                    double depth, double alpha, double fs, bool active, double xc) {
  const Layer& l = s.layers.front();
  const double tip = s.surface - depth, m = std::tan(alpha);
  // Where the line leaves the ground, and the wedge as a polygon for its area.
  std::vector<std::pair<double, double>> wedge = {{0, tip}, g[0]};
  double xe = 0, ye = 0;
  for (std::size_t j = 1; j < g.size(); ++j) {
    if (tip + m * g[j].first >= g[j].second || g[j].first >= xc) {
      const double ss = (g[j].second - g[j - 1].second) / (g[j].first - g[j - 1].first);
      xe = (g[j - 1].second - ss * g[j - 1].first - tip) / (m - ss);
      ye = tip + m * xe;
      if (xc < xe) {
        wedge.push_back({xc, GroundAt(g, xc)});
        xe = xc, ye = tip + m * xc;
      }
      break;
    }
    wedge.push_back(g[j]);
  }
  wedge.push_back({xe, ye});
  const double W = WedgeWeight(p, s, wedge, l) + LoadUpTo(s, xe);
  const double tanPhi = std::tan(l.phi * kPi / 180) / fs, delta = Developed(l.delta, fs);
  const double below = active && Cracks(s) ? std::max(0.0, depth - CrackDepth(p, s, g, 0, fs)) : depth;
  const double C = l.c / fs * std::hypot(xe, ye - tip), Ad = l.adhesion / fs * below;
  const double sa = std::sin(alpha), ca = std::cos(alpha), sd = std::sin(delta), cd = std::cos(delta);
  // Unknowns: the wall force P and the normal force N on the failure line.
  double a11, a12, a21, a22, b1, b2;
  if (active) {  // the wedge slides down towards the wall
    a11 = cd, a12 = tanPhi * ca - sa, b1 = -C * ca;
    a21 = sd, a22 = ca + tanPhi * sa, b2 = W - Ad - C * sa;
  } else {  // the wedge is pushed up and away
    a11 = cd, a12 = -sa - tanPhi * ca, b1 = C * ca;
    a21 = -sd, a22 = ca - tanPhi * sa, b2 = W + Ad + C * sa;
  }
  const double det = a11 * a22 - a12 * a21;
  if (std::abs(det) < 1e-12) return std::nullopt;
  return (b1 * a22 - a12 * b2) / det * cd;
}

// The active wedge of a cohesive soil ends at a crack: the largest force over the places
// where the line lies within the crack zone, never below 0.
std::optional<double> PlanarWedge(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& g,
                                  double depth, double alpha, double fs, bool active) {
  const auto whole = PlanarWedgeTo(p, s, g, depth, alpha, fs, active, 1e300);
  if (!active || !whole || !Cracks(s)) return whole;
  const double tip = s.surface - depth, m = std::tan(alpha);
  double xe = 0;
  for (std::size_t j = 1; j < g.size(); ++j) {
    if (tip + m * g[j].first >= g[j].second) {
      const double ss = (g[j].second - g[j - 1].second) / (g[j].first - g[j - 1].first);
      xe = (g[j - 1].second - ss * g[j - 1].first - tip) / (m - ss);
      break;
    }
  }
  return LargestOverCracks(p, s, g, fs, [&](double x) { return tip + m * x; }, xe,
                           [&](double xc) { return PlanarWedgeTo(p, s, g, depth, alpha, fs, active, xc).value(); });
}

// ---------------------------------------------------------------------------------------
// Wedge sides of several layers with sloping bottoms
// ---------------------------------------------------------------------------------------

// Elevation of the bottom of layer `layer` (0-based, not the last) at x.
double BottomAt(const Side& s, std::size_t layer, double x) {
  return s.layers[layer].bottom + s.layers[layer].bottomSlope * x;
}

// The layer holding the point (x, y): the first whose bottom lies below it.
std::size_t LayerHolding(const Side& s, double x, double y) {
  for (std::size_t i = 0; i + 1 < s.layers.size(); ++i)
    if (y > BottomAt(s, i, x)) return i;
  return s.layers.size() - 1;
}

double GroundAt(const std::vector<std::pair<double, double>>& g, double x) {
  for (std::size_t j = 1; j < g.size(); ++j)
    if (x <= g[j].first)
      return g[j - 1].second + (g[j].second - g[j - 1].second) * (x - g[j - 1].first) / (g[j].first - g[j - 1].first);
  return g.back().second;
}

bool Cracks(const Side& s) {
  for (const Layer& l : s.layers)
    if (l.c > 0) return true;
  return false;
}

// Walks the soil column at x from the ground down to the elevation `to` through its
// stretches of one soil and one water, handing each to visit(s0, s1, h): the active Rankine
// stress sigma_v Ka - 2 c sqrt(Ka) (developed strengths) at the stretch's top and bottom
// and its height. sigma_v counts the loads standing at x, the moist weight above the
// water, the buoyant weight below it and the seepage force where the flow runs.
template <class Visit>
void WalkColumn(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& g, double x, double fs,
                double to, Visit visit) {
  const double top = GroundAt(g, x);
  thread_local std::vector<double> levels;
  levels.clear();
  for (std::size_t i = 0; i + 1 < s.layers.size(); ++i)
    if (BottomAt(s, i, x) < top) levels.push_back(BottomAt(s, i, x));
  const bool right = &s == &p.right;
  double seepTop = -1e300, seepBottom = -1e300;
  if (s.water != kNoWater) {
    levels.push_back(s.water);
    if (p.gradient > 0) {
      seepTop = right ? std::min(s.water, p.seepageElev) : s.water, seepBottom = SeepageBottom(p);
      levels.insert(levels.end(), {seepTop, seepBottom});
    }
  }
  std::sort(levels.begin(), levels.end(), std::greater<double>());
  // The loads standing at x (a load that ends at x no longer stands there).
  double sv = s.surcharge + GroundLoad(s, x + 1e-9 * (1 + x));
  double y = top;
  for (std::size_t i = 0; y > to; ++i) {
    while (i < levels.size() && levels[i] >= y) ++i;
    const double next = std::max(i < levels.size() ? levels[i] : to, to);
    const double mid = (y + next) / 2;
    const Layer& l = s.layers[LayerHolding(s, x, mid)];
    // Rankine's coefficients of the developed frictions, kept for the friction angles and
    // factors met lately (a column passes its few layers again and again).
    struct KaOf {
      double phi, fs, ka;
    };
    thread_local KaOf kept[8] = {};
    thread_local int slot = 0;
    double ka = -1;
    for (const KaOf& k : kept)
      if (k.phi == l.phi && k.fs == fs && k.ka > 0) ka = k.ka;
    if (ka < 0) {
      ka = std::pow(std::tan(kPi / 4 - Developed(l.phi, fs) / 2), 2);
      kept[slot] = {l.phi, fs, ka}, slot = (slot + 1) % 8;
    }
    double unit = l.moist;
    if (s.water != kNoWater && mid < s.water) unit = l.sat - p.gammaW;
    if (mid < seepTop && mid > seepBottom) unit += (right ? 1 : -1) * p.gradient * p.gammaW;
    const double s0 = sv * ka - 2 * l.c / fs * std::sqrt(ka);
    visit(s0, s0 + unit * ka * (y - next), y - next, l);
    sv += unit * (y - next);
    y = next;
  }
}

// The tension crack's depth below the ground at x: the bottom of the deepest zone of the
// column where the active Rankine stress is a pull, whatever lies above it (0 where none).
double CrackDepth(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& g, double x, double fs) {
  double depth = 0, below = 0;
  // (Deep enough for any zone: beneath the last layer's top the stress only grows.)
  WalkColumn(p, s, g, x, fs, GroundAt(g, x) - 5000, [&](double s0, double s1, double h, const Layer&) {
    if (s0 < 0) depth = s1 < 0 ? (h >= 4000 ? 1e9 : below + h) : below + h * s0 / (s0 - s1);
    below += h;
  });
  return depth;
}

// The push across a crack at x from the ground down to the line at yLine where the soil
// presses (Rankine's stress), and the length of the column there in tension (open).
double CrackFace(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& g, double x, double fs,
                 double yLine, double* open) {
  double push = 0;
  *open = 0;
  WalkColumn(p, s, g, x, fs, yLine, [&](double s0, double s1, double h, const Layer& l) {
    // Against a rough wall a cover hands on its Coulomb push: the horizontal coefficient
    // with the layer's developed wall friction, over Rankine's.
    const double phi = Developed(l.phi, fs), delta = Developed(l.delta, fs);
    const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
    const double kah = std::pow(std::cos(phi), 2) / std::pow(1 + root, 2);
    const double share = std::min(1.0, kah / std::pow(std::tan(kPi / 4 - phi / 2), 2));
    if (s0 >= 0 && s1 >= 0) {
      push += share * (s0 + s1) / 2 * h;
    } else if (s0 < 0 && s1 < 0) {
      *open += h;
    } else {
      const double hi = std::max(s0, s1), lo = std::min(s0, s1);
      push += share * hi / 2 * h * hi / (hi - lo);
      *open += h * -lo / (hi - lo);
    }
  });
  return push;
}

double LargestOverCracks(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& g, double fs,
                         const std::function<double(double)>& lineY, double xe,
                         const std::function<double(double)>& force) {
  // No crack reaches deeper than where the lightest effective weight brings every
  // layer's stress to zero: lines deeper below the ground than that are outside the zone.
  double lightest = 1e300, deepest = 0;
  for (const Layer& l : s.layers) lightest = std::min({lightest, l.moist, l.sat - p.gammaW * (1 + p.gradient)});
  for (const Layer& l : s.layers) {
    const double ka = std::pow(std::tan(kPi / 4 - Developed(l.phi, fs) / 2), 2);
    deepest = std::max(deepest, 2 * l.c / fs / (std::sqrt(ka) * lightest));
  }
  if (!(lightest > 0)) deepest = 1e300;
  auto zone = [&](double x) {
    const double below = GroundAt(g, x) - lineY(x);
    return below > deepest ? deepest - below : CrackDepth(p, s, g, x, fs) - below;
  };
  double best = std::max(0.0, force(xe)), bestAt = xe;
  // Where the soil at the ground never cracks, the line's exit is the only place.
  if (!(CrackDepth(p, s, g, 0, fs) > 0) && !(CrackDepth(p, s, g, xe, fs) > 0)) {
    bool cracks = false;
    for (int i = 1; i < 60 && !cracks; ++i) cracks = CrackDepth(p, s, g, xe * i / 60, fs) > 0;
    if (!cracks) return best;
  }
  constexpr int kSamples = 48;
  const double step = xe / kSamples;
  for (int i = 1; i < kSamples; ++i) {
    const double x = i * step;
    if (!(zone(x) >= 0)) continue;
    if (!(zone(x - step) >= 0)) {  // where the line enters the zone
      double a = x - step, b = x;
      for (int it = 0; it < 60; ++it) (zone((a + b) / 2) >= 0 ? b : a) = (a + b) / 2;
      const double f = force(b);
      if (f > best) best = f, bestAt = b;
    }
    const double f = force(x);
    if (f > best) best = f, bestAt = x;
  }
  for (double h = step / 2; h > 1e-7; h /= 2) {
    for (const double x : {bestAt - h, bestAt + h}) {
      if (x > 0 && x < xe && zone(x) >= 0) {
        const double f = force(x);
        if (f > best) best = f, bestAt = x;
      }
    }
  }
  return best;
}

// The part of a polygon on one side of the line y = b0 + b1 x (below it or above it).
std::vector<std::pair<double, double>> ClipByLine(const std::vector<std::pair<double, double>>& poly,
                                                  double b0, double b1, bool keepBelow) {
  std::vector<std::pair<double, double>> out;
  auto f = [&](const std::pair<double, double>& q) {
    const double v = q.second - (b0 + b1 * q.first);
    return keepBelow ? v : -v;
  };
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const auto a = poly[i], b = poly[(i + 1) % poly.size()];
    const double fa = f(a), fb = f(b);
    if (fa <= 0) out.push_back(a);
    if ((fa <= 0) != (fb <= 0)) {
      const double t = fa / (fa - fb);
      out.push_back({a.first + t * (b.first - a.first), a.second + t * (b.second - a.second)});
    }
  }
  return out;
}

// Weight and load of the column of soil standing on the failure-line piece from
// (xa, ya) to (xb, yb): every layer's part of it at that layer's weights.
double ColumnWeight(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& g,
                    double xa, double ya, double xb, double yb) {
  std::vector<std::pair<double, double>> column = {{xa, ya}, {xa, GroundAt(g, xa)}};
  for (const auto& pt : g)
    if (pt.first > xa && pt.first < xb) column.push_back(pt);
  column.push_back({xb, GroundAt(g, xb)});
  column.push_back({xb, yb});
  double w = 0;
  for (std::size_t i = 0; i < s.layers.size(); ++i) {
    auto part = column;
    if (i > 0) part = ClipByLine(part, s.layers[i - 1].bottom, s.layers[i - 1].bottomSlope, true);
    if (i + 1 < s.layers.size()) part = ClipByLine(part, s.layers[i].bottom, s.layers[i].bottomSlope, false);
    if (part.size() >= 3) w += WedgeWeight(p, s, part, s.layers[i]);
  }
  return w + LoadUpTo(s, xb) - LoadUpTo(s, xa);
}

struct WallResult {
  double force;       // horizontal force on the wall
  double inclined;    // the wall force itself
  double outerForces; // what the outer slices hand on to the wall slice
};

// A wedge cut into slices by vertical lines where its failure line crosses the layer
// bottoms; the slices hand each other horizontal forces only. Each slice balances its
// weight and load, the force of its outer neighbour, and on its piece of the failure line a
// normal force with friction and cohesion against the movement; the slice at the wall has
// the wall's push at the mean developed wall friction of the wall above the tip and the
// wall's adhesion instead of an inner neighbour. `pieces` are the failure line's pieces
// from the wall outward, each with its angle from the horizontal and its layer.
struct LinePiece {
  double x1, y1, x2, y2, alpha;
  std::size_t layer;
};

// The wedge as far as a crack at xc (the line's exit: the whole wedge); no adhesion acts
// on the wall above crackBottom.
std::optional<WallResult> SlicedWedgeTo(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& g,
                                        std::vector<LinePiece> pieces, double depth, double fs, bool active,
                                        bool* outerFailed, double xc, double crackBottom) {
  while (pieces.size() > 1 && !(pieces.back().x1 < xc)) pieces.pop_back();
  LinePiece& cut = pieces.back();
  if (xc < cut.x2) cut.y2 = cut.y1 + (cut.y2 - cut.y1) * (xc - cut.x1) / (cut.x2 - cut.x1), cut.x2 = xc;
  *outerFailed = false;
  double outer = 0;
  for (std::size_t i = pieces.size(); i-- > 1;) {
    const LinePiece& pc = pieces[i];
    const Layer& l = s.layers[pc.layer];
    const double W = ColumnWeight(p, s, g, pc.x1, pc.y1, pc.x2, pc.y2);
    const double C = l.c / fs * std::hypot(pc.x2 - pc.x1, pc.y2 - pc.y1);
    const double sa = std::sin(pc.alpha), ca = std::cos(pc.alpha);
    const double tanPhi = std::tan(l.phi * kPi / 180) / fs;
    const double denom = active ? ca + tanPhi * sa : ca - tanPhi * sa;
    if (std::abs(denom) < 1e-12) {
      *outerFailed = true;
      continue;
    }
    const double N = (active ? W - C * sa : W + C * sa) / denom;
    const double handed = active ? N * sa - (N * tanPhi + C) * ca : N * sa + (N * tanPhi + C) * ca;
    if (!active && handed <= 0) *outerFailed = true;
    outer += handed;
  }
  // The wall above the tip, layer by layer at the wall.
  double deltaSum = 0, adhesion = 0;
  const double tip = s.surface - depth;
  for (std::size_t i = 0; i < s.layers.size(); ++i) {
    const double top = i == 0 ? s.surface : s.layers[i - 1].bottom;
    const double bottom = i + 1 < s.layers.size() ? s.layers[i].bottom : -1e9;
    const double h = std::max(0.0, std::min(top, s.surface) - std::max(bottom, tip));
    deltaSum += h * Developed(s.layers[i].delta, fs);
    const double held = std::max(0.0, std::min({top, s.surface, crackBottom}) - std::max(bottom, tip));
    adhesion += held * s.layers[i].adhesion / fs;
  }
  const double delta = deltaSum / depth;
  const LinePiece& pc = pieces.front();
  const Layer& l = s.layers[pc.layer];
  const double W = ColumnWeight(p, s, g, pc.x1, pc.y1, pc.x2, pc.y2);
  const double tanPhi = std::tan(l.phi * kPi / 180) / fs;
  const double C = l.c / fs * std::hypot(pc.x2 - pc.x1, pc.y2 - pc.y1);
  const double sa = std::sin(pc.alpha), ca = std::cos(pc.alpha), sd = std::sin(delta), cd = std::cos(delta);
  double a11, a12, a21, a22, b1, b2;
  if (active) {
    a11 = cd, a12 = tanPhi * ca - sa, b1 = -C * ca + outer;
    a21 = sd, a22 = ca + tanPhi * sa, b2 = W - adhesion - C * sa;
  } else {
    a11 = cd, a12 = -sa - tanPhi * ca, b1 = C * ca + outer;
    a21 = -sd, a22 = ca - tanPhi * sa, b2 = W + adhesion + C * sa;
  }
  const double det = a11 * a22 - a12 * a21;
  if (std::abs(det) < 1e-12) return std::nullopt;
  const double P = (b1 * a22 - a12 * b2) / det;
  return WallResult{P * cd, P, outer};
}

// The active wedge of a side with cohesion ends at a crack: the largest force over the
// places where its line lies within the crack zone, never below 0.
std::optional<WallResult> SlicedWedge(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& g,
                                      const std::vector<LinePiece>& pieces, double depth, double fs,
                                      bool active, bool* outerFailed) {
  const double xe = pieces.back().x2;
  auto whole = SlicedWedgeTo(p, s, g, pieces, depth, fs, active, outerFailed, xe, 1e300);
  if (!active || !whole || !Cracks(s)) return whole;
  const double crackBottom = s.surface - CrackDepth(p, s, g, 0, fs);
  auto lineY = [&](double x) {
    for (const LinePiece& pc : pieces)
      if (x <= pc.x2) return pc.x2 > pc.x1 ? pc.y1 + (pc.y2 - pc.y1) * (x - pc.x1) / (pc.x2 - pc.x1) : pc.y2;
    return pieces.back().y2;
  };
  WallResult best{0, 0, 0};
  bool failed = false;
  LargestOverCracks(p, s, g, fs, lineY, xe, [&](double xc) {
    // A crack stands open somewhere above the line, or it is no crack; the soil above
    // its open part that presses hands its push across it.
    // (The line's exit: the whole line, with no crack.)
    // Its push is no more than the wall's own column gives down to the same elevation, and
    // reaches the wall as a horizontal force of its own.
    double open = 0, atWall = 0;
    const double push =
        xc >= xe ? 0 : std::min(CrackFace(p, s, g, xc, fs, lineY(xc), &open), CrackFace(p, s, g, 0, fs, lineY(xc), &atWall));
    if (xc < xe && !(open > 0)) return 0.0;
    bool f = false;
    auto r = SlicedWedgeTo(p, s, g, pieces, depth, fs, active, &f, xc, crackBottom);
    if (r && push > 0) {
      // (force is inclined times the cosine of the wall friction.)
      const double cd = r->inclined != 0 ? r->force / r->inclined : 1;
      r->force += push, r->inclined += push / cd;
    }
    if (r && r->force > best.force) best = *r, failed = f;
    return r ? r->force : 0.0;
  });
  *outerFailed = failed;
  return best;
}

// The straight line of a sweep trial from the tip, cut where it crosses the layer bottoms.
std::vector<LinePiece> StraightPieces(const Side& s, const std::vector<std::pair<double, double>>& g,
                                      double depth, double alpha) {
  const double tip = s.surface - depth, m = std::tan(alpha);
  double xe = 0;
  for (std::size_t j = 1; j < g.size(); ++j)
    if (tip + m * g[j].first >= g[j].second) {
      const double ss = (g[j].second - g[j - 1].second) / (g[j].first - g[j - 1].first);
      xe = (g[j - 1].second - ss * g[j - 1].first - tip) / (m - ss);
      break;
    }
  std::vector<double> xs = {0, xe};
  for (std::size_t i = 0; i + 1 < s.layers.size(); ++i) {
    const double b = s.layers[i].bottomSlope;
    if (m == b) continue;
    const double x = (s.layers[i].bottom - tip) / (m - b);
    if (x > 1e-9 && x < xe - 1e-9) xs.push_back(x);
  }
  std::sort(xs.begin(), xs.end());
  std::vector<LinePiece> pieces;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    const double xm = (xs[i] + xs[i + 1]) / 2;
    pieces.push_back({xs[i], tip + m * xs[i], xs[i + 1], tip + m * xs[i + 1], alpha,
                      LayerHolding(s, xm, tip + m * xm)});
  }
  return pieces;
}

// The fixed surface's broken line: in each layer it rises at 45 deg + phi / 2 (active) or
// 45 deg - phi / 2 (passive) of that layer, from the tip to where it leaves the ground;
// where that would take it straight back out of the layer it has just entered, it runs
// along the boundary it crossed instead (its slices keep the layer's angle for their
// equilibrium). A tip on a layer bottom starts in the layer asked for; when the line
// leaves that layer at once, the layer's piece (the slice at the wall) has no size.
std::vector<LinePiece> FixedPieces(const Side& s, const std::vector<std::pair<double, double>>& g,
                                   double depth, double fs, bool active,
                                   std::optional<std::size_t> start = std::nullopt) {
  std::vector<LinePiece> pieces;
  double x = 0, y = s.surface - depth;
  std::size_t layer = start ? *start : LayerHolding(s, 0, y);
  std::optional<std::size_t> crossed;  // the boundary just crossed (0-based layer whose bottom)
  bool down = false;
  for (int guard = 0; guard < 20; ++guard) {
    const double phi = Developed(s.layers[layer].phi, fs);
    const double alpha = kPi / 4 + (active ? phi : -phi) / 2;
    double m = std::tan(alpha);
    if (crossed) {
      const double b = s.layers[*crossed].bottomSlope;
      if (down ? m > b : m < b) m = b;
    }
    if (start && pieces.empty()) {
      // Out of the starting layer at once: under its bottom, or over its top.
      const bool under = layer + 1 < s.layers.size() && std::abs(y - s.layers[layer].bottom) < 1e-9 &&
                         m < s.layers[layer].bottomSlope;
      const bool over = layer > 0 && std::abs(y - s.layers[layer - 1].bottom) < 1e-9 && m > s.layers[layer - 1].bottomSlope;
      if (under || over) {
        pieces.push_back({0, y, 0, y, alpha, layer});
        down = under;
        crossed = under ? layer : layer - 1;
        layer = under ? layer + 1 : layer - 1;
        continue;
      }
    }
    // Where the line leaves the ground, or its layer first.
    double xe = 1e30;
    for (std::size_t j = 1; j < g.size(); ++j)
      if (g[j].first > x && y + m * (g[j].first - x) >= g[j].second) {
        const double ss = (g[j].second - g[j - 1].second) / (g[j].first - g[j - 1].first);
        xe = (g[j - 1].second - ss * g[j - 1].first - y + m * x) / (m - ss);
        break;
      }
    double xNext = xe;
    std::size_t next = layer;
    for (std::size_t i : {layer - 1, layer}) {  // the layer's top and bottom
      if (i >= s.layers.size() - 1) continue;
      const double b = s.layers[i].bottomSlope;
      if (m == b) continue;
      const double xc = (s.layers[i].bottom + b * 0 - y + m * x) / (m - b);
      if (xc > x + 1e-9 && xc < xNext) {
        xNext = xc;
        next = i == layer ? layer + 1 : layer - 1;
      }
    }
    pieces.push_back({x, y, xNext, y + m * (xNext - x), alpha, layer});
    if (next == layer) break;
    y += m * (xNext - x);
    x = xNext;
    down = next > layer;
    crossed = down ? layer : next;
    layer = next;
  }
  return pieces;
}

// The force of a trial wedge of the sweep on a side of several layers, nullopt where the
// trial finds none: a passive force whose outer slices do not push towards the wall or
// whose wall slice would not add to what they hand on.
// A tip on a layer bottom has its slice at the wall in the layer asked for (wallLayer),
// a slice of no size when the line does not run in that layer; it only turns the force
// the outer slices hand on, so a passive force on it need only be no less. A line along
// the bottom keeps its one slice.
std::optional<double> SweepTrial(const Problem& p, const Side& s, const std::vector<std::pair<double, double>>& g, double depth,
                                 double alpha, double fs, bool active,
                                 std::optional<std::size_t> wallLayer = std::nullopt) {
  std::vector<LinePiece> pieces = StraightPieces(s, g, depth, alpha);
  const double tip = s.surface - depth;
  const bool alongBottom = wallLayer && *wallLayer > 0 && std::tan(alpha) == s.layers[*wallLayer - 1].bottomSlope &&
                           std::abs(tip - s.layers[*wallLayer - 1].bottom) < 1e-9;
  const bool none = wallLayer && pieces.front().layer != *wallLayer && !alongBottom;
  if (none) pieces.insert(pieces.begin(), {0, tip, 0, tip, alpha, *wallLayer});
  bool failed = false;
  const auto r = SlicedWedge(p, s, g, pieces, depth, fs, active, &failed);
  if (!r || failed) return std::nullopt;
  if (pieces.size() > 1 && !active &&
      (none ? !(r->inclined > 0 && r->inclined >= r->outerForces * (1 - 1e-12)) : r->inclined <= r->outerForces))
    return std::nullopt;
  return r->force;
}

// The forces the wedge method finds for tips at the grid points 1 .. n ft below a side's
// ground (index 0 the ground itself, no force), active at the active factor and passive
// at the passive one. The fixed surface draws its line at 45 deg -+ phi / 2 from tips
// halfway between the points and brings the forces to the points by the mean of the two
// parabolas through the neighbouring tips (the ground counting as a tip without force).
// The sweep tries lines 23, 25, ... degrees from the vertical, the last one 2 degrees short
// of the steepest sight of the ground from the tip, and keeps the largest active and the
// smallest positive passive force over every one of them (layered ground and loads give
// the force several extremes over the angles). Active forces below zero (cohesion holding the
// wedge up) are kept as they are: the pressures are their differences, cut off at zero.
//
// A tip on a layer bottom has two wedges: for the interval above it the slice at the
// wall lies in the layer above, for the interval below in the layer below (a slice of
// no size where the line leaves that layer at once), so that each interval's force
// difference comes from wedges of one make. The fixed surface's parabolas then pass only
// through the tips of one layer's stretch of the grid, closed at a layer bottom by that
// bottom's own wedges.
struct WedgeForceSet {
  std::vector<double> active, passive;            // at a layer bottom: the wedges of the layer above
  std::vector<double> activeBelow, passiveBelow;  // the wedges for the interval below the point
  std::vector<bool> activeMark, passiveMark;      // the sweep's last trial had not passed the extreme
};

// The layer (0-based) whose bottom lies at the depth, within the grid's 0.0001 ft.
std::optional<std::size_t> BottomAtDepth(const Side& s, double depth) {
  for (std::size_t i = 0; i + 1 < s.layers.size(); ++i)
    if (s.layers[i].bottom < s.surface - 1e-4 && std::abs(s.surface - depth - s.layers[i].bottom) <= 1e-4) return i;
  return std::nullopt;
}

WedgeForceSet WedgeForces(const Problem& p, const Side& s, const std::vector<double>& depth) {
  const std::size_t n = depth.size() - 1;
  WedgeForceSet r{std::vector<double>(n + 1, 0.0), std::vector<double>(n + 1, 0.0),
                  std::vector<double>(n + 1, 0.0), std::vector<double>(n + 1, 0.0),
                  std::vector<bool>(n + 1, false), std::vector<bool>(n + 1, false)};
  const double deg = kPi / 180;
  const auto g = GroundLine(s);
  const bool layered = s.layers.size() > 1;
  std::vector<std::optional<std::size_t>> bottom(n + 1);
  std::vector<double> tipDepth = depth;  // a tip on a layer bottom lies exactly on it
  for (std::size_t k = 1; k <= n; ++k)
    if (layered && (bottom[k] = BottomAtDepth(s, depth[k]))) tipDepth[k] = s.surface - s.layers[*bottom[k]].bottom;
  if (p.wedge == Wedge::Fixed) {
    for (const bool active : {true, false}) {
      const double fs = active ? p.fsA : p.fsP, phi = Developed(s.layers.front().phi, fs);
      const double alpha = kPi / 4 + (active ? phi : -phi) / 2;
      auto force = [&](double d, std::optional<std::size_t> start) {
        bool failed = false;
        return layered ? SlicedWedge(p, s, g, FixedPieces(s, g, d, fs, active, start), d, fs, active, &failed)->force
                       : PlanarWedge(p, s, g, d, alpha, fs, active).value();
      };
      auto& at = active ? r.active : r.passive;
      auto& below = active ? r.activeBelow : r.passiveBelow;
      // Each stretch from the ground or a layer bottom down to the next bottom or the end;
      // the active ones end at the crack's bottom too, where the force bends sharply.
      auto crackAt = [&](std::size_t k) { return active && !bottom[k] && NearCrackEdge(p, s, depth[k]); };
      for (std::size_t top = 0; top < n;) {
        std::size_t end = top + 1;
        while (end < n && !bottom[end] && !crackAt(end)) ++end;
        const bool closed = end < n;
        std::vector<double> e = {tipDepth[top]}, f = {top == 0 ? 0.0 : below[top]};
        for (std::size_t j = top; j < end; ++j) {
          e.push_back((tipDepth[j] + tipDepth[j + 1]) / 2);
          f.push_back(force(e.back(), std::nullopt));
        }
        if (closed && crackAt(end)) {
          e.push_back(tipDepth[end]);
          f.push_back(at[end] = below[end] = force(tipDepth[end], std::nullopt));
        } else if (closed) {
          e.push_back(tipDepth[end]);
          f.push_back(at[end] = force(tipDepth[end], *bottom[end]));
          below[end] = force(tipDepth[end], *bottom[end] + 1);
        }
        auto parabola = [&](std::size_t a, double x) { return ThroughPoints({e[a], e[a + 1], e[a + 2]}, {f[a], f[a + 1], f[a + 2]}, x); };
        for (std::size_t k = top + 1; k < end || (!closed && k == end); ++k) {
          const std::size_t i = k - top;  // between the tips e[i] and e[i + 1]
          double v;
          if (i + 1 >= e.size()) v = parabola(e.size() - 3, depth[k]);  // below the last tip
          else if (i + 2 < e.size() && i >= 1) {
            v = (parabola(i - 1, depth[k]) + parabola(i, depth[k])) / 2;
            if (active && f[i] < 0 && f[i + 1] < 0 && v > 0) v = f[i] + (f[i + 1] - f[i]) * (depth[k] - e[i]) / (e[i + 1] - e[i]);
          } else {
            v = parabola(i >= 1 ? i - 1 : i, depth[k]);
          }
          // Soil that cracks carries no tension: no active force below 0.
          if (active && Cracks(s)) v = std::max(v, 0.0);
          at[k] = below[k] = v;
        }
        top = end;
      }
    }
    return r;
  }
  // The sweep of one tip with its slice at the wall in the layer given (at a layer bottom).
  struct Search {
    double most = -100000, least = 0;
    bool activePast = false, passivePast = false;
  };
  auto search = [&](std::size_t k, std::optional<std::size_t> wallLayer) {
    const double d = tipDepth[k], tip = s.surface - d;
    double limit = 0;
    for (std::size_t j = 1; j < g.size(); ++j)
      limit = std::max(limit, kPi / 2 - std::atan((g[j].second - tip) / g[j].first));
    limit -= 2 * deg;
    Search r;
    bool anyPassive = false;
    double phiMax = 0;
    for (const Layer& l : s.layers) phiMax = std::max(phiMax, Developed(l.phi, p.fsA));
    for (double theta = FirstTrial(phiMax) * deg;; theta += 2 * deg) {
      const bool last = theta > limit;
      const double alpha = kPi / 2 - (last ? limit : theta);
      const double pa = (layered ? SweepTrial(p, s, g, d, alpha, p.fsA, true, wallLayer)
                                 : PlanarWedge(p, s, g, d, alpha, p.fsA, true)).value_or(-100000);
      const auto pp = layered ? SweepTrial(p, s, g, d, alpha, p.fsP, false, wallLayer)
                              : PlanarWedge(p, s, g, d, alpha, p.fsP, false);
      r.activePast = pa <= r.most;
      if (!r.activePast) r.most = pa;
      if (pp && *pp >= 0.0001) {
        r.passivePast = anyPassive && *pp > r.least;
        if (!r.passivePast) r.least = *pp;
        anyPassive = true;
      }
      if (last) break;
    }
    return r;
  };
  for (std::size_t k = 1; k <= n; ++k) {
    const Search above = search(k, bottom[k]);
    r.active[k] = r.activeBelow[k] = above.most == -100000 ? 0.0 : above.most;
    r.passive[k] = r.passiveBelow[k] = above.least;
    r.activeMark[k] = !above.activePast;
    r.passiveMark[k] = !above.passivePast;
    if (bottom[k]) {
      const Search below = search(k, *bottom[k] + 1);
      if (below.most != -100000) r.activeBelow[k] = below.most;
      if (below.least != 0) r.passiveBelow[k] = below.least;
    }
  }
  return r;
}

// The wall's elevation grid: its top, both grounds, a foot below the dredge line, the
// anchor, the water and seepage elevations and the seepage bottom, the layer bottoms, the
// horizontal loads' elevations and points one foot apart from the top, far enough down
// for these walls.
// Elevation of the bottom of a side's tension crack at the wall (its ground where none).
double CrackBottom(const Problem& p, const Side& s) {
  if (p.wedge == Wedge::None || s.layers.empty() || !Cracks(s)) return s.surface;
  const std::vector<std::pair<double, double>> ground = {{0, s.surface}, {1, s.surface}};
  return s.surface - CrackDepth(p, s, ground, 0, p.fsA);
}

// Where the column at the wall turns from a pull to a push or back inside one soil above
// the crack's bottom (a band pressing between two zones in tension): the active diagram
// bends there too.
std::vector<double> CrackBends(const Problem& p, const Side& s) {
  std::vector<double> out;
  const double zc = CrackBottom(p, s);
  if (!(zc < s.surface - 1e-4)) return out;
  const std::vector<std::pair<double, double>> ground = {{0, s.surface}, {1, s.surface}};
  double y = s.surface;
  WalkColumn(p, s, ground, 0, p.fsA, zc, [&](double s0, double s1, double h, const Layer&) {
    if ((s0 < 0) != (s1 < 0) && s0 != 0 && s1 != 0) {
      const double e = y - h * s0 / (s0 - s1);
      if (e < s.surface - 1e-4 && e > zc + 1e-4) out.push_back(e);
    }
    y -= h;
  });
  return out;
}

// Whether a point `depth` below the ground stands for the crack's bottom or a bend.
bool NearCrackEdge(const Problem& p, const Side& s, double depth) {
  const double crackDepth = s.surface - CrackBottom(p, s);
  if (crackDepth > 0 && std::abs(depth - crackDepth) <= 0.05) return true;
  for (const double e : CrackBends(p, s))
    if (std::abs(depth - (s.surface - e)) <= 0.05) return true;
  return false;
}

std::vector<double> GridElevations(const Problem& p) {
  std::vector<double> g = {p.top, p.right.surface, p.left.surface, p.dredge() - 1};
  if (p.anchored) g.push_back(p.anchor);
  for (const double w : {p.right.water, p.left.water})
    if (w != kNoWater && w < p.top) g.push_back(w);
  if (p.gradient > 0) g.insert(g.end(), {p.seepageElev, SeepageBottom(p)});
  for (const Side* s : {&p.right, &p.left})
    for (std::size_t i = 0; i + 1 < s->layers.size(); ++i) g.push_back(s->layers[i].bottom);
  for (const auto& [e, q] : p.lineLoads) g.push_back(e);
  for (const auto& [e, q] : p.distributed) g.push_back(e);
  for (const auto& [e, q] : p.waterTable) g.push_back(e);
  for (double e = p.top - 1.0; e > p.dredge() - 90; e -= 1.0) g.push_back(e);
  std::sort(g.begin(), g.end(), std::greater<double>());
  // Elevations within a hair (0.0001 ft) of each other are one point of the grid.
  g.erase(std::unique(g.begin(), g.end(), [](double a, double b) { return a - b <= 1e-4; }), g.end());
  // A wedge side's tension crack bends its active diagram at the crack's bottom: a point
  // of its own unless one lies within 0.05 ft.
  if (p.wedge != Wedge::None)
    for (const Side* s : {&p.right, &p.left}) {
      std::vector<double> edges = CrackBends(p, *s);
      edges.push_back(CrackBottom(p, *s));
      for (const double e : edges) {
        if (!(e < s->surface - 1e-4) || !(e > p.dredge() - 85)) continue;
        if (std::any_of(g.begin(), g.end(), [&](double x) { return std::abs(x - e) <= 0.05; })) continue;
        g.insert(std::lower_bound(g.begin(), g.end(), e, std::greater<double>()), e);
      }
    }
  return g;
}

// Coulomb's coefficients of a wall under the ground's first slope, the soil's developed
// friction and its whole wall friction, which give the pressure at the ground when the
// soil has cohesion or the ground a uniform load.
double SurfacePressure(const Side& s, double fs, bool active) {
  const Layer& l = s.layers.front();
  if (l.c <= 0.0001 && s.surcharge == 0) return 0;
  const auto g = GroundLine(s);
  const double beta = std::atan((g[1].second - g[0].second) / g[1].first);
  const double phi = Developed(l.phi, fs), delta = l.delta * kPi / 180;
  if (active) {
    const double b = beta > 0 && beta > phi ? phi : beta;
    const double r = std::sqrt(std::sin(delta + phi) * std::sin(phi - b) / (std::cos(b) * std::cos(delta)));
    const double ka = std::pow(std::cos(phi) / (1 + r), 2) / std::cos(delta);
    return std::max(0.0, ka * s.surcharge - 2 * l.c / fs * std::sqrt(ka));
  }
  const double b = beta < -phi ? -phi : beta;
  const double r = std::sqrt(std::sin(delta + phi) * std::sin(phi + b) / (std::cos(b) * std::cos(delta)));
  const double kp = std::pow(std::cos(phi) / (1 - r), 2) / std::cos(delta);
  return 2 * l.c / fs * std::sqrt(kp) + kp * s.surcharge;
}

// The printed diagrams carry the wedge forces: integrated from the ground to each point,
// the active diagram (cut off at zero) gives at least the point's active wedge force and
// the passive diagram at most its passive one, at a layer bottom the larger active and
// the smaller positive passive force of the wedges of the two layers, where it is no less
// than the force of the effective vertical stress (the floor). Within a part in a
// hundred and a fifth of a cubic foot of the side's heaviest soil a diagram is left; past
// it, an active shortfall is added evenly over the interval above the point, and a
// passive excess is taken out of that interval's part above the effective vertical
// stress, in proportion, then out of the intervals above it.
void CarryWedgeForces(const Problem& p, const Side& s, const WedgeForceSet& f, WedgeDiagram& d) {
  const std::size_t n = d.depth.size() - 1;
  double unit = 0;
  for (const Layer& l : s.layers) unit = std::max({unit, 0.2 * l.sat, 0.2 * l.moist});
  auto slack = [&](double force) { return 0.01 * std::abs(force) + unit; };
  d.activeAdd.assign(n, 0.0);
  d.passiveShare.assign(n, 0.0);
  // The force of max(0, a straight line from a to b) over h.
  auto cutForce = [](double a, double b, double h) {
    if (a >= 0 && b >= 0) return (a + b) / 2 * h;
    if (a <= 0 && b <= 0) return 0.0;
    const double pos = std::max(a, b);
    return pos * pos / (std::abs(a) + std::abs(b)) * h / 2;
  };
  // The last tip the wall reaches.
  std::size_t reached = 0;
  while (reached + 1 < n && s.surface - d.depth[reached] > p.passiveReach + 1e-4) ++reached;
  double above = 0;
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const double h = d.depth[k] - d.depth[k - 1];
    double part = cutForce(d.active[k - 1], d.activeAbove[k], h);
    const double need = std::max(f.active[k], f.activeBelow[k]);
    if (above + part < need - slack(need)) {
      d.activeAdd[k - 1] = (need - above - part) / h;
      part = need - above;
    }
    above += part;
  }
  const bool right = &s == &p.right;
  auto sv = [&](std::size_t k) { return EffectiveStress(p, s, right, s.surface - d.depth[k]); };
  std::vector<double> part(n, 0.0), spare(n, 0.0);
  above = 0;
  double floorAbove = 0;
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const double h = d.depth[k] - d.depth[k - 1];
    floorAbove += (sv(k - 1) + sv(k)) / 2 * h;
    part[k - 1] = (d.passive[k - 1] + d.passiveAbove[k]) / 2 * h;
    spare[k - 1] = (std::max(d.passive[k - 1] - sv(k - 1), 0.0) + std::max(d.passiveAbove[k] - sv(k), 0.0)) / 2 * h;
    double want = f.passive[k] > 0 ? f.passive[k] : f.passiveBelow[k];
    if (f.passiveBelow[k] > 0) want = std::min(want, f.passiveBelow[k]);
    double excess = above + part[k - 1] - want;
    if (k <= reached && want > floorAbove && excess > slack(want)) {
      for (std::size_t i = k; i-- > 0 && excess > 0;) {
        const double left = spare[i] * (1 - d.passiveShare[i]);
        if (!(left > 0)) continue;
        const double m = std::min(1.0, excess / left);
        d.passiveShare[i] += m * (1 - d.passiveShare[i]);
        excess -= m * left;
        part[i] -= m * left;
        if (i + 1 < k) above -= m * left;
      }
    }
    above += part[k - 1];
  }
}

// The pressure diagrams of a wedge side at its grid points: the mean pressure of each
// interval is its force difference over its length, placed at its middle and interpolated
// linearly to the points; at a layer bottom each side takes the line through the means of
// its own layer's two nearest intervals, as Coulomb's diagram is each layer's own; the
// ground point takes Coulomb's value; the passive pressure is never less than the
// vertical effective stress.
const WedgeDiagram& WedgeDiagramOf(const Problem& p, const Side& s) {
  auto& cache = *p.wedgeDiagrams.diagrams;
  const std::string key = (&s == &p.right ? "R" : "L") + Num(p.fsA) + " " + Num(p.fsP) + " " + Num(p.gradient) + " " +
                          Num(p.passiveReach);
  if (const auto it = cache.find(key); it != cache.end()) return it->second;
  WedgeDiagram d;
  for (const double e : GridElevations(p))
    if (e <= s.surface && e > s.surface - 85) d.depth.push_back(s.surface - e);
  const std::size_t n = d.depth.size() - 1;
  const WedgeForceSet f = WedgeForces(p, s, d.depth);
  std::vector<double> h(n), ma(n), mp(n);
  for (std::size_t j = 0; j < n; ++j) {
    h[j] = d.depth[j + 1] - d.depth[j];
    ma[j] = (f.active[j + 1] - f.activeBelow[j]) / h[j];
    mp[j] = (f.passive[j + 1] - f.passiveBelow[j]) / h[j];
  }
  // The active means end at the crack's bottom as at a layer bottom.
  bool activeMeans = true;
  auto bottom = [&](std::size_t k) {
    return (s.layers.size() > 1 && BottomAtDepth(s, d.depth[k]).has_value()) ||
           (activeMeans && NearCrackEdge(p, s, d.depth[k]));
  };
  // Just above and just below point k, from the means m.
  auto above = [&](const std::vector<double>& m, std::size_t k) {
    activeMeans = &m == &ma;
    if (!bottom(k)) return (h[k] * m[k - 1] + h[k - 1] * m[k]) / (h[k - 1] + h[k]);
    return k >= 2 && !bottom(k - 1) ? m[k - 1] + (m[k - 1] - m[k - 2]) * h[k - 1] / (h[k - 2] + h[k - 1]) : m[k - 1];
  };
  auto below = [&](const std::vector<double>& m, std::size_t k) {
    activeMeans = &m == &ma;
    if (!bottom(k)) return (h[k] * m[k - 1] + h[k - 1] * m[k]) / (h[k - 1] + h[k]);
    return k + 1 < n && !bottom(k + 1) ? m[k] - (m[k + 1] - m[k]) * h[k] / (h[k] + h[k + 1]) : m[k];
  };
  d.active.assign(n, 0.0);
  d.passive.assign(n, 0.0);
  d.activeAbove.assign(n, 0.0);
  d.passiveAbove.assign(n, 0.0);
  d.active[0] = SurfacePressure(s, p.fsA, true);
  d.passive[0] = SurfacePressure(s, p.fsP, false);
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const double sv = EffectiveStress(p, s, &s == &p.right, s.surface - d.depth[k]);
    d.active[k] = below(ma, k);
    d.activeAbove[k] = above(ma, k);
    d.passive[k] = std::max(below(mp, k), sv);
    d.passiveAbove[k] = std::max(above(mp, k), sv);
  }
  CarryWedgeForces(p, s, f, d);
  d.activeMark = f.activeMark;
  d.passiveMark = f.passiveMark;
  // The deepest points lack the forces below them.
  for (auto* v : {&d.depth, &d.active, &d.passive, &d.activeAbove, &d.passiveAbove, &d.activeAdd, &d.passiveShare})
    v->resize(n - 1);
  return cache[key] = d;
}

// A wedge side's pressure at z: linear between the grid points, the active one cut off at
// zero where it turns negative.
double WedgeGridPressure(const Problem& p, bool right, double z, bool active) {
  const Side& s = right ? p.right : p.left;
  const double depth = s.surface - z;
  if (depth <= 0) return 0;
  const WedgeDiagram& d = WedgeDiagramOf(p, s);
  const auto& v = active ? d.active : d.passive;
  const auto& va = active ? d.activeAbove : d.passiveAbove;
  const std::size_t k = std::min<std::size_t>(
      static_cast<std::size_t>(std::upper_bound(d.depth.begin(), d.depth.end(), depth) - d.depth.begin()) - 1,
      d.depth.size() - 2);
  const double w = (depth - d.depth[k]) / (d.depth[k + 1] - d.depth[k]);
  const double value = (1 - w) * v[k] + w * va[k + 1];
  if (active) return std::max(0.0, value) + d.activeAdd[k];
  return value - d.passiveShare[k] * std::max(value - EffectiveStress(p, s, right, z), 0.0);
}

}  // namespace

// Wedge sides of a c-phi soil with adhesion on the wall, the retained ground rising in a
// bench behind the wall and carrying strip, line, ramp and spread loads: the forces of the
// planar wedges (fixed surface and sweep) made into pressures on the grid, and the walls
// designed on them.
TEST_F(EngineeringChecks, WedgeSidesWithCohesionAdhesionBrokenGroundAndLoads) {
  const Layer soil{120, 115, 28, 100, 0, 14, 0, 0, 60};
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::Fixed ? "F" : "S";
    SCOPED_TRACE(method);
    Problem c = UniformSand(10, 1.0, 1.5);
    c.title = "WEDGE " + method + ", C-PHI WITH ADHESION, BENCH, STRIP, LINE AND SPREAD LOADS";
    c.wedge = wedge;
    c.wedgeGrid = true;
    c.right.layers = c.left.layers = {soil};
    c.right.ground = {{5, 11}, {12, 11}};
    c.right.strips = {{3, 7, 200}};
    c.right.lineSurcharges = {{4.5, 500}};
    c.right.variable = {{8, 0}, {14, 300}, {20, 300}};
    {
      SCOPED_TRACE(InputFile(c));
      ExpectDesign(Solve("wedge-cphi-" + method, InputFile(c), "--wedge " + method), c);
    }
    Problem a = UniformSand(20, 1.0, 1.5);
    a.title = "WEDGE " + method + " ANCHORED, C-PHI WITH ADHESION, RISING GROUND, RAMP, UNIFORM LOAD";
    a.anchored = true;
    a.anchor = 18;
    a.wedge = wedge;
    a.wedgeGrid = true;
    a.right.layers = a.left.layers = {soil};
    a.right.ground = {{4, 21}, {30, 21}};
    a.right.ramp = Side::Ramp{2, 10, 300};
    a.right.surcharge = 100;
    SCOPED_TRACE(InputFile(a));
    ExpectDesign(Solve("wedge-cphi-anchored-" + method, InputFile(a), "--wedge " + method), a);
  }
}

// A thin crust whose bottom falls steeply under rising ground, over a stiffer c-phi soil,
// the water near the ground: where the crust is thin its crack runs on into the soil
// beneath, where it is thicker than its own crack the crack stops in it, so the crack
// zone is deep near the wall and shallow beyond, and a deep line may pass in and out of
// it before it reaches the ground.
TEST_F(EngineeringChecks, WedgeSidesWithACrackZoneThatJumpsUnderAFallingCrust) {
  const Layer crust{105, 100, 21, 204, 16.1, 0, 0, 0, 102, -0.726};
  const Layer beneath{125, 122, 30, 398, 0, 0};
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::Fixed ? "F" : "S";
    SCOPED_TRACE(method);
    Problem a = UniformSand(17.8, 1.0, 1.77);
    a.title = "WEDGE " + method + " ANCHORED, CRUST FALLING UNDER RISING GROUND OVER A STIFFER C-PHI SOIL";
    a.anchored = true;
    a.anchor = 17.2;
    a.wedge = wedge;
    a.wedgeGrid = true;
    a.right.ground = {{14.4, 20.2}};
    a.right.layers = {crust, beneath};
    a.right.water = 16.5;
    a.left.surface = 1.0;
    a.left.layers = {{117, 110, 0, 935, 0, 0, 0, 0, 467}};
    a.left.water = -0.2;
    SCOPED_TRACE(InputFile(a));
    ExpectDesign(Solve("wedge-short-crack-stretch-" + method, InputFile(a), "--wedge " + method), a);
  }
}

// Water behind and in front of wedge sides with seepage under the wall: each wedge weighs
// its soil moist above the water, buoyant below it and, between the flow's ends, lighter
// in front of the wall and heavier behind it by the gradient; the net water pressure is
// that of the flow.
TEST_F(EngineeringChecks, WedgeSidesWithWaterAndSeepage) {
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::Fixed ? "F" : "S";
    SCOPED_TRACE(method);
    Problem c = SeepageWall(10, 8, 0, 8);
    c.title = "WEDGE " + method + ", SEEPAGE, GRADIENT 0.25, C-PHI WITH ADHESION";
    c.gradient = 0.25;
    c.wedge = wedge;
    c.wedgeGrid = true;
    c.right.layers = c.left.layers = {{122, 112, 30, 80, 0, 15, 0, 0, 40}};
    c.right.ground = {{6, 10}, {10, 12}, {40, 12}};
    ASSERT_NEAR(SeepageBottom(c), -12, 1e-12);
    SCOPED_TRACE(InputFile(c));
    ExpectDesign(Solve("wedge-seepage-" + method, InputFile(c), "--wedge " + method), c);
  }
}

// A retained side of two layers, the upper one's bottom falling away from the wall, over
// the soil the wall stands in: the wedges are cut into slices where their failure lines
// cross that bottom (straight lines in the sweep, lines bent to each layer's angle in the
// fixed surface), the slices handing each other horizontal forces, the wall friction and
// adhesion those of the layers along the wall.
TEST_F(EngineeringChecks, LayeredWedgeSidesWithASlopingLayerBottom) {
  const Layer upper{118, 112, 30, 0, 5, 10, 0, 0, 0, -0.1};
  const Layer lower{122, 118, 34, 50, 0, 12, 0, 0, 30};
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::Fixed ? "F" : "S";
    SCOPED_TRACE(method);
    Problem c = UniformSand(10, 1.0, 1.5);
    c.title = "WEDGE " + method + ", TWO LAYERS BEHIND, BOTTOM FALLING AWAY, STRIP LOAD";
    c.wedge = wedge;
    c.wedgeGrid = true;
    c.right.layers = {upper, lower};
    c.left.layers = {lower};
    c.right.strips = {{4, 9, 150}};
    SCOPED_TRACE(InputFile(c));
    ExpectDesign(Solve("wedge-layered-" + method, InputFile(c), "--wedge " + method), c);
  }
}

// Two layers on each side, the upper one's bottom rising away from the wall through the
// water behind it, with seepage under the wall: each slice weighs every layer's part of its
// column moist, buoyant or with the seepage force as it lies above the water, below it, or
// between the flow's ends.
TEST_F(EngineeringChecks, LayeredWedgeSidesWithWaterAndSeepage) {
  const Layer upper{120, 110, 30, 0, 3, 10, 0, 0, 0, 0.1};
  const Layer lower{124, 118, 33, 40, 0, 12, 0, 0, 20};
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::Fixed ? "F" : "S";
    SCOPED_TRACE(method);
    Problem c = SeepageWall(10, 6, 0, 6);
    c.title = "WEDGE " + method + ", TWO LAYERS, RISING BOTTOM THROUGH THE WATER, SEEPAGE";
    c.gradient = 0.2;
    c.wedge = wedge;
    c.wedgeGrid = true;
    c.right.layers = {upper, lower};
    c.left.layers = {{120, 112, 29, 20, -3, 10, 0, 0, 10, -0.05}, lower};
    c.averagedBelowDredge = true;  // the front's pressures jump at its layer bottom, -3
    ASSERT_NEAR(SeepageBottom(c), -12, 1e-12);
    SCOPED_TRACE(InputFile(c));
    ExpectDesign(Solve("wedge-layered-seepage-" + method, InputFile(c), "--wedge " + method), c);
  }
}

namespace {

// Rowe's reduction coefficients of a wall in loose and in dense sand at its flexibility
// number x: his curves for wall height ratios 0.6, 0.7 and 0.8, linear between them, at
// flexibility numbers -3.5 to -1.5; the loose curve is the cubic through its first four
// points and flat beyond -2.0, the dense one the quartic through all five.
std::pair<double, double> RoweSandCoefficients(double alpha, double x) {
  static const double loose[3][5] = {{0.894, 0.55, 0.344, 0.261, 0.261},
                                     {1.006, 0.611, 0.383, 0.283, 0.283},
                                     {1.089, 0.656, 0.433, 0.344, 0.344}};
  static const double dense[3][5] = {{0.5, 0.372, 0.283, 0.217, 0.144},
                                     {0.561, 0.422, 0.328, 0.256, 0.183},
                                     {0.633, 0.478, 0.372, 0.294, 0.217}};
  const int row = alpha <= 0.7 ? 0 : 1;
  const double w = (alpha - (0.6 + 0.1 * row)) / 0.1;
  std::vector<double> l(5), d(5);
  for (int k = 0; k < 5; ++k) {
    l[k] = loose[row][k] + (loose[row + 1][k] - loose[row][k]) * w;
    d[k] = dense[row][k] + (dense[row + 1][k] - dense[row][k]) * w;
  }
  const double looseAt = x > -2.0 ? l[3] : ThroughPoints({-3.5, -3.0, -2.5, -2.0}, {l[0], l[1], l[2], l[3]}, x);
  return {looseAt, ThroughPoints({-3.5, -3.0, -2.5, -2.0, -1.5}, d, x)};
}

}  // namespace

// A tall anchored wall in sand whose flexible sections fall on Rowe's sand curves: each
// section's coefficients for loose and dense sand and its reduced moment ratios follow
// from the free earth design.
TEST_F(EngineeringChecks, SandMomentReductionCoefficientsFollowRowesCurves) {
  Problem p = UniformSand(60, 1.0, 1.5);
  p.title = "TALL ANCHORED WALL IN SAND";
  p.anchored = true;
  p.anchor = 58;
  const AnchoredResult free = DesignFreeEarth(p);
  const double H = p.top - free.tip, alpha = (p.top - p.left.surface) / H;
  SCOPED_TRACE("alpha " + std::to_string(alpha));
  ASSERT_GE(alpha, 0.6);
  ASSERT_LE(alpha, 0.8);
  const SolveRun run = Solve("rowe-sand-tall", InputFile(p));
  ASSERT_EQ(run.status, 0) << run.output;
  const auto section = run.report.find("FREE EARTH DESIGN IN SAND");
  ASSERT_NE(section, std::string::npos) << Tail(run.report);
  std::istringstream lines(run.report.substr(section));
  std::string line;
  struct Pile {
    std::string name;
    double modulus, inertia, stress, e;
  };
  std::vector<Pile> piles;
  while (std::getline(lines, line) && line.find("NAME") == std::string::npos) {}
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    Pile pile;
    if (in >> pile.name >> pile.modulus >> pile.inertia >> pile.stress >> pile.e) piles.push_back(pile);
    else if (!piles.empty()) break;
  }
  ASSERT_GE(piles.size(), 5u);
  while (std::getline(lines, line) && line.find("LOOSE") == std::string::npos) {}
  const double moment = std::abs(free.max.moment);
  int inRange = 0, outOfRange = 0;
  for (const Pile& pile : piles) {
    SCOPED_TRACE(pile.name);
    ASSERT_TRUE(std::getline(lines, line));
    const bool marked = line.find('*') != std::string::npos;
    for (char& ch : line) if (ch == '*') ch = ' ';
    std::istringstream in(line);
    std::string name;
    double logRho, loose, dense, ratioLoose, ratioDense;
    ASSERT_TRUE(in >> name >> logRho >> loose >> dense >> ratioLoose >> ratioDense) << line;
    EXPECT_EQ(name, pile.name);
    const double x = std::log10(std::pow(H, 4) / (pile.e * pile.inertia));
    EXPECT_NEAR(logRho, x, 0.006);
    const double allowable = pile.stress * pile.modulus / 12 / moment;
    if (std::abs(x + 3.5) < 0.005 || std::abs(x + 1.5) < 0.005) continue;  // at an end of the range
    if (x < -3.5 || x > -1.5) {
      ++outOfRange;
      EXPECT_TRUE(marked) << line;
      EXPECT_NEAR(ratioLoose, allowable, 0.003 * allowable + 0.006);
      EXPECT_NEAR(ratioDense, allowable, 0.003 * allowable + 0.006);
      continue;
    }
    ++inRange;
    const auto [expectedLoose, expectedDense] = RoweSandCoefficients(alpha, x);
    EXPECT_FALSE(marked) << line;
    EXPECT_NEAR(loose, expectedLoose, 0.008);
    EXPECT_NEAR(dense, expectedDense, 0.008);
    EXPECT_NEAR(ratioLoose, allowable / expectedLoose, 0.004 * allowable / expectedLoose + 0.006);
    EXPECT_NEAR(ratioDense, allowable / expectedDense, 0.004 * allowable / expectedDense + 0.006);
  }
  EXPECT_GT(inRange, 0);
}

// Loads on the ground in front of the wall: they add their elastic pressure to both of the
// left side's pressures (a line load there always by the doubled Boussinesq form, there
// being no retained height on that side), and a wall of cohesive soil on wedge sides is
// analysed with the factor of safety on its friction, cohesion, wall friction and
// adhesion.
TEST_F(EngineeringChecks, LoadsInFrontOfTheWallAndAWedgeAnalysis) {
  Problem c = UniformSand(10, 1.0, 1.5);
  c.title = "LOADS IN FRONT OF THE WALL";
  c.left.lineSurcharges = {{3, 800}};
  c.left.strips = {{2, 6, 300}};
  c.left.ramp = Side::Ramp{5, 9, 200};
  c.left.triangles = {{0, 2, 5, 150}};
  c.left.variable = {{1, 50}, {4, 100}};
  c.right.ramp = Side::Ramp{0, 4, 250};
  {
    SCOPED_TRACE(InputFile(c));
    ExpectDesign(Solve("left-loads", InputFile(c)), c);
  }

  const Layer soil{120, 115, 28, 100, 0, 14, 0, 0, 60};
  auto wall = [&](double f) {
    Problem a = UniformSand(10, f, f);
    a.wedge = Wedge::Sweep;
    a.wedgeGrid = true;
    a.right.layers = a.left.layers = {soil};
    a.right.strips = {{3, 7, 200}};
    return a;
  };
  auto tipFor = [&](double f) { return DesignCantilever(wall(f), true).tip; };
  const double bottom = std::round(tipFor(1.3) * 100) / 100;
  Problem a = wall(1);
  a.title = "WEDGE SWEEP ANALYSIS, C-PHI WITH ADHESION";
  const SolveRun run = Solve("wedge-analysis", InputFile(a, Analysis{bottom, std::nullopt}), "--wedge S");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto fs = SummaryValues(run.report, "FACTOR OF SAFETY");
  ASSERT_EQ(fs.size(), 1u) << Tail(run.report);
  // The factors whose design tip lies within 0.1 ft of the bottom, widened by the report's
  // rounding; near 1.3 the design goes deeper as the factor grows.
  auto factorFor = [&](double offset) {
    double lo = 1.1, hi = 1.5;  // bisection to a ten-thousandth
    while (hi - lo > 1e-4) {
      const double f = (lo + hi) / 2;
      (tipFor(f) > bottom + offset ? lo : hi) = f;
    }
    return (lo + hi) / 2;
  };
  EXPECT_GE(fs[0], factorFor(0.1) - 0.005);
  EXPECT_LE(fs[0], factorFor(-0.1) + 0.005);
}

// In front of the wall an upper layer whose bottom falls steeply away from the wall below
// the water: deep passive wedges reach under it beyond where it passes the water, and each
// column weighs only the soil really below the water as buoyant.
TEST_F(EngineeringChecks, WedgeColumnsUnderALayerBottomFallingThroughTheWater) {
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::Fixed ? "F" : "S";
    SCOPED_TRACE(method);
    Problem c = UniformSand(10, 1.0, 1.5);
    c.title = "WEDGE " + method + ", LEFT LAYER BOTTOM FALLING THROUGH THE WATER";
    c.wedge = wedge;
    c.wedgeGrid = true;
    c.right.layers = {{122, 115, 32, 0, 0, 10}};
    c.left.layers = {{118, 110, 28, 0, -2, 10, 0, 0, 0, -0.5}, {122, 115, 32, 0, 0, 10}};
    c.right.water = c.left.water = -4;
    SCOPED_TRACE(InputFile(c));
    ExpectDesign(Solve("wedge-falling-bottom-" + method, InputFile(c), "--wedge " + method), c);
  }
}

// Water and a layer bottom between the one-foot points put points of their own in the
// wall's grid: the wedge forces are differenced over the shorter intervals beside them and
// the interval means weighted by their lengths at the points.
TEST_F(EngineeringChecks, WedgeSidesOnAGridWithShortIntervals) {
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::Fixed ? "F" : "S";
    SCOPED_TRACE(method);
    Problem c = UniformSand(10, 1.0, 1.5);
    c.title = "WEDGE " + method + ", WATER AT 5.5 AND -0.5, LAYER BOTTOM AT -2.5";
    c.wedge = wedge;
    c.wedgeGrid = true;
    c.right.layers = {{121, 114, 30, 60, 0, 12, 0, 0, 40}};
    c.left.layers = {{119, 112, 29, 30, -2.5, 10, 0, 0, 20, -0.05}, {124, 118, 34, 0, 0, 14}};
    c.right.water = 5.5;
    c.left.water = -0.5;
    c.right.ground = {{8, 11}, {30, 11}};
    c.averagedBelowDredge = true;  // each layer has its own pressure at the bottom at -2.5
    SCOPED_TRACE(InputFile(c));
    ExpectDesign(Solve("wedge-short-intervals-" + method, InputFile(c), "--wedge " + method), c);
  }
}

// Wedge sides with the automatic seepage gradient: each pass of the design rebuilds the
// flow down to its tip, and with it the grid point of the flow's bottom and the zones
// where the seepage force acts on the wedges.
TEST_F(EngineeringChecks, WedgeSidesWithTheAutomaticSeepageGradient) {
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::Fixed ? "F" : "S";
    SCOPED_TRACE(method);
    Problem c = SeepageWall(10, 8, 0, 8);
    c.title = "WEDGE " + method + ", SEEPAGE, AUTOMATIC GRADIENT";
    c.automaticGradient = true;
    c.wedge = wedge;
    c.wedgeGrid = true;
    c.right.layers = c.left.layers = {{122, 112, 31, 50, 0, 12, 0, 0, 25}};
    double gradient = 0;
    const CantileverResult expected =
        WithSeepagePasses(c, 0.0001, [](const Problem& q) { return DesignCantilever(q); }, gradient);
    const SolveRun run = Solve("wedge-seepage-automatic-" + method, InputFile(c), "--wedge " + method);
    ExpectCantilever(run, expected);
    const auto g = SummaryValues(run.report, "SEEPAGE GRADIENT");
    ASSERT_EQ(g.size(), 1u) << Tail(run.report);
    EXPECT_NEAR(g[0], gradient, 0.00015);
  }
}

// An anchored wall on wedge sides with the automatic gradient: the fixed earth method
// follows its own tip with its own flow, starting from the free earth method's gradient.
TEST_F(EngineeringChecks, AnchoredWedgeSidesWithTheAutomaticSeepageGradient) {
  Problem p = SeepageWall(20, 16, 2, 16);
  p.title = "WEDGE S ANCHORED, SEEPAGE, AUTOMATIC GRADIENT";
  p.anchored = true;
  p.anchor = 18;
  p.automaticGradient = true;
  p.wedge = Wedge::Sweep;
  p.wedgeGrid = true;
  p.right.layers = p.left.layers = {{122, 112, 31, 50, 0, 12, 0, 0, 25}};
  const auto [free, fixed, gFree, gFixed] = AnchoredWithSeepagePasses(p);
  const SolveRun run = Solve("wedge-anchored-seepage", InputFile(p), "--wedge S");
  ExpectAnchored(run, free, fixed);
  ExpectSummaryGradients(run, gFree, gFixed, 0.00015);
}

// A wall whose tip stays above the seepage elevation and the water in front: the flow
// under the wall starts below its tip, and the path the automatic gradient follows
// (seepage elevation + x - 2 tip) has no length left. The gradient is the largest a design
// may use, never one of the other sign, the flow's bottom follows it, and the wall is the
// one the flow below it does not touch; the lightest soil in front, left without weight
// by that gradient, lies wholly below the tip and stops nothing.
TEST_F(EngineeringChecks, AutomaticGradientAtItsLimitWhenTheFlowStartsBelowTheTip) {
  for (const Wedge wedge : {Wedge::None, Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::None ? "C" : wedge == Wedge::Fixed ? "F" : "S";
    SCOPED_TRACE(method);
    Problem p = SeepageWall(14, 12, -4, -3);
    p.title = "ANCHORED, STIFF CLAY IN FRONT, FLOW BELOW THE TIP, " + method;
    p.anchored = true;
    p.anchor = 12;
    p.left.surface = 4;
    p.right.layers = {{120, 110, 30, 0, 0}};
    p.left.layers = {{120, 115, 0, 1500, 0}};
    p.automaticGradient = true;
    p.wedge = wedge;
    p.wedgeGrid = wedge != Wedge::None;
    const auto [free, fixed, gFree, gFixed] = AnchoredWithSeepagePasses(p);
    const double middle = (p.seepageElev + std::min(p.left.water, p.left.surface)) / 2;
    ASSERT_GT(free.tip, middle);
    ASSERT_GT(fixed.tip, middle);
    const double limit = (120 / 62.4) - 1;  // floats the clay in front; below 0.9999 and 16 / 1
    ASSERT_NEAR(GradientLimit(p), limit, 1e-12);
    ASSERT_EQ(gFree, limit);
    ASSERT_EQ(gFixed, limit);
    // The flow below the tip changes nothing: the same wall as with no flow at all.
    Problem still = p;
    still.automaticGradient = false;
    still.gradient = 0;
    ASSERT_NEAR(DesignFreeEarth(still).tip, free.tip, 1e-6);
    ASSERT_NEAR(DesignFixedEarth(still).tip, fixed.tip, 1e-6);

    const SolveRun run = Solve("flow-below-the-tip-" + method, InputFile(p),
                               wedge == Wedge::None ? "" : "--wedge " + method);
    ExpectAnchored(run, free, fixed);
    ExpectSummaryGradients(run, limit, limit, 0.00005);
  }
}

// Cohesive sloping ground with the automatic gradient, both tips above the middle of the
// seepage elevation (5.68) and the left water (2.9). A gradient of the other sign left the
// flow's bottom where the first trial put it, 16,000 ft down, and the pressures there set
// how closely the fixed earth design closed: its table missed by 46 lb-ft and the sweep
// search's run was refused. At the limit the flow turns up at 2.56 ft and both wedge
// methods design the wall.
TEST_F(EngineeringChecks, CohesiveSlopeWithTheFlowBelowTheTipsDesignsByBothWedgeMethods) {
  const std::string input =
      "'COHESIVE SLOPING GROUND, AUTOMATIC SEEPAGE BELOW THE TIPS\n"
      "CONTROL ANCHORED DESIGN 1.27 1.03\n"
      "WALL 12.80 11.10\n"
      "SURFACE RIGHTSIDE 3 0 12.80\n13.70 11.60\n23.40 10.80\n"
      "SURFACE LEFTSIDE 1 0 6.50\n"
      "SOIL BOTH STRENGTHS 2\n123 113 36 112 19 0 -0.30 0\n120 117 33 0 21 0\n"
      "WATER ELEVATIONS 62.4 6.10 2.90 5.68 AUTOMATIC\n"
      "VERTICAL LINE RIGHTSIDE 1 7.9 2181\n"
      "VERTICAL UNIFORM 265 0\n"
      "FINISHED\n";
  // The lightest soil in front (120 pcf) floats first: 0.923 is below 0.9999 and below
  // 3.2 / (5.68 - 2.9), at which the flow's bottom would rise to the water in front.
  const double limit = 120 / 62.4 - 1;
  for (const std::string method : {"F", "S"}) {
    SCOPED_TRACE(method);
    const SolveRun run = Solve("cohesive-slope-seepage-" + method, input, "--wedge " + method);
    ASSERT_EQ(run.status, 0) << run.output;
    const auto tip = SummaryValues(run.report, "WALL BOTTOM ELEVATION (FT)");
    ASSERT_EQ(tip.size(), 2u) << Tail(run.report);
    EXPECT_GT(tip[0], (5.68 + 2.9) / 2);
    EXPECT_GT(tip[1], (5.68 + 2.9) / 2);
    ExpectSummaryGradients(run, limit, limit, 0.00005);
  }
}

namespace {

// Whether the upward flow in front of the wall leaves soil there without weight where the
// wall stands on it: a left layer whose effective unit weight under the flow,
// sat - (1 + i) gw, is 0 or less over a stretch of the flow (from the lower of the left
// water and ground down to the flow's bottom) that reaches above `tip`. No tip (an
// analysis, a given gradient) is -infinity: all of the flow counts.
bool WeightlessInFront(const Problem& p, double tip = -std::numeric_limits<double>::infinity()) {
  const double x = std::min(p.left.water, p.left.surface), bottom = SeepageBottom(p);
  double top = p.left.surface;
  for (std::size_t i = 0; i < p.left.layers.size(); ++i) {
    const Layer& l = p.left.layers[i];
    const double lo = i + 1 < p.left.layers.size() ? l.bottom : -std::numeric_limits<double>::infinity();
    const double from = std::min(top, x), to = std::max(lo, bottom);
    if (from > to && from > tip && l.sat - (1 + p.gradient) * p.gammaW <= 0) return true;
    top = std::min(top, lo);
  }
  return false;
}

// A cantilever design with the automatic gradient, pass by pass as WithSeepagePasses runs
// it. A pass whose gradient stands at the limit and leaves soil in front without weight
// above the tip it follows makes no wall there: it takes instead the seepage of the tip a
// hundredth of a foot below the one whose path gives the limit, (SE + x - dH / limit) / 2,
// and where the design at that seepage still needs a shorter wall, the wall reaches that
// tip (`pressuresTip` the tip the pressures alone need). Ended (nullopt) by a pass that
// leaves soil without weight at a gradient below the limit, or at that tip.
std::optional<CantileverResult> CantileverUnlessWeightless(Problem p, double* pressuresTip = nullptr) {
  const double x = std::min(p.left.water, p.left.surface);
  const double dH = p.right.water - p.left.water;
  if (pressuresTip) *pressuresTip = std::numeric_limits<double>::quiet_NaN();
  p.gradient = 0.0001;
  if (WeightlessInFront(p)) return std::nullopt;
  CantileverResult r = DesignCantilever(p);
  bool held = false;
  const double holding = (p.seepageElev + x - dH / GradientLimit(p)) / 2 - 0.01;
  for (int pass = 0; pass < 30; ++pass) {
    const double path = p.seepageElev + x - 2 * r.tip;
    p.gradient = path > 0 ? std::min(GradientLimit(p), dH / path) : GradientLimit(p);
    held = false;
    if (WeightlessInFront(p, r.tip)) {
      if (p.gradient < GradientLimit(p)) return std::nullopt;
      p.gradient = dH / (p.seepageElev + x - 2 * holding);
      if (WeightlessInFront(p, holding)) return std::nullopt;
      held = true;
    }
    const CantileverResult next = DesignCantilever(p);
    const bool settled = std::abs(next.tip - r.tip) <= 0.1;
    r = next;
    if (settled) break;
  }
  if (held && r.tip > holding) {
    if (pressuresTip) *pressuresTip = r.tip;
    r.tip = holding;
  }
  return r;
}

// A clay in front over sand, the flow under the wall rising through the clay.
Problem ClayInFrontWithSeepage() {
  Problem p;
  p.title = "CANTILEVER, CLAY OVER SAND, LEVEL FRONT, SEEPAGE";
  p.top = p.right.surface = 41.3;
  p.left.surface = 34;
  p.right.layers = p.left.layers = {{111, 97, 0, 1517, 28.3}, {113, 109, 27, 0, 0}};
  p.right.water = 39;
  p.left.water = 32.1;
  p.seepageElev = 32.74;
  return p;
}

// A sand cantilever with water at its top behind it and at the dredge line in front, over
// a loose sand in front from `lightTop` down. With water of 64 pcf that sand's 72 pcf sets
// the limit of the automatic gradient, 72 / 64 - 1 = 0.125, all exact in binary: at the
// limit it has no weight at all, and the flow reaches down to (10 - 10 / 0.125) / 2 = -35.
Problem LooseSandInFront(double lightTop) {
  Problem p = SeepageWall(10, 10, 0, 10);
  p.title = "CANTILEVER, LOOSE SAND IN FRONT FROM " + Num(lightTop) + ", AUTOMATIC SEEPAGE";
  p.gammaW = 64;
  p.fsP = 1.0;
  p.right.layers = {{120, 110, 30, 0, 0}};
  p.left.layers = {{120, 110, 36, 0, lightTop}, {72, 72, 30, 0, 0}};
  p.automaticGradient = true;
  return p;
}

}  // namespace

// Seepage that leaves the soil in front of the wall without weight, where the wall stands
// on it, ends the run with the same box whether the soil's pressures come from Coulomb's
// coefficients or from either wedge method: wedges in front weighed with soil of negative
// weight would still give pressures, and a wall. By the given gradient, in an analysis or
// a design. Soil left without weight wholly below the tip the automatic gradient follows
// stops nothing, and a wall in soil that keeps its weight is designed or analysed as
// before. A cantilever whose automatic gradient would lift the soil in front at the tip
// its pressures need goes down to where its own flow leaves that soil its weight, and the
// report says so.
TEST_F(EngineeringChecks, SoilInFrontWithoutWeightStopsWedgeSidesAsItStopsCoulombSides) {
  struct Case {
    std::string name;
    Problem problem;
    std::optional<Analysis> analysis;
  };
  std::vector<Case> cases;
  {
    // The flow from 32.74 down to the given bottom 30.2 and up to 32.1: i = 6.9 / 4.44.
    Problem p = ClayInFrontWithSeepage();
    p.automaticGradient = true;
    p.gradient = (p.right.water - p.left.water) / (p.seepageElev + p.left.water - 2 * 30.2);
    cases.push_back({"analysis-automatic", p, Analysis{30.2, std::nullopt}});
  }
  for (const double gradient : {1.0, 0.5}) {  // the clay floats above 111 / 62.4 - 1 = 0.78
    Problem p = ClayInFrontWithSeepage();
    p.gradient = gradient;
    cases.push_back({"analysis-given-" + Num(gradient), p, Analysis{30.2, std::nullopt}});
  }
  {
    Problem p = ClayInFrontWithSeepage();
    p.gradient = 1.0;
    p.fsP = 1.5;
    cases.push_back({"design-given-1", p, std::nullopt});
  }
  // The design's tip near -22: the loose sand from -20 reaches above it, and the wall
  // goes down to -35.01, where its own flow leaves that sand its weight; from -25 the sand
  // lies wholly below the tip.
  for (const double lightTop : {-20.0, -25.0})
    cases.push_back({"design-automatic-loose-sand-" + Num(-lightTop) + "-ft-down", LooseSandInFront(lightTop), std::nullopt});

  for (const Case& c : cases) {
    for (const Wedge wedge : {Wedge::None, Wedge::Fixed, Wedge::Sweep}) {
      const std::string method = wedge == Wedge::None ? "C" : wedge == Wedge::Fixed ? "F" : "S";
      SCOPED_TRACE(c.name + " " + method);
      Problem p = c.problem;
      p.wedge = wedge;
      // The verdict: the first pass (or the only one) that leaves soil without weight above
      // the tip it follows.
      std::optional<CantileverResult> design;
      double pressuresTip = std::numeric_limits<double>::quiet_NaN();
      bool stops = false;
      if (c.analysis) {
        stops = WeightlessInFront(p);
      } else if (p.automaticGradient) {
        design = CantileverUnlessWeightless(p, &pressuresTip);
        stops = !design;
      } else {
        stops = WeightlessInFront(p);
        if (!stops) design = DesignCantilever(p);
      }
      const SolveRun run = Solve("front-weight-" + c.name + "-" + method, InputFile(p, c.analysis),
                                 wedge == Wedge::None ? "" : "--wedge " + method);
      const bool refused = run.output.find("=== IMPROPER SOIL WEIGHT [0]\n"
                                           "Seepage has resulted in negative or zero\n"
                                           "     effective unit weight of soil.\n\n"
                                           "UNABLE TO CONTINUE.\n===\n") != std::string::npos;
      EXPECT_EQ(refused, stops) << run.output;
      if (stops) {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.report.find("SUMMARY OF RESULTS"), std::string::npos) << Tail(run.report);
      } else if (design) {
        ExpectCantilever(run, *design);
        const std::vector<double> alone = SummaryValues(run.report, "PRESSURES ALONE NEED (FT)");
        EXPECT_EQ(std::isfinite(pressuresTip), c.name == "design-automatic-loose-sand-20-ft-down");
        if (std::isfinite(pressuresTip)) {
          EXPECT_NEAR(design->tip, -35.01, 1e-9);
          EXPECT_GT(pressuresTip, -25.0);
          ASSERT_EQ(alone.size(), 1u) << Tail(run.report);
          EXPECT_NEAR(alone[0], pressuresTip, kTipTol);
          EXPECT_NE(run.report.find("TIP SET BY SEEPAGE: A SHORTER WALL'S FLOW LIFTS THE SOIL IN FRONT."),
                    std::string::npos);
        } else {
          EXPECT_TRUE(alone.empty()) << Tail(run.report);
        }
      } else {
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(SummaryValues(run.report, "FACTOR OF SAFETY").size(), 1u) << Tail(run.report);
      }
    }
  }
}

// An anchored wall over the same loose sand in front, from -8 ft: both methods' pressures
// want a tip above -35.01, where the wall's own flow would lift that sand. The wall goes
// down to -35.01 by both methods, and its anchor forces and moments are those of each
// method's design on the pressures of that tip's seepage, which the summary names.
TEST_F(EngineeringChecks, AnAnchoredWallWhoseFlowWouldLiftTheSoilInFrontGoesDownToTheTipItAllows) {
  Problem p = LooseSandInFront(-8);
  p.title = "ANCHORED, LOOSE SAND IN FRONT FROM -8, AUTOMATIC SEEPAGE";
  p.anchored = true;
  p.anchor = 8;
  const double held = (10 - 10 / 0.125) / 2 - 0.01;
  Problem at = p;
  at.automaticGradient = false;
  at.gradient = 10 / (10 - 2 * held);
  const AnchoredResult free = DesignFreeEarth(at), fixed = DesignFixedEarth(at);
  ASSERT_GT(free.tip, held);
  ASSERT_GT(fixed.tip, held);
  SCOPED_TRACE(InputFile(p));
  const SolveRun run = Solve("anchored-loose-sand-in-front", InputFile(p));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<double> tip = SummaryValues(run.report, "WALL BOTTOM ELEVATION (FT)");
  const std::vector<double> alone = SummaryValues(run.report, "PRESSURES ALONE NEED (FT)");
  const std::vector<double> anchor = SummaryValues(run.report, "ANCHOR FORCE (LB)");
  const std::vector<double> moment = SummaryValues(run.report, "MAXIMUM BENDING MOMENT (LB-FT)");
  ASSERT_EQ(tip.size(), 2u) << Tail(run.report);
  ASSERT_EQ(alone.size(), 2u) << Tail(run.report);
  ASSERT_EQ(anchor.size(), 2u) << Tail(run.report);
  ASSERT_EQ(moment.size(), 2u) << Tail(run.report);
  EXPECT_NE(run.report.find("TIP SET BY SEEPAGE: A SHORTER WALL'S FLOW LIFTS THE SOIL IN FRONT."), std::string::npos);
  const AnchoredResult* designs[] = {&free, &fixed};
  for (int m = 0; m < 2; ++m) {
    SCOPED_TRACE(m == 0 ? "free earth" : "fixed earth");
    EXPECT_NEAR(tip[static_cast<std::size_t>(m)], held, 0.006);
    EXPECT_NEAR(alone[static_cast<std::size_t>(m)], designs[m]->tip, kTipTol);
    EXPECT_NEAR(anchor[static_cast<std::size_t>(m)], designs[m]->anchorForce, ForceTol(designs[m]->anchorForce));
    EXPECT_NEAR(std::abs(moment[static_cast<std::size_t>(m)]), std::abs(designs[m]->max.moment),
                0.005 * std::abs(designs[m]->max.moment));
  }
}

// A retained upper layer of low friction whose bottom rises steeply away from the wall
// over a stronger layer: the fixed surface's active lines from tips just above that bottom
// are overtaken by it, and in the stronger layer, whose own line would be steeper still,
// they run along it to the ground.
TEST_F(EngineeringChecks, FixedSurfaceLinesBentAlongASteepLayerBottom) {
  Problem c = UniformSand(10, 1.0, 1.5);
  c.title = "WEDGE F, FAILURE LINES ALONG A STEEP LAYER BOTTOM";
  c.wedge = Wedge::Fixed;
  c.wedgeGrid = true;
  c.right.layers = {{118, 112, 20, 0, 6, 8, 0, 0, 0, 1.8}, {124, 118, 36, 0, 0, 12}};
  c.left.layers = {{124, 118, 36, 0, 0, 12}};
  // The active line from the tip halfway between 7 and 6 ft is overtaken and bent.
  const std::vector<std::pair<double, double>> g = GroundLine(c.right);
  const std::vector<LinePiece> pieces = FixedPieces(c.right, g, 3.5, 1.0, true);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_NEAR((pieces[1].y2 - pieces[1].y1) / (pieces[1].x2 - pieces[1].x1), 1.8, 1e-9);
  EXPECT_NEAR(pieces[1].x2, 4 / 1.8, 1e-9);
  SCOPED_TRACE(InputFile(c));
  ExpectDesign(Solve("wedge-bent-lines", InputFile(c), "--wedge F"), c);
}

// Loads on falling ground in front of the wall on a cohesive wedge side: every passive
// wedge carries the loads on its top, and the pressure at the ground takes Coulomb's
// passive coefficient under the ground's slope with the uniform load and the cohesion.
TEST_F(EngineeringChecks, WedgeSideLoadedInFrontOfTheWall) {
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::Fixed ? "F" : "S";
    SCOPED_TRACE(method);
    Problem c = UniformSand(10, 1.0, 1.5);
    c.title = "WEDGE " + method + ", LOADS ON FALLING GROUND IN FRONT";
    c.wedge = wedge;
    c.wedgeGrid = true;
    c.right.layers = c.left.layers = {{121, 114, 30, 80, 0, 12, 0, 0, 40}};
    c.left.ground = {{12, -2}, {40, -2}};
    c.left.surcharge = 100;
    c.left.strips = {{1, 4, 250}};
    c.left.lineSurcharges = {{6, 600}};
    // The passive diagram in front jumps at -1 (where it gives up resistance its wedge at
    // the crack's bottom, -1.55, does not give).
    c.averagedBelowDredge = true;
    SCOPED_TRACE(InputFile(c));
    ExpectDesign(Solve("wedge-left-loads-" + method, InputFile(c), "--wedge " + method), c);
  }
}


// Ground falling away steeply in front of the wall: for tips down to the foot of the slope
// the sweep finds no smallest passive force among its trials; those points are marked in
// the soil pressures, the report warns of them, and their passive pressure is the vertical
// effective stress.
TEST_F(EngineeringChecks, SweepPointsWithoutAPassiveMinimumAreMarked) {
  Problem c = UniformSand(10, 1.0, 1.5);
  c.title = "WEDGE S, GROUND FALLING STEEPLY IN FRONT";
  c.wedge = Wedge::Sweep;
  c.wedgeGrid = true;
  c.right.layers = c.left.layers = {{120, 115, 30, 0, 0, 10}};
  c.left.ground = {{10, -6}, {40, -6}};
  // The passive diagram in front gives up what its wedges do not give at -10 and -11, and
  // jumps there.
  c.averagedBelowDredge = true;
  const SolveRun run = Solve("sweep-marks", InputFile(c), "--wedge S");
  ExpectCantilever(run, DesignCantilever(c));
  EXPECT_NE(run.report.find("STANDARD WEDGE SOLUTION DOES NOT EXIST"), std::string::npos);
  // The marks of the soil pressure section, by elevation and column (1 water, 2 left
  // passive, 3 left active, 4 and 5 net, 6 right active, 7 right passive).
  const auto section = run.report.find("SOIL PRESSURES FOR");
  ASSERT_NE(section, std::string::npos);
  std::istringstream lines(run.report.substr(run.report.find("(FT)", section)));
  std::string line;
  std::getline(lines, line);
  std::map<double, std::set<int>> marked;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) break;
    if (line.size() > 7 && (line[7] == '+' || line[7] == '-')) line[7] = ' ';
    std::istringstream words(line);
    std::string word;
    words >> word;
    char* end = nullptr;
    const double z = std::strtod(word.c_str(), &end);
    if (end == word.c_str()) continue;  // a heading line
    for (int column = 1; words >> word; ++column)
      if (word.back() == '*') marked[z].insert(column);
  }
  const WedgeDiagram& left = WedgeDiagramOf(c, c.left);
  const WedgeDiagram& right = WedgeDiagramOf(c, c.right);
  int expectedMarks = 0;
  for (const auto& [z, columns] : marked) {
    SCOPED_TRACE("elevation " + Num(z));
    std::set<int> expected;
    for (std::size_t k = 1; k < left.depth.size(); ++k)
      if (std::abs(c.left.surface - left.depth[k] - z) < 0.05) {
        if (left.passiveMark[k]) expected.insert(2);
        if (left.activeMark[k]) expected.insert(3);
      }
    for (std::size_t k = 1; k < right.depth.size(); ++k)
      if (std::abs(c.right.surface - right.depth[k] - z) < 0.05) {
        if (right.activeMark[k]) expected.insert(6);
        if (right.passiveMark[k]) expected.insert(7);
      }
    EXPECT_EQ(columns, expected);
  }
  for (std::size_t k = 1; k < left.depth.size(); ++k)
    if (left.passiveMark[k] && c.left.surface - left.depth[k] > -30) ++expectedMarks;
  EXPECT_GT(expectedMarks, 0);
  int printedMarks = 0;
  for (const auto& [z, columns] : marked) printedMarks += static_cast<int>(columns.count(2));
  EXPECT_EQ(printedMarks, expectedMarks);
}

// The sweep under the same steep layer bottom: flat trial lines from tips above it pass
// under it into the stronger layer, and their wedges are sliced where they cross it.
TEST_F(EngineeringChecks, SweepLinesPassingUnderASteepLayerBottom) {
  Problem c = UniformSand(10, 1.0, 1.5);
  c.title = "WEDGE S, TRIAL LINES UNDER A STEEP LAYER BOTTOM";
  c.wedge = Wedge::Sweep;
  c.wedgeGrid = true;
  c.right.layers = {{118, 112, 20, 0, 6, 8, 0, 0, 0, 1.8}, {124, 118, 36, 0, 0, 12}};
  c.left.layers = {{124, 118, 36, 0, 0, 12}};
  const auto g = GroundLine(c.right);
  // A line 71 degrees from the vertical from the tip 2 ft above the bottom at the wall
  // runs under it.
  const std::vector<LinePiece> pieces = StraightPieces(c.right, g, 2, kPi / 2 - 71 * kPi / 180);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].layer, 0u);
  EXPECT_EQ(pieces[1].layer, 1u);
  SCOPED_TRACE(InputFile(c));
  ExpectDesign(Solve("sweep-under-steep-bottom", InputFile(c), "--wedge S"), c);
}

namespace {

// A cantilever retaining clay (phi 0, c 500 psf, 110 pcf) with sand (phi 32, 120 pcf) in
// front of it: under level ground both wedge methods find Coulomb's planar wedges (the
// sweep tries the 45, 29 and 61 degree lines of these soils), so the walls are Coulomb's.
Problem ClayBehindSandInFront(const std::string& title) {
  Problem p = UniformSand(20, 1.0, 1.0);
  p.title = title;
  p.right.layers = {{110, 110, 0, 500, 0}};
  p.left.layers = {Sand(32, 120)};
  return p;
}

}  // namespace

// Cohesive soil on a wedge side: the forces of wedges held up by the clay's cohesion are
// negative down to twice the tension-crack depth 2c / gamma; their differences are
// Coulomb's pressure 110 z - 1000 at the depth z, cut off at zero above the crack 9.09 ft
// down, and the wall is Coulomb's.
TEST_F(EngineeringChecks, WedgeSidesOfClayHaveCoulombsPressureBelowTheTensionCrack) {
  const Problem coulomb = ClayBehindSandInFront("CLAY, COULOMB");
  const CantileverResult expected = DesignCantilever(coulomb);
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::Fixed ? "F" : "S";
    SCOPED_TRACE(method);
    Problem c = ClayBehindSandInFront("CLAY, WEDGE " + method);
    c.wedge = wedge;
    const SolveRun run = Solve("wedge-clay-" + method, InputFile(c), "--wedge " + method);
    ExpectCantilever(run, expected);
    ExpectPressureTable(run, coulomb, 1);
    // The crack's foot is a point of the grid, the first with pressure.
    const std::vector<PressureRow> rows = PressureRows(run.report, 1);
    const auto crack = std::find_if(rows.begin(), rows.end(), [](const PressureRow& r) { return r.rightActive > 0; });
    ASSERT_NE(crack, rows.begin());
    ASSERT_NE(crack, rows.end());
    EXPECT_NEAR((crack - 1)->elev, 20 - 1000.0 / 110, 0.005);
  }
}
// Clay over sand behind the wall (the clay 30 ft thick, down to -10): the fixed surface's
// lines bend at the bottom of the clay, the clay slice of every tip in the sand is the
// same, and the sand carries the clay as a load: its pressure is Coulomb's, 0.307 times the
// vertical stress, from the bottom of the clay down, and the clay's is 110 z - 1000 below
// its crack; the sweep's straight lines, weighed with both layers, find the sliced wedges'
// forces.
TEST_F(EngineeringChecks, ClayOverSandBehindTheWallTakesEachLayersOwnPressure) {
  auto wall = [](const std::string& title) {
    Problem p = ClayBehindSandInFront(title);
    p.right.layers = {{110, 110, 0, 500, -10}, Sand(32, 120)};
    p.averagedBelowDredge = true;  // the pressure jumps at -10
    return p;
  };
  const Problem coulomb = wall("CLAY OVER SAND, COULOMB");
  Problem fixed = wall("CLAY OVER SAND, WEDGE F");
  fixed.wedge = Wedge::Fixed;
  const SolveRun run = Solve("clay-over-sand-F", InputFile(fixed), "--wedge F");
  ExpectDesign(run, coulomb);
  const std::vector<PressureRow> rows = PressureRows(run.report, 1);
  for (const PressureRow& r : rows) {
    if (r.elev < -10.005 || (r.elev < -9.995 && r.mark == '-')) {
      EXPECT_NEAR(r.rightActive, 0.307 * (3300 + 120 * (-10 - r.elev)), 0.01 * r.rightActive) << r.elev << r.mark;
    }
  }
  Problem sweep = wall("CLAY OVER SAND, WEDGE S");
  sweep.wedge = Wedge::Sweep;
  sweep.wedgeGrid = true;
  SCOPED_TRACE(InputFile(sweep));
  ExpectDesign(Solve("clay-over-sand-S", InputFile(sweep), "--wedge S"), sweep);
}

// Sand over soft clay behind the wall: each side of the layer bottom has its own layer's
// pressure, as Coulomb's diagram has, the sand's Rankine one down to the bottom and the
// clay's below it, and the fixed surface (whose clay tips carry the sand slice unchanged)
// designs Coulomb's wall; the sweep's wedges are the sliced ones of the model.
TEST_F(EngineeringChecks, SandOverSoftClayKeepsTheSandsPressureDownToItsBottom) {
  auto wall = [](const std::string& title) {
    Problem p = UniformSand(20, 1.0, 1.5);
    p.title = title;
    p.right.layers = {{120, 110, 30, 0, 6}, {105, 100, 0, 300, 0}};
    p.left.layers = {Sand(32, 120)};
    return p;
  };
  const Problem coulomb = wall("SAND OVER SOFT CLAY, COULOMB");
  Problem fixed = wall("SAND OVER SOFT CLAY, WEDGE F");
  fixed.wedge = Wedge::Fixed;
  const SolveRun run = Solve("sand-over-clay-F", InputFile(fixed), "--wedge F");
  ExpectDesign(run, coulomb);
  Problem sweep = wall("SAND OVER SOFT CLAY, WEDGE S");
  sweep.wedge = Wedge::Sweep;
  sweep.wedgeGrid = true;
  SCOPED_TRACE(InputFile(sweep));
  ExpectDesign(Solve("sand-over-clay-S", InputFile(sweep), "--wedge S"), sweep);
}

namespace {

// An anchored wall between sand over stiff clay with adhesion (behind) and clay with
// adhesion over sand (in front), both sands with 21 degrees of wall friction, the layer
// bottoms at `bottom` on both sides.
Problem LayersWithWallFriction(const std::string& title, double bottom, Wedge wedge) {
  Problem p;
  p.title = title;
  p.anchored = true;
  p.top = 24;
  p.anchor = 21;
  p.right.surface = 24;
  p.left.surface = 8;
  p.right.layers = {{122, 110, 32, 0, bottom, 21}, {115, 105, 0, 900, 0, 0, 0, 0, 450}};
  p.left.layers = {{115, 105, 0, 300, bottom, 0, 0, 0, 150}, {122, 110, 32, 0, 0, 21}};
  p.fsA = 1.0;
  p.fsP = 1.5;
  p.wedge = wedge;
  p.wedgeGrid = true;
  p.averagedBelowDredge = true;
  return p;
}

bool PrintsNotANumber(const std::string& report) {
  std::istringstream words(report);
  for (std::string w; words >> w;) {
    for (char& ch : w) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (w.find("NAN") != std::string::npos || w.find("INF") == 0 || w.find("-INF") == 0) return true;
  }
  return false;
}

}  // namespace

// A layer bottom a hair off a grid point (from 1E-16 to 1E-5 ft, above or below it) is on
// it: the wedges and the differences of their forces are those of the point on the bottom,
// and the walls are the same, with no number that is not one.
TEST_F(EngineeringChecks, ALayerBottomAHairOffAGridPointIsOnIt) {
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::Fixed ? "F" : "S";
    SCOPED_TRACE(method);
    const Problem on = LayersWithWallFriction("BOTTOM ON THE GRID, WEDGE " + method, 0, wedge);
    const SolveRun base = Solve("hair-" + method, InputFile(on), "--wedge " + method);
    ExpectDesign(base, on);
    const auto tips = SummaryValues(base.report, "WALL BOTTOM ELEVATION (FT)");
    ASSERT_EQ(tips.size(), 2u) << Tail(base.report);
    int n = 0;
    for (const double off : {1e-16, -1e-16, 2e-6, -2e-6, 1e-5, -1e-5}) {
      SCOPED_TRACE(off);
      const Problem p = LayersWithWallFriction("BOTTOM OFF THE GRID, WEDGE " + method, off, wedge);
      const SolveRun run = Solve("hair-" + method + std::to_string(n++), InputFile(p), "--wedge " + method);
      ASSERT_EQ(run.status, 0) << run.output;
      const auto t = SummaryValues(run.report, "WALL BOTTOM ELEVATION (FT)");
      ASSERT_EQ(t.size(), 2u) << Tail(run.report);
      EXPECT_NEAR(t[0], tips[0], 0.05);
      EXPECT_NEAR(t[1], tips[1], 0.05);
      EXPECT_FALSE(PrintsNotANumber(run.report));
    }
  }
}

// A grid point a little below a layer bottom with wall friction on both sides (a horizontal
// load of nothing puts it there): the wedge of a tip just below the bottom has a thin slice
// of the lower layer at the wall, and the forces of an interval come from wedges of that
// make at both of its ends, so the pressure there is the lower layer's, between its
// neighbours' pressures and the two layers' Coulomb pressures, however close it lies; the
// other points' pressures do not move.
TEST_F(EngineeringChecks, AGridPointCloseBelowALayerBottomTakesTheLowerLayersPressure) {
  for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
    const std::string method = wedge == Wedge::Fixed ? "F" : "S";
    SCOPED_TRACE(method);
    const Problem base = LayersWithWallFriction("WEDGE " + method, 4, wedge);
    const std::vector<PressureRow> without = PressureRows(Solve("close-" + method, InputFile(base), "--wedge " + method).report, 1);
    ASSERT_GT(without.size(), 20u);
    auto row = [](const std::vector<PressureRow>& rows, double z, char mark) {
      for (const PressureRow& r : rows)
        if (std::abs(r.elev - z) < 0.003 && r.mark == mark) return r;
      return PressureRow{};
    };
    // Coulomb's pressures of each layer at the elevation (the sides' own soils, horizontal).
    Problem c = base;
    c.wedge = Wedge::None;
    c.wedgeGrid = false;
    for (const double d : {0.001, 0.023, 0.1, 0.5}) {
      SCOPED_TRACE(d);
      Problem p = base;
      p.lineLoads = {{4 - d, 0}};
      const SolveRun run = Solve("close-" + method + Num(d), InputFile(p), "--wedge " + method);
      ASSERT_EQ(run.status, 0) << run.output;
      const std::vector<PressureRow> rows = PressureRows(run.report, 1);
      // The point is the row after the bottom's (printed to 0.01 ft, it may read 4.00).
      const auto bottom = std::find_if(rows.begin(), rows.end(), [](const PressureRow& r) { return std::abs(r.elev - 4) < 0.003 && r.mark == '-'; });
      ASSERT_TRUE(bottom != rows.end() && bottom + 2 < rows.end()) << Tail(run.report);
      const PressureRow at = bottom[1], above = bottom[0], below = bottom[2];
      EXPECT_NEAR(at.elev, 4 - d, 0.005);
      auto within = [&](double v, double a, double b, double ca, double cb) {
        const double lo = std::min({a, b, ca, cb}), hi = std::max({a, b, ca, cb});
        return v >= lo - 1 && v <= hi + 1;
      };
      const double z = 4 - d;
      Problem upper = c, lower = c;
      upper.right.layers = {c.right.layers[0]};
      upper.left.layers = {c.left.layers[0]};
      lower.right.layers = {c.right.layers[1]};
      lower.left.layers = {c.left.layers[1]};
      // The vertical stress is the same whichever soil lies at z: the layers above weigh it.
      auto coulomb = [&](const Problem& one, bool right, bool active) {
        const Side& s = right ? one.right : one.left;
        const Layer& l = s.layers.front();
        const double fs = active ? one.fsA : one.fsP;
        const double sv = EffectiveStress(c, right ? c.right : c.left, right, z);
        const double delta = Developed(l.delta, fs), phi = Developed(l.phi, fs);
        const double k = CoulombK(phi, delta, active) / std::cos(delta);
        return std::max(0.0, (k * sv + (active ? -2 : 2) * l.c / fs * std::sqrt(k)) * std::cos(delta));
      };
      EXPECT_TRUE(within(at.rightActive, above.rightActive, below.rightActive, coulomb(upper, true, true), coulomb(lower, true, true)))
          << at.rightActive << " between " << above.rightActive << ", " << below.rightActive;
      EXPECT_TRUE(within(at.leftPassive, above.leftPassive, below.leftPassive, coulomb(upper, false, false), coulomb(lower, false, false)))
          << at.leftPassive << " between " << above.leftPassive << ", " << below.leftPassive;
      // The bottom's own pressures, and the points a foot and more away, stay as they were.
      for (const auto& [e, mark] : std::vector<std::pair<double, char>>{{4, '+'}, {4, '-'}, {3, ' '}, {2, ' '}}) {
        EXPECT_NEAR(row(rows, e, mark).leftPassive, row(without, e, mark).leftPassive, 0.01 * row(without, e, mark).leftPassive + 1) << e << mark;
        EXPECT_NEAR(row(rows, e, mark).rightActive, row(without, e, mark).rightActive, 0.01 * row(without, e, mark).rightActive + 1) << e << mark;
      }
    }
  }
}

// An anchored wall in dry sand analysed at three depths, down to one that stands only at
// a factor of safety of about a third: the fixed surface's far points take the pressures
// of the sand's diagram carried on, without failure lines (which at such a friction
// angle would not reach the ground), and the sweep's first trial lies short of the
// steepest active line (15 degrees from the vertical at a developed 60 degrees); both
// give Coulomb's (Rankine's) factors.
TEST_F(EngineeringChecks, WedgeAnalysesDownToSmallFactorsOfSafety) {
  auto wall = [](double f) {
    Problem p = UniformSand(20, f, f);
    p.anchored = true;
    p.anchor = 18;
    return p;
  };
  // The factor whose design tip is the bottom: tips go deeper as the factor grows.
  auto factor = [&](double bottom, bool free) {
    double lo = 0.2, hi = 1.5;
    while (hi - lo > 1e-4) {
      const double f = (lo + hi) / 2;
      const double tip = free ? DesignFreeEarth(wall(f), true).tip : DesignFixedEarth(wall(f), true).tip;
      (tip > bottom ? lo : hi) = f;
    }
    return (lo + hi) / 2;
  };
  for (const double bottom : {-8.0, -5.0, -3.0}) {
    const double free = factor(bottom, true), fixed = factor(bottom, false);
    for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
      const std::string method = wedge == Wedge::Fixed ? "F" : "S";
      SCOPED_TRACE(method + " " + Num(bottom));
      Problem p = wall(1);
      p.title = "WEDGE " + method + " ANALYSIS";
      p.wedge = wedge;
      const SolveRun run = Solve("analysis-" + method + Num(-bottom), InputFile(p, Analysis{bottom, std::nullopt}), "--wedge " + method);
      ASSERT_EQ(run.status, 0) << run.output;
      const auto fs = SummaryValues(run.report, "FACTOR OF SAFETY");
      ASSERT_EQ(fs.size(), 2u) << Tail(run.report);
      EXPECT_NEAR(fs[0], free, 0.02);
      EXPECT_NEAR(fs[1], fixed, 0.02);
    }
  }
}

// A stronger soil never needs a longer cantilever: raising one layer's friction angle by
// 2 degrees never puts the design tip deeper by more than 0.1 ft, by either wedge method,
// in layered ground whose layers end against the ground or against another layer's bottom
// (behind and in front), or a stiff clay given a trace of friction, and never turns a wall
// that designs into one that does not. No wall friction in front (the fixed surface's
// passive line is not the least resistance with it: the README's limit).
TEST_F(EngineeringChecks, RaisingAFrictionAngleNeverLengthensACantilever) {
  struct Wall {
    const char* what;
    std::vector<Layer> right, left;
    double rightSlope = 0;  // the ground behind rising at this angle (degrees)
  };
  auto sand = [](double phi, double unit, double bottom = 0, double slope = 0, double delta = 0) {
    Layer l{unit + 8, unit, phi, 0, bottom};
    l.delta = delta;
    l.bottomSlope = slope;
    return l;
  };
  const Wall walls[] = {
      {"front sand rising to the ground over a stronger sand",
       {sand(30, 110, 2, 0, 10), sand(32, 115)},
       {sand(32.5, 110, -5, 0.2), sand(34.5, 120)}},
      {"a sand behind rising to the ground over a weak layer",
       {sand(38, 115, 4, 0.12, 12), sand(22, 105)},
       {sand(30, 115)}},
      {"front bottoms crossing: a falling bottom meeting a level one",
       {sand(31, 112)},
       {sand(28, 110, -2, -0.099), sand(25, 105, -6, 0), sand(35, 122)}},
      {"a weak layer ending against the ground in front, a sloping ground behind",
       {sand(32, 115, 3, -0.05, 8), sand(29, 110)},
       {sand(24, 108, -3, 0.35), sand(33, 118)},
       8},
      // Steep lines from the sand cross the clay where its cohesion holds more than it
      // weighs: friction there must not hand more force on to the sand (phi 0 -> 2 gave a
      // tip 0.48 ft deeper when it did).
      {"a stiff clay behind whose bottom falls away, over sand",
       {[] {
          Layer clay{118, 110, 0, 1300, 3};
          clay.bottomSlope = -0.1;
          return clay;
        }(),
        sand(28, 115)},
       {sand(30, 110)}},
  };
  for (const Wall& w : walls) {
    for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
      const std::string method = wedge == Wedge::Fixed ? "F" : "S";
      SCOPED_TRACE(std::string(w.what) + ", wedge " + method);
      std::string said;
      auto design = [&](const Problem& p, int n) {
        return DesignTip("stronger-" + method + std::to_string(n), InputFile(p), method, said);
      };
      Problem p = UniformSand(10, 1.0, 1.5);
      p.title = std::string("STRONGER SOIL, WEDGE ") + method;
      p.wedge = wedge;
      p.right.layers = w.right;
      p.left.layers = w.left;
      p.right.slope = w.rightSlope;
      const auto base = design(p, 0);
      ASSERT_TRUE(base.has_value()) << said;
      int n = 1;
      for (Side* s : {&p.right, &p.left}) {
        for (Layer& l : s->layers) {
          SCOPED_TRACE(testing::Message() << (s == &p.right ? "behind" : "in front") << ", phi " << l.phi << " + 2");
          l.phi += 2;
          const auto stronger = design(p, n++);
          l.phi -= 2;
          ASSERT_TRUE(stronger.has_value()) << said;
          EXPECT_GE(*stronger, *base - 0.1) << said;
        }
      }
    }
  }
}

// Design passes whose seepage follows the tip can swing between two tips (here a
// retained sand over one of phi 28, and over a clay of phi 2, each with the automatic
// gradient): the same wall with that layer's friction angle 2 degrees lower settles, so
// the stronger soil must design too, and no deeper than it by more than 0.1 ft.
TEST_F(EngineeringChecks, SeepagePassesThatSwingStillDesignTheStrongerSoil) {
  struct Case {
    const char* what;
    std::string wall;  // the input with the friction angle of one layer as {}
    double phi;
    const char* wedge;
  };
  const std::string sandBehind =
      "'SEEPAGE PASSES THAT SWING\n"
      "CONTROL CANTILEVER DESIGN 1.03 1.24\n"
      "WALL 12.20\n"
      "SURFACE RIGHTSIDE 1 0 10.70\n"
      "SURFACE LEFTSIDE 1 0 2.70\n"
      "SOIL RIGHTSIDE STRENGTHS 2\n"
      "107 105 38 0 20 0 2.40 -0.05\n"
      "133 124 {} 0 1 0\n"
      "SOIL LEFTSIDE STRENGTHS 2\n"
      "114 110 38 117 7 0 -5.40 0.23\n"
      "112 112 0 1235 0 0\n"
      "WATER ELEVATIONS 62.4 9.20 -0.50 2.60 AUTOMATIC\n"
      "VERTICAL UNIFORM 342 0\n"
      "VERTICAL STRIP RIGHTSIDE 1 7.3 11.7 120\n"
      "HORIZONTAL DISTRIBUTED 2 10.80 180 3.30 108\n"
      "FINISHED\n";
  const std::string clayBehind =
      "'SEEPAGE PASSES THAT SWING\n"
      "CONTROL CANTILEVER DESIGN 1.22 1.15\n"
      "WALL 20.80\n"
      "SURFACE RIGHTSIDE 1 0 18.80\n"
      "SURFACE LEFTSIDE 1 0 9.40\n"
      "SOIL RIGHTSIDE STRENGTHS 2\n"
      "125 124 27 0 3 0 7.00 -0.23\n"
      "126 119 {} 1206 0 0\n"
      "SOIL LEFTSIDE STRENGTHS 3\n"
      "131 125 37 0 12 0 2.80 0.05\n"
      "103 103 0 984 0 0 -4.70 0.26\n"
      "98 97 35 206 5 0\n"
      "WATER ELEVATIONS 62.4 12.30 8.70 9.33 AUTOMATIC\n"
      "VERTICAL UNIFORM 378 56\n"
      "FINISHED\n";
  const Case cases[] = {
      {"a sand behind, by the fixed surface", sandBehind, 26, "F"},
      {"a clay behind, by the sweep", clayBehind, 0, "S"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto design = [&](double phi, std::string& said) {
      std::string input = c.wall;
      input.replace(input.find("{}"), 2, testing::PrintToString(phi));
      return DesignTip("swing-" + std::to_string(n++), input, c.wedge, said);
    };
    std::string said;
    const auto base = design(c.phi, said);
    ASSERT_TRUE(base.has_value()) << said;
    const auto stronger = design(c.phi + 2, said);
    ASSERT_TRUE(stronger.has_value()) << said;
    EXPECT_GE(*stronger, *base - 0.1) << said;
  }
}

// A front layer without friction under ground that falls away from the wall resists less
// than the vertical stress, down into the sand beneath it. A stronger sand there, or a
// lower passive factor, never makes the cantilever longer by more than 0.1 ft: each made it
// 1 to 1.8 ft longer while such wedges bounded nothing, as the stronger soil's wedge passed
// the floor and took away the spike where the sand begins that the weaker one kept.
TEST_F(EngineeringChecks, AFrontLayerWithoutFrictionNeverMakesTheStrongerWallLonger) {
  const std::string overSand =
      "'A FRONT LAYER WITHOUT FRICTION OVER SAND\n"
      "CONTROL CANTILEVER DESIGN 1.00 {factor}\n"
      "WALL 11.90\n"
      "SURFACE RIGHTSIDE 1 0.00 11.90\n"
      "SURFACE LEFTSIDE 2 0.00 2.60\n23.30 -2.60\n"
      "SOIL RIGHTSIDE STRENGTHS 2\n123 119 19 0.01 9 0 9.80 -0.488\n122 122 32 0 0 0\n"
      "SOIL LEFTSIDE STRENGTHS 3\n130 121 0 0.01 0 0 -2.00 0.000\n120 112 {phi} 0.01 8 0 -6.50 0.000\n"
      "128 119 30 0 13 0\n"
      "WATER ELEVATIONS 62.4 9.70 1.00\n"
      "VERTICAL STRIP RIGHTSIDE 1 6.8 11.5 701\n"
      "FINISHED\n";
  const std::string betweenTwo =
      "'A SAND BETWEEN TWO FRONT LAYERS WITHOUT FRICTION\n"
      "CONTROL CANTILEVER DESIGN 1.27 {factor}\n"
      "WALL 9.90\n"
      "SURFACE RIGHTSIDE 1 0.00 9.90\n"
      "SURFACE LEFTSIDE 3 0.00 1.80\n22.30 -2.30\n36.90 -2.30\n"
      "SOIL RIGHTSIDE STRENGTHS 3\n130 125 0 0.01 0 0 1.70 0.435\n117 113 18 0.01 1 0 -0.50 0.000\n"
      "119 113 18 0.01 6 0\n"
      "SOIL LEFTSIDE STRENGTHS 3\n129 121 0 0.01 0 0 -0.90 0.000\n113 105 {phi} 0.01 6 0 -8.50 0.000\n"
      "130 123 0 0.01 0 0\n"
      "FINISHED\n";
  struct Soil {
    double phi, factor;
  };
  struct Case {
    const char* what;
    const std::string& wall;
    Soil weaker, stronger;
  };
  const Case cases[] = {
      {"over sand, the sand's phi 21 -> 23", overSand, {21, 1.78}, {23, 1.78}},
      {"between two, passive factor 1.40 -> 1.37", betweenTwo, {21, 1.40}, {21, 1.37}},
      {"between two, passive factor 1.43 -> 1.40", betweenTwo, {21, 1.43}, {21, 1.40}},
      {"between two, the sand's phi 21 -> 23", betweenTwo, {21, 1.37}, {23, 1.37}},
  };
  int n = 0;
  for (const Case& c : cases) {
    for (const char* wedge : {"F", "S"}) {
      SCOPED_TRACE(std::string(c.what) + ", wedge " + wedge);
      std::string said;
      auto design = [&](Soil soil) {
        std::string input = c.wall;
        input.replace(input.find("{factor}"), 8, testing::PrintToString(soil.factor));
        input.replace(input.find("{phi}"), 5, testing::PrintToString(soil.phi));
        return DesignTip("front-floor-" + std::to_string(n++), input, wedge, said);
      };
      const auto weaker = design(c.weaker);
      ASSERT_TRUE(weaker.has_value()) << said;
      const auto stronger = design(c.stronger);
      ASSERT_TRUE(stronger.has_value()) << said;
      EXPECT_GE(*stronger, *weaker - 0.1) << said;
    }
  }
}

// A front clay whose bottom rises under the dredge line meets the ground 2 ft out; the
// crack's bottom at the wall is that layer bottom, and the grid has a point 0.01 ft above
// it. Only the layer bottom stands for the crack's bottom: the point above it is an
// ordinary one, and 2 degrees more on the clay design the wall no deeper.
TEST_F(EngineeringChecks, AFrontClayCrackedDownToItsRisingBottomDesignsStronger) {
  const std::string wall =
      "'FRONT CLAY OVER SAND, ITS BOTTOM RISING UNDER THE DREDGE LINE\n"
      "CONTROL CANTILEVER DESIGN 1.20 1.50\n"
      "WALL 13.46\n"
      "SURFACE RIGHTSIDE 1 0.00 13.46\n"
      "SURFACE LEFTSIDE 1 0.00 0.00\n"
      "SOIL RIGHTSIDE STRENGTHS 2\n116.5 106.0 17.5 387 0.4 96 2.07 0.000\n114.2 109.4 34.1 0 11.4 0\n"
      "SOIL LEFTSIDE STRENGTHS 3\n127.0 118.8 {phi} 1691 0.0 929 -2.55 1.249\n"
      "116.3 112.8 34.2 0 11.4 0 -14.81 0.000\n120.3 110.2 24.6 0 12.3 0\n"
      "FINISHED\n";
  for (const char* wedge : {"F", "S"}) {
    SCOPED_TRACE(std::string("wedge ") + wedge);
    const TwinTips t = DesignWeakerAndStronger(wall, "0.0", "2.0", "front-rising-clay", wedge);
    ASSERT_TRUE(t.weaker && t.stronger) << t.said;
    EXPECT_GE(*t.stronger, *t.weaker - 0.1) << t.said;
    // Both walls reach below the clay at the wall: the sand under it must hold them.
    EXPECT_LT(*t.weaker, -2.55);
    EXPECT_LT(*t.stronger, -2.55);
  }
}

// Automatic seepage under a short cantilever: 2 degrees more on the upper soil want a
// shorter wall than the flow of so short a wall allows, since the lightest soil in front
// (116 pcf) has no weight at the limit gradient 116 / 62.4 - 1. The stronger wall goes
// down to a hundredth of a foot below the tip whose path, up to the left water at 9.2,
// gives that gradient, and no deeper than the weaker, which designs on its own pressures.
TEST_F(EngineeringChecks, AStrongerFrontUnderAutomaticSeepageDesignsToTheTipItsFlowAllows) {
  const std::string wall =
      "'STRONGER FRONT, AUTOMATIC SEEPAGE\n"
      "CONTROL CANTILEVER DESIGN 1.02 1.05\n"
      "WALL 26.00\n"
      "SURFACE RIGHTSIDE 1 0 26.00\n"
      "SURFACE LEFTSIDE 1 0 13.20\n"
      "SOIL BOTH STRENGTHS 2\n116 112 {phi} 158 22 0 8.20 0\n126 116 33 0 13 0\n"
      "WATER ELEVATIONS 62.4 15.20 9.20 14.69 AUTOMATIC\n"
      "VERTICAL UNIFORM 175 138\n"
      "HORIZONTAL LINE 1 25.90 931\n"
      "FINISHED\n";
  const double limit = 116 / 62.4 - 1;
  const double held = (14.69 + 9.20 - (15.20 - 9.20) / limit) / 2 - 0.01;
  for (const char* wedge : {"F", "S"}) {
    SCOPED_TRACE(std::string("wedge ") + wedge);
    const TwinTips t = DesignWeakerAndStronger(wall, "35", "37", "stronger-front-seepage", wedge);
    ASSERT_TRUE(t.weaker && t.stronger) << t.said;
    EXPECT_NEAR(*t.stronger, held, 0.006) << t.said;
    EXPECT_LT(*t.weaker, held) << t.said;
  }
}

namespace {

// The passive resistance the left side's printed pressures give the wall of the n-th
// complete results section from the side's ground down to `tip`.
double PrintedLeftPassiveAbove(const std::string& report, int n, double surface, double tip) {
  // The sweep's marks ("*" where no trial passed an extreme) stand beside the values.
  std::vector<PressureRow> rows;
  for (auto [mark, line] : TableLines(report, "III.--WATER AND SOIL PRESSURES", n, "(FT)", 10)) {
    std::replace(line.begin(), line.end(), '*', ' ');
    PressureRow r;
    std::istringstream values(line);
    if (!(values >> r.elev >> r.water >> r.leftPassive)) break;
    rows.push_back(r);
  }
  double f = 0;
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    const PressureRow &a = rows[i], &b = rows[i + 1];
    const double top = std::min(a.elev, surface), bottom = std::max(b.elev, tip);
    if (!(top > bottom)) continue;
    auto at = [&](double z) { return a.leftPassive + (b.leftPassive - a.leftPassive) * (a.elev - z) / (a.elev - b.elev); };
    f += (at(top) + at(bottom)) / 2 * (top - bottom);
  }
  return f;
}

// The left side's passive pressure rows of a table: the elevation, the side of a jump it
// belongs to, and the value (the sweep's "*" marks beside the values taken out).
struct PassiveRow {
  double elev;
  char mark;
  double value;
};
std::vector<PassiveRow> LeftPassiveRows(const std::string& report, const std::string& section, std::size_t markColumn) {
  std::vector<PassiveRow> rows;
  for (auto [mark, line] : TableLines(report, section, 1, "(FT)", markColumn)) {
    std::replace(line.begin(), line.end(), '*', ' ');
    PassiveRow r{0, mark, 0};
    double water = 0;
    std::istringstream values(line);
    if (!(values >> r.elev >> water >> r.value)) break;
    rows.push_back(r);
  }
  return rows;
}

// Whether the left passive pressures the results print above the tip differ from those
// of the soil pressure section at the elevations both print (to 0.1 ft, by more than
// their rounding).
bool LeftPassiveDiffersFromSection(const std::string& report, double tip) {
  const std::vector<PassiveRow> section = LeftPassiveRows(report, "SOIL PRESSURES FOR", 7);
  for (const PassiveRow& r : LeftPassiveRows(report, "III.--WATER AND SOIL PRESSURES", 10)) {
    if (!(r.elev > tip + 0.005)) break;
    for (const PassiveRow& q : section)
      if (std::abs(q.elev - r.elev) < 1e-9 && q.mark == r.mark && std::abs(q.value - r.value) > 1) return true;
  }
  return false;
}

// The passive force of the left side's wedge from a tip at `tip`, worked out here: the
// fixed surface's line bent at the layer bottoms, or the least over the sweep's trial
// lines; the wedges sliced where their lines cross a layer bottom.
double OwnPassiveWedge(const Problem& p, double tip) {
  const Side& s = p.left;
  const double depth = s.surface - tip;
  if (p.wedge == Wedge::Sweep) return WedgeForces(p, s, {0.0, depth}).passive[1];
  bool failed = false;
  const auto g = GroundLine(s);
  return SlicedWedge(p, s, g, FixedPieces(s, g, depth, p.fsP, false), depth, p.fsP, false, &failed)->force;
}

}  // namespace

// A stiff front layer that ends under ground falling away from the wall, over a sand: the
// wedges of tips in the sand pass under it and resist far less than the layer above them.
// A wall's passive resistance is its own tip's: the printed resistance above the design
// tip is at most the tip's own wedge force (or the effective vertical stress's where that
// is more), within 2 % + 50 lb, and a soft clay put in 10 ft below the tip, whose wedges
// resist less still, does not move the tip (such deep wedges once took the front clay's
// resistance from every wall and designed the first wall to -26.55 ft by the sweep).
TEST_F(EngineeringChecks, FrontLayerEndingUnderFallingGroundResistsWithTheWallsOwnTip) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> ground;
    std::vector<Layer> front;
    double methodsWithin = 0;  // the two wedge methods' tips this close; 0: not compared
    // Behind the wall: 6.11 ft of clay under 495 psf, or 5 ft of sand.
    bool sandBehind = false;
  };
  // Layer: sat, moist, phi, c, bottom, wall friction, Ka, Kp, adhesion, bottom slope.
  const Case cases[] = {
      {"a clay (c 514) ending 10.6 ft out, over sand",
       {{28.96, -14.09}, {100, -14.09}},
       {{128.6, 123.0, 0, 514, -5.20, 0, 0, 0, 301}, {121.4, 112.9, 35.5, 0, 0}},
       0.5},
      {"a stiff clay (c 2103) ending 10.6 ft out, over sand",
       {{28.96, -14.09}, {100, -14.09}},
       {{128.6, 123.0, 0, 2103, -5.20, 0, 0, 0, 301}, {121.4, 112.9, 35.5, 0, 0}}},
      {"a c-phi soil ending 8 ft out, over sand",
       {{20, -10}, {100, -10}},
       {{125, 120, 30, 300, -4.0, 10, 0, 0, 100}, {118, 112, 32, 0, 0}}},
      {"a clay whose bottom falls away more gently than the ground, over sand",
       {{16, -9}, {100, -9}},
       {{122, 118, 0, 900, -3.0, 0, 0, 0, 200, -0.2}, {120, 115, 30, 0, 0}}},
      // The wall reaches below the clay, and the sand's wedges there, passing under it,
      // bound the clay's resistance above them (the sweep's at -3 ft: a fourth of the
      // clay's at its bottom).
      {"a clay (c 800) ending 5 ft out, the wall reaching the sand beneath",
       {{20, -10}, {100, -10}},
       {{125, 120, 0, 800, -2.5, 0, 0, 0, 200}, {118, 112, 30, 0, 0}},
       0,
       true},
  };
  int n = 0;
  for (const Case& c : cases) {
    double tips[2] = {0, 0};
    for (const Wedge wedge : {Wedge::Fixed, Wedge::Sweep}) {
      const std::string method = wedge == Wedge::Fixed ? "F" : "S";
      SCOPED_TRACE(std::string(c.what) + ", wedge " + method);
      Problem p;
      p.title = "FRONT LAYER ENDING UNDER FALLING GROUND";
      p.top = c.sandBehind ? 6 : 7.85;
      p.right.surface = c.sandBehind ? 5 : 6.11;
      p.right.layers = {c.sandBehind ? Layer{120, 115, 30, 0, 0} : Layer{116.3, 105.0, 0, 474, 0}};
      p.right.surcharge = c.sandBehind ? 0 : 495;
      p.left.surface = 0;
      p.left.ground = c.ground;
      p.left.layers = c.front;
      p.fsA = 1.0;
      p.fsP = 1.5;
      p.wedge = wedge;
      const SolveRun run = Solve("front-ends-" + std::to_string(n++), InputFile(p), "--wedge " + method);
      const auto tip = CantileverTip(run);
      ASSERT_TRUE(tip.has_value()) << InputFile(p) << run.output;
      tips[wedge == Wedge::Fixed ? 0 : 1] = *tip;

      const double printed = PrintedLeftPassiveAbove(run.report, 1, p.left.surface, *tip);
      const double own = OwnPassiveWedge(p, *tip);
      const double floor = Integrate([&](double z) { return EffectiveStress(p, p.left, false, z); }, *tip, p.left.surface);
      const double bound = std::max(own, floor);
      EXPECT_LE(printed, 1.02 * bound + 50) << "tip " << *tip << ", own wedge " << own << ", floor " << floor;
      // The tip's own wedge is all it loses: the resistance is not stripped below it.
      EXPECT_GE(printed, 0.5 * std::min(own, bound)) << "tip " << *tip << ", own wedge " << own;
      // The report says where the design's pressures are not the soil pressure section's.
      EXPECT_EQ(run.report.find("PASSIVE PRESSURES DIFFER FROM THE SOIL PRESSURE SECTION") != std::string::npos,
                LeftPassiveDiffersFromSection(run.report, *tip));

      Problem deeper = p;
      deeper.left.layers.back().bottom = std::floor(*tip) - 10;
      deeper.left.layers.push_back({110, 108, 0, 150, 0});
      const SolveRun soft = Solve("front-ends-" + std::to_string(n++), InputFile(deeper), "--wedge " + method);
      const auto softTip = CantileverTip(soft);
      ASSERT_TRUE(softTip.has_value()) << InputFile(deeper) << soft.output;
      EXPECT_NEAR(*softTip, *tip, 0.01) << InputFile(deeper);
    }
    if (c.methodsWithin > 0) {
      EXPECT_NEAR(tips[1], tips[0], c.methodsWithin) << c.what;
    }
  }
}

// An anchored wall whose seepage follows the tip, and whose fixed earth passes swing
// between two tips (the tip leaps from -7.4 to -15.0 ft as the gradient passes 0.41565):
// it designs, and each method's tip is at least as deep as the same wall's with the
// gradient the report prints given, so the wall is long enough for its seepage.
TEST_F(EngineeringChecks, AnchoredSeepagePassesThatSwingDesignWithTheGradientTheyPrint) {
  const std::string wall =
      "'ANCHORED, SEEPAGE PASSES THAT SWING\n"
      "CONTROL ANCHORED DESIGN 1.08 1.18\n"
      "WALL 17.20 12.60\n"
      "SURFACE RIGHTSIDE 4 0 17.20\n6.00 18.60\n15.30 21.00\n25.10 22.00\n"
      "SURFACE LEFTSIDE 2 0 -0.70\n9.50 0.60\n"
      "SOIL BOTH STRENGTHS 3\n110 99 0 837 0 28 -8.90 0.23\n114 109 34 0 2 0 -13.00 0.17\n"
      "106 106 38 0 9 0\n"
      "WATER ELEVATIONS 62.4 8.20 -1.30 {}\n"
      "VERTICAL UNIFORM 145 0\n"
      "FINISHED\n";
  auto withGradient = [&](const std::string& g) {
    std::string input = wall;
    input.replace(input.find("{}"), 2, g);
    return input;
  };
  const SolveRun automatic = Solve("anchored-swing", withGradient("5.11 AUTOMATIC"), "--wedge S");
  ASSERT_EQ(automatic.status, 0) << automatic.output;
  const auto tips = SummaryValues(automatic.report, "WALL BOTTOM ELEVATION (FT)");
  const auto gradients = SummaryValues(automatic.report, "SEEPAGE GRADIENT");
  ASSERT_EQ(tips.size(), 2u);
  ASSERT_EQ(gradients.size(), 2u);
  for (std::size_t m = 0; m < 2; ++m) {
    SCOPED_TRACE(m == 0 ? "free earth" : "fixed earth");
    const SolveRun given = Solve("anchored-given-" + std::to_string(m),
                                 withGradient("5.11 " + testing::PrintToString(gradients[m])), "--wedge S");
    ASSERT_EQ(given.status, 0) << given.output;
    const auto own = SummaryValues(given.report, "WALL BOTTOM ELEVATION (FT)");
    ASSERT_EQ(own.size(), 2u);
    // The printed gradient carries 4 decimals: its tip may differ by a hair.
    EXPECT_LE(tips[m], own[m] + 0.02);
  }
}
