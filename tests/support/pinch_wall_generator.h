// Walls whose cohesive layers pinch out against the ground, each with its cohesionless
// twin. A clay or c-phi layer whose bottom rises away from the wall until it meets the
// level ground, or a level clay bottom that a falling ground cuts, leaves the deeper
// wedges of that side without the layer's cohesion; differencing wedge forces there has
// put load on the wall that cohesion cannot cause. The twin is the same wall with every
// cohesion a trace (0.01) and no adhesion: cohesion and adhesion only help a wall, so a
// sound solution never gives the wall more active push, less passive resistance or a
// deeper tip than its twin.
//
// Control walls keep their cohesive layers under the whole wedge (level bottoms, bottoms
// that fall away from the wall, ground that is level or rises): what they print must not
// move when the pinching walls are mended.
//
// Every side drawn here takes wedge pressures with or without cohesion (a sloping layer
// bottom or a ground that is not level), so the twin compares the same method. The same
// seed and kind always give the same wall and twin.
#pragma once

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "random_input.h"

namespace support {

class PinchWallGenerator : RandomInput {
 public:
  enum class Kind { Pinching, Control };

  PinchWallGenerator(std::uint64_t seed, Kind kind) : RandomInput(seed), kind_(kind) { Draw(); }

  std::string Generate() const { return Write(false); }
  // The same wall with every cohesion 0.01 and every adhesion 0 (a trace, not none, so
  // that a layer keeps its place as a c-phi or clay layer in the input).
  std::string Twin() const { return Write(true); }

  struct Layer {
    int sat = 0, moist = 0, phi = 0, c = 0, delta = 0, adhesion = 0;
    double bottom = 0, slope = 0;  // at the wall; unused for the last layer
  };
  struct Point {
    double distance = 0, elev = 0;
  };
  struct Side {
    std::vector<Point> surface;
    std::vector<Layer> layers;
  };

 private:
  Kind kind_;
  bool anchored_ = false, analysis_ = false;
  double retained_ = 0, top_ = 0, anchor_ = 0, right_ = 0, left_ = 0, bottom_ = 0, inertia_ = 0;
  std::string fsa_, fsp_;
  Side sides_[2];
  std::string water_, loads_;

  static double Min(double a, double b) { return a < b ? a : b; }
  static double Max(double a, double b) { return a > b ? a : b; }
  static double Round(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
  }

  enum class Soil { Sand, CPhi, Clay };

  Layer Make(Soil soil) {
    Layer l;
    l.moist = Int(100, 125);
    l.sat = static_cast<int>(Min(130, l.moist + Int(0, 10)));
    switch (soil) {
      case Soil::Sand: l.phi = Int(26, 38); break;
      case Soil::CPhi: l.phi = Int(15, 30); l.c = Int(50, 450); break;
      case Soil::Clay: l.c = Int(200, 1500); break;
    }
    l.delta = l.phi == 0 ? 0 : Int(0, l.phi * 2 / 3);
    // Adhesion up to the cohesion: often half of it, as walls in clay are commonly given.
    if (l.c > 0) l.adhesion = Chance(0.5) ? l.c / 2 : Chance(0.5) ? Int(0, l.c) : 0;
    return l;
  }

  Soil Cohesive() { return Chance(0.6) ? Soil::Clay : Soil::CPhi; }
  Soil Under() { return Chance(0.5) ? Soil::Sand : Soil::CPhi; }

  // A bottom slope of 0.1 to 1.0 ft/ft; positive rises away from the wall.
  double Slope() { return Round(Uniform(0.1, 1.0), 3); }

  // The layers below a cohesive top layer: the soil under it to a level bottom below the
  // dredge line now and then, then the last layer. A top bottom that falls away from the
  // wall would cut through such a layer, a figure the sweep search does not fit: none then.
  void Lower(Side& s, double below, bool falling) {
    if (!falling && Chance(0.3)) {
      Layer mid = Make(Under());
      mid.bottom = Round(Min(below, left_) - Uniform(1, 8), 1);
      s.layers.push_back(mid);
    }
    s.layers.push_back(Make(Chance(0.2) ? Soil::Clay : Under()));
  }

  // One side whose top cohesive layer pinches out against the ground: its bottom rising
  // to a level ground, or a ground falling to its level bottom. Behind the wall the
  // fallen ground stays above `floor`, so the wall still retains soil.
  Side Pinching(double ground, double depthCap, double floor) {
    Side s;
    Layer top = Make(Cohesive());
    const double t = Round(Uniform(1, Max(1.5, depthCap)), 1);
    top.bottom = Round(ground - t, 1);
    const double drop = t + Round(Uniform(0.5, 3), 1);
    s.surface.push_back({0, ground});
    if (Chance(0.3) && ground - drop > floor) {
      // The ground falls at 1 on 2 to 1 on 6 to below the layer's bottom, then runs level.
      const double run = Round(drop * Uniform(2, 6), 1);
      s.surface.push_back({run, Round(ground - drop, 1)});
      if (Chance(0.5)) s.surface.push_back({Round(run + Uniform(3, 15), 1), Round(ground - drop, 1)});
    } else {
      top.slope = Slope();
    }
    s.layers.push_back(top);
    Lower(s, top.bottom, false);
    return s;
  }

