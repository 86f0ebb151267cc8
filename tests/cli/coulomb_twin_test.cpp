// The Coulomb twin: a level wall with a frictionless wall whose retained soil has a trace
// of adhesion (0.01 psf on every cohesive layer) is a wedge side, solved by the wedge
// method; the same wall with no adhesion goes by Coulomb's coefficients, which without
// wall friction are Rankine's with the tension crack cut off. The trace changes no
// strength, so the two must design alike: the fixed surface, whose failure lines bend at
// the layer bottoms as Rankine's planes do, within 0.1 ft of the twin either way (over
// 3,600 campaign pairs it kept within 0.06 ft); the
// sweep search, whose straight trial lines compromise between a sand and the clay under
// it, no shallower than its straight-line limit allows and not much deeper.
//
// The pairs are hand-picked from tools/campaign/coulomb_twins.py (their names are its
// seeds: `coulomb_twins.py write DIR --pairs 3600 --only K0405` writes one): sand covers
// from a trace to past the clay's tension zone, compressed bands, stiff clay under sand,
// c-phi soils, anchored walls, and the pairs that came nearest the bound. Over 3,600
// campaign pairs the sweep designed at most 0.3 ft + 26 % of the twin's penetration
// shallower (a 27 ft sand cover over a stiff clay) and 0.32 ft deeper where the fixed
// surface kept its bound.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "support/solve_file_runner.h"

