// Wedge forces by the sweep search: straight failure lines from each grid point at 2
// degree steps from the vertical; the largest active and the smallest passive force over
// every trial up to the limit angle. In layered ground (sloping bottoms, a layer ending
// against the ground, a weak layer under a strong one) and under loads the force over the
// angles has several extremes, so no trial is skipped. A point whose extreme lies at the
// last trial, the limit angle, passed none and is marked.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/problem.h"
#include "pressures/pressures.h"
#include "pressures/wedge_common.h"

namespace {

using namespace wedge;

constexpr double kNoActive = -100000.0;

struct Trial {
  double Pa = kNoActive;
  double Pp = 0;
};

// A trial line's slices from the exit inward, the last one at the wall: one for each
// stretch of the line between crossings, in the layer that lies there (stretches in the
// same layer are one slice).
struct Slice {
  int L;
  double ix, iy, ox, oy;  // inner and outer end of its piece of the line
  double W = 0, len = 0;  // its weight with its surcharge, and its failure-line length
};
// At most one slice per stretch between crossings (a crossing per bottom) and the wall
// slice.
struct SliceList {
  Slice at[kMaxSoilLayers + 1];
  std::size_t n = 0;
  std::size_t size() const { return n; }
  bool empty() const { return n == 0; }
  Slice& back() { return at[n - 1]; }
  const Slice& back() const { return at[n - 1]; }
  const Slice& front() const { return at[0]; }
  void push_back(const Slice& s) { at[n++] = s; }
  const Slice& operator[](std::size_t i) const { return at[i]; }
};

// What a trial line is, whatever the strengths: where it leaves the ground, the layer
// bottoms it crosses, its slices and their whole weights and lengths.
struct LineShape {
  bool exits = false;  // a line that never leaves the ground (or the wall) has no force
  bool along = false;  // the line runs along the bottom through its tip
  int tipBoundary = 0;  // the layer bottom through the tip, if any
  int nCross = 0;
  double xe = 0, ye = 0;
  SliceList slices;
  double cross[kMaxSoilLayers];  // one per bottom at most
};

struct TipShapes;

struct Sweep {
  int side = 1, method = 1, nl = 1;
  double z = 0;   // tip elevation
  double deltaA = 0, deltaP = 0, Aa = 0, Ap = 0;
  WallFriction frictionA, frictionP;  // of deltaA and deltaP
  std::vector<Developed> active, passive;  // per layer, index 0 unused
  std::vector<std::pair<double, double>> runs;  // runs[k]: where bottom k bounds the layers
  const ActiveCrack* crack = nullptr;

  int LayerAt(double x, double y) const { return LayerAtPoint(side, runs, x, y); }

  // Active and passive force of one slice from the wall, (0, z) to (xe, ye), in layer L,
  // with weight plus surcharge W.
  double ActiveOneSlice(int L, double W, double len, double sa, double ca) const {
    const Developed& a = active[static_cast<std::size_t>(L)];
    const SliceFactors fa = Factors(+1, a.tanPhi, sa, ca);
    const double Da = WallDenominator(+1, fa, frictionA);
    return Da == 0 ? kNoActive : WallForce(+1, fa, Da, W, a.cohesion * len, Aa, 0, sa, ca);
  }
  double PassiveOneSlice(int L, double W, double len, double sa, double ca) const {
    const Developed& p = passive[static_cast<std::size_t>(L)];
    const SliceFactors fp = Factors(-1, p.tanPhi, sa, ca);
    const double Dp = WallDenominator(-1, fp, frictionP);
    return Dp == 0 ? 0 : WallForce(-1, fp, Dp, W, p.cohesion * len, Ap, 0, sa, ca);
  }

  // wallLayer: the layer of the slice at the wall (0: the one the line starts in).
  // sa, ca: cos and sin of theta. beat: the active force a line must pass to matter (the
  // largest of the tip's trials so far); a cracked line shown to carry no more is not
  // searched for its largest place.
  Trial Run(double theta, double sa, double ca, int wallLayer, double beat, TipShapes* kept = nullptr,
            int slot = -1) const;

