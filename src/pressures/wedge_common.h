// What the wedge procedures share among themselves: their constants, the calculation
// error that ends a wedge computation, the developed strengths of a layer, the slice
// weight that reports trouble by throwing, and the walks that clip a figure at a level.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include "pressures/factor_verdict.h"
#include "pressures/wedge_data.h"

namespace wedge {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kPiOver4 = 0.7853981633974485;
inline constexpr double kDegToRad = 0.0174532925199433;
inline constexpr double kTwoDegrees = 0.0349065850398866;
// How far beyond the last ground point the figures run, as a level ground.
inline constexpr double kFarDistance = 200000;
// Two computed points this close (ft) are the same point.
inline constexpr double kSamePoint = 1e-6;
// Two grid elevations this close (ft) are one tip for the wedge forces, and a grid point
// this close to a layer bottom lies on it (the grid's own rule for its points).
inline constexpr double kSameElevation = 0.0001;
// A grid point this close (ft) to the bottom of a tension crack at the wall stands for it:
// a point of its own there would make an interval whose mean is the difference of two
// nearly equal forces over a hair.
inline constexpr double kNearCrack = 0.05;

// The grid point that stands for the bottom of a tension crack at the wall at the
// elevation zc: the one nearest to it within kNearCrack (the upper of two as near), 0
// where none is. Only one point does: a second within reach of the crack's bottom (a point
// a hundredth of a foot above a layer bottom the crack ends on) is an ordinary point.
int GridPointAtCrack(double zc);
// The grid points that stand for the crack's bottom at the wall and for its bends
// (ActiveCrack::WallBends), each as GridPointAtCrack finds it; none where none does.
std::vector<int> CrackBendPoints(double zc, const std::vector<double>& bends);
// Whether one of the grid points first..last is among them.
inline bool AnyOfPoints(int first, int last, const std::vector<int>& points) {
  for (int p : points) {
    if (first <= p && p <= last) return true;
  }
  return false;
}

// A calculation error: the box it shows, after which AbortRun = 1.
struct Fault {
  std::string title;
  std::string text;
  int buttons = 0;
  FactorVerdict verdict = FactorVerdict::None;
  // A trial wedge that does not fit the soil figures (beyond the end of a figure, or a
  // line that does not reach the ground): it stops the forces of its tip and below, not
  // the side.
  bool misfit = false;
};

[[noreturn]] void FailNoGround();          // a fixed-surface line never leaves the ground
[[noreturn]] void FailFigureOverrun();     // a walk would pass a figure's last point
[[noreturn]] void FailSurfaceSlope();      // passive coefficient at the surface undefined
[[noreturn]] void FailFactorOfSafety();    // a factor of safety of 0 or less
// A fixed-surface wedge whose wall force is undefined; tipOnly: it stops the forces of its
// tip and below, as a wedge that does not fit does (a wall that reaches it is refused).
[[noreturn]] void FailNoEquilibrium(bool tipOnly = false);

// Shows the box and sets AbortRun = 1.
void Report(const Fault& fault);

// Runs body; a wedge that reaches past a soil figure becomes the fault that says so.
template <class Body>
void RunWedges(Body&& body) {
  try {
    body();
  } catch (const WedgeFigureOverrun&) {
    FailFigureOverrun();
  }
}

// Runs body; a calculation error inside it is reported. Returns false after an error.
template <class Body>
bool Guarded(Body&& body) {
  try {
    RunWedges(body);
  } catch (const Fault& fault) {
    Report(fault);
    return false;
  }
  return true;
}

// Runs the wedges of one tip; false when one of them does not fit the soil figures, its
// message then in `misfit`. Any other calculation error goes on to the caller.
template <class Body>
bool TipFits(Body&& body, Fault& misfit) {
  try {
    RunWedges(body);
  } catch (const Fault& fault) {
    if (!fault.misfit) throw;
    misfit = fault;
    return false;
  }
  return true;
}

// The side's forces are computed down to the grid elevation `computedTo` only, a wedge
// from below it having failed with `misfit` (WedgeComputedToElev, WedgeMisfitText).
void NoteMisfit(int side, double computedTo, const Fault& misfit);
// Every wedge of the side fits (as far as it was computed).
void ClearMisfit(int side);

// Value at z of the quadratic through three nodes.
double Quadratic(double z, double e1, double f1, double e2, double f2, double e3, double f3);

// Strength of a layer divided by a factor of safety.
struct Developed {
  double tanPhi = 0;    // tan(phi) / FS
  double phi = 0;       // atan of that, radians
  double cohesion = 0;  // c / FS
  double delta = 0;     // atan(tan(wall friction) / FS), radians
  double adhesion = 0;  // adhesion / FS
};
Developed DevelopedStrength(int side, int layer, double fs);

// While one lives, every layer's developed strength has no cohesion and no adhesion: the
// wedges of the same soil without them, which bound what cohesion may do to a wall.
class WithoutCohesion {
 public:
  WithoutCohesion();
  ~WithoutCohesion();
  WithoutCohesion(const WithoutCohesion&) = delete;
  WithoutCohesion& operator=(const WithoutCohesion&) = delete;
};

// Effective unit weight of a layer just below the elevation z: moist above the water,
// submerged below it, corrected by the seepage force where seepage acts.
double EffectiveUnitWeight(int side, int method, int layer, double z);
// The vertical stress of the side's surface loads at the distance x from the wall.
double SurchargeAt(int side, double x);

// A callable passed down for the length of one call, without copying it: every trial line
// hands its force to the crack's search, millions of times a solution.
template <class Signature>
class FunctionRef;
template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  FunctionRef() = default;
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef>>>
  FunctionRef(F&& f)  // NOLINT(google-explicit-constructor): stands where a callable is passed
      : object_(const_cast<void*>(static_cast<const void*>(&f))),
        call_([](void* o, Args... a) -> R { return (*static_cast<std::remove_reference_t<F>*>(o))(a...); }) {}
  explicit operator bool() const { return call_ != nullptr; }
  R operator()(Args... a) const { return call_(object_, a...); }

