// More strength never lengthens a wall: a design with its soils' cohesion and adhesion is
// never deeper than the same wall with a trace of cohesion and no adhesion, the least the
// input file accepts, by either wedge method. The walls here have a cohesive layer that
// ends against the ground, behind or in front, where the wedges of deeper tips lose the
// cohesion that shallower ones had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/pinch_wall_generator.h"
#include "support/solve_file_runner.h"
#include "support/table_parts.h"

namespace {

using support::ReadBytes;
using support::RunSolveFile;
using CohesionDesignTest = support::ScratchDirTest;

// The number after "PENETRATION (FT)" in a design report, or a negative value.
double Penetration(const std::string& report) {
  const std::size_t at = report.find("PENETRATION (FT)");
  if (at == std::string::npos) return -1;
  std::istringstream in(report.substr(report.find(':', at) + 1));
  double v = -1;
  in >> v;
  return v;
}

// A design of the input `text` (written as NAME.dat) by the wedge method given.
struct Design {
  int status;
  std::string output;
  double penetration;  // negative where the report gives none
};
Design DesignOf(const std::filesystem::path& dir, const std::string& name, const std::string& text,
                const char* wedge) {
  const auto in = dir / (name + ".dat");
  const auto rep = dir / (name + ".rep");
  std::ofstream(in) << text;
  const auto run = RunSolveFile({"--answer-no", "--wedge", wedge, in.string(), rep.string()}, dir);
  return {run.status, run.output, Penetration(ReadBytes(rep))};
}

struct Layer {
  double sat, moist, phi, c, delta, adhesion;
  const char* bottom;  // "elevation slope", or "" for the last layer
};

std::string Soil(const char* side, const std::vector<Layer>& layers, bool cohesion) {
  std::ostringstream s;
  s << "SOIL " << side << " STRENGTHS " << layers.size() << "\n";
  for (const Layer& l : layers) {
    s << l.sat << " " << l.moist << " " << l.phi << " " << (cohesion ? l.c : (l.c > 0 ? 0.01 : 0)) << " " << l.delta
      << " " << (cohesion ? l.adhesion : 0) << " " << l.bottom << "\n";
  }
  return s.str();
}

struct Wall {
  const char* what;
  const char* head;  // heading, control, wall and surface lines
  std::vector<Layer> right, left;
};

TEST_F(CohesionDesignTest, ACohesiveLayerEndingAgainstTheGroundNeverLengthensTheWall) {
  const Wall walls[] = {
      // Clay down to 5 at the wall, its bottom rising to meet the ground 7.5 ft behind:
      // the sweep's wedges below 5 pass under it and lose its 1,225 psf at once.
      {"a clay behind the wall pinching out over a c-phi soil",
       "'PINCH-OUT BEHIND\nCONTROL CANTILEVER DESIGN 1.00 1.50\nWALL 8\n"
       "SURFACE RIGHTSIDE 1 0 8\nSURFACE LEFTSIDE 1 0 0\n",
       {{124, 118, 0, 1225, 0, 612, "5 0.398"}, {128, 126, 26, 194, 0, 97, ""}},
       {{120, 115, 32, 0, 0, 0, ""}}},
      {"a clay in front over sand, its bottom rising 1:1 to the dredge line",
       "'PINCH-OUT IN FRONT\nCONTROL CANTILEVER DESIGN 1.00 1.50\nWALL 10\n"
       "SURFACE RIGHTSIDE 1 0 10\nSURFACE LEFTSIDE 1 0 0\n",
       {{120, 110, 32, 0, 0, 0, ""}},
       {{120, 112, 0, 500, 0, 250, "-4 1.0"}, {125, 118, 32, 0, 0, 0, ""}}},
      {"a front ground falling to meet a clay's level bottom",
       "'FRONT FALLING ONTO A CLAY BOTTOM\nCONTROL CANTILEVER DESIGN 1.00 1.50\nWALL 10\n"
       "SURFACE RIGHTSIDE 1 0 10\nSURFACE LEFTSIDE 3 0 0\n12 -5\n40 -5\n",
       {{120, 110, 32, 0, 0, 0, ""}},
       {{120, 112, 0, 700, 0, 300, "-3 0"}, {125, 118, 32, 0, 0, 0, ""}}},
  };
  int n = 0;
  for (const Wall& w : walls) {
    for (const char* wedge : {"F", "S"}) {
      SCOPED_TRACE(std::string(w.what) + ", wedge " + wedge);
      double pen[2];
      for (int cohesion = 0; cohesion <= 1; ++cohesion) {
        const Design d = DesignOf(dir_, "w" + std::to_string(++n),
                                  w.head + Soil("RIGHTSIDE", w.right, cohesion != 0) +
                                      Soil("LEFTSIDE", w.left, cohesion != 0) + "FINISHED\n",
                                  wedge);
        ASSERT_EQ(d.status, 0) << d.output;
        pen[cohesion] = d.penetration;
        ASSERT_GT(pen[cohesion], 0);
      }
      EXPECT_LE(pen[1], pen[0] + 0.1) << "with cohesion " << pen[1] << " ft, without " << pen[0] << " ft";
    }
  }
}

// A cohesive layer whose bottom rises to meet the ground behind the wall, over a layer of
// the same unit weights: its level twin (the bottom level, more of the layer above) is a
// bound. Over a weaker layer the wall needs no less than its twin; over a stronger one no
// more. Cracked soil credits no deeper wedge with a tension the layer above does not
// have (the first wall once designed to -0.08 ft by the fixed surface and to -12.37 by
// the sweep, its twin to -9.00).
TEST_F(CohesionDesignTest, ARisingCohesiveLayerIsBoundedByItsLevelTwin) {
  struct Twin {
    const char* what;
    const char* upper;  // the upper clay without its bottom
    const char* lower;
    bool lowerWeaker;
  };
  const Twin walls[] = {
      {"a clay over a weaker clay", "112.4 99.5 0.0 497 0.0 0", "112.4 99.5 0.0 408 0.0 0", true},
      {"a c-phi soil over a weaker one", "115 108 20 300 0 150", "115 108 16 200 0 100", true},
      {"a clay over a stronger clay", "112.4 99.5 0.0 408 0.0 0", "112.4 99.5 0.0 497 0.0 0", false},
  };
  int n = 0;
  for (const Twin& w : walls) {
    for (const char* wedge : {"F", "S"}) {
      SCOPED_TRACE(std::string(w.what) + ", wedge " + wedge);
      double pen[2];
      for (int level = 0; level <= 1; ++level) {
        const Design d = DesignOf(dir_, "t" + std::to_string(++n),
                                  std::string("'RISING CLAY AND ITS LEVEL TWIN\nCONTROL CANTILEVER DESIGN 1.00 1.50\n"
                                              "WALL 12.51\nSURFACE RIGHTSIDE 1 0 12.51\nSURFACE LEFTSIDE 1 0 0\n"
                                              "SOIL RIGHTSIDE STRENGTHS 2\n") +
                                      w.upper + (level != 0 ? " 8.04 0\n" : " 8.04 0.341\n") + w.lower +
                                      "\nSOIL LEFTSIDE STRENGTHS 1\n130.6 121.6 0.0 462 0.0 0\nFINISHED\n",
                                  wedge);
        ASSERT_EQ(d.status, 0) << d.output;
        pen[level] = d.penetration;
        ASSERT_GT(pen[level], 0);
      }
      if (w.lowerWeaker) {
        EXPECT_GE(pen[0], pen[1] - 0.1) << "rising " << pen[0] << " ft, level " << pen[1] << " ft";
      } else {
        EXPECT_LE(pen[0], pen[1] + 0.1) << "rising " << pen[0] << " ft, level " << pen[1] << " ft";
      }
    }
  }
}

// Cohesion and adhesion never add to an active wedge force: walls whose trial lines run
// flatter than the friction they cross, where the wall adhesion would push the wall in the
// slice equations, against their twins with a trace of both.
TEST_F(CohesionDesignTest, AdhesionOnFlatLinesNeverLengthensTheWall) {
  struct Pair {
    const char* what;
    const char* soils;  // with %C and %A for the cohesion and adhesion of the cohesive layer
    const char *c, *adhesion;
  };
  const Pair walls[] = {
      // A 10 ft cantilever retaining a clay (c = adhesion = 5,000 psf) whose bottom rises
      // from 5 to meet the ground 25 ft behind, over sand: the sweep's lines from the sand
      // that run under the clay's end took the 25,000 lb of adhesion as push, and the wall
      // needed 13.7 ft of penetration against its twin's 8.6.
      {"a stiff clay pinching out over sand",
       "SOIL RIGHTSIDE STRENGTHS 2\n110 110 0 %C 0 %A 5 0.2\n120 120 38 0 15 0\n"
       "SOIL LEFTSIDE STRENGTHS 1\n120 120 38 0 15 0\n", "5000", "5000"},
      {"a clay of less adhesion pinching out over sand",
       "SOIL RIGHTSIDE STRENGTHS 2\n110 110 0 %C 0 %A 5 0.2\n120 120 38 0 15 0\n"
       "SOIL LEFTSIDE STRENGTHS 1\n120 120 38 0 15 0\n", "1500", "1000"},
      {"a level clay over sand",
       "SOIL RIGHTSIDE STRENGTHS 2\n110 110 0 %C 0 %A 4 0\n120 120 34 0 17 0\n"
       "SOIL LEFTSIDE STRENGTHS 1\n120 120 34 0 17 0\n", "800", "400"},
      {"a c-phi soil with wall friction over sand",
       "SOIL RIGHTSIDE STRENGTHS 2\n115 115 30 %C 20 %A 2 0\n120 120 34 0 17 0\n"
       "SOIL LEFTSIDE STRENGTHS 1\n120 120 34 0 17 0\n", "300", "200"},
  };
  auto fill = [](std::string text, const char* c, const char* a) {
    text.replace(text.find("%C"), 2, c);
    text.replace(text.find("%A"), 2, a);
    return text;
  };
  int n = 0;
  for (const Pair& w : walls) {
    for (const char* wedge : {"F", "S"}) {
      SCOPED_TRACE(std::string(w.what) + ", wedge " + wedge);
      double pen[2];
      for (int twin = 0; twin <= 1; ++twin) {
        const Design d = DesignOf(dir_, "a" + std::to_string(++n),
                                  std::string("'CANTILEVER RETAINING A COHESIVE SOIL WITH ADHESION\n"
                                              "CONTROL CANTILEVER DESIGN\nWALL 10\n"
                                              "SURFACE RIGHTSIDE 1 0 10\nSURFACE LEFTSIDE 1 0 0\n") +
                                      (twin != 0 ? fill(w.soils, "0.01", "0.01") : fill(w.soils, w.c, w.adhesion)) +
                                      "FINISHED\n",
                                  wedge);
        ASSERT_EQ(d.status, 0) << d.output;
        pen[twin] = d.penetration;
        ASSERT_GT(pen[twin], 0);
      }
      EXPECT_LE(pen[0], pen[1] + 0.1) << "with cohesion and adhesion " << pen[0] << " ft, twin " << pen[1] << " ft";
    }
  }
}

// The active column of one side in the first soil pressure table of a report, as
// (elevation, pressure) rows from the top down; a +/- pair is two rows at one elevation.
std::vector<std::pair<double, double>> ActiveColumn(const std::string& report, bool right) {
  std::vector<std::pair<double, double>> rows;
  std::size_t at = report.find("SOIL PRESSURES FOR");
  if (at == std::string::npos) return rows;
  at = report.find("\n  (FT)", at);
  if (at == std::string::npos) return rows;
  std::istringstream in(report.substr(report.find('\n', at + 1) + 1));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<double> v;
    for (std::string w; words >> w;) {
      if (!w.empty() && (w.back() == '*' || w.back() == '+' || w.back() == '-')) w.pop_back();
      char* end = nullptr;
      const double x = std::strtod(w.c_str(), &end);
      if (w.empty() || *end != '\0') break;
      v.push_back(x);
    }
    // Elevation and seven columns (a cantilever) or six (an anchored wall, no net
    // passive): the sides' active columns are the third and the second to last.
    if (v.size() != 8 && v.size() != 7) break;
    rows.emplace_back(v[0], right ? v[v.size() - 2] : v[3]);
  }
  return rows;
}