  // A side whose cohesive layers reach under every wedge from the wall: bottoms level or
  // falling away, the ground level or rising. Something must slope, or the side takes
  // Coulomb pressures once the twin drops its adhesion: a level bottom gets a rising
  // ground.
  Side Sound(double ground, double depthCap, bool cohesiveTop) {
    Side s;
    Layer top = Make(cohesiveTop ? Cohesive() : Soil::Sand);
    const double t = Round(Uniform(1, Max(1.5, depthCap)), 1);
    top.bottom = Round(ground - t, 1);
    top.slope = Chance(0.5) ? 0.0 : -Slope();
    s.surface.push_back({0, ground});
    if (top.slope == 0 || Chance(0.3)) {
      const double run = Round(Uniform(4, 15), 1);
      s.surface.push_back({run, Round(ground + Uniform(0.5, 0.4 * run), 1)});
    }
    s.layers.push_back(top);
    Lower(s, top.bottom, top.slope < 0);
    return s;
  }

  void Draw() {
    anchored_ = Chance(0.4);
    analysis_ = Chance(0.35);
    fsa_ = Chance(0.4) ? "1.00" : Fixed(Uniform(1.0, 1.3), 2);
    fsp_ = Fixed(Uniform(1.0, 2.0), 2);
    retained_ = anchored_ ? Uniform(8, 22) : Uniform(5, 14);
    left_ = Round(Uniform(-2, 4), 1);
    right_ = Round(left_ + retained_, 1);
    top_ = Chance(0.7) ? right_ : Round(right_ + Uniform(0, 2), 1);
    if (anchored_) anchor_ = Round(top_ - Uniform(0.5, 0.35 * (top_ - left_)), 1);
    bottom_ = Round(left_ - retained_ * Uniform(0.6, 1.6), 1);
    inertia_ = Uniform(30, 400);

    // Which sides pinch: behind, in front or both; a control wall's sides never do.
    const double u = Uniform(0, 1);
    const bool pinching = kind_ == Kind::Pinching;
    const bool behind = pinching && u < 0.7;
    const bool front = pinching && u >= 0.45;
    // Behind, the layer may end above or a little below the dredge line; in front it is
    // 1 to 6 ft thick at the wall.
    const double behindCap = Min(retained_ + 2, 12);
    sides_[0] = behind ? Pinching(right_, behindCap, left_ + 1) : Sound(right_, behindCap, Chance(0.8));
    sides_[1] = front ? Pinching(left_, 6, -1e9) : Sound(left_, 6, Chance(pinching ? 0.5 : 0.8));

    if (Chance(0.4)) {
      const double wr = Round(right_ - Uniform(1, retained_ + 2), 1);
      const double wl = Round(Min(wr, left_) - Uniform(0, 2), 1);
      std::ostringstream w;
      w << "WATER ELEVATIONS 62.4 " << Num(wr) << " " << Num(wl);
      if (wl < wr && Chance(0.25)) w << " " << Num(Round(Uniform(wl, Min(wr, right_)), 2)) << " AUTOMATIC";
      water_ = w.str() + "\n";
    }
    // Vertical loads in the order the reader takes them: line, uniform, strip.
    std::ostringstream l;
    if (Chance(0.15)) l << "VERTICAL LINE RIGHTSIDE 1 " << Fixed(Uniform(1, 12), 1) << " " << Int(200, 2500) << "\n";
    if (Chance(0.35)) l << "VERTICAL UNIFORM " << Int(50, 600) << " " << (Chance(0.15) ? Int(0, 150) : 0) << "\n";
    if (Chance(0.15)) {
      const double s = Uniform(0, 8);
      l << "VERTICAL STRIP RIGHTSIDE 1 " << Fixed(s, 1) << " " << Fixed(s + Uniform(1, 8), 1) << " "
        << Int(100, 1200) << "\n";
    }
    loads_ = l.str();
  }

  static std::string SideText(const char* name, const Side& s) {
    std::ostringstream f;
    f << "SURFACE " << name << " " << s.surface.size() << " " << Num(s.surface[0].distance) << " "
      << Num(s.surface[0].elev) << "\n";
    for (std::size_t i = 1; i < s.surface.size(); ++i)
      f << "  " << Num(s.surface[i].distance) << " " << Num(s.surface[i].elev) << "\n";
    return f.str();
  }

  static std::string SoilText(const char* name, const Side& s, bool twin) {
    std::ostringstream f;
    f << "SOIL " << name << " STRENGTHS " << s.layers.size() << "\n";
    for (std::size_t i = 0; i < s.layers.size(); ++i) {
      const Layer& l = s.layers[i];
      f << "  " << l.sat << " " << l.moist << " " << l.phi << " ";
      if (twin && l.c > 0) {
        f << "0.01 " << l.delta << " 0";
      } else {
        f << l.c << " " << l.delta << " " << l.adhesion;
      }
      if (i + 1 < s.layers.size()) f << " " << Num(l.bottom) << " " << Fixed(l.slope, 3);
      f << "\n";
    }
    return f.str();
  }

  std::string Write(bool twin) const {
    std::ostringstream f;
    f << "'" << (kind_ == Kind::Pinching ? "PINCHING" : "CONTROL") << " COHESIVE LAYERS"
      << (twin ? ", COHESIONLESS TWIN" : "") << "\n";
    f << "CONTROL " << (anchored_ ? "ANCHORED" : "CANTILEVER") << (analysis_ ? " ANALYSIS" : " DESIGN");
    if (!analysis_) f << " " << fsa_ << " " << fsp_;
    f << "\n";
    f << "WALL " << Num(top_);
    if (anchored_) f << " " << Num(anchor_);
    if (analysis_) f << " " << Num(bottom_) << " 29E6 " << Fixed(inertia_, 1);
    f << "\n";
    f << SideText("RIGHTSIDE", sides_[0]) << SideText("LEFTSIDE", sides_[1]);
    f << SoilText("RIGHTSIDE", sides_[0], twin) << SoilText("LEFTSIDE", sides_[1], twin);
    f << water_ << loads_ << "FINISHED\n";
    return f.str();
  }
};

}  // namespace support