 private:
  void* object_ = nullptr;
  R (*call_)(void*, Args...) = nullptr;
};

// The tension crack of the side's active wedges, for the strengths of one method. The
// crack depth at a place is the bottom of the deepest zone of the soil column there in
// which the active Rankine stress, sigma_v Ka - 2 c sqrt(Ka) with the developed strengths
// (sigma_v from the weights, the water and the loads standing there), is a pull, whatever
// lies above that zone; a column with no such zone does not crack. Off where no layer of
// the side has cohesion.
class ActiveCrack {
 public:
  ActiveCrack(int side, int method);
  bool on() const { return on_; }
  double Ground(double x) const;
  // Depth of the crack below the ground at the distance x.
  double Depth(double x) const;
  // Elevation of the crack's bottom at the wall: no adhesion acts above it.
  double WallBottom() const { return on_ ? wallBottom_ : std::numeric_limits<double>::infinity(); }
  // Elevations above the crack's bottom at the wall where the column there turns from a
  // pull to a push or back within one soil (a band that presses between two zones in
  // tension): the active diagram bends there as at the crack's bottom.
  const std::vector<double>& WallBends() const { return wallBends_; }
  // The largest active force of a trial line y = lineY(x) that reaches the ground at xe,
  // over every place x where the line lies within the crack zone and a crack may end it
  // (force(x): the wedge from the wall to a crack at x; force(xe): the whole line): the
  // line's breaks in `breaks`; whole = force(xe)). Never below 0: a crack that reaches
  // the tip leaves the soil standing by itself.
  struct Shortcuts {
    // No less than the force of any crack place from a on: a line whose bound from its
    // first place in the zone is no more than beat is not searched, and gets the whole
    // line's force (itself no more).
    FunctionRef<double(double a)> bound;
    double beat = 0;
    // Whether the force never grows as the crack moves out from a, where the soil and the
    // loads above the line weigh no more than heaviest[L] a foot over a slice in layer L:
    // the force at a is the line's.
    FunctionRef<bool(double a, std::span<const double> heaviest)> falls;
    // What the caller's force gains from each pound of a cover's push handed across the
    // crack (1 / cos(delta)); 0 where unknown, and then a covered line is always searched.
    double pushScale = 0;
  };
  // force(x, E): E is the push the soil beyond the crack hands across it where that soil
  // presses (a cover of sand, or a band in compression, above a zone in tension): the
  // crack stands open only where the soil is in tension, and the soil above hands on its
  // active Rankine stress, as a horizontal force from beyond the wedge's last slice.
  double Largest(FunctionRef<double(double)> lineY, double xe, std::span<const double> breaks,
                 FunctionRef<double(double, double)> force, double whole, const Shortcuts* shortcuts = nullptr) const;

