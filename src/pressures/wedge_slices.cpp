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
