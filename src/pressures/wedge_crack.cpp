// The tension crack of cohesive soil in the active state. Soil carries no tension: down
// to the bottom of the deepest zone where the active Rankine stress of the soil column
// would be a pull, the soil stands cracked (a cover of sand or of soil in compression
// holds nothing of the pull beneath it), and an active wedge is bounded by the wall, the ground,
// a vertical crack and its trial line from the tip to the crack's bottom. No cohesion
// acts on the crack and no adhesion on the wall above the crack's depth there; the crack
// is dry. For one clay of phi 0 this is the textbook trial wedge: the crack depth is
// 2c / gamma, and the largest force 0.5 gamma (H - z0)^2.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "model/problem.h"
#include "pressures/pressures.h"
#include "pressures/wedge_common.h"

namespace wedge {

namespace {

// Whether the flow under the wall runs at the elevation z below the water: in front all
// the way down to its bottom, behind from the seepage elevation down.
bool InSeepageFlow(int side, int method, double z) {
  return !SeepageOption.empty() && (side == 2 || z < SeepageElev) && z > SeepageBottomElev(method);
}

// The push of a stretch of stress s0 at its top, rising by rise a foot, over the height h:
// its pressing part only.
double StretchPush(double s0, double rise, double face, double h) {
  const double s1 = s0 + rise * h;
  if (s0 >= 0 && s1 >= 0) return face * (s0 + s1) / 2 * h;
  if (!(s0 > 0 || s1 > 0)) return 0;
  const double hi = std::fmax(s0, s1);
  return face * hi / 2 * h * hi / (std::fabs(s0) + std::fabs(s1));
}

}  // namespace

double EffectiveUnitWeight(int side, int method, int layer, double z) {
  if (WaterDataType == "E" && z < WaterElev(side)) {
    const double s = 3 - 2 * side;
    double u = WaterUnitWeight;
    if (InSeepageFlow(side, method, z)) u = (1 - s * SeepageGradient(method)) * WaterUnitWeight;
    return LayerSatUnitWeight(side, layer) - u;
  }
  return LayerMoistUnitWeight(side, layer);
}

double SurchargeAt(int side, double x) {
  double q = NumUniformLoads(side) != 0 ? UniformLoad(side) : 0;
  for (int i = 1; i <= NumStripLoads(side); ++i) {
    if (StripStartDist(side, i) <= x && x < StripEndDist(side, i)) q += StripLoad(side, i);
  }
  if (NumRampLoads(side) != 0) {
    const double S = RampStartDist(side), E = RampEndDist(side);
    if (x >= E) {
      q += RampLoad(side);
    } else if (x > S) {
      q += RampLoad(side) * (x - S) / (E - S);
    }
  }
  for (int i = 1; i <= NumTriangularLoads(side); ++i) {
    const double S = TriStartDist(side, i), P = TriPeakDist(side, i), E = TriEndDist(side, i);
    const double v = TriPeakLoad(side, i);
    if (x > S && x <= P && P > S) q += v * (x - S) / (P - S);
    if (x > P && x < E) q += v * (E - x) / (E - P);
  }
  const int m = NumVariablePoints(side);
  for (int k = 1; k + 1 <= m; ++k) {
    const double x0 = VarLoadDist(side, k), x1 = VarLoadDist(side, k + 1);
    if (!(x1 - x0 > 0.0001) || x < x0 || x >= x1) continue;
    q += VarLoadValue(side, k) + (VarLoadValue(side, k + 1) - VarLoadValue(side, k)) * (x - x0) / (x1 - x0);
  }
  return q;
}

template <class Visit>
void ActiveCrack::WalkFace(double x, double yLine, Visit visit) const {
  // The column's stretches of one soil and one water from the ground down to the line;
  // each next level is found by a scan (a column has few), and the layer is looked up
  // again only past a layer bottom. visit(layer, stress at the top, at the bottom, height)
  // returns false to stop.
  const double top = Ground(x);
  if (!(yLine < top)) return;
  double sv = LoadAt(x);
  double levels[3 * kMaxSoilLayers + 4];
  bool bottoms[3 * kMaxSoilLayers + 4];
  int n = 0;
  for (const Level& l : levelsOf_) {
    if (x < l.from || x > l.to) continue;
    const double b = l.elev + l.slope * x;
    if (b < top && b > yLine) bottoms[n] = true, levels[n++] = b;
  }
  if (water_) {
    bottoms[n] = false, levels[n++] = waterElev_;
    if (seepage_) bottoms[n] = false, levels[n++] = seepTop_, bottoms[n] = false, levels[n++] = seepBottom_;
  }
  double y = top;
  int L = 0;
  bool newLayer = true;
  while (y > yLine) {
    double next = yLine;
    int at = -1;
    for (int i = 0; i < n; ++i) {
      if (levels[i] < y && levels[i] > next) next = levels[i], at = i;
    }
    const double mid = (y + next) / 2, h = y - next;
    if (newLayer) L = LayerAt(x, mid);
    const Layer& s = layers_[static_cast<std::size_t>(L)];
    double g = s.moist;
    if (water_ && mid < waterElev_) {
      const bool flowing = seepage_ && (side_ == 2 || mid < seepTop_) && mid > seepBottom_;
      g = flowing ? s.seeping : s.submerged;
    }
    const double s0 = sv * s.ka - s.cohesionTerm;
    if (!visit(s, s0, s0 + g * s.ka * h, h)) return;
    newLayer = at >= 0 && bottoms[at];
    sv += g * h;
    y = next;
  }
}

ActiveCrack::ActiveCrack(int side, int method) : side_(side), method_(method), nl_(NumSoilLayers(side)) {
  for (int L = 1; L <= nl_; ++L) {
    if (LayerCohesion(side, L) > 0 && DevelopedStrength(side, L, FSActiveUsed(side, L, method)).cohesion > 0) on_ = true;
  }
  if (!on_) return;
  layers_.resize(static_cast<std::size_t>(nl_ + 1));
  runs_.assign(static_cast<std::size_t>(nl_ + 1), {0.0, 0.0});
  for (int L = 1; L <= nl_; ++L) {
    const Developed d = DevelopedStrength(side, L, FSActiveUsed(side, L, method));
    const double ka = std::pow(std::tan(kPiOver4 - d.phi / 2), 2);
    const double sat = LayerSatUnitWeight(side, L), gw = WaterUnitWeight;
    // (Level ground, a vertical wall: Coulomb's coefficient times cos(delta).)
    const double root = std::sqrt(std::sin(d.phi + d.delta) * std::sin(d.phi) / std::cos(d.delta));
    const double kah = std::pow(std::cos(d.phi), 2) / std::pow(1 + root, 2);
    layers_[static_cast<std::size_t>(L)] = {ka,
                                            2 * d.cohesion * std::sqrt(ka),
                                            ka > 0 ? std::fmin(1.0, kah / ka) : 1.0,
                                            LayerMoistUnitWeight(side, L),
                                            sat - gw,
                                            sat - (1 - (3 - 2 * side) * SeepageGradient(method)) * gw};
    if (L < nl_) LayerRun(side, L, runs_[static_cast<std::size_t>(L)].first, runs_[static_cast<std::size_t>(L)].second);
  }
  const WedgeFigure& g = WedgeSurface(side);
  for (int j = 2; j < g.Count(); ++j) special_.push_back(g.X(j));
  // A load that starts or stops at once bends the force of a wedge cracked there (a line
  // load makes it jump); the rest change the wedge's weight smoothly.
  for (int i = 1; i <= NumLineLoads(side); ++i) bends_.push_back(LineLoadDist(side, i) + kSamePoint);
  for (int i = 1; i <= NumStripLoads(side); ++i) bends_.insert(bends_.end(), {StripStartDist(side, i), StripEndDist(side, i)});
  for (int k = 1; k <= NumVariablePoints(side); ++k) bends_.push_back(VarLoadDist(side, k));
  std::sort(bends_.begin(), bends_.end());
  special_.insert(special_.end(), bends_.begin(), bends_.end());
  if (NumRampLoads(side) != 0) special_.insert(special_.end(), {RampStartDist(side), RampEndDist(side)});
  for (int i = 1; i <= NumTriangularLoads(side); ++i) {
    special_.push_back(TriStartDist(side, i));
    special_.push_back(TriPeakDist(side, i));
    special_.push_back(TriEndDist(side, i));
  }
  for (int L = 1; L < nl_; ++L) {
    const auto& r = runs_[static_cast<std::size_t>(L)];
    if (r.second > 0) special_.push_back(r.second);
  }
  std::sort(special_.begin(), special_.end());
  water_ = WaterDataType == "E";
  seepage_ = water_ && !SeepageOption.empty();
  for (int k = 1; k <= nl_ - 1; ++k) {
    const auto& run = runs_[static_cast<std::size_t>(k)];
    levelsOf_.push_back({run.first, run.second, LayerBottomElev(side, k), LayerBottomSlope(side, k)});
  }
  if (water_) {
    waterElev_ = WaterElev(side);
    if (seepage_) seepTop_ = SeepageElev, seepBottom_ = SeepageBottomElev(method);
  }
  if (NumStripLoads(side) == 0 && NumRampLoads(side) == 0 && NumTriangularLoads(side) == 0 &&
      NumVariablePoints(side) < 2) {
    evenLoad_ = NumUniformLoads(side) != 0 ? UniformLoad(side) : 0;
  }
  {
    bool grows = !std::isnan(evenLoad_);
    for (const Level& l : levelsOf_) grows = grows && l.slope == 0;
    const WedgeFigure& ground = WedgeSurface(side);
    for (int j = 2; j <= ground.Count() && grows; ++j) grows = ground.Y(j) >= ground.Y(j - 1);
    coversGrowOut_ = grows;
  }
  heaviestCracked_.assign(layers_.size() + 1, 0.0);
  for (std::size_t L = layers_.size() - 1; L >= 1; --L) {
    const Layer& l = layers_[L];
    double& h = heaviestCracked_[L];
    h = heaviestCracked_[L + 1];
    if (l.cohesionTerm > 0) h = std::fmax(h, l.cohesionTerm / l.ka);
    const bool weightless = !(l.moist > 0) || (water_ && !(l.submerged > 0)) || (seepage_ && !(l.seeping > 0));
    if (weightless) h = HUGE_VAL;
  }
  // Whether any column cracks is known once the crack's bottom is tabulated: within each
  // straight piece the column's stresses change in step with x, so a column in tension
  // between two without any would change the make-up at the piece's ends.
  TabulateBottom();
  groundCracks_ = cracked_;
  wallBottom_ = Ground(0) - Depth(0);
  if (covered_) {
    // The wall's column, for the push it hands across a crack (WallFaceForce), and the
    // pressing soil's own edges above the crack's bottom at the wall: where a stretch's
    // stress crosses zero (a layer's bottom is a grid point of its own already).
    const double top = Ground(0);
    double y = top, above = 0;
    WalkFace(0, top - kFarDistance, [&](const Layer& l, double s0, double s1, double h) {
      wallColumn_.push_back({y, y - h, s0, h > 0 ? (s1 - s0) / h : 0, l.face, above});
      above += StretchPush(s0, wallColumn_.back().rise, l.face, h);
      if ((s0 < 0) != (s1 < 0) && s0 != 0 && s1 != 0) {
        const double z = y - h * s0 / (s0 - s1);
        if (z < top - kSameElevation && z > wallBottom_ + kSameElevation) wallBends_.push_back(z);
      }
      y -= h;
      return true;
    });
  }
}

double ActiveCrack::Ground(double x) const {
  const WedgeFigure& g = WedgeSurface(side_);
  for (int j = 2; j <= g.Count(); ++j) {
    const double x0 = g.X(j - 1), x1 = g.X(j);
    if (x > x1 && j < g.Count()) continue;
    if (!(x1 > x0)) return g.Y(j);
    return g.Y(j - 1) + (g.Y(j) - g.Y(j - 1)) * (x - x0) / (x1 - x0);
  }
  return g.Y(g.Count());
}

int ActiveCrack::LayerAt(double x, double y) const { return LayerAtPoint(side_, runs_, x, y); }

double ActiveCrack::Depth(double x) const { return ColumnDepth(x, nullptr); }

double ActiveCrack::ColumnDepth(double x, std::uint64_t* makeup) const {
  // makeup: what the column is made of down to the crack's bottom (the layers and waters
  // passed, in order, and how the crack ended). Where it is the same, the crack's bottom
  // moves straight with x between the ground's and the loads' points.
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  auto done = [&](std::uint64_t how, double depth) {
    if (makeup != nullptr) mix(how), *makeup = h;
    return depth;
  };
  if (!on_) return done(1, 0);
  const double top = Ground(x);
  double sv = SurchargeAt(side_, x);
  // The elevations where the column's soil or water changes, below the ground.
  double breaks[3 * kMaxSoilLayers + 4];
  int ids[3 * kMaxSoilLayers + 4];
  int n = 0;
  for (int k = 1; k <= nl_ - 1; ++k) {
    const auto& run = runs_[static_cast<std::size_t>(k)];
    if (x < run.first || x > run.second) continue;
    const double b = LayerBottomElev(side_, k) + LayerBottomSlope(side_, k) * x;
    if (b < top) ids[n] = k, breaks[n++] = b;
  }
  if (water_) {
    ids[n] = 1001, breaks[n++] = WaterElev(side_);
    if (seepage_) {
      ids[n] = 1002, breaks[n++] = SeepageElev;
      ids[n] = 1003, breaks[n++] = SeepageBottomElev(method_);
    }
  }
  for (int i = 1; i < n; ++i) {
    for (int j = i; j > 0 && breaks[j] > breaks[j - 1]; --j) std::swap(breaks[j], breaks[j - 1]), std::swap(ids[j], ids[j - 1]);
  }
  // Soil has no tensile strength anywhere in the column: a cohesionless cover or a band
  // in compression over a clay still in tension does not hold the clay's pull, so the
  // crack runs to the bottom of the deepest zone in tension, whatever lies above it. The
  // stress grows down each stretch of one soil and one water, and may drop where a
  // stronger soil starts, so every stretch is looked at.
  double deepest = 0, pressed = HUGE_VAL;  // pressed: the first depth where the soil presses
  std::uint64_t how = 2, where = 0;  // 2: no zone in tension
  double y = top;
  for (int i = 0, stretch = 0;; ++stretch) {
    while (i < n && !(breaks[i] < y)) ++i;
    const double next = i < n ? breaks[i] : -std::numeric_limits<double>::infinity();
    const double probe = std::isfinite(next) ? (y + next) / 2 : y - 1;
    const int L = LayerAt(x, probe);
    mix(static_cast<std::uint64_t>(L) << 8);
    const Layer& s = layers_[static_cast<std::size_t>(L)];
    const double stress = sv * s.ka - s.cohesionTerm;
    double g = s.moist;
    if (water_ && probe < WaterElev(side_)) g = InSeepageFlow(side_, method_, probe) ? s.seeping : s.submerged;
    if (!(stress < 0)) {
      pressed = std::fmin(pressed, top - y);
    } else {
      where = static_cast<std::uint64_t>(stretch);
      if (!(g * s.ka > 0)) {
        // Soil without weight never closes the crack; it stands to the bottom of the figures.
        if (!std::isfinite(next)) return done(4 | where << 8, kFarDistance);
        how = 6, deepest = top - next;
      } else {
        const double reach = -stress / (g * s.ka);
        if (!std::isfinite(next) || reach <= y - next) {
          how = 5, deepest = top - (y - reach);
          if (std::isfinite(next)) pressed = std::fmin(pressed, deepest);
        } else {
          how = 6, deepest = top - next;
        }
      }
    }
    if (!std::isfinite(next)) break;
    sv += g * (y - next);
    y = next;
    mix(static_cast<std::uint64_t>(ids[i]) << 16);
  }
  if (deepest > 0) cracked_ = true;
  if (pressed < deepest) covered_ = true;
  return done(how | where << 8, deepest);
}

void ActiveCrack::TabulateBottom() {
  // Between the ground's points, the loads' edges and the layers' ends, the column's
  // layers and waters change thickness in step with x, so its stresses do, and so does
  // the crack's depth while the column's make-up down to the crack's bottom stays the
  // same: the crack's bottom is straight there. Where the make-up changes (the bottom
  // passes a layer's bottom or the water, or the ground's soil stops cracking) it is found
  // to a hair, and the bottom may jump.
  const WedgeFigure& g = WedgeSurface(side_);
  std::vector<double> knots = {0};
  for (double s : special_) knots.push_back(s);
  for (int L = 1; L < nl_; ++L) knots.push_back(runs_[static_cast<std::size_t>(L)].first);
  // (Past the figures' far end no line runs.)
  const double end = std::fmax(g.X(g.Count()), *std::max_element(knots.begin(), knots.end()));
  knots.push_back(end);
  std::sort(knots.begin(), knots.end());
  knots.erase(std::remove_if(knots.begin(), knots.end(), [&](double k) { return !(k >= 0 && k <= end); }), knots.end());
  knots.erase(std::unique(knots.begin(), knots.end()), knots.end());
  auto bottomAt = [&](double x, std::uint64_t& makeup) { return Ground(x) - ColumnDepth(x, &makeup); };
  // The pieces of [x0, x1], whose ends have the make-ups m0 and m1.
  int looks = 20000;
  std::function<void(double, double, std::uint64_t, double, double, std::uint64_t)> split;
  split = [&](double x0, double b0, std::uint64_t m0, double x1, double b1, std::uint64_t m1) {
    if (m0 == m1) {
      // One straight piece with the piece before it where the make-up is the same.
      if (!bottom_.empty() && bottom_.back().makeup == m0 && bottom_.back().x1 == x0) {
        Piece& p = bottom_.back();
        p.x1 = x1, p.slope = x1 > p.x0 ? (b1 - p.b0) / (x1 - p.x0) : 0;
      } else {
        bottom_.push_back({x0, x1, b0, x1 > x0 ? (b1 - b0) / (x1 - x0) : 0, m0});
      }
      return;
    }
    // (A bottom that runs along a layer's bottom or the water could change its make-up
    // at every rounding: where the looks run out, the pieces are taken as they are, the
    // two make-ups giving the same bottom there.)
    if (x1 - x0 <= 1e-9 * (1 + x1) || looks <= 0) {
      bottom_.push_back({x0, x1, b0, x1 > x0 ? (b1 - b0) / (x1 - x0) : 0, 0});
      return;
    }
    --looks;
    const double xm = (x0 + x1) / 2;
    std::uint64_t mm = 0;
    const double bm = bottomAt(xm, mm);
    split(x0, b0, m0, xm, bm, mm);
    split(xm, bm, mm, x1, b1, m1);
  };
  for (std::size_t k = 0; k + 1 < knots.size(); ++k) {
    const double a = knots[k], b = knots[k + 1];
    // Just inside the ends: at a point itself a load or a layer may stop.
    const double d = std::fmin(1e-9 * (1 + b), (b - a) / 4);
    std::uint64_t m0 = 0, m1 = 0;
    const double xa = a + d, xb = b - d;
    const double ba = bottomAt(xa, m0), bb = bottomAt(xb, m1);
    const std::size_t first = bottom_.size();
    split(xa, ba, m0, xb, bb, m1);
    // The end pieces reach the points themselves.
    Piece& f = bottom_[first];
    f.b0 -= f.slope * (f.x0 - a), f.x0 = a;
    bottom_.back().x1 = b;
  }
  if (bottom_.empty()) bottom_.push_back({0, 0, Ground(0) - Depth(0), 0, 0});
}

std::size_t ActiveCrack::PieceAt(double x) const {
  const auto at = std::upper_bound(bottom_.begin(), bottom_.end(), x, [](double v, const Piece& p) { return v < p.x1; });
  return at == bottom_.end() ? bottom_.size() - 1 : static_cast<std::size_t>(at - bottom_.begin());
}

double ActiveCrack::FaceForce(double x, double yLine, bool* open) const {
  double push = 0;
  *open = false;
  WalkFace(x, yLine, [&](const Layer& s, double s0, double s1, double h) {
    if (s0 < 0 || s1 < 0) *open = true;
    push += StretchPush(s0, h > 0 ? (s1 - s0) / h : 0, s.face, h);
    return true;
  });
  return push;
}

bool ActiveCrack::OpenAbove(double x, double yLine) const {
  // Most columns pull at the ground itself (a cohesive soil cracked there): that is seen
  // before the column's levels are gathered.
  const double top = Ground(x);
  if (!(yLine < top)) return false;
  const Layer& atGround = layers_[static_cast<std::size_t>(LayerAt(x, top - kSamePoint))];
  if (LoadAt(x) * atGround.ka - atGround.cohesionTerm < 0) return true;
  bool open = false;
  WalkFace(x, yLine, [&](const Layer&, double s0, double s1, double) { return !(open = s0 < 0 || s1 < 0); });
  return open;
}

double ActiveCrack::WallFaceForce(double yLine) const {
  // The stretch holding yLine (the stretches run down from the ground), then its part.
  const auto st = std::partition_point(wallColumn_.begin(), wallColumn_.end(),
                                       [&](const Stretch& s) { return !(s.bottom < yLine); });
  if (st == wallColumn_.end()) return wallColumn_.empty() ? 0.0 : wallColumn_.back().above;
  if (!(st->top > yLine)) return st->above;
  return st->above + StretchPush(st->s0, st->rise, st->face, st->top - yLine);
}

double ActiveCrack::CrackPush(double x, double yLine, bool* open, bool* full) const {
  const double atWall = WallFaceForce(yLine);
  // Where every column holds the wall's, or the wall's column hands on nothing, the wall's
  // is the push, and only whether the crack stands open is looked at.
  if (coversGrowOut_ || !(atWall > 0)) {
    *open = OpenAbove(x, yLine);
    if (full != nullptr) *full = true;
    return atWall;
  }
  const double E = FaceForce(x, yLine, open);
  if (full != nullptr) *full = E >= atWall;
  return std::fmin(E, atWall);
}

double ActiveCrack::Largest(FunctionRef<double(double)> lineY, double xe, std::span<const double> breaks,
                            FunctionRef<double(double, double)> force, double whole, const Shortcuts* shortcuts) const {
  // Soil that cracks nowhere: the whole line, with no tension.
  if (!groundCracks_) return std::fmax(whole, 0.0);

  // Where the line lies within the crack zone: between the line's breaks and the crack
  // bottom's pieces both are straight, so each crossing is found exactly. (The breaks and
  // the pieces both run outward: they are walked together.)
  thread_local std::vector<double> kinks;
  thread_local std::vector<std::pair<double, double>> stretches;
  stretches.clear();
  bool in = false;
  double start = 0;
  std::size_t piece = 0, next = 0;
  while (next < breaks.size() && !(breaks[next] > 0)) ++next;
  double u = 0, yu = lineY(0);
  while (u < xe) {
    while (piece + 1 < bottom_.size() && !(bottom_[piece].x1 > u)) ++piece;
    double v = std::fmin(xe, bottom_[piece].x1);
    if (piece + 1 == bottom_.size()) v = xe;
    if (next < breaks.size() && breaks[next] < v) v = breaks[next++];
    if (!(v > u)) {
      if (!(v < xe)) break;
      continue;
    }
    const double yv = lineY(v);
    const double zu = yu - BottomOnPiece(u, piece), zv = yv - BottomOnPiece(v, piece);
    // (The crack's bottom may jump at a piece's end, carrying the line in or out.)
    if (zu >= 0 && !in) in = true, start = u;
    if (!(zu >= 0) && in) in = false, stretches.push_back({start, u});
    if (!(zu >= 0) && zv >= 0) {
      in = true, start = std::fmin(v, u + (v - u) * -zu / (zv - zu));
    } else if (zu >= 0 && !(zv >= 0)) {
      in = false, stretches.push_back({start, std::fmax(u, u + (v - u) * zu / (zu - zv))});
    }
    u = v, yu = yv;
  }
  if (in) stretches.push_back({start, xe});
  // The caller's shortcuts hold under a cover only where it says what the cover's push
  // is worth to its force.
  const bool shortcut = shortcuts != nullptr && (!covered_ || shortcuts->pushScale > 0);
  // Under a cover no place from p on is handed more push than the wall's column gives
  // above the line's lowest point there.
  auto mostPush = [&](double p) {
    return covered_ ? shortcuts->pushScale * WallFaceForce(std::fmin(lineY(p), lineY(xe))) : 0.0;
  };
  if (shortcut && !stretches.empty()) {
    const double a = stretches.front().first;
    // (A margin for the roundings of the bound's own sums.)
    const double beat = shortcuts->beat;
    if (shortcuts->bound && shortcuts->bound(a) + mostPush(a) <= beat - 1e-9 * (1 + std::fabs(beat)))
      return std::fmax(whole, 0.0);

    // A line within the zone from a to its exit has no more above it anywhere than the
    // heaviest column cracked down to its layer or a deeper one, but for a line load:
    // where every place the search would try then carries no more than the first (at the
    // wall, a wedge of no width), the first is the line's.
    bool lineLoad = false;
    for (int i = 1; i <= NumLineLoads(side_) && !lineLoad; ++i) {
      const double d = LineLoadDist(side_, i);
      lineLoad = d > a && d <= xe;
    }
    if (stretches.size() == 1 && stretches.front().second >= xe && !lineLoad && shortcuts->falls) {
      if (!covered_) {
        if (shortcuts->falls(a, heaviestCracked_)) return std::fmax(std::fmax(whole, 0.0), a > 0 ? force(a, 0.0) : 0.0);
      } else if (lineY(xe) >= lineY(a)) {
        // Under a cover the push handed on at a place is no more than the wall's column
        // gives above the line there, which only falls as a rising line goes out: where
        // the crack stands open at the first place, takes the whole of that there, and
        // the wedge's own force falls too, the first place is the line's.
        const double x = std::fmax(a, 1e-9 * (1 + xe));
        bool open = false, full = false;
        const double push = CrackPush(x, lineY(x), &open, &full);
        if (open && full && shortcuts->falls(a, heaviestCracked_)) return std::fmax(std::fmax(whole, 0.0), force(x, push));
      }
    }
  }
  // The places where the force bends: the line's breaks (another slice's strength takes
  // over) and the edges of loads that start or stop at once. Elsewhere (the ground's
  // points, the layers' ends, the water levels) the wedge's weight changes its growth but
  // grows without a bend.
  kinks.clear();
  for (double b : breaks) {
    if (b > 0 && b < xe) kinks.push_back(b);
  }
  for (double s : bends_) {
    if (s > 0 && s < xe) kinks.push_back(s);
  }
  std::sort(kinks.begin(), kinks.end());

  // The whole line always counts: its exit lies in the zone (the crack there has no
  // height). A crack that reaches the tip leaves that soil standing by itself: no force.
  double best = std::fmax(whole, 0.0);
  // Under a pressing cover a place is a crack only where the crack stands open somewhere
  // above the line: a vertical face in soil that presses all the way is no crack.
  // The push is the smaller of the column's at the crack and the wall's own down to the
  // same elevation: a cover that thickens away from the wall hands on no more than it
  // would put on the wall itself, so cohesion that cracks the soil beneath never loads the
  // wall beyond the same soil without it.
  auto place = [&](double x) {
    if (!covered_) return force(x, 0.0);
    bool open = false;
    const double push = CrackPush(x, lineY(x), &open);
    return open ? force(x, push) : 0.0;
  };
  auto at = [&](double x) {
    const double f = x >= xe ? whole : place(x);
    best = std::fmax(best, f);
    return f;
  };
  // Between two kinks the wedge's weight and failure line grow smoothly with the crack's
  // place, and its force is a parabola there for even soil and ground: the largest force
  // inside is the vertex of the parabola through three forces, refined by a few more.
  auto inside = [&](double p, double fp, double q, double fq) {
    const bool fromWall = !(p > 0);  // no crack at the wall itself: start a little in
    double x1 = fromWall ? q / 4 : p, f1 = fromWall ? at(x1) : fp;
    double x2 = fromWall ? q / 2 : (p + q) / 2, f2 = at(x2);
    double x3 = q, f3 = fq;
    for (int it = 0; it < 6; ++it) {
      if (!(f2 >= f1 && f2 >= f3)) return;  // the largest lies at an end
      const double d1 = (x2 - x1) * (f2 - f3), d3 = (x2 - x3) * (f2 - f1);
      const double den = d1 - d3;
      if (!(den != 0)) return;
      double v = x2 - ((x2 - x1) * d1 - (x2 - x3) * d3) / (2 * den);
      if (!(v > x1 && v < x3)) return;
      if (std::fabs(v - x2) <= 1e-5 * (1 + x2)) return;
      const double fv = at(v);
      if (v < x2) {
        if (fv >= f2) x3 = x2, f3 = f2, x2 = v, f2 = fv;
        else x1 = v, f1 = fv;
      } else {
        if (fv >= f2) x1 = x2, f1 = f2, x2 = v, f2 = fv;
        else x3 = v, f3 = fv;
      }
    }
  };
  // No place from p on can pass what has been found, on this line or (beat) on the tip's
  // lines before it, where the caller's bound from p, with the most a cover can hand on
  // there, does not: the rest of the line is not searched.
  auto beaten = [&](double p) {
    if (!shortcut || !shortcuts->bound) return false;
    const double mark = std::fmax(best, shortcuts->beat);
    return shortcuts->bound(p) + mostPush(p) <= mark - 1e-9 * (1 + std::fabs(mark));
  };
  for (const auto& [a, b] : stretches) {
    // A crack at the wall leaves a wedge of no width, which carries nothing of its own but
    // hands on the push of a pressing cover above the crack's open part.
    double p = a, fp = a > 0 ? at(a) : covered_ ? at(1e-9 * (1 + xe)) : 0;
    auto next = std::upper_bound(kinks.begin(), kinks.end(), a);
    for (;;) {
      const double q = next != kinks.end() && *next < b ? *next++ : b;
      if (!(q > p)) {
        if (q >= b) break;
        continue;
      }
      if (beaten(p)) return best;
      const double fq = at(q);
      inside(p, fp, q, fq);
      p = q, fp = fq;
      if (q >= b) break;
    }
  }
  return best;
}

}  // namespace wedge
