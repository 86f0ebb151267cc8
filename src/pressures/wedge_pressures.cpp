// Active and passive pressure diagrams of a wedge side: differences of the wedge forces
// over the grid, Coulomb values at the surface point where cohesion or a uniform load
// acts there, the active diagram cut off at zero, and the passive diagram never below
// the effective vertical stress.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "model/problem.h"
#include "pressures/pressures.h"
#include "pressures/wedge_common.h"

namespace {

using namespace wedge;

// What Coulomb's coefficients at the surface of the soil Ls take: the ground's slope, the
// wall friction, the friction angle and the uniform load.
struct SurfaceSoil {
  double beta, delta, phi, q;
};

SurfaceSoil SurfaceSoilOf(int Side, int Ls) {
  SurfaceSoil s;
  s.beta = std::atan((WedgeSurfaceY(Side, 2) - WedgeSurfaceY(Side, 1)) / WedgeSurfaceX(Side, 2));
  // Wall friction is taken as given here: unlike phi and c it is not reduced.
  s.delta = LayerWallFriction(Side, Ls) * kDegToRad;
  s.phi = LayerPhi(Side, Ls) * kDegToRad;
  // A uniform load that is not given carries nothing, whatever an earlier problem left.
  s.q = NumUniformLoads(Side) != 0 ? UniformLoad(Side) : 0;
  return s;
}

// Coulomb's active pressure at the surface of the soil Ls with the cohesion c.
double SurfaceActive(int Side, int Method, int Ls, double c) {
  const double fsa = FSActiveUsed(Side, Ls, Method);
  if (!(fsa > 0)) FailFactorOfSafety();
  const SurfaceSoil s = SurfaceSoilOf(Side, Ls);
  const double phiA = std::atan(std::tan(s.phi) / fsa);
  double betaA = s.beta;
  if (s.beta > 0 && s.beta > phiA) betaA = phiA;
  const double rA = std::sqrt(std::sin(s.delta + phiA) * std::sin(phiA - betaA) /
                              (std::cos(betaA) * std::cos(s.delta)));
  const double Ka = std::pow(std::cos(phiA) / (1 + rA), 2) / std::cos(s.delta);
  const double active = Ka * s.q - 2 * c / fsa * std::sqrt(Ka);
  return active < 0 ? 0 : active;
}

// Coulomb's passive pressure at the surface of the soil Ls with the cohesion c.
double SurfacePassive(int Side, int Method, int Ls, double c) {
  const double fsp = FSPassiveUsed(Side, Ls, Method);
  if (!(fsp > 0)) FailFactorOfSafety();
  const SurfaceSoil s = SurfaceSoilOf(Side, Ls);
  const double phiP = std::atan(std::tan(s.phi) / fsp);
  double betaP = s.beta;
  if (s.beta < -phiP) betaP = -phiP;
  const double rP = std::sqrt(std::sin(s.delta + phiP) * std::sin(phiP + betaP) /
                              (std::cos(betaP) * std::cos(s.delta)));
  // At r = 1 the coefficient is infinite; beyond it the formula has no meaning.
  if (!(rP < 1)) FailSurfaceSlope();
  const double Kp = std::pow(std::cos(phiP) / (1 - rP), 2) / std::cos(s.delta);
  return 2 * c / fsp * std::sqrt(Kp) + Kp * s.q;
}

void SurfaceValues(int Side, int Method, int p0, int Ls) {
  // Both factors are checked before either value is written.
  if (!(FSActiveUsed(Side, Ls, Method) > 0) || !(FSPassiveUsed(Side, Ls, Method) > 0)) FailFactorOfSafety();
  const double c = LayerCohesion(Side, Ls);
  ActivePressure(Side, p0, 1) = SurfaceActive(Side, Method, Ls, c);
  PassivePressure(Side, p0, 1) = SurfacePassive(Side, Method, Ls, c);
}

// Cuts the active diagram off at zero, inserting a grid point where a segment crosses
// it. Returns false when the grid is full (the insertion reported it).
bool CutOffActive(int Side, int p0) {
  const unsigned moved =
      kMoveNetWater | kMoveActive1 | kMovePassive1 | (Side == 2 ? kMoveSide2 : 0u);
  for (int i = p0; i + 1 <= NumGridPoints; ++i) {
    double a1 = ActivePressure(Side, i, 1);
    double a2 = ActivePressure(Side, i + 1, 2);
    const double noise1 = PressureNoise(SidePressureSize(Side, i, 1));
    if (std::fabs(a1) <= noise1) a1 = 0;
    if (std::fabs(a2) <= PressureNoise(SidePressureSize(Side, i + 1, 2))) a2 = 0;
    bool insert = false;
    if (a1 == 0) {
      if (a2 < 0) a2 = 0;
    } else if (a1 < 0) {
      if (!(a2 > 0)) {
        a1 = a2 = 0;
      } else {
        insert = true;
      }
    } else if (a2 < 0) {
      insert = true;
    }
    ActivePressure(Side, i, 1) = a1;
    ActivePressure(Side, i + 1, 2) = a2;
    if (!insert) continue;
    const double z0 = GridElev(i) + (GridElev(i) - GridElev(i + 1)) * a1 / (a2 - a1);
    if (!InsertGridPoint(i, z0, moved)) return false;
    ActivePressure(Side, i + 1, 1) = 0;
    ActivePressure(Side, i + 1, 2) = 0;
    if (a1 <= noise1) ActivePressure(Side, i, 1) = 0;
  }
  return true;
}

// The effective vertical stress at each grid point below the surface point (index by
// point; 0 above it), uniform load included: the passive diagram's floor.
std::vector<double> EffectiveVerticalStress(int Side, int Method, int p0) {
  const int nl = NumSoilLayers(Side);
  std::vector<double> out(static_cast<std::size_t>(NumGridPoints + 1), 0.0);
  double sv = NumUniformLoads(Side) != 0 ? UniformLoad(Side) : 0;
  out[static_cast<std::size_t>(p0)] = sv;
  int L = 1;
  for (int i = p0 + 1; i <= NumGridPoints; ++i) {
    const double z = GridElev(i);
    // Never past the last layer: the seepage bottom may lie below its far bottom.
    while (L < nl && z < LayerBottomElev(Side, L)) ++L;
    sv = sv + (GridElev(i - 1) - z) * EffectiveUnitWeight(Side, Method, L, z);
    out[static_cast<std::size_t>(i)] = sv;
  }
  return out;
}

void PassiveFloor(int Side, int p0, const std::vector<double>& sv) {
  for (int i = p0 + 1; i <= NumGridPoints; ++i) {
    for (int k = 1; k <= 2; ++k) {
      const double f = sv[static_cast<std::size_t>(i)];
      if (!(PassivePressure(Side, i, k) > f)) PassivePressure(Side, i, k) = f;
    }
  }
}

// A point of the pressure diagram: grid points within a hair of each other are one,
// their force that of the first for the interval above and of the last for the interval
// below (at a layer bottom, the wedges of the layer below). `checked` marks a tip whose
// forces the diagram must carry: below the surface, above the far points, and where the
// side's wedges fit.
struct Node {
  int first, last;
  bool boundary;
  double z, faUp, faDown, fpUp, fpDown;
  double zLast = 0;
  bool checked = false;
};

// Forces by the side's own wedge search.
void SideForces(int Side, int Method, ForceExtras* extras) {
  if (PressureMethod(Side) == "S") SweepForces(Side, Method, extras);
  if (PressureMethod(Side) == "F") FixedForces(Side, Method, extras);
}

// Whether a deeper wedge of the side can lose cohesion that a shallower one had: a
// layer with cohesion or adhesion, and a layer bottom that meets the ground, so that a
// layer ends against it (a cohesive layer pinching out, or a layer emerging beneath it).
// Elsewhere the lines of deeper tips cross the same layers, and cohesion only grows.
bool CanLoseCohesion(int Side) {
  const int nl = NumSoilLayers(Side);
  bool cohesive = false;
  for (int L = 1; L <= nl; ++L) cohesive = cohesive || LayerCohesion(Side, L) > 0 || LayerAdhesion(Side, L) > 0;
  if (!cohesive) return false;
  const WedgeFigure& g = WedgeSurface(Side);
  if (g.Count() < 1) return false;
  const double farEnd = g.X(g.Count());
  for (int k = 1; k <= nl - 1; ++k) {
    double from = 0, to = 0;
    BoundaryRun(Side, k, from, to);
    if (from < 0) continue;  // never under the ground
    if (from > kSamePoint || to < farEnd - kSamePoint) return true;
  }
  return false;
}

// The values of a diagram at its nodes, just above (up) and just below (down) each, from
// the mean pressures m of the intervals between them (h long): linear between the means
// on either side of a node; at a layer bottom, and at the last point, each side carries
// on the means of its own layer (the line through the two nearest, or the one mean). A
// layer whose one interval starts at the ground, where the diagram has its value `top`,
// ends on the line from there that keeps the interval's mean: a thin sand over a clay
// would otherwise print half its push.
void PointValues(const std::vector<Node>& nodes, const std::vector<double>& h, const std::vector<double>& m,
                 double top, std::vector<double>& up, std::vector<double>& down) {
  const std::size_t n = nodes.size();
  up.assign(n, 0.0);
  down.assign(n, 0.0);
  // The means of two intervals carried on to the point at the end of the second (from
  // the middle of the interval i, past the one of j).
  auto carried = [&](std::size_t i, std::size_t j) { return m[j] + (m[j] - m[i]) * h[j] / (h[i] + h[j]); };
  for (std::size_t j = 1; j < n; ++j) {
    const bool lastPoint = j + 1 == n;
    if (!lastPoint && !nodes[j].boundary) {
      up[j] = down[j] = (h[j] * m[j - 1] + h[j - 1] * m[j]) / (h[j] + h[j - 1]);
      continue;
    }
    const bool twoAbove = j >= 2 && !nodes[j - 1].boundary;
    up[j] = down[j] = twoAbove ? carried(j - 2, j - 1) : j == 1 ? 2 * m[0] - top : m[j - 1];
    if (!lastPoint) {
      const bool twoBelow = j + 2 < n && !nodes[j + 1].boundary;
      down[j] = twoBelow ? m[j] - (m[j + 1] - m[j]) * h[j] / (h[j] + h[j + 1]) : m[j];
    }
  }
}

// The force of max(0, a straight line from a to b) over the length h: a piece of an
// active diagram after its cut-off.
double CutOffForce(double a, double b, double h) {
  if (a >= 0 && b >= 0) return (a + b) / 2 * h;
  if (a <= 0 && b <= 0) return 0;
  const double top = std::fmax(a, b);
  return top * top / (std::fabs(a) + std::fabs(b)) * h / 2;
}

// What the comparison of a diagram's force with a wedge force leaves alone: the grid's
// own smoothing of the forces, a part in a hundred, and a small force of the side's soil.
double Slack(double force, double unit) { return 0.01 * std::fabs(force) + unit; }

// The active forces of the same side without any cohesion or adhesion, at the grid
// points: what the soil's weight and loads alone put on the wall. Cohesion only helps a
// wall, so the side's active pressures keep within them (CarryActiveForces).
struct CohesionlessForces {
  bool on = false;
  std::vector<double> active;
  ForceExtras extras;
  double computedTo = -std::numeric_limits<double>::infinity();
};

CohesionlessForces ForcesWithoutCohesion(int Side, int Method) {
  CohesionlessForces c;
  if (!CanLoseCohesion(Side)) return c;
  const int N = NumGridPoints;
  // The search leaves its marks and midpoint forces behind; they are the side's own
  // search's to set.
  std::vector<std::string> markA(static_cast<std::size_t>(N + 1)), markP(static_cast<std::size_t>(N + 1));
  std::vector<double> mid1(static_cast<std::size_t>(N + 1)), mid2(static_cast<std::size_t>(N + 1));
  for (int p = 1; p <= N; ++p) {
    const auto i = static_cast<std::size_t>(p);
    markA[i] = WedgeMarkActive(Side, p), markP[i] = WedgeMarkPassive(Side, p);
    mid1[i] = WedgeMidpointForce(p, 1), mid2[i] = WedgeMidpointForce(p, 2);
    WedgeMarkActive(Side, p) = WedgeMarkPassive(Side, p) = "";
  }
  try {
    RunWedges([&] {
      const WithoutCohesion scope;
      SideForces(Side, Method, &c.extras);
    });
    c.on = !c.extras.onBoundary.empty();
  } catch (const Fault&) {
    // Without its bound the side keeps the pressures its own wedges give.
    c.on = false;
  }
  if (c.on) {
    c.active.assign(static_cast<std::size_t>(N + 1), 0.0);
    for (int p = 1; p <= N; ++p) {
      const auto i = static_cast<std::size_t>(p);
      c.active[i] = c.extras.noActive[i] != 0 ? 0.0 : WedgeActiveForce(p, Side);
    }
    c.computedTo = WedgeComputedToElev(Side);
  }
  for (int p = 1; p <= N; ++p) {
    const auto i = static_cast<std::size_t>(p);
    WedgeMarkActive(Side, p) = markA[i], WedgeMarkPassive(Side, p) = markP[i];
    WedgeMidpointForce(p, 1) = mid1[i], WedgeMidpointForce(p, 2) = mid2[i];
  }
  return c;
}

// The active force above each tip that the same side without cohesion and adhesion puts
// on the wall (NaN where it has none: no active trial, or below where its wedges fit):
// its printed diagram's, made as the side's own is, from its surface value, its means
// and its cut-off at zero, carrying its own wedge forces.
std::vector<double> CohesionlessRunningForces(const CohesionlessForces& c, const std::vector<Node>& nodes,
                                              double surface, double unit) {
  const std::size_t n = nodes.size();
  std::vector<double> u(n, std::numeric_limits<double>::quiet_NaN());
  const ForceExtras& ex = c.extras;
  auto at = [](int p) { return static_cast<std::size_t>(p); };
  auto force = [&](int p) { return ex.noActive[at(p)] != 0 ? 0.0 : c.active[at(p)]; };
  std::vector<double> fUp(n, 0.0), fDown(n, 0.0), h(n - 1), m(n - 1);
  for (std::size_t j = 1; j < n; ++j) {
    const Node& nd = nodes[j];
    fUp[j] = force(nd.first);
    fDown[j] = ex.onBoundary[at(nd.last)] != 0 ? (ex.noActive[at(nd.last)] != 0 ? 0.0 : ex.activeBelow[at(nd.last)])
                                                : force(nd.last);
  }
  for (std::size_t j = 0; j + 1 < n; ++j) {
    h[j] = nodes[j].z - nodes[j + 1].z;
    m[j] = (fUp[j + 1] - fDown[j]) / h[j];
  }
  std::vector<double> up, down;
  PointValues(nodes, h, m, surface, up, down);
  double above = 0;
  for (std::size_t j = 1; j < n; ++j) {
    const Node& nd = nodes[j];
    if (nd.z < c.computedTo - kSameElevation) break;
    double part = CutOffForce(j == 1 ? surface : down[j - 1], up[j], h[j - 1]);
    const double own = std::fmax(fUp[j], fDown[j]);
    if (above + part < own - Slack(own, unit)) part = own - above;
    above += part;
    bool active = true;
    for (int p = nd.first; p <= nd.last; ++p) active = active && ex.noActive[at(p)] == 0;
    if (active) u[j] = above;
  }
  return u;
}

// A value of one of a side's diagrams just below (k = 1) or just above (k = 2) a point.
double& Value(int Side, bool passive, int p, int k) {
  return passive ? PassivePressure(Side, p, k) : ActivePressure(Side, p, k);
}

// The force of a diagram from grid point i down to grid point j.
double Between(int Side, bool passive, int i, int j) {
  double f = 0;
  for (int p = i; p < j; ++p) {
    f += (Value(Side, passive, p, 1) + Value(Side, passive, p + 1, 2)) / 2 * (GridElev(p) - GridElev(p + 1));
  }
  return f;
}

// Each value of a diagram from grid point i down to grid point j becomes f(value, point).
template <class F>
void Reshape(int Side, bool passive, int i, int j, F f) {
  for (int p = i; p <= j; ++p) {
    if (p > i) Value(Side, passive, p, 2) = f(Value(Side, passive, p, 2), p);
    if (p < j) Value(Side, passive, p, 1) = f(Value(Side, passive, p, 1), p);
  }
}

// The grid points of the nodes once the cut-off has inserted its own between them.
void Relocate(std::vector<Node>& nodes, int p0) {
  int p = p0;
  for (Node& nd : nodes) {
    while (p < NumGridPoints && GridElev(p) != nd.z) ++p;
    nd.first = p;
    while (p < NumGridPoints && GridElev(p) != nd.zLast) ++p;
    nd.last = p;
  }
}

// The printed active diagram carries the wedges' load: its force above each tip is at
// least the tip's active wedge force (at a layer bottom the larger of the two, since the
// means below start from the wedges of the layer below). Rebuilding point values from
// interval means does not keep each interval's force where the means jump or bend, and
// the error stays below as a constant; an interval that leaves its tip short takes the
// shortfall on evenly. One that carries more is left: that errs on the safe side.
//
// Cohesion only helps a wall. Where a deeper wedge no longer has cohesion that a
// shallower one had (its line passes under a cohesive layer that ends against the
// ground), the force steps up there, and the diagram rebuilt from the means can put more
// of that step above a tip than any wedge gives there. So where `twin` gives the force of
// the same soil without cohesion and adhesion, the force above a tip is brought down to
// it (by the interval above the tip), never below the tip's own wedge force. The bound is
// on the running force alone: a twin whose clay turns to a fluid has increments beneath
// it that are no bound on the wall's.
void CarryActiveForces(int Side, const std::vector<Node>& nodes, const std::vector<double>& twin, double unit) {
  double above = 0;
  for (std::size_t j = 1; j < nodes.size(); ++j) {
    const Node& nd = nodes[j];
    const int top = nodes[j - 1].last, bottom = nd.first;
    double part = Between(Side, false, top, bottom);
    if (nd.checked) {
      const double own = std::fmax(nd.faUp, nd.faDown);
      const double force = above + part;
      const double bound = twin.empty() ? std::numeric_limits<double>::quiet_NaN() : twin[j];
      // The twin's forces bound the wall's as closely as the searches' own steps allow
      // (a different best line among trials 2 degrees apart).
      if (force > bound + 0.005 * std::fabs(bound) + 0.04 * unit && force > own) {
        // The interval keeps what brings the force to the bound, as a straight line that
        // starts no higher than its mean: a diagram that fell steeply from a large value
        // would put more than the bound on the wall above points within the interval.
        const double h = GridElev(top) - GridElev(bottom);
        const double mean = std::fmax(std::fmax(bound, own) - above, 0.0) / h;
        const double first = std::fmin(ActivePressure(Side, top, 1), mean), last = 2 * mean - first;
        Reshape(Side, false, top, bottom,
                [&](double, int p) { return first + (last - first) * (GridElev(top) - GridElev(p)) / h; });
        part = Between(Side, false, top, bottom);
      } else if (force < own - Slack(own, unit)) {
        const double d = (own - force) / (GridElev(top) - GridElev(bottom));
        Reshape(Side, false, top, bottom, [&](double v, int) { return v + d; });
        part = Between(Side, false, top, bottom);
      }
    }
    above += part + Between(Side, false, nd.first, nd.last);
  }
}

// The printed passive diagram gives no resistance the wedges do not: its force above each
// tip is at most the tip's passive wedge force (at a layer bottom the smaller of the
// two), or the force of the floor where that is more. Resistance above that is taken out
// of the interval above the tip, down to the floor of the effective vertical stress, and
// from the intervals above it where that one reaches the floor (so that a weak layer's
// wedges below a strong one bound every deeper tip, not only the first). A force of 0 or
// less is a failed passive wedge, as the sweep takes a trial's (no passive trial, or a
// fixed surface past the pole of its equilibrium, where the force leaps from very large to
// negative): it bounds nothing.
//
// A wall's resistance is its own tip's: only the tips it reaches (`reached`) bound the
// diagram. A tip beyond them takes nothing out; the first whose wedge would have is
// noted (PassiveBoundLeftOutElev), since a wall that reaches it needs its bound.
void CarryPassiveForces(int Side, const std::vector<Node>& nodes, const std::vector<double>& sv, double unit,
                        const std::vector<char>& reached) {
  auto floorAt = [&](int p) { return sv[static_cast<std::size_t>(p)]; };
  // The part of an interval's force above the floor.
  auto spareIn = [&](int i, int j) {
    double f = 0;
    for (int p = i; p < j; ++p) {
      const double v1 = std::fmax(PassivePressure(Side, p, 1) - floorAt(p), 0.0);
      const double v2 = std::fmax(PassivePressure(Side, p + 1, 2) - floorAt(p + 1), 0.0);
      f += (v1 + v2) / 2 * (GridElev(p) - GridElev(p + 1));
    }
    return f;
  };
  // The force of the floor itself from grid point i down to grid point j.
  auto floorIn = [&](int i, int j) {
    double f = 0;
    for (int p = i; p < j; ++p) f += (floorAt(p) + floorAt(p + 1)) / 2 * (GridElev(p) - GridElev(p + 1));
    return f;
  };
  std::vector<double> part(nodes.size(), 0.0);
  double above = 0, floorAbove = 0;
  for (std::size_t j = 1; j < nodes.size(); ++j) {
    const Node& nd = nodes[j];
    part[j] = Between(Side, true, nodes[j - 1].last, nd.first);
    floorAbove += floorIn(nodes[j - 1].last, nd.first);
    double want = nd.fpUp > 0 ? nd.fpUp : nd.fpDown;
    if (nd.fpDown > 0) want = std::fmin(want, nd.fpDown);
    // A wedge that resists less than the effective vertical stress leaves the floor itself
    // above its tip: the floor is all the diagram adds to the wedges, and resistance beyond
    // it that no wedge gives (the spike where a stronger layer begins beneath a weaker one
    // ending against the ground) is not there. Such a tip takes out only what lies beyond
    // the slack, so that the resistance kept grows steadily with the soil: were it to bound
    // nothing, or to take the diagram down to the floor once past the slack, a stronger
    // soil whose diagram above the tip is larger would keep less than a weaker one.
    // Past the grid's one-foot points (an automatic gradient's first seepage bottom lies
    // thousands of feet down) the interval above a tip is the last means carried on, and
    // its wedges run far through layer figures carried on as far: there a wedge short of
    // the floor bounds nothing.
    const bool pastFootPoints = nodes[j - 1].zLast - nd.z > 1 + kSameElevation;
    const bool shortOfFloor = !(want > floorAbove);
    const bool bounds = nd.checked && want > 0 && !(shortOfFloor && pastFootPoints);
    const double force = above + part[j];
    double excess = 0;
    if (shortOfFloor) {
      excess = force - floorAbove - Slack(floorAbove, unit);
    } else if (force - want > Slack(want, unit)) {
      excess = force - want;
    }
    if (bounds && excess > 0 && reached[j] == 0) {
      if (PassiveBoundLeftOutElev(Side) == -std::numeric_limits<double>::infinity()) PassiveBoundLeftOutElev(Side) = nd.z;
    } else if (bounds && excess > 0) {
      for (std::size_t i = j; i >= 1 && excess > 0; --i) {
        const int top = nodes[i - 1].last, bottom = nodes[i].first;
        const double spare = spareIn(top, bottom);
        if (!(spare > 0)) continue;
        const double mu = std::fmin(1.0, excess / spare);
        Reshape(Side, true, top, bottom,
                [&](double v, int p) { return v - mu * std::fmax(v - floorAt(p), 0.0); });
        const double now = Between(Side, true, top, bottom);
        excess -= part[i] - now;
        if (i < j) above -= part[i] - now;
        part[i] = now;
      }
    }
    above += part[j] + Between(Side, true, nd.first, nd.last);
    floorAbove += floorIn(nd.first, nd.last);
  }
}

// The bottom of the tension crack at the wall of each wedge side becomes a grid point (or
// the point within kNearCrack of it does), as the zero point of a cut-off diagram does:
// the active pressure has its kink there, and means rebuilt across it would smear it.
// Both sides' points are placed before either side's diagrams are made, so that each is
// made on the grid the other uses. `bottom` (by side) gets each crack's bottom at the
// wall, infinity where none. Returns false when the grid is full (the insertion reported
// it).
bool CrackBottomsOnGrid(int Method, std::array<double, 3>& bottom, std::array<std::vector<double>, 3>& bends) {
  bottom.fill(std::numeric_limits<double>::infinity());
  for (int side = 1; side <= 2; ++side) {
    bends[static_cast<std::size_t>(side)].clear();
    if (PressureMethod(side) == "C") continue;
    const ActiveCrack crack(side, Method);
    if (!crack.on()) continue;
    const double zc = bottom[static_cast<std::size_t>(side)] = crack.WallBottom();
    if (!(zc < SurfaceElev(side, 1) - kSameElevation)) continue;
    bends[static_cast<std::size_t>(side)] = crack.WallBends();
    std::vector<double> at = bends[static_cast<std::size_t>(side)];
    at.push_back(zc);
    for (double e : at) {
      const int lastRegular = LastRegularGridPoint();
      for (int i = 1; i + 1 <= lastRegular; ++i) {
        // A point within a twentieth of a foot already bends the diagram there; one closer
        // still would make an interval whose mean is the difference of two nearly equal
        // forces over a hair.
        if (std::fabs(GridElev(i) - e) <= kNearCrack || std::fabs(GridElev(i + 1) - e) <= kNearCrack) break;
        if (GridElev(i) > e && e > GridElev(i + 1)) {
          if (!InsertGridPoint(i, e, kMoveNetWater | kMoveSide1 | kMoveSide2)) return false;
          break;
        }
      }
    }
  }
  return true;
}

// The forces of a side's recent wedge searches and what they depended on, so that a
// design's pass that only bounds its passive diagram by other tips, or an analysis trial
// at a factor tried before, need not search the same wedges again. Reused only while a
// WedgeForceReuse lives.
struct KeptForces {
  int side = 0;
  std::string pressureMethod;
  std::vector<double> grid, factors;
  double gradient = 0, seepageBottom = 0, seepageTip = 0;
  // What the searches left.
  CohesionlessForces bound;
  ForceExtras extras;
  std::vector<double> active, passive, mid1, mid2;
  std::vector<std::string> markA, markP;
  int noSolution = 0;
  double computedTo = 0;
  std::string misfit, misfitTitle;
};

int forceReuse = 0;
// Counts each start of keeping, and each forgetting.
unsigned keptEra = 0;
// The most searches kept for each side: an analysis that searches its factor again with
// every trial closed as a design tries the factors of its first search again, a few dozen.
constexpr std::size_t kKeptSearches = 64;
platform::Array<std::deque<KeptForces>, 2> keptForces;

// Everything the wedge searches of a side read that a design's passes can change: the
// grid, the seepage of the method and the factors of safety in use. The method itself
// only chooses which of these are read: an anchored analysis's second method tries the
// factors of the first, and where its seepage is the same, its wedges are the same.
bool SameInputs(const KeptForces& k, int Side, int Method) {
  if (k.side != Side || k.pressureMethod != PressureMethod(Side)) return false;
  if (k.gradient != SeepageGradient(Method) || k.seepageBottom != SeepageBottomElev(Method) ||
      k.seepageTip != SeepageTipElev(Method))
    return false;
  if (static_cast<int>(k.grid.size()) != NumGridPoints) return false;
  for (int p = 1; p <= NumGridPoints; ++p) {
    if (k.grid[static_cast<std::size_t>(p - 1)] != GridElev(p)) return false;
  }
  std::size_t i = 0;
  for (int L = 1; L <= NumSoilLayers(Side); ++L) {
    if (k.factors[i++] != FSActiveUsed(Side, L, Method) || k.factors[i++] != FSPassiveUsed(Side, L, Method)) return false;
  }
  return true;
}

void KeepForces(int Side, int Method, const CohesionlessForces& bound, const ForceExtras& extras) {
  std::deque<KeptForces>& kept = keptForces(Side);
  if (kept.size() >= kKeptSearches) kept.pop_front();
  KeptForces& k = kept.emplace_back();
  const int N = NumGridPoints;
  k.side = Side, k.pressureMethod = PressureMethod(Side);
  k.gradient = SeepageGradient(Method), k.seepageBottom = SeepageBottomElev(Method);
  k.seepageTip = SeepageTipElev(Method);
  for (int L = 1; L <= NumSoilLayers(Side); ++L) {
    k.factors.push_back(FSActiveUsed(Side, L, Method));
    k.factors.push_back(FSPassiveUsed(Side, L, Method));
  }
  for (int p = 1; p <= N; ++p) {
    k.grid.push_back(GridElev(p));
    k.active.push_back(WedgeActiveForce(p, Side)), k.passive.push_back(WedgePassiveForce(p, Side));
    k.mid1.push_back(WedgeMidpointForce(p, 1)), k.mid2.push_back(WedgeMidpointForce(p, 2));
    k.markA.push_back(WedgeMarkActive(Side, p)), k.markP.push_back(WedgeMarkPassive(Side, p));
  }
  k.bound = bound, k.extras = extras;
  k.noSolution = WedgeNoSolution(Method, Side);
  k.computedTo = WedgeComputedToElev(Side), k.misfit = WedgeMisfitText(Side), k.misfitTitle = WedgeMisfitTitle(Side);
}

bool ReuseForces(int Side, int Method, CohesionlessForces& bound, ForceExtras& extras) {
  if (forceReuse == 0) return false;
  const std::deque<KeptForces>& kept = keptForces(Side);
  const auto found =
      std::find_if(kept.rbegin(), kept.rend(), [&](const KeptForces& k) { return SameInputs(k, Side, Method); });
  if (found == kept.rend()) return false;
  const KeptForces& k = *found;
  for (int p = 1; p <= NumGridPoints; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    WedgeActiveForce(p, Side) = k.active[i], WedgePassiveForce(p, Side) = k.passive[i];
    WedgeMidpointForce(p, 1) = k.mid1[i], WedgeMidpointForce(p, 2) = k.mid2[i];
    WedgeMarkActive(Side, p) = k.markA[i], WedgeMarkPassive(Side, p) = k.markP[i];
  }
  bound = k.bound, extras = k.extras;
  WedgeNoSolution(Method, Side) = k.noSolution;
  WedgeComputedToElev(Side) = k.computedTo, WedgeMisfitText(Side) = k.misfit, WedgeMisfitTitle(Side) = k.misfitTitle;
  return true;
}

// A wedge side's diagram as its steps build it: what the wedges gave, where the soil
// starts, and the diagram's nodes with the tips the wall reaches. Each step reads what the
// ones before it left, in the order SidePressures gives.
struct SideDiagram {
  int side = 0, method = 0;
  // The crack's bottom at the wall (infinity where none): the active diagram's kink.
  double crackBottom = std::numeric_limits<double>::infinity();
  std::vector<double> crackBends;
  CohesionlessForces bound;
  ForceExtras extras;
  int lastPoint = 0;  // the grid's last point once the searches are done
  double zs = 0;      // the surface at the wall
  int p0 = 0;         // the first grid point within the soil
  int ls = 1;         // the soil at the surface
  std::vector<Node> nodes;
  std::vector<char> reached;
  double unit = 0;
};

// A design's passes that only bound the passive diagram by other tips, and an analysis's
// trials at factors tried before, would search the same wedges again; the side's forces
// (and its cohesionless twin's) are taken from a recent search that read the same inputs. Extras that no search gave read as no
// layer bottom and every trial valid, so the later steps need not ask.
void TakeSideForces(SideDiagram& d) {
  const int Side = d.side, Method = d.method;
  const int N0 = NumGridPoints;
  for (int p = 1; p <= N0; ++p) WedgeActiveForce(p, Side) = WedgePassiveForce(p, Side) = 0;
  if (!ReuseForces(Side, Method, d.bound, d.extras)) {
    d.bound = ForcesWithoutCohesion(Side, Method);
    SideForces(Side, Method, &d.extras);
    KeepForces(Side, Method, d.bound, d.extras);
  }
  if (d.extras.onBoundary.empty()) d.extras.Reset(N0);
}

// The diagrams start at the ground: nothing above it acts on the wall, and where cohesion
// or a uniform load acts at the surface, the wedges (which give forces, not values at a
// point) cannot say what the pressure there is; Coulomb's coefficients do.
void StartAtSurface(SideDiagram& d) {
  const int Side = d.side;
  for (int p = 1; p <= d.p0; ++p) {
    for (int k = 1; k <= 2; ++k) ActivePressure(Side, p, k) = PassivePressure(Side, p, k) = 0;
  }
  // The soil at the surface: a lower ground may lie beneath the bottoms of the upper
  // layers (the retained side's layers given for the whole height, then dredged), and
  // soil that is not there has no strength to give.
  int Ls = 1;
  while (Ls < NumSoilLayers(Side) && !(LayerBottomElev(Side, Ls) < d.zs - 0.0001)) ++Ls;
  d.ls = Ls;
  if (LayerCohesion(Side, Ls) > PressureNoise(0) || NumUniformLoads(Side) != 0) SurfaceValues(Side, d.method, d.p0, Ls);
}

// The means of the diagram are differences of forces over intervals: grid points within a
// hair of each other would make an interval whose mean is noise, and a layer bottom or the
// crack's bottom is where the means on either side must not be blended.
std::vector<Node> DiagramNodes(const SideDiagram& d) {
  const int Side = d.side, N = d.lastPoint, p0 = d.p0;
  const ForceExtras& extras = d.extras;
  const int lastRegular = LastRegularGridPoint();
  const double computedTo = WedgeComputedToElev(Side);
  std::vector<Node> nodes;
  const std::vector<int> bendPoints = CrackBendPoints(d.crackBottom, d.crackBends);
  for (int p = p0; p <= N;) {
    int q = p;
    while (q + 1 <= N && GridElev(p) - GridElev(q + 1) <= kSameElevation) ++q;
    const auto e = static_cast<std::size_t>(q);
    // A point without any valid active trial carries no force. (Cohesive soil cracks: its
    // active forces are 0 down to the crack's depth, never below.)
    auto active = [&](int r) { return extras.noActive[static_cast<std::size_t>(r)] != 0 ? 0.0 : WedgeActiveForce(r, Side); };
    // The crack's bottom ends the means on either side as a layer bottom does: the active
    // diagram has its kink there.
    const bool kink = AnyOfPoints(p, q, bendPoints);
    Node nd{p, q, extras.onBoundary[e] != 0 || kink, GridElev(p), active(p), active(q), WedgePassiveForce(p, Side),
            WedgePassiveForce(q, Side)};
    if (extras.onBoundary[e] != 0) {
      nd.faDown = extras.noActive[e] != 0 ? 0.0 : extras.activeBelow[e];
      nd.fpDown = extras.passiveBelow[e];
    }
    if (p == p0) nd.faUp = nd.faDown = nd.fpUp = nd.fpDown = 0;
    nd.zLast = GridElev(q);
    nd.checked = p != p0 && q <= lastRegular && nd.z >= computedTo;
    nodes.push_back(nd);
    p = q + 1;
  }
  return nodes;
}

// A wall's resistance is its own tip's: the passive bound of a tip the wall does not reach
// must not take resistance out of the diagram. The tips down to the first at or below the
// reach (every wall reaches the first tip below the ground); none beyond it.
std::vector<char> TipsReached(const std::vector<Node>& nodes) {
  const std::size_t n = nodes.size();
  std::vector<char> reached(n, 0);
  for (std::size_t j = 0, beyond = 0; j < n; ++j) {
    reached[j] = beyond == 0 ? 1 : 0;
    if (nodes[j].checked && nodes[j].z <= PassiveReachElev + kSameElevation) beyond = 1;
  }
  return reached;
}

// A design asks which tip its wall reaches and whether that tip's passive bound was left
// out, and the diagrams are checked against the wedges: both need the tips and the forces
// the diagrams are made to carry, kept past this side's pressures.
void NoteCarriedTips(int Side, const std::vector<Node>& nodes, const std::vector<char>& reached) {
  for (std::size_t j = 0; j < nodes.size(); ++j) {
    const Node& nd = nodes[j];
    if (nd.checked) WedgeCarriedTips(Side).push_back({nd.z, nd.faUp, nd.faDown, nd.fpUp, nd.fpDown, reached[j] != 0});
  }
}

// The wedges give forces down to each tip, a diagram needs values at points: the force of
// each interval becomes its mean, placed at its middle, and the values at the nodes follow
// from the means on either side. The passive diagram has no kink at the crack's bottom.
void PointValuesFromMeans(const SideDiagram& d) {
  const int Side = d.side, N = d.lastPoint;
  const std::vector<Node>& nodes = d.nodes;
  const std::size_t n = nodes.size();
  std::vector<double> h(n - 1), a(n - 1), b(n - 1);
  for (std::size_t j = 0; j + 1 < n; ++j) {
    h[j] = nodes[j].z - nodes[j + 1].z;
    a[j] = (nodes[j + 1].faUp - nodes[j].faDown) / h[j];
    b[j] = (nodes[j + 1].fpUp - nodes[j].fpDown) / h[j];
  }
  std::vector<double> aUp, aDown, bUp, bDown;
  PointValues(nodes, h, a, ActivePressure(Side, d.p0, 1), aUp, aDown);
  std::vector<Node> passiveNodes = nodes;
  for (std::size_t j = 0; j < n; ++j) passiveNodes[j].boundary = d.extras.onBoundary[static_cast<std::size_t>(nodes[j].last)] != 0;
  PointValues(passiveNodes, h, b, PassivePressure(Side, d.p0, 1), bUp, bDown);
  for (std::size_t j = 1; j < n; ++j) {
    const Node& nd = nodes[j];
    for (int p = nd.first; p <= nd.last; ++p) {
      const bool top = p == nd.first;
      ActivePressure(Side, p, 2) = top ? aUp[j] : aDown[j];
      PassivePressure(Side, p, 2) = top ? bUp[j] : bDown[j];
      // Just below the last point belongs to no segment; nothing stale is left there.
      ActivePressure(Side, p, 1) = p == N ? 0 : aDown[j];
      PassivePressure(Side, p, 1) = p == N ? 0 : bDown[j];
    }
  }
}

// The surface point's fellows within a hair are one point with it, and the intervals
// between them carry no force: they take its values below it.
void CarrySurfaceFellows(const SideDiagram& d) {
  const int Side = d.side;
  for (int p = d.nodes[0].first + 1; p <= d.nodes[0].last; ++p) {
    for (int k = 1; k <= 2; ++k) {
      ActivePressure(Side, p, k) = ActivePressure(Side, d.p0, 1);
      PassivePressure(Side, p, k) = PassivePressure(Side, d.p0, 1);
    }
  }
}

// The comparisons of a diagram's force with a wedge force need a tolerance in the side's
// own force units, so that the same wall in other units is judged alike: a small force of
// the side's soil (about 25 lb per ft in common soils).
double SmallForceOfSoil(int Side) {
  double unit = 0;
  for (int L = 1; L <= NumSoilLayers(Side); ++L) {
    unit = std::fmax(unit, 0.2 * std::fmax(LayerMoistUnitWeight(Side, L), LayerSatUnitWeight(Side, L)));
  }
  return unit;
}

// Cohesion only helps a wall: where the side can lose cohesion with depth, the running
// active force of its cohesionless twin bounds the side's own (CarryActiveForces). Empty
// where there is no twin. Made on the grid's own points, before the cut-off inserts its own.
std::vector<double> TwinBound(const SideDiagram& d) {
  std::vector<double> twin;
  if (d.bound.on) {
    const double surface = NumUniformLoads(d.side) != 0 ? SurfaceActive(d.side, d.method, d.ls, 0) : 0;
    twin = CohesionlessRunningForces(d.bound, d.nodes, surface, d.unit);
  }
  return twin;
}

// A wedge side's printed diagrams from its wedge forces, step by step. A full grid (its
// insertion reports it), a side with no grid point in the soil, and one with a single
// node stop where they are: there is no diagram to build further.
void SidePressures(int Side, int Method) {
  SideDiagram d;
  d.side = Side, d.method = Method;
  std::array<double, 3> crackBottoms;
  std::array<std::vector<double>, 3> crackBends;
  if (!CrackBottomsOnGrid(Method, crackBottoms, crackBends)) return;
  d.crackBottom = crackBottoms[static_cast<std::size_t>(Side)];
  d.crackBends = crackBends[static_cast<std::size_t>(Side)];
  TakeSideForces(d);

  d.lastPoint = NumGridPoints;
  d.zs = SurfaceElev(Side, 1);
  d.p0 = FirstGridPointWithin(d.zs);
  if (d.p0 == 0) return;
  StartAtSurface(d);

  d.nodes = DiagramNodes(d);
  d.reached = TipsReached(d.nodes);
  NoteCarriedTips(Side, d.nodes, d.reached);
  if (d.nodes.size() < 2) return;

  PointValuesFromMeans(d);
  CarrySurfaceFellows(d);

  d.unit = SmallForceOfSoil(Side);
  const std::vector<double> twin = TwinBound(d);
  if (!CutOffActive(Side, d.p0)) return;
  Relocate(d.nodes, d.p0);
  CarryActiveForces(Side, d.nodes, twin, d.unit);

  const std::vector<double> sv = EffectiveVerticalStress(Side, Method, d.p0);
  PassiveFloor(Side, d.p0, sv);
  CarryPassiveForces(Side, d.nodes, sv, d.unit, d.reached);
}

}  // namespace

