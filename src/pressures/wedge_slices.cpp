// Limit equilibrium of the vertical slices of a trial wedge, and the wall friction and
// adhesion that act on the slice at the wall.
#include <cmath>

#include "model/problem.h"
#include "pressures/pressures.h"
#include "pressures/wedge_common.h"

namespace wedge {

void WallTerms::Add(int side, int layer, int method, double top, double bottom) {
  const Developed a = DevelopedStrength(side, layer, FSActiveUsed(side, layer, method));
  const Developed p = DevelopedStrength(side, layer, FSPassiveUsed(side, layer, method));
  const double length = top - bottom;
  Ia += length * a.delta;
  Ip += length * p.delta;
  // A wall that the soil has cracked away from takes no adhesion.
  const double held = top <= crackBottom ? length : std::fmax(crackBottom - bottom, 0.0);
  Aa += held * a.adhesion;
  Ap += length * p.adhesion;
}

SliceFactors Factors(double s, double tanPhi, double sinAlpha, double cosAlpha) {
  return {s * tanPhi * sinAlpha + cosAlpha, s * tanPhi * cosAlpha - sinAlpha};
}

double SliceForce(double s, const SliceFactors& f, double W, double C, double sinAlpha,
                  double cosAlpha) {
  return ((W - s * C * sinAlpha) * f.B + s * C * cosAlpha * f.A) / (-f.A);
}

double WallDenominator(double s, const SliceFactors& f, double delta) {
  return WallDenominator(s, f, WallFriction(delta));
}

double WallDenominator(double s, const SliceFactors& f, const WallFriction& d) {
  return s * d.sin * f.B - d.cos * f.A;
}

double WallForce(double s, const SliceFactors& f, double D, double W, double C, double Ad,
                 double sumF, double sinAlpha, double cosAlpha) {
  return ((W - s * C * sinAlpha - s * Ad) * f.B - (sumF - s * C * cosAlpha) * f.A) / D;
}

// The active force is linear in each strength: the wall slice's cohesion adds
// C (A cos(alpha) - B sin(alpha)) / D = C / D, the wall adhesion -Ad B / D, and the outer
// slices' cohesion, through the force they hand on, -A (sumF - sumF0) / D. Cohesion and
// adhesion are resistances the soil mobilises up to their full value, never loads: where
// a term would push the wall (the adhesion on a line flatter than the friction it crosses,
// B > 0 with D < 0; a cohesion term where D > 0) the resistance is not called on and
// counts as 0. Each term is judged alone: the strengths are independent, so the least
// force over every mobilisation between none and all is the sum of each term's least, and
// a cohesion that relieves the wall may not buy an adhesion that loads it. The outer
// slices' cohesion is one term: it lowers every slice's force (A > 0 for every line that
// rises from the wall), so it pushes the wall for all of them or for none.
double ActiveWallForce(const SliceFactors& f, double D, double W, double C, double Ad, double sumF,
                       double sumF0, double sinAlpha, double cosAlpha) {
  if (C * (cosAlpha * f.A - sinAlpha * f.B) / D > 0) C = 0;
  if (-Ad * f.B / D > 0) Ad = 0;
  if (-f.A * (sumF - sumF0) / D > 0) sumF = sumF0;
  return WallForce(+1, f, D, W, C, Ad, sumF, sinAlpha, cosAlpha);
}

int LayerAtPoint(int side, const std::vector<std::pair<double, double>>& runs, double x, double y) {
  const int nl = NumSoilLayers(side);
  for (int k = 1; k <= nl - 1; ++k) {
    const auto& run = runs[static_cast<std::size_t>(k)];
    if (x < run.first || x > run.second) continue;
    if (y >= LayerBottomElev(side, k) + LayerBottomSlope(side, k) * x) return k;
  }
  return nl;
}

int BoundaryAt(int side, double z, double zs) {
  for (int k = 1; k <= NumSoilLayers(side) - 1; ++k) {
    const double B = LayerBottomElev(side, k);
    if (std::fabs(z - B) <= kSameElevation && B < zs - kSameElevation) return k;
  }
  return 0;
}

}  // namespace wedge