 private:
  struct Layer {
    double ka = 1, cohesionTerm = 0;  // 2 c sqrt(Ka)
    // Coulomb's horizontal active coefficient with the layer's developed wall friction over
    // Rankine's: the share of its Rankine push a pressing cover can hand on to a rough wall.
    double face = 1;
    // Effective unit weights: above the water, below it, and where the seepage acts.
    double moist = 0, submerged = 0, seeping = 0;
  };
  // The crack's bottom, straight on each piece: b0 at x0, rising by slope to x1.
  struct Piece {
    double x0, x1, b0, slope;
    std::uint64_t makeup;  // the column's make-up down to the bottom (0: a jump)
  };
  int LayerAt(double x, double y) const;
  double ColumnDepth(double x, std::uint64_t* makeup) const;
  // The push of the wall's column from the ground down to the elevation yLine where its
  // active stress presses (Coulomb's with the layer's wall friction, a share of
  // Rankine's). A cover hands across a crack the less of its own push there and the
  // wall's: a cover that thickens away from the wall puts no more on the wall than it
  // would on its own, so cohesion that cracks the soil beneath never loads the wall beyond
  // the same soil without it.
  double WallFaceForce(double yLine) const;
  // The push of the column at x down to the elevation yLine where it presses (as
  // WallFaceForce), and whether it is in tension anywhere above yLine (open).
  double FaceForce(double x, double yLine, bool* open) const;
  template <class Visit>
  void WalkFace(double x, double yLine, Visit visit) const;
  struct Stretch {
    double top, bottom, s0, rise, face;  // stress s0 at the top, growing by rise a foot
    double above = 0;                    // the push of the stretches above this one
  };
  std::vector<Stretch> wallColumn_;
  void TabulateBottom();
  std::size_t PieceAt(double x) const;
  double BottomOnPiece(double x, std::size_t piece) const {
    const Piece& p = bottom_[piece];
    return p.b0 + p.slope * (x - p.x0);
  }
  int side_, method_, nl_;
  bool on_ = false, water_ = false, seepage_ = false;
  // What the face's walk reads at every place, read once: the layer bottoms that may cross
  // a column (their run, elevation at the wall and slope), the water and the flow's ends.
  struct Level {
    double from, to, elev, slope;
  };
  std::vector<Level> levelsOf_;
  double waterElev_ = 0, seepTop_ = 0, seepBottom_ = 0;
  // The load standing everywhere where the side has no load that varies along the ground
  // (NaN where it has one, and SurchargeAt must be asked).
  double evenLoad_ = std::numeric_limits<double>::quiet_NaN();
  double LoadAt(double x) const { return std::isnan(evenLoad_) ? SurchargeAt(side_, x) : evenLoad_; }
  // Level layer bottoms, a ground that never falls going out and an even load: every
  // column holds the wall's, the same soils at each elevation under at least as much, so
  // no cover at a crack pushes less than the wall's own down to the same depth.
  bool coversGrowOut_ = false;
  // Whether the column at x is in tension anywhere above the elevation yLine.
  bool OpenAbove(double x, double yLine) const;
  // What a cover hands across a crack at x whose line lies at yLine: the less of the
  // column's push there and the wall's (full: the wall's whole), and whether the crack
  // stands open there at all.
  double CrackPush(double x, double yLine, bool* open, bool* full = nullptr) const;
  bool groundCracks_ = false;  // some column cracks
  mutable bool cracked_ = false;  // a column looked at so far cracks
  mutable bool covered_ = false;  // ... under soil that presses, above its zone's bottom
  double wallBottom_ = 0;
  std::vector<double> wallBends_;
  std::vector<Layer> layers_;
  std::vector<std::pair<double, double>> runs_;
  std::vector<double> special_;  // ground points, load edges, layer ends
  std::vector<double> bends_;    // edges of loads that start or stop at once
  // No column weighs more above the crack's bottom: where the crack ends in a layer its
  // Rankine stress is zero there, sigma_v = 2 c / sqrt(Ka); where it ends on a layer's
  // bottom, less. By layer: the crack's bottom under a point of layer L lies in L or a
  // layer below it, so the largest of those. Infinite where soil without weight lets a
  // crack stand to any depth.
  std::vector<double> heaviestCracked_;
  std::vector<Piece> bottom_;
};