  // The line's shape, as Run would find it.
  void Shape(double theta, double sa, double ca, int wallLayer, LineShape& sh) const;
  // The lines kept for this tip, with the slice at the wall in wallLayer, while the
  // solution keeps its searches; else none.
  TipShapes* KeptTip(int wallLayer) const;
};

// An analysis's trial factors and a design's passes draw the same lines from the same
// tips again and again, with other strengths: while the solution keeps its searches, each
// tip's lines are kept together by their whole-degree angle, the tip's limit line apart.
struct TipShapes {
  static constexpr int kLimitLine = 90;
  std::array<int, kLimitLine + 1> at;  // the line's index in `lines`; -1 where not drawn yet
  std::vector<LineShape> lines;
  TipShapes() { at.fill(-1); }

  // The line in the slot (none: -1), drawn by `draw` into `made` where not kept.
  template <class Draw>
  const LineShape& Line(int slot, LineShape& made, Draw draw) {
    if (slot < 0) {
      draw(made);
      return made;
    }
    int& i = at[static_cast<std::size_t>(slot)];
    if (i >= 0) return lines[static_cast<std::size_t>(i)];
    draw(made);
    lines.push_back(made);
    i = static_cast<int>(lines.size()) - 1;
    return lines.back();
  }
};
struct TipKey {
  int side, wallLayer;
  double z, gradient, seepageBottom;
  bool operator==(const TipKey&) const = default;
};
struct TipKeyHash {
  std::size_t operator()(const TipKey& k) const {
    std::uint64_t h = static_cast<std::uint64_t>(k.side * 31 + k.wallLayer);
    for (double v : {k.z, k.gradient, k.seepageBottom}) {
      h = (h ^ std::bit_cast<std::uint64_t>(v)) * 0x9e3779b97f4a7c15ull;
      h ^= h >> 29;
    }
    return static_cast<std::size_t>(h);
  }
};
// (Far more than the tips of one solution's grids.)
constexpr std::size_t kKeptTips = 4000;
std::unordered_map<TipKey, TipShapes, TipKeyHash> keptTips;
unsigned keptTipsFor = 0;

TipShapes* Sweep::KeptTip(int wallLayer) const {
  if (!KeepingSearches()) return nullptr;
  if (keptTipsFor != KeptSearchesEra() || keptTips.size() >= kKeptTips) {
    keptTips.clear();
    keptTipsFor = KeptSearchesEra();
  }
  return &keptTips[TipKey{side, wallLayer, z, SeepageGradient(method), SeepageBottomElev(method)}];
}

void Sweep::Shape(double theta, double sa, double ca, int wallLayer, LineShape& sh) const {
  sh.exits = false;
  // A line at 90 degrees or more from the vertical falls away from the wall: its slices
  // have no defined weight. A line at 0 or less never leaves the wall.
  if (theta >= kPi / 2 || !(theta > 0)) return;
  // sa = sin(alpha), ca = cos(alpha), alpha from the horizontal.
  const double m = sa / ca;

  // Exit on the ground surface.
  const WedgeFigure& g = WedgeSurface(side);
  double& xe = sh.xe;
  double& ye = sh.ye;
  xe = 0, ye = 0;
  bool found = false;
  for (int j = 2; j <= g.Count() && !found; ++j) {
    const double xs = g.X(j), ys = g.Y(j);
    const double tj = (ys - z) / xs;
    if (tj < m) {
      const double x0 = g.X(j - 1), y0 = g.Y(j - 1);
      if (!(xs > x0)) {
        xe = xs;
      } else {
        const double ss = (ys - y0) / (xs - x0);
        if (m == ss) return;  // parallel to the ground: never leaves it here
        xe = ((ys - ss * xs) - z) / (m - ss);
      }
      ye = m * xe + z;
      found = true;
    } else if (tj == m) {
      xe = xs, ye = ys;
      found = true;
    }
  }
  if (!found) return;  // the line never leaves the ground

  // Where the line passes from one layer into another: through a layer bottom, under
  // the ground, before the exit, within the stretch where that bottom bounds its layer.
  // Beyond that stretch the layer is absent (its bottom has met the ground or a bottom
  // above it), and the bottom line divides nothing. A bottom through the tip is not
  // crossed: the line leaves the tip above it, under it, or along it.
  int& tipBoundary = sh.tipBoundary;
  double* cross = sh.cross;
  int& nCross = sh.nCross;
  tipBoundary = 0, nCross = 0;
  for (int k = 1; k <= nl - 1; ++k) {
    const double Bk = LayerBottomElev(side, k);
    if (Bk == z) {
      tipBoundary = k;
      continue;
    }
    // A boundary above the tip is crossed where the line rises through it, one below the
    // tip where it rises through the line.
    const double bk = LayerBottomSlope(side, k);
    const bool rising = Bk > z ? m > bk : m < bk;
    if (!rising) continue;
    const double xc = (Bk - z) / (m - bk);
    if (!(xc > kSamePoint && xc < xe - kSamePoint)) continue;
    const auto& run = runs[static_cast<std::size_t>(k)];
    if (!(xc >= run.first - kSamePoint && xc <= run.second + kSamePoint)) continue;
    cross[nCross++] = xc;
  }
  for (int i = 1; i < nCross; ++i) {
    for (int j = i; j > 0 && cross[j] < cross[j - 1]; --j) std::swap(cross[j], cross[j - 1]);
  }
  // A line running along the bottom through its tip is weighed with both layers.
  sh.along = tipBoundary != 0 && m == LayerBottomSlope(side, tipBoundary);
  const bool along = sh.along;

  SliceList& slices = sh.slices;
  slices.n = 0;
  double ox = xe, oy = ye;
  for (int i = nCross; i >= 0; --i) {
    const double ix = i == 0 ? 0 : cross[i - 1];
    const double iy = i == 0 ? z : m * ix + z;
    const double xm = (ix + ox) / 2;
    const int L = LayerAt(xm, m * xm + z);
    if (!slices.empty() && slices.back().L == L) {
      slices.back().ix = ix, slices.back().iy = iy;
    } else {
      slices.push_back({L, ix, iy, ox, oy});
    }
    ox = ix, oy = iy;
  }
  // The wall slice in the layer asked for: one of no size where the line leaves it at
  // once (a line running along the tip's boundary is weighed with both layers instead).
  if (wallLayer != 0 && slices.back().L != wallLayer && !along) {
    slices.push_back({wallLayer, 0, z, 0, z});
  }

  // The weight with its surcharge and the failure-line length of each whole slice.
  for (std::size_t i = 0; i < slices.size(); ++i) {
    Slice& sl = slices.at[i];
    const bool none = !(sl.ox - sl.ix > 0);
    sl.W = none ? 0 : SliceLoad(z, m, side, method, sl.ix, sl.iy, sl.ox, sl.oy, sl.L);
    sl.len = none ? 0 : std::sqrt((sl.ox - sl.ix) * (sl.ox - sl.ix) + (sl.oy - sl.iy) * (sl.oy - sl.iy));
  }
  sh.exits = true;
}

Trial Sweep::Run(double theta, double sa, double ca, int wallLayer, double beat, TipShapes* kept, int slot) const {
  Trial t;
  LineShape made;
  auto draw = [&](LineShape& sh) { Shape(theta, sa, ca, wallLayer, sh); };
  if (kept == nullptr) draw(made);
  const LineShape& sh = kept == nullptr ? made : kept->Line(slot, made, draw);
  if (!sh.exits) return t;
  const double m = sa / ca;
  const double xe = sh.xe;
  const int tipBoundary = sh.tipBoundary, nCross = sh.nCross;
  const double* cross = sh.cross;
  const bool along = sh.along;
  const SliceList& slices = sh.slices;
  // The weight and length of slice i as far as the distance xc from the wall.
  auto slicePart = [&](std::size_t i, double xc, double& W, double& len) {
    const Slice& sl = slices[i];
    if (!(xc < sl.ox)) {
      W = sl.W, len = sl.len;
      return;
    }
    const double yc = m * xc + z;
    W = SliceLoad(z, m, side, method, sl.ix, sl.iy, xc, yc, sl.L);
    len = std::sqrt((xc - sl.ix) * (xc - sl.ix) + (yc - sl.iy) * (yc - sl.iy));
  };

  // The active force of the wedge from the wall out to a crack at xc (xe: the whole line).
  auto activeToWall = [&](double xc) {
    if (slices.size() == 1) {
      double W, len;
      slicePart(0, xc, W, len);
      double Pa = ActiveOneSlice(slices.front().L, W, len, sa, ca);
      if (along && tipBoundary + 1 <= nl) {
        const double Pa2 = ActiveOneSlice(tipBoundary + 1, W, len, sa, ca);
        if (Pa == kNoActive || (Pa2 != kNoActive && Pa2 > Pa)) Pa = Pa2;
      }
      return Pa;
    }
    double sumFa = 0;
    for (std::size_t i = 0; i + 1 < slices.size(); ++i) {
      if (!(slices[i].ix < xc)) continue;  // beyond the crack
      double W, len;
      slicePart(i, xc, W, len);
      const Developed& a = active[static_cast<std::size_t>(slices[i].L)];
      const SliceFactors fa = Factors(+1, a.tanPhi, sa, ca);
      if (fa.A != 0) {
        sumFa += SliceForce(+1, fa, W, a.cohesion * len, sa, ca);
      }
    }
    const std::size_t w = slices.size() - 1;
    double W, len;
    slicePart(w, xc, W, len);
    const Developed& a = active[static_cast<std::size_t>(slices[w].L)];
    const SliceFactors fa = Factors(+1, a.tanPhi, sa, ca);
    // The force of this one place of the crack; the line's force is the largest over the
    // places (never below 0) where the soil cracks.
    const double Da = WallDenominator(+1, fa, frictionA);
    return Da == 0 ? kNoActive : WallForce(+1, fa, Da, W, a.cohesion * len, Aa, sumFa, sa, ca);
  };
  // With the push E of a pressing cover handed across the crack: it reaches the wall as
  // the cover's own horizontal push, not turned by the slices' friction (a wedge of no
  // weight cannot make more of it).
  auto activeTo = [&](double xc, double E = 0) {
    const double Pa = activeToWall(xc);
    return Pa == kNoActive || E == 0 ? Pa : Pa + E / frictionA.cos;
  };
  t.Pa = activeTo(xe);
  if (crack != nullptr && crack->on() && t.Pa != kNoActive) {
    // Where every slice's base rises (A > 0) and the wall slice's denominator is negative,
    // the force is linear in each slice's weight and cohesion: it grows with the weight
    // of a slice steeper than its friction (B < 0)
    // and falls with every slice's cohesion and with the weight of a flatter one.
    SliceFactors f[kMaxSoilLayers + 1];
    bool linear = !along;
    for (std::size_t i = 0; i < slices.size() && linear; ++i) {
      f[i] = Factors(+1, active[static_cast<std::size_t>(slices[i].L)].tanPhi, sa, ca);
      linear = f[i].A > 0;
    }
    const std::size_t w = slices.size() - 1;
    const double Da = linear ? WallDenominator(+1, f[w], frictionA) : 0;
    // So no crack place from the line's first in the zone on carries more than the whole
    // slices' weights (those flatter than their friction left out) with the cohesion along
    // the line up to that first place.
    auto bound = [&](double a) {
      auto cohesion = [&](std::size_t i) {
        const Slice& sl = slices[i];
        const double len = a <= sl.ix ? 0 : a >= sl.ox ? sl.len : (a - sl.ix) / ca;
        return active[static_cast<std::size_t>(sl.L)].cohesion * len;
      };
      auto weight = [&](std::size_t i) { return f[i].B < 0 ? slices[i].W : 0.0; };
      double sumFa = 0;
      for (std::size_t i = 0; i < w; ++i) sumFa += SliceForce(+1, f[i], weight(i), cohesion(i), sa, ca);
      return WallForce(+1, f[w], Da, weight(w), cohesion(w), Aa, sumFa, sa, ca);
    };
    // And moving the crack out by dx adds at most w dx of weight (w the heaviest cracked
    // column over the slice's layer) and c dx / cos(alpha) of cohesion to the slice it
    // lies in: where the cohesion outweighs the weight in every slice from a on, the force
    // falls all the way. (In one soil it always does: the crack's own depth makes the
    // column just heavy enough at the critical line.)
    auto falls = [&](double a, std::span<const double> heaviest) {
      // (A wedge of no width at the wall carries nothing where no adhesion acts there.)
      if (!(a > 0) && Aa != 0) return false;
      for (std::size_t i = 0; i < slices.size(); ++i) {
        if (!(slices[i].ox > a) || !(f[i].B < 0)) continue;
        const auto L = static_cast<std::size_t>(slices[i].L);
        const double c = active[L].cohesion;
        if (!(c / ca >= -f[i].B * heaviest[L] * (1 + 1e-9))) return false;
      }
      return true;
    };
    ActiveCrack::Shortcuts shortcuts;
    if (linear && Da < 0) {
      if (std::isfinite(beat)) shortcuts.bound = bound, shortcuts.beat = beat;
      shortcuts.falls = falls;
      shortcuts.pushScale = 1 / frictionA.cos;
    }
    auto lineY = [&](double x) { return m * x + z; };
    t.Pa = crack->Largest(lineY, xe, std::span<const double>(cross, static_cast<std::size_t>(nCross)), activeTo, t.Pa,
                          &shortcuts);
  }

  if (slices.size() == 1) {
    const Slice& sl = slices.front();
    t.Pp = PassiveOneSlice(sl.L, sl.W, sl.len, sa, ca);
    if (along && tipBoundary + 1 <= nl) t.Pp = MinOf(t.Pp, PassiveOneSlice(tipBoundary + 1, sl.W, sl.len, sa, ca));
  } else {
    double sumFp = 0;
    bool passiveFailed = false;
    for (std::size_t i = 0; i < slices.size(); ++i) {
      const Slice& sl = slices[i];
      const bool none = !(sl.ox - sl.ix > 0);  // a slice of no size
      const double W = sl.W, len = sl.len;
      const Developed& p = passive[static_cast<std::size_t>(sl.L)];
      const SliceFactors fp = Factors(-1, p.tanPhi, sa, ca);
      if (i + 1 < slices.size()) {
        bool fail = fp.A == 0;
        if (!fail) {
          const double F = SliceForce(-1, fp, W, p.cohesion * len, sa, ca);
          fail = !(F > 0);
          if (!fail) sumFp += F;
        }
        if (fail) sumFp = 0, passiveFailed = true;
      } else {
        const double Dp = WallDenominator(-1, fp, frictionP);
        if (Dp == 0) {
          passiveFailed = true;
        } else {
          const double P = WallForce(-1, fp, Dp, W, p.cohesion * len, Ap, sumFp, sa, ca);
          // A wall slice of no size adds nothing to what the outer slices hand on: it
          // turns it, and hands on no less.
          if (none ? !(P > 0 && P >= sumFp * (1 - 1e-12)) : !(P > sumFp)) {
            passiveFailed = true;
          } else {
            t.Pp = P;
          }
        }
      }
    }
    if (passiveFailed) t.Pp = 0;
  }
  // A value that is not a number is no solution of this trial.
  if (!std::isfinite(t.Pa)) t.Pa = kNoActive;
  if (!std::isfinite(t.Pp)) t.Pp = 0;
  return t;
}

}  // namespace