// The force of a column above elevation e (the trapezoids of its rows).
double ForceAbove(const std::vector<std::pair<double, double>>& c, double e) {
  double f = 0;
  for (std::size_t i = 0; i + 1 < c.size() && c[i].first > e; ++i) {
    const double bottom = std::max(c[i + 1].first, e);
    if (!(c[i].first > c[i + 1].first)) continue;
    const double t = (c[i].first - bottom) / (c[i].first - c[i + 1].first);
    f += (c[i].second + (c[i].second + t * (c[i + 1].second - c[i].second))) / 2 * (c[i].first - bottom);
  }
  return f;
}

// Over generated walls whose cohesive layers end against the ground, behind, in front or
// both: the active force of each side's printed pressures above every level is never more
// than that of its twin with a trace of cohesion and no adhesion, allowing the grid's own
// smoothing (a few percent and 50 lb/ft). The 40 walls run in five parts of eight.
using CohesionDesignTable = support::TableTest<support::ScratchDirTest>;
TEST_P(CohesionDesignTable, CohesionNeverAddsActiveForceOnGeneratedWalls) {
  int n = 0, compared = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    if (!GetParam().Has(seed - 1)) continue;
    const support::PinchWallGenerator g(seed, support::PinchWallGenerator::Kind::Pinching);
    for (const char* wedge : {"F", "S"}) {
      std::string report[2];
      bool solved = true;
      for (int twin = 0; twin <= 1; ++twin) {
        const auto in = dir_ / ("g" + std::to_string(++n) + ".dat");
        const auto rep = dir_ / ("g" + std::to_string(n) + ".rep");
        std::ofstream(in) << (twin != 0 ? g.Twin() : g.Generate());
        const auto run = RunSolveFile({"--answer-no", "--wedge", wedge, in.string(), rep.string()}, dir_);
        ASSERT_NE(run.status, -1) << "seed " << seed << ": " << run.output;
        solved = solved && run.status == 0;
        report[twin] = ReadBytes(rep);
      }
      if (!solved) continue;
      for (bool right : {true, false}) {
        const auto wall = ActiveColumn(report[0], right), twin = ActiveColumn(report[1], right);
        if (wall.empty() || twin.empty()) continue;
        ++compared;
        const double last = std::max(wall.back().first, twin.back().first);
        for (double e = wall.front().first; e >= last; e -= 0.25) {
          const double f = ForceAbove(wall, e), f0 = ForceAbove(twin, e);
          EXPECT_LE(f, 1.05 * f0 + 50) << "seed " << seed << ", wedge " << wedge << (right ? ", right" : ", left")
                                       << " side, above " << e;
        }
      }
    }
  }
  // More than a quarter of the part's 32 sides compared, as of the whole table's 160.
  EXPECT_GT(compared, 8);
}
INSTANTIATE_TEST_SUITE_P(Rows, CohesionDesignTable, support::TableParts(5), support::TablePartName);

}  // namespace
