// A wedge side's printed pressures carry its wedge forces: integrated from the top of the
// grid down to each tip, the side's active diagram gives at least the tip's active wedge
// force and its passive diagram at most the tip's passive wedge force, each within 2 % +
// 50 lb. At a layer bottom the tip has two forces, the wedges of the layer above and of
// the layer below; the bound is the more demanding one, the larger active and the smaller
// passive. The only additions the diagrams may make are the active cut-off at zero (which
// only adds load) and the passive floor at the effective vertical stress: a tip whose
// passive wedge force is below the force of that floor (computed here from the layers at
// the wall, the water level, the seepage gradient of the method and the uniform load)
// bounds the diagram to the floor's own force. Past the grid's one-foot points (a tip
// more than a foot below the one above it) such a tip bounds nothing.
#pragma once

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "model/problem_data.h"
#include "pressures/pressure_data.h"
#include "pressures/pressures.h"
#include "pressures/wedge_data.h"

namespace support {

// The force of a side's printed diagram from the top of the grid down to elevation e.
inline double PrintedForceAbove(int side, bool passive, double e) {
  double f = 0;
  for (int p = 1; p < NumGridPoints && GridElev(p) > e; ++p) {
    const double top = passive ? PassivePressure(side, p, 1) : ActivePressure(side, p, 1);
    const double end = passive ? PassivePressure(side, p + 1, 2) : ActivePressure(side, p + 1, 2);
    const double z1 = GridElev(p), z2 = GridElev(p + 1);
    const double bottom = std::max(z2, e);
    const double at = top + (end - top) * (z1 - bottom) / (z1 - z2);
    f += (top + at) / 2 * (z1 - bottom);
  }
  return f;
}

// The force of the effective vertical stress from the side's ground at the wall down to
// e: moist weight above the water, submerged below it (the water lighter by the seepage
// gradient where the flow runs up in front, heavier behind), the uniform load on top.
inline double FloorForceAbove(int side, double e, int method = 1) {
  const double zs = SurfaceElev(side, 1);
  const double q = NumUniformLoads(side) != 0 ? UniformLoad(side) : 0;
  double f = 0, sv = q, z = zs;
  const double step = 0.01;
  int L = 1;
  while (z > e) {
    const double next = std::max(z - step, e);
    const double mid = (z + next) / 2;
    while (L < NumSoilLayers(side) && mid < LayerBottomElev(side, L)) ++L;
    const bool wet = WaterDataType == "E" && mid < WaterElev(side);
    double water = WaterUnitWeight;
    if (wet && !SeepageOption.empty() && (side == 2 || mid < SeepageElev) && mid > SeepageBottomElev(method)) {
      water *= 1 - (side == 1 ? 1 : -1) * SeepageGradient(method);
    }
    const double g = wet ? LayerSatUnitWeight(side, L) - water : LayerMoistUnitWeight(side, L);
    const double sv2 = sv + g * (z - next);
    f += (sv + sv2) / 2 * (z - next);
    sv = sv2, z = next;
  }
  return f;
}

// The tips of the side where its diagrams do not carry the wedge forces, one line each;
// empty where they do. `unit` scales the 50 lb (problems given in other force units).
inline std::string WedgeForcesNotCarried(int side, double unit = 1) {
  std::ostringstream out;
  const auto& tips = WedgeCarriedTips(side);
  if (tips.empty()) return "no tips recorded for side " + std::to_string(side);
  double previous = SurfaceElev(side, 1);
  for (const WedgeTipForces& t : tips) {
    const bool pastFootPoints = previous - t.elev > 1 + 0.0001;
    previous = t.elev;
    const double active = std::max(t.activeAbove, t.activeBelow);
    const double fa = PrintedForceAbove(side, false, t.elev);
    if (fa < active - (0.02 * std::fabs(active) + 50 * unit)) {
      out << "side " << side << " tip " << t.elev << ": active " << fa << " < wedge " << active << "\n";
    }
    // A passive force of 0 or less is a failed passive wedge (no passive trial, or a
    // fixed surface past the pole of its equilibrium): it bounds nothing.
    double passive = t.passiveAbove > 0 ? t.passiveAbove : t.passiveBelow;
    if (t.passiveBelow > 0) passive = std::min(passive, t.passiveBelow);
    // A wall's resistance is bounded by the tips it reaches only: a tip the pressures
    // were not bounded by (below the design's own) is not checked.
    if (!(passive > 0) || !t.passiveBounded) continue;
    const double fp = PrintedForceAbove(side, true, t.elev);
    // A wedge that resists less than the effective vertical stress leaves the floor.
    const double floor = FloorForceAbove(side, t.elev);
    if (passive < floor && pastFootPoints) continue;
    const double bound = std::max(passive, floor);
    if (fp > bound + 0.02 * bound + 50 * unit) {
      out << "side " << side << " tip " << t.elev << ": passive " << fp << " > wedge " << passive << " (floor "
          << floor << ")\n";
    }
  }
  return out.str();
}

// Both sides that take wedge pressures.
inline std::string WedgeForcesNotCarried() {
  std::string out;
  for (int side = 1; side <= 2; ++side) {
    if (PressureMethod(side) == "F" || PressureMethod(side) == "S") out += WedgeForcesNotCarried(side);
  }
  return out;
}

}  // namespace support
