// The tension crack of cohesive soil in the active state. Soil carries no tension: near
// the ground, where the active Rankine stress of the soil column would be a pull, a
// cohesive soil stands cracked, and an active wedge is bounded by the wall, the ground,
// a vertical crack and its trial line from the tip to the crack's bottom. No cohesion
// acts on the crack and no adhesion on the wall above the crack's depth there; the crack
// is dry. For one clay of phi 0 this is the textbook trial wedge: the crack depth is
// 2c / gamma, and the largest force 0.5 gamma (H - z0)^2.
#include <algorithm>
#include <cmath>
#include <limits>

#include <math.h>

#include "model/problem.h"
#include "pressures/pressures.h"
#include "pressures/wedge_common.h"

namespace wedge {

double EffectiveUnitWeight(int side, int method, int layer, double z) {
  if (WaterDataType == "E" && z < WaterElev(side)) {
    const double s = 3 - 2 * side;
    double u = WaterUnitWeight;
    if (!SeepageOption.empty() && (side == 2 || z < SeepageElev) && z > SeepageBottomElev(method)) {
      u = (1 - s * SeepageGradient(method)) * WaterUnitWeight;
    }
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
    layers_[static_cast<std::size_t>(L)] = {ka, 2 * d.cohesion * std::sqrt(ka), LayerMoistUnitWeight(side, L), sat - gw,
                                            sat - (1 - (3 - 2 * side) * SeepageGradient(method)) * gw};
    if (L < nl_) LayerRun(side, L, runs_[static_cast<std::size_t>(L)].first, runs_[static_cast<std::size_t>(L)].second);
  }
  const WedgeFigure& g = WedgeSurface(side);
  for (int j = 2; j < g.Count(); ++j) special_.push_back(g.X(j));
  for (int i = 1; i <= NumLineLoads(side); ++i) special_.push_back(LineLoadDist(side, i) + kSamePoint);
  for (int i = 1; i <= NumStripLoads(side); ++i) {
    special_.push_back(StripStartDist(side, i));
    special_.push_back(StripEndDist(side, i));
  }
  if (NumRampLoads(side) != 0) special_.push_back(RampEndDist(side));
  for (int i = 1; i <= NumTriangularLoads(side); ++i) {
    special_.push_back(TriPeakDist(side, i));
    special_.push_back(TriEndDist(side, i));
  }
  for (int k = 1; k <= NumVariablePoints(side); ++k) special_.push_back(VarLoadDist(side, k));
  for (int L = 1; L < nl_; ++L) {
    const auto& r = runs_[static_cast<std::size_t>(L)];
    if (r.second > 0) special_.push_back(r.second);
  }
  std::sort(special_.begin(), special_.end());
  // Whether any column cracks: only where the soil at the ground has cohesion (the input
  // rules let no surface load pull). The ground's layer changes only at the ground's
  // points and where a layer bottom meets the ground, so one look between each two of
  // those tells.
  {
    std::vector<double> at = {0};
    for (int j = 2; j <= g.Count(); ++j) at.push_back(g.X(j));
    for (int L = 1; L < nl_; ++L) at.insert(at.end(), {runs_[static_cast<std::size_t>(L)].first, runs_[static_cast<std::size_t>(L)].second});
    std::sort(at.begin(), at.end());
    // (Past the figures' far end no line runs.)
    for (std::size_t i = 0; i + 1 < at.size() && !groundCracks_; ++i) {
      for (double probe : {at[i], (at[i] + at[i + 1]) / 2}) {
        if (!(probe >= 0)) continue;
        const int L = LayerAt(probe, Ground(probe) - kSamePoint);
        if (layers_[static_cast<std::size_t>(L)].cohesionTerm > 0) groundCracks_ = true;
      }
    }
  }
  water_ = WaterDataType == "E";
  seepage_ = water_ && !SeepageOption.empty();
  // No crack reaches deeper than where the least effective weight alone brings every
  // layer's stress to zero: lines lying deeper below the ground than that are outside the
  // zone however the column is made up.
  double least = HUGE_VAL;
  for (std::size_t L = 1; L < layers_.size(); ++L) {
    const Layer& l = layers_[L];
    least = std::fmin(least, l.moist);
    if (water_) least = std::fmin(least, l.submerged);
    if (seepage_) least = std::fmin(least, l.seeping);
  }
  deepest_ = HUGE_VAL;
  if (least > 0) {
    deepest_ = 0;
    for (const Layer& l : layers_) {
      if (l.cohesionTerm > 0) deepest_ = std::fmax(deepest_, l.cohesionTerm / (least * l.ka));
    }
  }
  wallBottom_ = Ground(0) - Depth(0);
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

double ActiveCrack::Depth(double x) const {
  if (!on_ || !groundCracks_) return 0;
  const double top = Ground(x);
  double sv = SurchargeAt(side_, x);
  {
    // Most columns do not crack at all: their soil at the ground presses already.
    const Layer& s = layers_[static_cast<std::size_t>(LayerAt(x, top - kSamePoint))];
    if (!(sv * s.ka - s.cohesionTerm < 0)) return 0;
  }
  // The elevations where the column's soil or water changes, below the ground.
  double breaks[3 * kMaxSoilLayers + 4];
  int n = 0;
  for (int k = 1; k <= nl_ - 1; ++k) {
    const auto& run = runs_[static_cast<std::size_t>(k)];
    if (x < run.first || x > run.second) continue;
    const double b = LayerBottomElev(side_, k) + LayerBottomSlope(side_, k) * x;
    if (b < top) breaks[n++] = b;
  }
  if (water_) {
    breaks[n++] = WaterElev(side_);
    if (seepage_) {
      breaks[n++] = SeepageElev;
      breaks[n++] = SeepageBottomElev(method_);
    }
  }
  for (int i = 1; i < n; ++i) {
    for (int j = i; j > 0 && breaks[j] > breaks[j - 1]; --j) std::swap(breaks[j], breaks[j - 1]);
  }
  double y = top;
  for (int i = 0;; ++i) {
    while (i < n && !(breaks[i] < y)) ++i;
    const double next = i < n ? breaks[i] : -std::numeric_limits<double>::infinity();
    const double probe = std::isfinite(next) ? (y + next) / 2 : y - 1;
    const int L = LayerAt(x, probe);
    const Layer& s = layers_[static_cast<std::size_t>(L)];
    const double stress = sv * s.ka - s.cohesionTerm;
    if (!(stress < 0)) return top - y;
    double g = s.moist;
    if (water_ && probe < WaterElev(side_)) {
      g = seepage_ && (side_ == 2 || probe < SeepageElev) && probe > SeepageBottomElev(method_) ? s.seeping : s.submerged;
    }
    // Soil without weight never closes the crack; it stands to the bottom of the figures.
    if (!(g * s.ka > 0)) {
      if (!std::isfinite(next)) return kFarDistance;
      sv += g * (y - next);
      y = next;
      continue;
    }
    const double reach = -stress / (g * s.ka);
    if (!std::isfinite(next) || reach <= y - next) return top - (y - reach);
    sv += g * (y - next);
    y = next;
  }
}

double ActiveCrack::Largest(const std::function<double(double)>& lineY, double xe,
                            const std::vector<double>& breaks, const std::function<double(double)>& force) const {
  // Soil that cracks nowhere: the whole line, with no tension.
  if (!groundCracks_) return std::fmax(force(xe), 0.0);
  auto zone = [&](double x) {
    const double below = Ground(x) - lineY(x);
    return below > deepest_ ? deepest_ - below : Depth(x) - below;
  };
  // The places tried: the line's own breaks, the ground's and the loads' edges, and even
  // steps, so that every stretch of the line within the crack zone is found.
  constexpr int kSteps = 12;
  thread_local std::vector<double> xs, g;
  xs.clear();
  for (int i = 0; i < kSteps; ++i) xs.push_back(xe * i / kSteps);
  for (double b : breaks) {
    if (b > 0 && b < xe) xs.push_back(b);
  }
  for (double s : special_) {
    if (s > 0 && s < xe) xs.push_back(s);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  // The whole line, exactly: its exit always lies in the zone.
  xs.push_back(xe);
  g.resize(xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) g[i] = xs[i] >= xe ? 0 : zone(xs[i]);

  // A crack that reaches the tip leaves that soil standing by itself: no force.
  double best = 0, bestAt = -1;
  bool atEntry = false;
  auto tryAt = [&](double x, bool entry) {
    const double f = force(x);
    if (f > best) best = f, bestAt = x, atEntry = entry;
  };
  for (std::size_t i = 1; i < xs.size(); ++i) {
    if (!(g[i] >= 0)) continue;
    // A line that meets the zone only at its exit (no crack in the ground there) enters it
    // there: the exit is tried below.
    const bool atExit = i + 1 == xs.size() && !(zone(xe - kSamePoint * (1 + xe)) >= 0);
    if (!(g[i - 1] >= 0) && !atExit) {
      // Where the line first comes within the crack zone of this stretch: the zone's edge
      // is straight between the column's breaks, so false position (Illinois) finds it in a
      // few steps, bisection where it bends.
      double a = xs[i - 1], b = xs[i], ga = g[i - 1], gb = g[i];
      int side = 0;
      // (A ten-thousandth of a foot: the force at the zone's edge is near its largest,
      // where it changes little along the line.)
      for (int it = 0; it < 60 && b - a > 1e-4 * (1 + b); ++it) {
        double c = (a * gb - b * ga) / (gb - ga);
        if (!(c > a && c < b) || it % 8 == 7) c = (a + b) / 2;
        const double gc = zone(c);
        if (gc >= 0) {
          b = c, gb = gc;
          if (side == +1) ga /= 2;
          side = +1;
        } else {
          a = c, ga = gc;
          if (side == -1) gb /= 2;
          side = -1;
        }
      }
      tryAt(b, true);
    }
    tryAt(xs[i], false);
  }
  // A largest force between the places tried (the force falls from where the line enters
  // the zone in a uniform soil, so only a largest one farther in is climbed to).
  if (!atEntry && bestAt > 0 && bestAt < xe) {
    const auto at = std::lower_bound(xs.begin(), xs.end(), bestAt);
    const double below = at == xs.begin() ? 0 : *(at - 1);
    const double above = at + 1 < xs.end() ? *(at + 1) : xe;
    double step = std::min(bestAt - below, above - bestAt) / 2;
    for (int it = 0; it < 8 && step > kSamePoint; ++it) {
      bool moved = false;
      for (double x : {bestAt - step, bestAt + step}) {
        if (x > 0 && x < xe && zone(x) >= 0) {
          const double f = force(x);
          if (f > best) best = f, bestAt = x, moved = true;
        }
      }
      if (!moved) step /= 2;
    }
  }
  return best;
}

}  // namespace wedge