namespace wedge {

namespace {

// The cosine and sine of the whole-degree trial angles below 90 degrees, as each trial
// would compute them: every tip tries the same ones.
struct TrialAngles {
  double cosine[90], sine[90];
  TrialAngles() {
    for (int d = 0; d < 90; ++d) {
      const double theta = static_cast<double>(d) * kDegToRad;
      cosine[d] = std::cos(theta), sine[d] = std::sin(theta);
    }
  }
  static constexpr std::size_t size() { return 90; }
};
const TrialAngles kTrialAngles;

// The search of one tip over every trial angle: the largest active and the smallest
// passive force, and whether the last trial lay past each of them.
struct Search {
  double Amax = kNoActive, Pmin = 0;
  bool anyActive = false;  // a trial found an active force
  bool activePast = false, passivePast = false;
};

Search SearchTip(const Sweep& s, double thetaMax, int wallLayer, double first) {
  Search r;
  TipShapes* kept = s.KeptTip(wallLayer);
  bool anyPassive = false;
  double degrees = first - 2;
  bool lastTrial = false;
  while (!lastTrial) {
    degrees += 2.0;
    double theta = degrees * kDegToRad;
    if (theta > thetaMax) theta = thetaMax, lastTrial = true;
    const auto d = static_cast<std::size_t>(degrees);
    const bool tabled = !lastTrial && degrees >= 0 && d < kTrialAngles.size() && degrees == static_cast<double>(d);
    const double beat = r.anyActive ? r.Amax : -HUGE_VAL;
    const int slot = lastTrial ? TipShapes::kLimitLine : tabled ? static_cast<int>(d) : -1;
    const Trial t = tabled ? s.Run(theta, kTrialAngles.cosine[d], kTrialAngles.sine[d], wallLayer, beat, kept, slot)
                           : s.Run(theta, std::cos(theta), std::sin(theta), wallLayer, beat, kept, slot);

    // The sentinel marks a trial without an active force; a force found is never
    // compared with it, as a force in large force units may lie below it.
    if (t.Pa == kNoActive || (r.anyActive && !(t.Pa > r.Amax))) {
      r.activePast = true;
    } else {
      r.Amax = t.Pa;
      r.anyActive = true;
      r.activePast = false;
    }
    // A failed passive trial is exactly 0; any force found counts, however small the
    // force units.
    if (t.Pp > 0) {
      if (!anyPassive) {
        r.Pmin = t.Pp;
        anyPassive = true;
        r.passivePast = false;
      } else if (!(t.Pp > r.Pmin)) {
        r.Pmin = t.Pp;
        r.passivePast = false;
      } else {
        r.passivePast = true;
      }
    }
  }
  return r;
}

// The forces of the points below `last`, from which no line was drawn: the quadratic
// through the last three tips carried on, as the fixed surface carries its own. The tips
// are those of the last layer computed: its top (the surface, with no force, or a layer
// bottom, with the wedges of the layer below) ends them.
void CarryForces(int Side, int p0, int last, ForceExtras& ex) {
  struct Tip {
    double z, active, passive;
  };
  std::vector<Tip> tips;  // the deepest first
  for (int q = last; q >= p0 && tips.size() < 3; --q) {
    const double z = GridElev(q);
    const auto i = static_cast<std::size_t>(q);
    // Points within a hair of each other are one tip, with the forces of the deepest.
    if (!tips.empty() && z - tips.back().z <= kSameElevation && q != p0) continue;
    if (q == p0) {
      if (!tips.empty() && z - tips.back().z <= kSameElevation) tips.pop_back();
      tips.push_back({z, 0, 0});
      break;
    }
    if (ex.onBoundary[i] != 0) {
      tips.push_back({z, ex.noActive[i] != 0 ? 0.0 : ex.activeBelow[i], ex.passiveBelow[i]});
      break;
    }
    tips.push_back({z, ex.noActive[i] != 0 ? 0.0 : WedgeActiveForce(q, Side), WedgePassiveForce(q, Side)});
  }
  auto carried = [&](double x, double Tip::*force) {
    if (tips.size() >= 3) {
      return Quadratic(x, tips[2].z, tips[2].*force, tips[1].z, tips[1].*force, tips[0].z, tips[0].*force);
    }
    if (tips.size() == 2) {
      return tips[1].*force + (tips[0].*force - tips[1].*force) * (x - tips[1].z) / (tips[0].z - tips[1].z);
    }
    return tips.empty() ? 0.0 : tips[0].*force;
  };
  for (int p = last + 1; p <= NumGridPoints; ++p) {
    WedgeActiveForce(p, Side) = carried(GridElev(p), &Tip::active);
    WedgePassiveForce(p, Side) = carried(GridElev(p), &Tip::passive);
  }
}

}  // namespace

void SweepForces(int Side, int Method, ForceExtras* extras) {
  WedgeNoSolution(Method, Side) = 0;
  ClearMisfit(Side);
  const int N = NumGridPoints;
  for (int p = 1; p <= N; ++p) WedgeActiveForce(p, Side) = WedgePassiveForce(p, Side) = 0;
  ForceExtras own;
  ForceExtras& ex = extras ? *extras : own;
  ex.Reset(N);
  const double zs = SurfaceElev(Side, 1);
  const int p0 = LastGridPointAt(zs);
  if (p0 == 0) return;

  Sweep s;
  s.side = Side, s.method = Method, s.nl = NumSoilLayers(Side);
  s.active.resize(static_cast<std::size_t>(s.nl + 1));
  s.passive.resize(static_cast<std::size_t>(s.nl + 1));
  s.runs.assign(static_cast<std::size_t>(s.nl + 1), {0.0, 0.0});
  for (int k = 1; k <= s.nl - 1; ++k) {
    LayerRun(Side, k, s.runs[static_cast<std::size_t>(k)].first, s.runs[static_cast<std::size_t>(k)].second);
  }
  for (int L = 1; L <= s.nl; ++L) {
    s.active[static_cast<std::size_t>(L)] = DevelopedStrength(Side, L, FSActiveUsed(Side, L, Method));
    s.passive[static_cast<std::size_t>(L)] = DevelopedStrength(Side, L, FSPassiveUsed(Side, L, Method));
  }
  const WedgeFigure& g = WedgeSurface(Side);
  // The trials start at 23 degrees from the vertical, or, where a large developed
  // friction angle (a small trial factor of safety) puts the steepest active line
  // (45 degrees - phi / 2) nearer the vertical, 2 degrees or more short of it.
  double phiMax = 0;
  for (int L = 1; L <= s.nl; ++L) phiMax = std::fmax(phiMax, s.active[static_cast<std::size_t>(L)].phi);
  double first = 23;
  const double steepest = 45 - phiMax / kDegToRad / 2;
  if (steepest < first) {
    while (first > 1 && first > steepest - 2) first -= 2;
  }

  const ActiveCrack crack(Side, Method);
  s.crack = &crack;
  int Lt = 1;
  WallTerms wall;
  wall.crackBottom = crack.WallBottom();
  // No line is drawn from the far points, nor from a point whose wedges do not fit the
  // soil figures and the points below it: their forces carry on those of the last tips.
  const int lastRegular = LastRegularGridPoint();
  int last = p0;
  Fault misfit;
  for (int p = p0 + 1; p <= lastRegular; ++p) {
    // A tip within a hair of a layer bottom lies on it, in the layer above.
    const int boundary = BoundaryAt(Side, GridElev(p), zs);
    const double z = boundary != 0 ? LayerBottomElev(Side, boundary) : GridElev(p);
    // The layer of the tip; one below a layer's bottom at most, never past the last.
    while (s.nl > 1 && Lt < s.nl && z < LayerBottomElev(Side, Lt)) ++Lt;
    wall.Add(Side, Lt, Method, GridElev(p - 1), GridElev(p));
    s.z = z;
    s.deltaA = wall.Ia / (zs - GridElev(p));
    s.deltaP = wall.Ip / (zs - GridElev(p));
    s.frictionA = WallFriction(s.deltaA);
    s.frictionP = WallFriction(s.deltaP);
    s.Aa = wall.Aa;
    s.Ap = wall.Ap;

    double thetaMax = -1e300;
    for (int j = 2; j <= g.Count(); ++j) {
      thetaMax = std::fmax(thetaMax, kPi / 2 - std::atan((g.Y(j) - z) / g.X(j)));
    }
    thetaMax -= kTwoDegrees;

    Search r, below;
    const bool twoLayers = boundary != 0 && Lt < s.nl;
    const bool fits = TipFits([&] {
      r = SearchTip(s, thetaMax, boundary != 0 ? Lt : 0, first);
      if (twoLayers) below = SearchTip(s, thetaMax, Lt + 1, first);
    }, misfit);
    if (!fits) {
      NoteMisfit(Side, GridElev(last), misfit);
      break;
    }
    last = p;
    WedgeActiveForce(p, Side) = r.Amax * std::cos(s.deltaA);
    WedgePassiveForce(p, Side) = r.Pmin * std::cos(s.deltaP);
    const std::size_t i = static_cast<std::size_t>(p);
    ex.noActive[i] = r.anyActive ? 0 : 1;
    if (twoLayers) {
      ex.onBoundary[i] = 1;
      // A wedge without an active force below carries the one above.
      ex.activeBelow[i] = !below.anyActive ? WedgeActiveForce(p, Side) : below.Amax * std::cos(s.deltaA);
      ex.passiveBelow[i] = below.Pmin == 0 ? WedgePassiveForce(p, Side) : below.Pmin * std::cos(s.deltaP);
    }
    if ((r.activePast && r.passivePast) || p == N) continue;
    if (!r.activePast) {
      WedgeMarkActive(Side, p) = "*";
      WedgeNoSolution(Method, Side) = 1;
    }
    if (!r.passivePast) {
      WedgeMarkPassive(Side, p) = "*";
      WedgeNoSolution(Method, Side) = 1;
    }
  }
  CarryForces(Side, p0, last, ex);
}

}  // namespace wedge

void ComputeSweepWedgeForces(int Side, int Method) {
  wedge::Guarded([&] { wedge::SweepForces(Side, Method); });
}
