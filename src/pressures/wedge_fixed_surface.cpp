// Wedge forces by a fixed failure surface: one broken failure line per tip, rising in
// each layer at 45 degrees plus or minus half that layer's developed friction angle.
// Tips lie halfway between grid points; the forces at the grid points come from
// quadratic interpolation through those tips.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/problem.h"
#include "pressures/pressures.h"
#include "pressures/wedge_common.h"

namespace {

using namespace wedge;

// The slices of one failure line, the first at the wall: each a straight piece of the
// line in one layer, with its weight and surcharge and its cohesion force.
struct LinePiece {
  double X1, Y1, X2, Y2, m, sa, ca, W, C;
  int S;
  Developed dev;
};
std::vector<LinePiece> FixedWedgeScratch;

struct Line {
  int side, method;
  double s;  // +1 active, -1 passive
};

double FactorOfSafety(const Line& l, int layer) {
  return l.s > 0 ? FSActiveUsed(l.side, layer, l.method) : FSPassiveUsed(l.side, layer, l.method);
}

// Where the straight line from (X1, Y1) with slope m leaves the ground surface.
void ExitOnSurface(int side, double X1, double Y1, double m, double& x, double& y) {
  const WedgeFigure& g = WedgeSurface(side);
  for (int j = 2; j <= g.Count(); ++j) {
    const double xs = g.X(j), ys = g.Y(j);
    if (xs < X1) continue;
    if (xs - X1 <= kSamePoint) {
      // A surface point straight above the start goes on; one at or below it means the
      // line starts on the ground and leaves it at once.
      if (ys - Y1 > kSamePoint) continue;
      x = X1, y = Y1;
      return;
    }
    const double t = (ys - Y1) / (xs - X1);
    if (t == m) {
      x = xs, y = ys;
      return;
    }
    if (m > t) {
      const double x0 = g.X(j - 1), y0 = g.Y(j - 1);
      if (!(xs > x0)) {
        x = xs;
      } else {
        const double ss = (ys - y0) / (xs - x0);
        // A segment of the line's own slope lying below it: the start is on the ground.
        if (m == ss) {
          x = X1, y = Y1;
          return;
        }
        x = ((ys - ss * xs) - Y1 + m * X1) / (m - ss);
        if (x < X1) x = X1;
        if (x > xs) x = xs;
      }
      y = Y1 + m * (x - X1);
      return;
    }
  }
  FailNoGround();
}

// Whether the line from (X1, Y1) with slope m passes through the bottom line of layer k
// strictly beyond X1 and before the exit xExit, at xc. Only where layer k is present
// does its bottom divide the soil: beyond that stretch it has met the ground or a bottom
// above it, and the line passes it by. Lines of the same slope never cross; a crossing
// within a rounding difference of either end counts as none.
bool ThroughBoundary(int side, int k, double X1, double Y1, double m, double xExit, double& xc) {
  const double Bc = LayerBottomElev(side, k);
  const double bc = LayerBottomSlope(side, k);
  if (m == bc) return false;
  xc = ((Bc - Y1) + m * X1) / (m - bc);
  if (!(xc > X1 + kSamePoint && xc < xExit - kSamePoint)) return false;
  double from = 0, to = 0;
  LayerRun(side, k, from, to);
  return xc >= from - kSamePoint && xc <= to + kSamePoint;
}

// Whether layer k is present just beyond the distance x (its end within a rounding
// difference of x counts as passed).
bool PresentBeyond(int side, int k, double x) {
  double from = 0, to = 0;
  LayerRun(side, k, from, to);
  return x >= from - kSamePoint && x < to - kSamePoint;
}

// The layer that the line through (xc, yc) with slope m runs in just beyond xc: the
// first present there whose bottom it lies above, or on and not sinking below (the rule
// of the layer at a point). Where bottoms meet at xc (a layer ends there), this is the
// layer under or over all of them that the line goes on into, not the one that ends.
int LayerBeyond(int side, double xc, double yc, double m) {
  const int nl = NumSoilLayers(side);
  for (int k = 1; k <= nl - 1; ++k) {
    if (!PresentBeyond(side, k, xc)) continue;
    const double d = yc - (LayerBottomElev(side, k) + LayerBottomSlope(side, k) * xc);
    if (d > kSamePoint || (d >= -kSamePoint && m >= LayerBottomSlope(side, k))) return k;
  }
  return nl;
}

// The slope m of a line that starts at (xc, yc) in layer L, turned where it would leave
// L at once: along L's bottom where it starts on it and would sink below, along the top
// of L (the lowest bottom above L present there) where it starts on it and would rise
// above.
double KeptInLayer(int side, int L, double xc, double yc, double m) {
  auto on = [&](int k) {
    return std::fabs(yc - (LayerBottomElev(side, k) + LayerBottomSlope(side, k) * xc)) <= kSamePoint;
  };
  if (L < NumSoilLayers(side) && on(L)) m = std::fmax(m, LayerBottomSlope(side, L));
  for (int k = 1; k < L; ++k) {
    if (PresentBeyond(side, k, xc) && on(k)) m = std::fmin(m, LayerBottomSlope(side, k));
  }
  return m;
}

// Horizontal force on the wall of the failure line from a tip at (0, zm) that starts
// in layer L, with the mean wall friction delta and the wall adhesion Ad. A tip on the
// bottom of layer `boundary` (zm that bottom's elevation at the wall) whose line leaves
// layer L at once has a wall slice of no size in L, and the line goes on in the layer it
// enters.
double FailureLineForce(const Line& l, double zm, int L, double delta, double Ad, int boundary = 0,
                        const ActiveCrack* crack = nullptr) {
  const int nl = NumSoilLayers(l.side);

  FixedWedgeScratch.clear();
  int S = L;
  double X1 = 0, Y1 = zm;
  Developed dev = DevelopedStrength(l.side, S, FactorOfSafety(l, S));
  double alpha = kPiOver4 + l.s * dev.phi / 2;
  double sa = std::sin(alpha), ca = std::cos(alpha);
  double m = sa / ca;

  double wallSa = 0, wallCa = 0;
  SliceFactors wallF{0, 0};
  bool wallDone = false;
  // The piece of the line that bounds the slice at the wall; none (past the end) where
  // that slice has no size.
  std::size_t wallPiece = static_cast<std::size_t>(-1);
  if (boundary != 0) {
    const double bs = LayerBottomSlope(l.side, boundary);
    int d = 0;
    if (S == boundary && m < bs && S < nl) d = +1;   // from the layer above, straight under it
    if (S == boundary + 1 && m > bs) d = -1;         // from the layer below, straight above it
    if (d != 0) {
      wallSa = sa, wallCa = ca, wallF = Factors(l.s, dev.tanPhi, sa, ca);
      wallDone = true;
      S += d;
      dev = DevelopedStrength(l.side, S, FactorOfSafety(l, S));
      alpha = kPiOver4 + l.s * dev.phi / 2;
      sa = std::sin(alpha), ca = std::cos(alpha);
      m = sa / ca;
      if (d > 0 ? m > bs : m < bs) m = bs;
    }
  }

  // A line crosses each boundary at most twice; far more pieces than that means the
  // line keeps turning at one boundary and never reaches the ground.
  for (int pieces = 0;; ++pieces) {
    if (pieces > 4 * nl + 20) FailNoGround();
    double x = 0, y = 0;
    ExitOnSurface(l.side, X1, Y1, m, x, y);

    // The piece leaves its layer where it passes through the layer's top or bottom line
    // under the ground, before it reaches the ground; otherwise it runs to the ground.
    // (Where a boundary meets the ground nearer the wall than the exit, the piece has
    // passed through it; this also holds for a boundary that lies above the ground at
    // the wall and passes below it farther out.)
    bool last = true;
    double xc = 0;
    for (int k = 1; k <= nl - 1; ++k) {
      double xk = 0;
      if (ThroughBoundary(l.side, k, X1, Y1, m, x, xk) && (last || xk < xc)) last = false, xc = xk;
    }
    if (!last) {
      x = xc;
      y = Y1 + m * (x - X1);
    }

    const double X2 = x, Y2 = y;
    const double W = SliceLoad(zm, m, l.side, l.method, X1, Y1, X2, Y2, S);
    const double C = dev.cohesion * std::sqrt((X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1));
    if (!wallDone) {
      wallSa = sa, wallCa = ca, wallF = Factors(l.s, dev.tanPhi, sa, ca);
      wallDone = true;
      wallPiece = FixedWedgeScratch.size();
    }
    FixedWedgeScratch.push_back({X1, Y1, X2, Y2, m, sa, ca, W, C, S, dev});
    if (last) break;

    S = LayerBeyond(l.side, X2, Y2, m);
    dev = DevelopedStrength(l.side, S, FactorOfSafety(l, S));
    alpha = kPiOver4 + l.s * dev.phi / 2;
    sa = std::sin(alpha), ca = std::cos(alpha);
    m = KeptInLayer(l.side, S, X2, Y2, sa / ca);
    X1 = X2, Y1 = Y2;
  }

  // D is -cos(alpha -+ phi -+ delta) / cos(phi). At 0 (a passive wall friction of
  // 45 deg - phi / 2 on this line) the wall force is unbounded: a D that is 0 but for
  // rounding (6E-17 for phi 30, delta 30) gave pressures of 1E+19. Past it (a passive
  // wall friction larger still, as a lower factor of safety develops it) no push of the
  // wall holds the wedge on this line: the formula's force turns negative, which is no
  // resistance the soil has, and a wall designed on it went from the shortest to a far
  // longer one as the factor fell. The tip's forces, and those below it, are not
  // computed: a wall that reaches them is refused, one that does not is not. (The active
  // line never gets there: delta <= phi.)
  const double D = WallDenominator(l.s, wallF, delta);
  if (l.s < 0 ? !(D < -1e-9) : std::fabs(D) <= 1e-9) FailNoEquilibrium(l.s < 0);

  // The force on the wall of the wedge from the wall out to a crack at the distance xc
  // (the line's exit: the whole line). The force each vertical interface hands inward
  // runs from the outermost slice to the wall slice.
  // E: the push handed across the crack by a pressing cover beyond it, which reaches the
  // wall as the cover's own horizontal push, not turned by the slices' friction.
  const std::size_t n = FixedWedgeScratch.size();
  auto forceTo = [&](double xc, double E = 0) {
    double sumF = 0;
    double W = 0, C = 0;  // a wall slice of no size has neither
    for (std::size_t i = n; i-- > 0;) {
      const LinePiece& pc = FixedWedgeScratch[i];
      if (i != wallPiece && !(pc.X1 < xc)) continue;  // beyond the crack
      double w = pc.W, c = pc.C;
      if (xc < pc.X2) {
        const double yc = pc.Y1 + pc.m * (xc - pc.X1);
        w = SliceLoad(zm, pc.m, l.side, l.method, pc.X1, pc.Y1, xc, yc, pc.S);
        c = pc.dev.cohesion * std::sqrt((xc - pc.X1) * (xc - pc.X1) + (yc - pc.Y1) * (yc - pc.Y1));
      }
      if (i == wallPiece) {
        W = w, C = c;
        continue;
      }
      const SliceFactors f = Factors(l.s, pc.dev.tanPhi, pc.sa, pc.ca);
      sumF += SliceForce(l.s, f, w, c, pc.sa, pc.ca);
    }
    const double P = WallForce(l.s, wallF, D, W, C, Ad, sumF, wallSa, wallCa);
    if (!std::isfinite(P)) FailNoEquilibrium();
    return E == 0 ? P : P + E / std::cos(delta);
  };
  const double xe = n == 0 ? 0 : FixedWedgeScratch.back().X2;
  double P = forceTo(xe);
  if (crack != nullptr && crack->on() && l.s > 0) {
    std::vector<double> breaks;
    for (std::size_t i = 1; i < n; ++i) breaks.push_back(FixedWedgeScratch[i].X1);
    auto lineY = [&](double x) {
      for (const LinePiece& pc : FixedWedgeScratch) {
        if (x <= pc.X2) return pc.Y1 + pc.m * (x - pc.X1);
      }
      return FixedWedgeScratch.back().Y2;
    };
    P = crack->Largest(lineY, xe, breaks, forceTo, P);
  }
  return P * std::cos(delta);
}

}  // namespace