namespace wedge {

int GridPointAtCrack(double zc) {
  if (!std::isfinite(zc)) return 0;
  int best = 0;
  for (int p = 1; p <= NumGridPoints; ++p) {
    const double d = std::fabs(GridElev(p) - zc);
    if (d <= kNearCrack && (best == 0 || d < std::fabs(GridElev(best) - zc) - kSameElevation)) best = p;
  }
  return best;
}

std::vector<int> CrackBendPoints(double zc, const std::vector<double>& bends) {
  std::vector<int> points;
  for (double e : bends) points.push_back(GridPointAtCrack(e));
  points.push_back(GridPointAtCrack(zc));
  std::erase(points, 0);
  return points;
}

void NoteMisfit(int side, double computedTo, const Fault& misfit) {
  WedgeComputedToElev(side) = computedTo;
  WedgeMisfitText(side) = misfit.text;
  WedgeMisfitTitle(side) = misfit.verdict == FactorVerdict::NotComputable ? misfit.title : std::string();
}

void ClearMisfit(int side) {
  WedgeComputedToElev(side) = -std::numeric_limits<double>::infinity();
  WedgeMisfitText(side).clear();
  WedgeMisfitTitle(side).clear();
}

}  // namespace wedge

WedgeForceReuse::WedgeForceReuse() {
  if (forceReuse++ == 0) ++keptEra;
}
WedgeForceReuse::~WedgeForceReuse() { --forceReuse; }