namespace {

constexpr double kFixedBound = 0.1;           // ft, either way
constexpr double kSweepShallowFt = 0.3;       // ft, plus
constexpr double kSweepShallowShare = 0.3;    // of the twin's penetration below the dredge line
constexpr double kSweepDeeper = 0.5;          // ft

struct TwinPair {
  const char* name;
  const char* what;
  const char* input;  // the wedge version, from CONTROL on
};

const TwinPair kPairs[] = {
    {"K0405", "a trace of sand (0.02 ft) over a stiff clay, water, a surcharge, a cohesive wedge front",
     "CONTROL CANTILEVER DESIGN 1.25 1.50\n"
     "WALL 24.19\n"
     "SURFACE RIGHTSIDE 1 0.00 24.19\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 2\n"
     "125.3 117.3 33.3 0 0.0 0 24.17 0.000\n"
     "126.0 118.0 0.0 1293 0.0 0.01\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "115.2 107.2 16.7 964 0.0 0.01\n"
     "WATER ELEVATIONS 62.4 6.39 -2.40\n"
     "VERTICAL UNIFORM 310 0\n"},
    {"K0014", "1.2 ft of sand over a clay",
     "CONTROL CANTILEVER DESIGN 1.00 1.50\n"
     "WALL 10.49\n"
     "SURFACE RIGHTSIDE 1 0.00 10.49\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 2\n"
     "118.1 110.1 33.9 0 0.0 0 9.31 0.000\n"
     "124.3 116.3 0.0 552 0.0 0.01\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "117.5 109.5 35.2 0 0.0 0\n"},
    {"K1089", "6.3 ft of sand over two clays, water",
     "CONTROL CANTILEVER DESIGN 1.00 2.00\n"
     "WALL 18.03\n"
     "SURFACE RIGHTSIDE 1 0.00 18.03\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 3\n"
     "114.0 106.0 35.4 0 0.0 0 11.73 0.000\n"
     "123.2 115.2 0.0 645 0.0 0.01 -2.42 0.000\n"
     "120.8 112.8 0.0 1004 0.0 0.01\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "124.8 116.8 0.0 1039 0.0 0\n"
     "WATER ELEVATIONS 62.4 -1.74 -2.97\n"},
    {"K0772", "a sand cover past the clay's tension zone, over two clays",
     "CONTROL CANTILEVER DESIGN 1.00 1.50\n"
     "WALL 14.39\n"
     "SURFACE RIGHTSIDE 1 0.00 14.39\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 3\n"
     "119.5 111.5 35.7 0 0.0 0 5.77 0.000\n"
     "121.9 113.9 0.0 451 0.0 0.01 -4.58 0.000\n"
     "128.3 120.3 0.0 547 0.0 0.01\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "108.6 100.6 18.4 478 0.0 0.01\n"},
    {"K0027", "a compressed band: a c-phi top soil pressing above a stiff clay still in tension",
     "CONTROL CANTILEVER DESIGN 1.00 2.00\n"
     "WALL 22.93\n"
     "SURFACE RIGHTSIDE 1 0.00 22.93\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 2\n"
     "132.1 124.1 22.4 41 0.0 0.01 20.31 0.000\n"
     "116.3 108.3 0.0 1296 0.0 0.01\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "110.0 102.0 0.0 1020 0.0 0\n"
     "VERTICAL UNIFORM 467 0\n"},
    {"K0016", "1.6 ft of sand over a stiff clay, a surcharge",
     "CONTROL CANTILEVER DESIGN 1.00 1.50\n"
     "WALL 18.85\n"
     "SURFACE RIGHTSIDE 1 0.00 18.85\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 2\n"
     "126.2 118.2 30.1 0 0.0 0 17.29 0.000\n"
     "118.4 110.4 0.0 1205 0.0 0.01\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "128.8 120.8 35.6 0 0.0 0\n"
     "VERTICAL UNIFORM 397 0\n"},
    {"K0084", "a c-phi soil over two clays, active factor 1.25",
     "CONTROL CANTILEVER DESIGN 1.25 1.50\n"
     "WALL 14.63\n"
     "SURFACE RIGHTSIDE 1 0.00 14.63\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 3\n"
     "122.8 114.8 20.4 431 0.0 0.01 4.30 0.000\n"
     "119.5 111.5 0.0 979 0.0 0.01 -11.47 0.000\n"
     "125.9 117.9 0.0 1350 0.0 0.01\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "126.2 118.2 31.8 0 0.0 0\n"},
    {"K0032", "anchored: half a foot of sand over a clay",
     "CONTROL ANCHORED DESIGN 1.00 1.50\n"
     "WALL 23.61 19.42\n"
     "SURFACE RIGHTSIDE 1 0.00 23.61\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 2\n"
     "127.4 119.4 28.8 0 0.0 0 23.13 0.000\n"
     "115.6 107.6 0.0 845 0.0 0.01\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "113.0 105.0 34.0 0 0.0 0\n"},
    {"K0029", "anchored: a compressed band over two clays",
     "CONTROL ANCHORED DESIGN 1.00 1.00\n"
     "WALL 11.57 8.90\n"
     "SURFACE RIGHTSIDE 1 0.00 11.57\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 3\n"
     "129.9 121.9 23.5 117 0.0 0.01 6.53 0.000\n"
     "118.4 110.4 0.0 514 0.0 0.01 -5.50 0.000\n"
     "122.9 114.9 0.0 784 0.0 0.01\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "116.4 108.4 31.5 0 0.0 0\n"},
    {"K0509", "a thin compressed band over a stiff clay, factors 1.00",
     "CONTROL CANTILEVER DESIGN 1.00 1.00\n"
     "WALL 20.91\n"
     "SURFACE RIGHTSIDE 1 0.00 20.91\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 2\n"
     "117.2 109.2 22.0 53 0.0 0.01 17.77 0.000\n"
     "122.0 114.0 0.0 1126 0.0 0.01\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "119.3 111.3 29.8 0 0.0 0\n"},
    {"K2618", "a c-phi soil over a clay, water",
     "CONTROL CANTILEVER DESIGN 1.00 1.50\n"
     "WALL 9.25\n"
     "SURFACE RIGHTSIDE 1 0.00 9.25\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 2\n"
     "119.5 111.5 26.5 122 0.0 0.01 4.19 0.000\n"
     "129.1 121.1 0.0 741 0.0 0.01\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "113.6 105.6 34.1 0 0.0 0\n"
     "WATER ELEVATIONS 62.4 0.82 -0.41\n"},
    {"K3169", "a compressed band whose own crack ends 0.2 ft above its bottom, over a stiff clay",
     "CONTROL CANTILEVER DESIGN 1.00 1.50\n"
     "WALL 24.65\n"
     "SURFACE RIGHTSIDE 1 0.00 24.65\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 2\n"
     "131.2 123.2 20.0 122 0.0 0.01 21.63 0.000\n"
     "114.6 106.6 0.0 1331 0.0 0.01\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "113.9 105.9 30.5 0 0.0 0\n"},
    {"K0928", "0.79 ft of sand, thinner than the grid's foot, over a stiff clay",
     "CONTROL CANTILEVER DESIGN 1.00 1.50\n"
     "WALL 22.54\n"
     "SURFACE RIGHTSIDE 1 0.00 22.54\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 2\n"
     "117.7 109.7 30.4 0 0.0 0 21.75 0.000\n"
     "127.4 119.4 0.0 1443 0.0 0.01\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "129.7 121.7 29.2 0 0.0 0\n"},
    {"K0087", "anchored: a trace of sand over a clay over a sand",
     "CONTROL ANCHORED DESIGN 1.00 1.50\n"
     "WALL 15.58 12.01\n"
     "SURFACE RIGHTSIDE 1 0.00 15.58\n"
     "SURFACE LEFTSIDE 1 0.00 0.00\n"
     "SOIL RIGHTSIDE STRENGTHS 3\n"
     "119.7 111.7 32.3 0 0.0 0 15.47 0.000\n"
     "129.0 121.0 0.0 565 0.0 0.01 -5.64 0.000\n"
     "128.1 120.1 34.7 0 0.0 0\n"
     "SOIL LEFTSIDE STRENGTHS 1\n"
     "126.5 118.5 30.0 0 0.0 0\n"},
};

// Names a failing pair by its seed rather than its bytes.
void PrintTo(const TwinPair& p, std::ostream* os) { *os << p.name; }

// The twin: every layer's adhesion (the sixth number of a layer line) 0.
std::string Twin(const std::string& input) {
  std::istringstream in(input);
  std::string out, line;
  int layers = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (layers > 0) {
      --layers;
      w.at(5) = "0";
    } else if (w.size() == 4 && w[0] == "SOIL" && w[2] == "STRENGTHS") {
      layers = std::stoi(w[3]);
    }
    for (std::size_t i = 0; i < w.size(); ++i) out += (i ? " " : "") + w[i];
    out += "\n";
  }
  return out;
}

// The values after the colon of the summary line ending its words with `label`.
std::vector<double> SummaryValues(const std::string& report, const std::string& label) {
  const auto begin = report.find("SUMMARY OF RESULTS");
  if (begin == std::string::npos) return {};
  std::istringstream lines(report.substr(begin));
  for (std::string line; std::getline(lines, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const auto words = line.substr(0, colon);
    const auto end = words.find_last_not_of(' ');
    if (end == std::string::npos || end + 1 < label.size() ||
        words.compare(end + 1 - label.size(), label.size(), label) != 0)
      continue;
    std::istringstream in(line.substr(colon + 1));
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
  }
  return {};
}

struct Design {
  std::vector<double> tips;  // cantilever: one; anchored: free earth and fixed earth
  std::string said;          // for a failure: the input, what it printed, its method line
};

class CoulombTwin : public support::ScratchDirTest, public ::testing::WithParamInterface<TwinPair> {
 protected:
  // Designs `input` (wedge method `wedge`) and checks that its retained side went by the
  // method `method` names.
  Design DesignOf(const std::string& stem, const std::string& input, const char* wedge, const char* method) {
    const auto in = dir_ / (stem + ".dat"), rep = dir_ / (stem + ".rep");
    std::ofstream(in, std::ios::binary) << "'COULOMB TWIN " << GetParam().name << "\n" << input << "FINISHED\n";
    const auto run = support::RunSolveFile({"--answer-no", "--wedge", wedge, in.string(), rep.string()}, dir_);
    const std::string report = ReadBytes(rep);
    Design d{{}, input + run.output};
    EXPECT_EQ(run.status, 0) << d.said;
    EXPECT_NE(report.find(std::string("RIGHTSIDE SOIL PRESSURES DETERMINED BY ") + method), std::string::npos)
        << d.said;
    const bool anchored = input.find("CONTROL ANCHORED") != std::string::npos;
    d.tips = SummaryValues(report, anchored ? "WALL BOTTOM ELEVATION (FT)" : "WALL BOTTOM ELEV. (FT)");
    EXPECT_EQ(d.tips.size(), anchored ? 2u : 1u) << d.said;
    return d;
  }
};

TEST_P(CoulombTwin, TheWedgeVersionDesignsAsItsTwin) {
  const TwinPair& p = GetParam();
  SCOPED_TRACE(p.what);
  const Design twin = DesignOf("twin", Twin(p.input), "F", "COULOMB COEFFICIENTS");
  const Design fixed = DesignOf("fixed", p.input, "F", "FIXED SURFACE WEDGE METHOD");
  const Design sweep = DesignOf("sweep", p.input, "S", "SWEEP SEARCH WEDGE METHOD");
  if (HasFailure()) return;
  ASSERT_EQ(fixed.tips.size(), twin.tips.size());
  ASSERT_EQ(sweep.tips.size(), twin.tips.size());
  for (std::size_t i = 0; i < twin.tips.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "first tip" : "fixed earth tip");
    const double t = twin.tips[i];
    // Tips are elevations: the higher one is the shallower.
    EXPECT_LE(fixed.tips[i], t + kFixedBound) << "fixed surface shallower than the twin";
    EXPECT_GE(fixed.tips[i], t - kFixedBound) << "fixed surface deeper than the twin";
    const double penetration = t < 0 ? -t : 0;  // the dredge line is at 0
    EXPECT_LE(sweep.tips[i], t + kSweepShallowFt + kSweepShallowShare * penetration)
        << "sweep shallower than its straight-line limit allows";
    EXPECT_GE(sweep.tips[i], t - kSweepDeeper) << "sweep deeper than the twin";
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, CoulombTwin, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<TwinPair>& info) { return std::string(info.param.name); });

}  // namespace