namespace wedge {

double Quadratic(double z, double e1, double f1, double e2, double f2, double e3, double f3) {
  return f1 * (z - e2) * (z - e3) / ((e1 - e2) * (e1 - e3)) +
         f2 * (z - e1) * (z - e3) / ((e2 - e1) * (e2 - e3)) +
         f3 * (z - e1) * (z - e2) / ((e3 - e1) * (e3 - e2));
}

void FixedForces(int Side, int Method, ForceExtras* extras) {
  WedgeNoSolution(Method, Side) = 0;
  ClearMisfit(Side);
  const int N = NumGridPoints;
  for (int p = 1; p <= N; ++p) WedgeActiveForce(p, Side) = WedgePassiveForce(p, Side) = 0;
  if (extras) extras->Reset(N);
  const double zs = SurfaceElev(Side, 1);
  const int p0 = FirstGridPointWithin(zs);
  if (p0 == 0) return;
  const int nl = NumSoilLayers(Side);

  // The tips: grid points within a hair of each other are one.
  std::vector<int> first, last;
  for (int p = p0; p <= N;) {
    int q = p;
    while (q + 1 <= N && GridElev(p) - GridElev(q + 1) <= kSameElevation) ++q;
    first.push_back(p);
    last.push_back(q);
    p = q + 1;
  }
  const std::size_t n = first.size();
  // The far points only close the diagrams far below the tip: no line is drawn from
  // them (at a large developed friction angle it would not reach the ground); their
  // forces carry on the quadratic of the last tips, as the last point's does, so their
  // pressures carry on the last layer's diagram, as on a Coulomb side.
  std::size_t nR = n;
  const int lastRegular = LastRegularGridPoint();
  while (nR > 2 && first[nR - 1] > lastRegular) --nR;
  std::vector<double> z(n);
  std::vector<int> boundary(n, 0);
  for (std::size_t j = 0; j < n; ++j) {
    z[j] = GridElev(first[j]);
    if (j > 0) boundary[j] = BoundaryAt(Side, z[j], zs);
    if (boundary[j] != 0) z[j] = LayerBottomElev(Side, boundary[j]);
  }

  // Forces for tips halfway between the points, and at a point on a layer bottom for the
  // wedges of both layers (above: the layer above at the wall; below: the layer below).
  std::vector<double> mid[2], up[2], down[2];
  for (int k = 0; k < 2; ++k) {
    mid[k].assign(n, 0.0);
    up[k].assign(n, 0.0);
    down[k].assign(n, 0.0);
  }
  int L = 1;
  double zprev = zs;
  const ActiveCrack crack(Side, Method);
  WallTerms wall;
  wall.crackBottom = crack.WallBottom();
  // The point at the crack's bottom at the wall closes the active quadratics as a layer
  // bottom does: the force bends sharply there, from none above to the wedges below.
  std::vector<char> crackAt(n, 0);
  const std::vector<int> bendPoints = crack.on() ? CrackBendPoints(crack.WallBottom(), crack.WallBends()) : std::vector<int>();
  for (std::size_t j = 1; j < nR; ++j) {
    crackAt[j] = boundary[j] == 0 && AnyOfPoints(first[j], last[j], bendPoints);
  }
  // A wedge that does not fit the soil figures ends the tips there: the points from the
  // first one at or below its tip on are closed as the far points are, by the quadratic
  // of the tips above carried on.
  Fault misfit;
  for (std::size_t j = 0; j < nR; ++j) {
    wall.Add(Side, L, Method, zprev, z[j]);
    zprev = z[j];
    if (boundary[j] != 0) {
      const double depth = zs - z[j];
      const int b = boundary[j];
      const bool fits = TipFits([&] {
        for (int k = 0; k < 2; ++k) {
          const Line line{Side, Method, k == 0 ? +1.0 : -1.0};
          const double delta = (k == 0 ? wall.Ia : wall.Ip) / depth;
          const double Ad = k == 0 ? wall.Aa : wall.Ap;
          up[k][j] = FailureLineForce(line, z[j], b, delta, Ad, b, &crack);
          down[k][j] = FailureLineForce(line, z[j], b + 1, delta, Ad, b, &crack);
        }
      }, misfit);
      if (!fits) {
        // The tip on the layer bottom is the first point not computed.
        nR = j + 1;
        NoteMisfit(Side, GridElev(last[j - 1]), misfit);
        break;
      }
    }
    if (crackAt[j] != 0) {
      int Lc = L;
      while (Lc < nl && z[j] < LayerBottomElev(Side, Lc)) ++Lc;
      const bool fits = TipFits([&] {
        up[0][j] = down[0][j] =
            FailureLineForce({Side, Method, +1}, z[j], Lc, wall.Ia / (zs - z[j]), wall.Aa, 0, &crack);
      }, misfit);
      if (!fits) {
        nR = j + 1;
        NoteMisfit(Side, GridElev(last[j - 1]), misfit);
        break;
      }
    }
    if (j + 1 >= nR) break;
    const double zm = (z[j] + z[j + 1]) / 2;
    while (nl > 1 && L < nl && zm < LayerBottomElev(Side, L)) ++L;
    wall.Add(Side, L, Method, z[j], zm);
    zprev = zm;
    const double depth = zs - zm;
    const bool fits = TipFits([&] {
      mid[0][j] = FailureLineForce({Side, Method, +1}, zm, L, wall.Ia / depth, wall.Aa, 0, &crack);
      mid[1][j] = FailureLineForce({Side, Method, -1}, zm, L, wall.Ip / depth, wall.Ap);
    }, misfit);
    if (!fits) {
      // The tip halfway down to the next point: that point is the first not computed.
      nR = j + 1;
      NoteMisfit(Side, GridElev(last[j]), misfit);
      break;
    }
    WedgeMidpointForce(first[j], 1) = mid[0][j];
    WedgeMidpointForce(first[j], 2) = mid[1][j];
  }

  // Forces at the points, by the quadratics through the tips of the layer's own stretch
  // of the grid: from the surface (no force) or a layer bottom above it down to the
  // next layer bottom, whose own wedges close the stretch. Past a wedge that did not
  // fit, the last stretch computed runs on to the end of the grid.
  const bool misfitted = WedgeComputedToElev(Side) != -std::numeric_limits<double>::infinity();
  for (int k = 0; k < 2; ++k) {
    auto closes = [&](std::size_t b) { return boundary[b] != 0 || (k == 0 && crackAt[b] != 0); };
    auto ends = [&](std::size_t b) { return closes(b) && (b + 1 < nR || !misfitted); };
    std::vector<double> atPoint(n, 0.0), below(n, 0.0);
    for (std::size_t a = 0; a + 1 < n;) {
      std::size_t b = a + 1;
      while (b + 1 < n && !ends(b)) ++b;
      const bool closed = closes(b) && b + 1 < nR;
      std::vector<double> e = {z[a]}, f = {a == 0 ? 0.0 : down[k][a]};
      for (std::size_t j = a; j < b && j + 1 < nR; ++j) {
        e.push_back((z[j] + z[j + 1]) / 2);
        f.push_back(mid[k][j]);
      }
      if (closed) {
        e.push_back(z[b]);
        f.push_back(up[k][b]);
      }
      auto Q = [&](double x, std::size_t i) { return Quadratic(x, e[i], f[i], e[i + 1], f[i + 1], e[i + 2], f[i + 2]); };
      auto linear = [&](double x, std::size_t i) {
        return f[i] + (f[i + 1] - f[i]) * (x - e[i]) / (e[i + 1] - e[i]);
      };
      const std::size_t m = e.size();
      for (std::size_t j = a + 1; j <= b; ++j) {
        if (closed && j == b) break;
        const double x = z[j];
        const std::size_t i = j - a;  // the point lies between e[i] and e[i + 1]
        double v;
        if (i + 1 >= m) {  // the last point: the quadratic of the last tips carried on
          v = m >= 3 ? Q(x, m - 3) : m == 2 ? linear(x, 0) : f[0];
        } else if (i >= 1 && i + 2 < m) {
          v = (Q(x, i - 1) + Q(x, i)) / 2;
          if (k == 0 && f[i] < 0 && f[i + 1] < 0 && v > 0) v = linear(x, i);
        } else if (i >= 1) {
          v = Q(x, i - 1);
        } else if (i + 2 < m) {
          v = Q(x, i);
        } else {
          v = linear(x, i);
        }
        atPoint[j] = below[j] = v;
      }
      if (closed) {
        atPoint[b] = up[k][b];
        below[b] = down[k][b];
      }
      a = b;
    }
    // Soil that cracks carries no tension: the quadratics through the tips do not take an
    // active force below 0 where they bend into the crack's depth.
    if (k == 0 && crack.on()) {
      for (std::size_t j = 1; j < n; ++j) atPoint[j] = std::fmax(atPoint[j], 0.0), below[j] = std::fmax(below[j], 0.0);
    }
    for (std::size_t j = 1; j < n; ++j) {
      for (int p = first[j]; p <= last[j]; ++p) {
        (k == 0 ? WedgeActiveForce(p, Side) : WedgePassiveForce(p, Side)) = atPoint[j];
        if (extras && boundary[j] != 0 && j + 1 < nR) {
          extras->onBoundary[static_cast<std::size_t>(p)] = 1;
          (k == 0 ? extras->activeBelow : extras->passiveBelow)[static_cast<std::size_t>(p)] = below[j];
        }
      }
    }
  }
}

}  // namespace wedge

void ComputeFixedWedgeForces(int Side, int Method) {
  wedge::Guarded([&] { wedge::FixedForces(Side, Method); });
}