// The wall terms of a tip: along the wall from the ground surface down to the tip, the
// sums of length x developed wall friction angle and of length x developed adhesion.
struct WallTerms {
  double Ia = 0, Ip = 0;  // active and passive friction sums (ft x rad)
  double Aa = 0, Ap = 0;  // active and passive adhesion forces (lb per ft)
  // No active adhesion acts on the wall above the tension crack's bottom there.
  double crackBottom = std::numeric_limits<double>::infinity();
  // The wall from the elevation top down to bottom, in the layer given.
  void Add(int side, int layer, int method, double top, double bottom);
};

// Slice equilibrium; s = +1 for the active force, -1 for the passive force. A slice
// whose failure-line piece rises at alpha from the horizontal carries weight plus
// surcharge W and the cohesion force C along the piece.
struct SliceFactors {
  double A, B;  // s tan(phi) sin(alpha) + cos(alpha), s tan(phi) cos(alpha) - sin(alpha)
};
inline SliceFactors Factors(double s, double tanPhi, double sinAlpha, double cosAlpha) {
  return {s * tanPhi * sinAlpha + cosAlpha, s * tanPhi * cosAlpha - sinAlpha};
}
// Horizontal force of a slice that does not touch the wall.
inline double SliceForce(double s, const SliceFactors& f, double W, double C, double sinAlpha, double cosAlpha) {
  return ((W - s * C * sinAlpha) * f.B + s * C * cosAlpha * f.A) / (-f.A);
}
// The sine and cosine of a mean wall friction angle, worked out once for all the trials
// of a tip.
struct WallFriction {
  double sin = 0, cos = 1;
  WallFriction() = default;
  explicit WallFriction(double delta) : sin(std::sin(delta)), cos(std::cos(delta)) {}
};
// The denominator s sin(delta) B - cos(delta) A of the force on the wall slice.
inline double WallDenominator(double s, const SliceFactors& f, const WallFriction& d) {
  return s * d.sin * f.B - d.cos * f.A;
}
inline double WallDenominator(double s, const SliceFactors& f, double delta) {
  return WallDenominator(s, f, WallFriction(delta));
}
// Force on the wall of the slice at the wall (along its wall friction angle), with D
// the denominator; the caller tests D for 0. Cohesion and adhesion count in full: every
// active line ends at the tension crack, and no adhesion acts above the crack's depth at
// the wall, so no tension is left for them to undo.
inline double WallForce(double s, const SliceFactors& f, double D, double W, double C, double Ad, double sumF,
                        double sinAlpha, double cosAlpha) {
  return ((W - s * C * sinAlpha - s * Ad) * f.B - (sumF - s * C * cosAlpha) * f.A) / D;
}