void ForgetWedgeForces() {
  for (int side = 1; side <= 2; ++side) keptForces(side).clear();
  ++keptEra;
}

bool wedge::KeepingSearches() { return forceReuse > 0; }
unsigned wedge::KeptSearchesEra() { return keptEra; }

double WedgePressuresComputedTo() { return std::max(WedgeComputedToElev(1), WedgeComputedToElev(2)); }

bool StopsAtUncomputedWedge(double elev) {
  const int side = WedgeComputedToElev(1) >= WedgeComputedToElev(2) ? 1 : 2;
  if (!(elev <= WedgeComputedToElev(side))) return false;
  // Where the wedges fit depends on the developed strengths, which turn the trial lines:
  // the same wall at another factor of safety may compute. A passive line that no push
  // holds computes at strengths reduced more, as a friction angle past 45 degrees does.
  if (!WedgeMisfitTitle(side).empty()) {
    wedge::Report(wedge::Fault{WedgeMisfitTitle(side), WedgeMisfitText(side), 0, FactorVerdict::NotComputable});
  } else {
    wedge::Report(wedge::Fault{"INVALID WEDGE GEOMETRY", WedgeMisfitText(side), 0, FactorVerdict::Misfit});
  }
  return true;
}

void ComputeWedgePressures(int Side, int Method) {
  WedgeNoSolution(Method, Side) = 0;
  wedge::ClearMisfit(Side);
  WedgeCarriedTips(Side).clear();
  PassiveBoundLeftOutElev(Side) = -std::numeric_limits<double>::infinity();
  // Wedges weighed with soil that has no weight (seepage in front, or soil lighter than
  // water) would carry a negative weight and still give pressures; a Coulomb side stops
  // there, and so does a wedge side, before any wedge is tried.
  if (StopsForWeightlessSoil(Side, Method) ||
      !wedge::Guarded([&] { SidePressures(Side, Method); })) {
    for (int p = 1; p <= NumGridPoints; ++p) {
      for (int k = 1; k <= 2; ++k) ActivePressure(Side, p, k) = PassivePressure(Side, p, k) = 0;
    }
  }
}