// The figures of a side with the ground running on level for `far` ft beyond its last
// point (BuildWedgeGeometry uses kFarDistance).
void BuildFigures(int side, double far);

// The stretch [from, to] of distances over which the bottom line of layer k lies under
// the ground: from the wall, or from where a ground lying below it at the wall rises
// through it, to where it first meets the ground from above (or the far end). The fixed
// surface crosses a boundary only there: where the line goes under the ground again
// farther out, the figures give that soil to the layer below. from = to = -1 when the
// line never lies under the ground.
void BoundaryRun(int side, int k, double& from, double& to);

// The stretch [from, to] over which layer k is present in the figures last built, its
// bottom line the top of the layers below: as BoundaryRun, against the top of layer k
// (the ground, or the bottom of a layer above where that is lower) instead of the
// ground. Beyond `to` the bottom has met the ground or a bottom above it, and layer k is
// absent however the lines run farther out.
void LayerRun(int side, int k, double& from, double& to);

// The layer of the point (x, y) under the ground, x > 0, in the figures last built: the
// first whose bottom it lies on or above where that layer is present (runs[k], LayerRun's
// stretch of bottom k), else the last.
int LayerAtPoint(int side, const std::vector<std::pair<double, double>>& runs, double x, double y);

// The layer k whose bottom (at the wall) the elevation z lies on, within
// kSameElevation, when that bottom lies under the ground zs of the side; else 0.
int BoundaryAt(int side, double z, double zs);

// What a force search hands the pressures besides the forces at the grid points
// (indexes 1-based, as the grid's). A wedge whose tip lies on a layer bottom has its
// slice at the wall in the layer above for the interval above the tip, and in the layer
// below for the interval below it (a slice of no size when the failure line leaves that
// layer at once): so the forces differenced over an interval come from wedges of the
// same make at both of its ends, however close the next point lies.
struct ForceExtras {
  std::vector<char> onBoundary;      // the point lies on a layer bottom
  std::vector<double> activeBelow;   // there: the forces for the interval below the point
  std::vector<double> passiveBelow;
  std::vector<char> noActive;        // sweep: no trial found an active force at the point
  void Reset(int n) {
    onBoundary.assign(static_cast<std::size_t>(n + 1), 0);
    activeBelow.assign(static_cast<std::size_t>(n + 1), 0.0);
    passiveBelow.assign(static_cast<std::size_t>(n + 1), 0.0);
    noActive.assign(static_cast<std::size_t>(n + 1), 0);
  }
};

// Whether the solution under way keeps what its wedge searches found (a WedgeForceReuse
// lives), and which keeping it is: it changes whenever what was kept is forgotten.
bool KeepingSearches();
unsigned KeptSearchesEra();

// The internal searches; they report trouble by throwing Fault.
void FixedForces(int side, int method, ForceExtras* extras = nullptr);
void SweepForces(int side, int method, ForceExtras* extras = nullptr);

// Effective weight of a slice plus the surcharge on its top (lb per ft); throws Fault.
double SliceLoad(double refElev, double slope, int side, int method, double x1, double y1,
                 double x2, double y2, int layer);

// The walks that cut a source figure at the level E (water, seepage elevation, bottom
// of the seepage path). B is the bottom elevation of the layer at the wall; xe the
// distance at which the layer bottom reaches E.
void WalkBottomBelow(const WedgeFigure& src, double E, double B, WedgeFigure& out);
void WalkRisingBottom(const WedgeFigure& src, double E, double xe, double B, WedgeFigure& out);
void WalkFallingWaterLine(const WedgeFigure& src, double E, double xe, WedgeFigure& out);
// Stops once j >= stopAt.
void WalkFallingClosed(const WedgeFigure& src, double E, double xe, int stopAt, WedgeFigure& out);
void WalkLastLayer(const WedgeFigure& src, double E, WedgeFigure& out);

}  // namespace wedge
