// An analysis prints only a factor of safety the wall has. Checked from outside, as an
// engineer would check it: the printed results tables must obey statics row by row
// (the moment changes by the area of the shear diagram, the shear by that of the net
// pressure, down to the tip where the moment is 0), and a design of the same wall at the
// printed factor minus and plus 0.03 must put its tip on either side of the given bottom.
// Where no factor passes, the run ends with a box and prints none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/solve_file_runner.h"
#include "support/table_parts.h"

namespace {

using support::ReadBytes;
using support::RunSolveFile;
using AnalysisFactorTest = support::ScratchDirTest;

struct Row {
  double z, moment, shear, pressure;
};

// One row of a results table: elevation (a twin row of a jump carries "+" or "-"),
// moment, shear, deflection and net pressure.
std::optional<Row> ParseRow(const std::string& line) {
  std::istringstream in(line);
  std::string z;
  double moment, shear, deflection, pressure;
  if (!(in >> z >> moment >> shear >> deflection >> pressure)) return std::nullopt;
  if (!z.empty() && (z.back() == '+' || z.back() == '-')) z.pop_back();
  char* end = nullptr;
  const double elev = std::strtod(z.c_str(), &end);
  if (z.empty() || *end != '\0') return std::nullopt;
  std::string rest;
  if (in >> rest) return std::nullopt;
  return Row{elev, moment, shear, pressure};
}

// The rows of every "COMPLETE OF RESULTS" table of a report, one table per method.
std::vector<std::vector<Row>> ResultsTables(const std::string& report) {
  std::vector<std::vector<Row>> tables;
  std::size_t at = 0;
  while ((at = report.find("COMPLETE OF RESULTS FOR", at)) != std::string::npos) {
    at = report.find("II.--RESULTS", at);
    if (at == std::string::npos) break;
    std::istringstream in(report.substr(at));
    std::string line;
    std::getline(in, line);
    std::vector<Row> rows;
    while (std::getline(in, line)) {
      if (const std::optional<Row> r = ParseRow(line)) {
        rows.push_back(*r);
      } else if (!rows.empty()) {
        break;
      }
    }
    tables.push_back(rows);
  }
  return tables;
}

// How far a printed table misses its statics, beyond what its printed digits can hide
// (moments to five figures, shears to the pound, elevations to 0.01 ft, pressures to 0.01
// psf), as a part of its largest moment: the worst interval.
double StaticsMiss(const std::vector<Row>& t) {
  double largest = 0;
  for (const Row& r : t) largest = std::max(largest, std::fabs(r.moment));
  double worst = 0;
  for (std::size_t k = 0; k + 1 < t.size(); ++k) {
    const Row &a = t[k], &b = t[k + 1];
    const double d = a.z - b.z;
    // Between rows the net pressure is linear, the shear quadratic: exact areas.
    const double moment = b.moment - a.moment - (d * (a.shear + b.shear) / 2 + d * d * (a.pressure - b.pressure) / 12);
    const double hidden = 5e-5 * (std::fabs(a.moment) + std::fabs(b.moment)) +
                          0.01 * (std::fabs(a.shear) + std::fabs(b.shear)) / 2 + 0.5 * d +
                          0.01 * d * (std::fabs(a.pressure) + std::fabs(b.pressure)) / 6;
    worst = std::max(worst, std::max(0.0, std::fabs(moment) - hidden) / largest);
    const double shear = b.shear - a.shear - d * (a.pressure + b.pressure) / 2;
    const double shearHidden = 1.0 + 0.01 * (std::fabs(a.pressure) + std::fabs(b.pressure)) / 2;
    if (d != 0) worst = std::max(worst, std::max(0.0, std::fabs(shear) - shearHidden) / largest);
  }
  return worst;
}

// The values of the summary line "LABEL ... :" (the label ends the line's words before
// the colon, so the input echo's lines do not count).
std::vector<double> Values(const std::string& report, const std::string& label) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string head = line.substr(0, colon);
    head.erase(head.find_last_not_of(' ') + 1);
    if (head.size() < label.size() || head.compare(head.size() - label.size(), label.size(), label) != 0) continue;
    std::vector<double> v;
    std::istringstream in(line.substr(colon + 1));
    for (double x; in >> x;) v.push_back(x);
    return v;
  }
  return {};
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

std::string Fixed(double v, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

// The analysis file made a design at passive factor fs: the same active factor (the
// factor itself where the analysis applies one to both), the wall without its bottom,
// and the seepage gradient the analysis printed in place of an automatic one.
std::string DesignOf(const std::string& analysis, double fs, std::optional<double> gradient) {
  std::istringstream in(analysis);
  std::ostringstream out;
  bool anchored = analysis.find("ANCHORED") != std::string::npos;
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> w = Words(line);
    if (!w.empty() && w[0] == "CONTROL") {
      line = "CONTROL " + w[1] + " DESIGN " + (w.size() > 3 ? w[3] : Fixed(fs, 2)) + " " + Fixed(fs, 2);
    } else if (!w.empty() && w[0] == "WALL") {
      line = "WALL " + w[1] + (anchored ? " " + w[2] : "");
    } else if (!w.empty() && w[0] == "WATER" && w.back() == "AUTOMATIC" && gradient) {
      line = line.substr(0, line.rfind("AUTOMATIC")) + Fixed(*gradient, 4);
    }
    out << line << "\n";
  }
  return out.str();
}

struct Tip {
  std::optional<double> elev;  // the design's tip of the method
  bool above = false;          // refused because the tip lies above the first level below the dredge
  // Refused because the tip lies at or below the level the wedges fit down to: that level.
  std::optional<double> belowWedges;
  // Refused because no tip closes above the level it names: that level.
  std::optional<double> noTipAbove;
};

class Runner {
 public:
  explicit Runner(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // Every question is answered No, or Yes where answerYes is set.
  support::SolveFileRun Solve(const std::string& file, const std::string& wedge, std::string& report,
                              bool answerYes = false) {
    const auto in = dir_ / ("p" + std::to_string(++n_) + ".dat");
    const auto rep = dir_ / ("p" + std::to_string(n_) + ".rep");
    std::ofstream(in) << file;
    std::vector<std::string> args = {"--wedge", wedge, in.string(), rep.string()};
    if (!answerYes) args.insert(args.begin(), "--answer-no");
    const auto run = RunSolveFile(args, dir_);
    report = ReadBytes(rep);
    return run;
  }

  Tip DesignTip(const std::string& file, const std::string& wedge, int method) {
    std::string report;
    const auto run = Solve(file, wedge, report);
    Tip t;
    t.above = run.output.find("IS ABOVE ELEVATION") != std::string::npos;
    const std::string label = file.find("ANCHORED") != std::string::npos ? "WALL BOTTOM ELEVATION (FT)"
                                                                           : "WALL BOTTOM ELEV. (FT)";
    const std::vector<double> v = Values(report, label);
    if (static_cast<int>(v.size()) >= method) t.elev = v[static_cast<std::size_t>(method - 1)];
    const std::string computed = "WEDGE PRESSURES ARE NOT COMPUTED BELOW ELEVATION ";
    const std::size_t at = report.find(computed);
    // So too where a fixed-surface passive line from below that level has no equilibrium.
    if ((run.output.find("=== INVALID WEDGE GEOMETRY") != std::string::npos ||
         run.output.find("=== IMPROPER WALL FRICTION") != std::string::npos) &&
        at != std::string::npos) {
      t.belowWedges = std::strtod(report.c_str() + at + computed.size(), nullptr);
    }
    const std::string none = "BOTTOM OF WALL DOWN TO ELEVATION ";
    if (const std::size_t n = run.output.find(none); n != std::string::npos) {
      t.noTipAbove = std::strtod(run.output.c_str() + n + none.size(), nullptr);
    }
    return t;
  }

 private:
  std::filesystem::path dir_;
  int n_ = 0;
};

// Every factor the analysis prints is one the wall has.
void ExpectFactorsTheWallHas(Runner& runner, const std::string& file, const std::string& wedge,
                             const std::string& report, double bottom) {
  const std::vector<double> fs = Values(report, "FACTOR OF SAFETY");
  const std::vector<double> gradient = Values(report, "SEEPAGE GRADIENT");
  const auto tables = ResultsTables(report);
  ASSERT_FALSE(fs.empty());
  ASSERT_EQ(tables.size(), fs.size());
  for (std::size_t k = 0; k < fs.size(); ++k) {
    const int method = static_cast<int>(k) + 1;
    SCOPED_TRACE("method " + std::to_string(method) + ", factor " + Fixed(fs[k], 2));
    EXPECT_LT(StaticsMiss(tables[k]), 1e-3);
    EXPECT_NEAR(tables[k].back().z, bottom, 0.1 + 0.005);  // printed to 0.01 ft
    const std::optional<double> g = gradient.size() > k ? std::optional<double>(gradient[k]) : std::nullopt;
    const Tip lower = runner.DesignTip(DesignOf(file, fs[k] - 0.03, g), wedge, method);
    const Tip higher = runner.DesignTip(DesignOf(file, fs[k] + 0.03, g), wedge, method);
    // A factor next to factors whose wedges fit only above the bottom has no design just
    // below it: that refusal says nothing of the tip's side of the bottom.
    EXPECT_TRUE(lower.above || (lower.elev && *lower.elev >= bottom - 0.2) ||
                (!lower.elev && lower.belowWedges && *lower.belowWedges > bottom))
        << "tip at factor - 0.03 below the bottom";
    // A weaker soil with no tip down the grid has none above the bottom either.
    ASSERT_TRUE(higher.elev || higher.belowWedges || higher.noTipAbove);
    EXPECT_LE(higher.elev ? *higher.elev : higher.belowWedges ? *higher.belowWedges : *higher.noTipAbove, bottom + 0.2)
        << "tip at factor + 0.03 above the bottom";
  }
}

// A cantilever in clay over sand with a horizontal line load, its bottom 3.4 ft below
// the dredge line. Below a factor of about 0.65 the running force turns negative within
// the first foot below the dredge, and the designs once stopped there as if the tip lay
// above it; the analysis then saw the tip leap past the bottom. The moments put the tip
// below that level, moving steadily with the factor through the bottom. The second wall
// adds a rising front, a third layer and a distributed load.
// 10 ft of clay, c 200, on both sides, half a foot of embedment: the design tip lies
// within the first foot below the dredge line up to a factor of about 0.44, where the
// running force turns negative above the first level under it.
const char* kClayHalfFoot =
    "'CANTILEVER IN CLAY, HALF A FOOT OF EMBEDMENT\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 10 -0.5 29E6 38.3\n"
    "SURFACE RIGHTSIDE 1 0 10\n"
    "SURFACE LEFTSIDE 1 0 0\n"
    "SOIL BOTH STRENGTHS 1\n110 110 0 200 0 0\n"
    "FINISHED\n";

const char* kClayOverSand =
    "'CANTILEVER, CLAY OVER SAND, LEVEL, HORIZONTAL LINE LOAD\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 31.4 21.4 29E6 80.4\n"
    "SURFACE RIGHTSIDE 2 0 31.4\n200 31.4\n"
    "SURFACE LEFTSIDE 2 0 24.8\n200 24.8\n"
    "SOIL BOTH STRENGTHS 2\n103 99 0 1171 0 0 17.2 0\n115 108 34 0 22 0\n"
    "HORIZONTAL LINE 1 29.6 1444\n"
    "FINISHED\n";

const char* kClayOverSandsRisingFront =
    "'CANTILEVER, CLAY OVER SANDS, RISING FRONT, HORIZONTAL LOADS\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 31.40 21.40 29E6 80.4\n"
    "SURFACE RIGHTSIDE 4 0 31.40\n2.40 31.60\n8.40 29.10\n22.60 29.80\n"
    "SURFACE LEFTSIDE 2 0 24.80\n11.90 27.40\n"
    "SOIL BOTH STRENGTHS 3\n103 99 0 1171 0 0 17.20 0\n115 108 34 0 22 0 7.60 0\n110 107 38 0 24 0\n"
    "HORIZONTAL LINE 1 29.60 1444\n"
    "HORIZONTAL DISTRIBUTED 2 30.00 133 27.10 153\n"
    "FINISHED\n";

// An anchored wall in layered soil with surcharges behind and sloping ground on both
// sides: by the fixed earth method the coarse search once stopped at 0.53 with its
// table 10 % of the largest moment out of balance.
const char* kAnchoredLayered =
    "'ANCHORED, CLAY OVER SANDS, SURCHARGES\n"
    "CONTROL ANCHORED ANALYSIS 1.22\n"
    "WALL 39.30 35.00 12.20 29E6 290.6\n"
    "SURFACE RIGHTSIDE 3 0 37.10\n9.50 35.40\n22.50 34.80\n"
    "SURFACE LEFTSIDE 4 0 22.70\n6.70 23.90\n16.70 25.00\n26.40 25.60\n"
    "SOIL BOTH STRENGTHS 3\n109 109 0 429 0 0 11.70 0.03\n126 121 28 0 14 0 2.50 0\n132 120 35 0 13 0\n"
    "WATER ELEVATIONS 62.4 22.00 20.70\n"
    "VERTICAL UNIFORM 282 0\n"
    "VERTICAL RAMP RIGHTSIDE 3.5 10.2 332\n"
    "VERTICAL VARIABLE RIGHTSIDE 2 1.3 342 3.1 390\n"
    "FINISHED\n";

// A cantilever with layered c-phi soil and a small given seepage gradient, whose factor
// lies where the design tip does not deepen steadily with the factor (0.4 gives a
// shallower tip than 0.47): its factor of about 0.56 is sound and kept.
const char* kLayeredSeepage =
    "'CANTILEVER, LAYERED C-PHI SOIL, SEEPAGE\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 37.70 15.00 29E6 234.5\n"
    "SURFACE RIGHTSIDE 1 0 37.70\n"
    "SURFACE LEFTSIDE 1 0 22.80\n"
    "SOIL RIGHTSIDE STRENGTHS 3\n135 124 0 665 0 0 31.40 0.01\n130 119 37 120 11 0 27.80 0\n128 125 36 0 20 0\n"
    "SOIL LEFTSIDE STRENGTHS 3\n137 124 26 0 5 0 13.50 0\n108 106 25 124 11 36 8.80 0\n101 100 35 95 0 14\n"
    "WATER ELEVATIONS 62.4 30.70 22.40 23.40 0.04\n"
    "HORIZONTAL DISTRIBUTED 2 36.20 31 34.00 124\n"
    "FINISHED\n";

// The boxes a run showed, but the one that says the input file was read.
std::vector<std::string> BoxesShown(const std::string& output) {
  std::vector<std::string> boxes;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("=== ", 0) == 0 && line.rfind("=== INPUT COMPLETE", 0) != 0) {
      std::string text;
      std::getline(in, text);
      boxes.push_back(line.substr(4) + " " + text);
    }
  }
  return boxes;
}

// Walls whose search passes trial factors at which the wall cannot be designed: the soil
// needs no wall there (nothing drives it, or its design bottom lies above the first level
// under the dredge), there is no tip (none down the grid, or the net pressure never
// changes sign), or the reduced strengths are past what the method computes. Each has a
// factor, which the analysis finds without showing the trials' boxes.
const char* kClayBenchedFront =  // by the sweep: stands by itself at 1.0 and 1.2
    "'CANTILEVER IN CLAY, BENCHED FRONT\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 13.29 -3.83 29E6 220.4\n"
    "SURFACE RIGHTSIDE 1 0 13.29\n"
    "SURFACE LEFTSIDE 4 0 0\n18.89 0\n25.97 -5.19\n75.97 -5.19\n"
    "SOIL RIGHTSIDE STRENGTHS 1\n101.36 98.08 0 820.08 0 0\n"
    "SOIL LEFTSIDE STRENGTHS 3\n116.09 103.69 10.98 581.67 5.95 0 -11.86 0\n"
    "101.75 96.34 35.12 0 0 0 -25.08 -0.08\n123.61 119.41 26.87 0 26.42 0\n"
    "FINISHED\n";

const char* kSoftClayRisingBackfill =  // by the fixed surface: no tip at 1.6, no sign change at 1.8
    "'CANTILEVER IN SOFT CLAY, RISING BACKFILL\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 4.09 -10.19 29E6 38.3\n"
    "SURFACE RIGHTSIDE 2 0 4.09\n59.77 11.14\n"
    "SURFACE LEFTSIDE 1 0 0\n"
    "SOIL RIGHTSIDE STRENGTHS 1\n113.71 100.17 0 268.68 0 0\n"
    "SOIL LEFTSIDE STRENGTHS 1\n113.71 100.17 0 268.68 0 0\n"
    "WATER ELEVATIONS 62.4 2.1 -0.77\n"
    "VERTICAL UNIFORM 128.43 0\n"
    "HORIZONTAL DISTRIBUTED 2 3.57 127.88 1.46 151.95\n"
    "FINISHED\n";

const char* kSandsOverClaySlopingFront =  // by the sweep: fixed earth passes 0.6, friction above 45
    "'ANCHORED, SANDS OVER CLAY, SLOPING FRONT\n"
    "CONTROL ANCHORED ANALYSIS 1.2\n"
    "WALL 12.51 11.76 -7.99 29E6 110\n"
    "SURFACE RIGHTSIDE 1 0 12.51\n"
    "SURFACE LEFTSIDE 4 0 0\n4.69 0\n26.47 -5.56\n76.47 -5.56\n"
    "SOIL RIGHTSIDE STRENGTHS 3\n118.81 114.31 26.58 0 9.96 0 -3.14 0\n"
    "132.07 121.84 31.95 0 19.94 0 -18.22 0\n109.32 92.36 0 1445.23 0 0\n"
    "SOIL LEFTSIDE STRENGTHS 1\n132.35 123.22 35.9 0 0 0\n"
    "WATER ELEVATIONS 62.4 -0.6 -3.16\n"
    "FINISHED\n";

const char* kClaysStripLoad =  // by the fixed surface: turns about its anchor the wrong way at 1.0
    "'ANCHORED IN CLAYS, STRIP LOAD\n"
    "CONTROL ANCHORED ANALYSIS\n"
    "WALL 6.6 3.39 -8.15 29E6 281\n"
    "SURFACE RIGHTSIDE 1 0 3.6\n"
    "SURFACE LEFTSIDE 1 0 -5.15\n"
    "SOIL RIGHTSIDE STRENGTHS 3\n108.82 95.65 0 490.24 0 0 -6.5 -0.15\n"
    "100.06 85 0 456.43 0 0 -16.26 -0.15\n112.71 94.53 0 1664.5 0 0\n"
    "SOIL LEFTSIDE STRENGTHS 2\n109.94 104.25 10.52 243.11 3.51 48.78 -11.09 0\n106.85 96.78 0 383.53 0 0\n"
    "VERTICAL UNIFORM 0 205.31\n"
    "VERTICAL STRIP RIGHTSIDE 1 14.96 26.52 1450.78\n"
    "FINISHED\n";

// A cantilever whose retained ground rises at 52 degrees from the wall: up to a factor of
// 1.3 its passive coefficient at the surface cannot be computed, so the search starts
// higher. With the ground rising at 70 degrees none can be computed up to 5.0.
std::string SteepBackfill(const char* rise, const char* bottom = "0.60") {
  return std::string("'CANTILEVER, STEEP BACKFILL\n"
                     "CONTROL CANTILEVER ANALYSIS\n"
                     "WALL 24.90 ") +
         bottom + " 29E6 77.0\n" + "SURFACE RIGHTSIDE 3 0 23.30\n" +
         rise + " 26.00\n13.40 25.80\n"
                "SURFACE LEFTSIDE 3 0 10.30\n14.00 10.80\n19.20 10.70\n"
                "SOIL RIGHTSIDE STRENGTHS 1\n111 96 38 184 7 62\n"
                "SOIL LEFTSIDE STRENGTHS 1\n117 106 0 1299 0 0\n"
                "HORIZONTAL LINE 1 22.90 99\n"
                "FINISHED\n";
}

const char* kClaysHeldBackByTheAnchor =  // by fixed earth at 1.0 the anchor holds the wall back more than its loads push
    "'ANCHORED, CLAYS OVER SAND, LOADS BEHIND\n"
    "CONTROL ANCHORED ANALYSIS\n"
    "WALL 36.10 30.40 -6.70 29E6 99.0\n"
    "SURFACE RIGHTSIDE 4 0 36.10\n14.70 35.30\n20.90 35.80\n27.50 32.90\n"
    "SURFACE LEFTSIDE 3 0 16.70\n7.80 15.20\n19.80 13.40\n"
    "SOIL BOTH STRENGTHS 3\n125 122 0 1075 0 0 11.70 0\n111 104 0 1498 0 0 0.30 0\n123 122 36 126 4 0\n"
    "VERTICAL RAMP RIGHTSIDE 0.1 6.2 328\n"
    "VERTICAL VARIABLE RIGHTSIDE 2 3.2 0 12.2 343\n"
    "HORIZONTAL DISTRIBUTED 2 35.10 144 28.80 131\n"
    "FINISHED\n";

// Where its design tip falls steeply with the factor, the interpolation steps past the
// bracket of this cantilever; the bracket is halved instead.
const char* kSteepTipClayBetweenSands =
    "'CANTILEVER, CLAY BETWEEN SANDS, LINE LOAD\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 18.90 2.30 29E6 388.8\n"
    "SURFACE RIGHTSIDE 1 0 18.90\n"
    "SURFACE LEFTSIDE 1 0 11.30\n"
    "SOIL BOTH STRENGTHS 3\n127 120 34 61 21 0 2.70 0\n126 124 0 1025 0 0 -3.50 0\n117 115 29 0 2 0\n"
    "VERTICAL VARIABLE RIGHTSIDE 2 5.5 374 7.3 270\n"
    "HORIZONTAL LINE 1 17.70 1474\n"
    "FINISHED\n";

// Walls whose designs move steadily through the bottom, whose searches once ended as
// inconsistent or on a trial's own box.
// A short cantilever whose running force turns negative in the first foot below the
// dredge line: its trials once stopped at the first level below it ("between 0.74 and
// 0.74").
const char* kCoefficientsBehindShortCantilever =
    "'SHORT CANTILEVER, COEFFICIENTS BEHIND, SAND IN FRONT\n"
    "CONTROL CANTILEVER ANALYSIS 1.30\n"
    "WALL 8.80 3.60 29E6 136.5\n"
    "SURFACE RIGHTSIDE 1 0 8.80\n"
    "SURFACE LEFTSIDE 1 0 5.70\n"
    "SOIL RIGHTSIDE COEFFICIENTS 1\n106 106 0.374 2.675\n"
    "SOIL LEFTSIDE STRENGTHS 1\n121 109 37 0 3 0\n"
    "FINISHED\n";
// Layers changing near the dredge line, clay below it: trials that once stopped at the
// first level below the zero point, and a bracket "between 0.60 and 0.74".
const char* kLayersClayInFrontLineLoads =
    "'SHORT CANTILEVER, LAYERS, CLAY BELOW THE DREDGE, LINE LOADS\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 10.20 1.00 29E6 259.2\n"
    "SURFACE RIGHTSIDE 1 0 9.50\n"
    "SURFACE LEFTSIDE 1 0 4.10\n"
    "SOIL RIGHTSIDE STRENGTHS 3\n120 105 26 0 8 0 4.50 0\n135 121 21 141 13 0 2.30 0\n120 109 0 630 0 87\n"
    "SOIL LEFTSIDE STRENGTHS 2\n115 101 38 0 15 0 1.40 0\n102 100 0 331 0 0\n"
    "VERTICAL LINE RIGHTSIDE 1 4.0 1239\n"
    "VERTICAL UNIFORM 57 0\n"
    "HORIZONTAL LINE 1 7.00 510\n"
    "FINISHED\n";
// A trial whose design swings about its tip without settling, between trials that design.
const char* kClayUnderSandsHeavyLineLoad =
    "'CANTILEVER, SANDS OVER CLAY, HEAVY LINE LOAD\n"
    "CONTROL CANTILEVER ANALYSIS 1.48\n"
    "WALL 22.98 -7.85 29E6 268.5\n"
    "SURFACE RIGHTSIDE 1 0 22.98\n"
    "SURFACE LEFTSIDE 1 0 10.30\n"
    "SOIL RIGHTSIDE STRENGTHS 3\n132 123 37 124 19 18 11.00 0\n127 112 28 0 12 0 4.40 0\n116 115 0 499 0 0\n"
    "SOIL LEFTSIDE STRENGTHS 2\n117 112 37 0 8 0 4.10 0\n105 100 0 512 0 0\n"
    "VERTICAL LINE RIGHTSIDE 1 15.0 1658\n"
    "FINISHED\n";
// An anchored wall whose fixed earth trials inside the bracket fall outside its tips (by
// the sweep; by the fixed surface its factors lie where the passive line locks).
const char* kAnchoredSlopingLayers =
    "'ANCHORED, SLOPING LAYERS, WATER\n"
    "CONTROL ANCHORED ANALYSIS 1.00\n"
    "WALL 17.10 12.90 -8.20 29E6 114.7\n"
    "SURFACE RIGHTSIDE 3 0 17.10\n11.00 17.40\n19.30 18.30\n"
    "SURFACE LEFTSIDE 3 0 -0.20\n6.60 -1.90\n8.90 -2.40\n"
    "SOIL RIGHTSIDE STRENGTHS 3\n127 112 35 0 12 0 12.50 0.13\n115 111 15 267 8 0 4.30 0\n134 123 33 0 19 0\n"
    "SOIL LEFTSIDE STRENGTHS 2\n113 101 32 130 3 8 -2.90 0\n104 103 19 56 3 0\n"
    "WATER ELEVATIONS 62.4 10.40 -1.40\n"
    "VERTICAL UNIFORM 479 0\n"
    "FINISHED\n";

// Walls whose tips move steadily with the factor but for a trial that steps back, where
// the design's pressures change shape: the search once stayed short of that trial and
// ended as inconsistent.
// Cohesive layers, the front rising: by the fixed surface the tips fall from 1.77 at 1.0
// to 0.9 at 1.11, jump back to 1.77 at 1.2 and fall on steadily through the bottom
// (-1.43 at 1.4, -8.94 at 2.0).
const char* kCohesiveLayersTipStepsBack =
    "'CANTILEVER, COHESIVE LAYERS, THE TIP STEPPING BACK ONCE\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 14.30 -7.10 29E6 212.1\n"
    "SURFACE RIGHTSIDE 2 0.00 14.30\n4.00 15.00\n"
    "SURFACE LEFTSIDE 2 0.00 1.90\n10.70 5.50\n"
    "SOIL RIGHTSIDE STRENGTHS 3\n126 122 21 175 9 0 11.00 0\n119 114 26 437 14 0 -0.50 0\n117 112 22 327 11 0\n"
    "SOIL LEFTSIDE STRENGTHS 2\n127 117 33 0 13 0 -0.70 -0.754\n125 118 27 413 6 217\n"
    "FINISHED\n";
// An anchored wall in cohesive layers pinched in front: by the sweep the tips of both
// methods step back at 2.0 (free earth: -1.89 at 1.8, -1.16 at 2.0, -3.06 at 2.2) and
// move steadily on through the bottom.
const char* kAnchoredCohesiveLayersTipStepsBack =
    "'ANCHORED, COHESIVE LAYERS, THE TIPS STEPPING BACK ONCE\n"
    "CONTROL ANCHORED ANALYSIS\n"
    "WALL 11.40 9.00 -8.00 29E6 116.0\n"
    "SURFACE RIGHTSIDE 1 0.00 11.40\n"
    "SURFACE LEFTSIDE 2 0.00 1.70\n6.30 4.20\n"
    "SOIL RIGHTSIDE STRENGTHS 3\n105 102 0 964 0 482 1.60 0.371\n123 117 18 96 4 0 -0.20 0\n107 107 25 119 0 59\n"
    "SOIL LEFTSIDE STRENGTHS 2\n120 114 18 383 8 191 -2.80 0\n121 117 37 0 14 0\n"
    "FINISHED\n";

// Walls whose wedges fit the soil figures only down to a level that moves with the
// factor: below it a trial cannot be computed, and the search steps back from it.
// A short cantilever in front of stiff clay: at a factor of 1 the fixed surface's wedges
// fit only above the given bottom, 8.5 ft below the dredge line; from about 3 on they
// fit below it, and the designs reach the bottom at about 3.26.
const char* kBottomBelowTheWedgesAtFirst =
    "'SHORT CANTILEVER, STIFF CLAY IN FRONT, LINE LOADS\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 5.30 -9.50 29E6 383.4\n"
    "SURFACE RIGHTSIDE 1 0 5.30\n"
    "SURFACE LEFTSIDE 1 0 -1.00\n"
    "SOIL RIGHTSIDE STRENGTHS 3\n121 113 33 0 21 0 2.70 0\n116 101 26 0 3 0 0.80 0.12\n115 107 20 322 13 0\n"
    "SOIL LEFTSIDE STRENGTHS 1\n136 122 0 1886 0 0\n"
    "VERTICAL LINE RIGHTSIDE 1 3.0 1248\n"
    "HORIZONTAL LINE 1 1.90 480\n"
    "FINISHED\n";
// A cantilever whose second layer behind has a sloping bottom: by the sweep, the
// design at a factor of 1 needs a tip below the level its wedges fit to, while from
// about 1.1 on they fit and the tips move steadily through the bottom.
const char* kDippingLayerTipBelowTheWedges =
    "'CANTILEVER, SLOPING LAYER BOTTOM BEHIND THE WALL\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 12.90 -5.90 29E6 368.6\n"
    "SURFACE RIGHTSIDE 1 0 12.90\n"
    "SURFACE LEFTSIDE 1 0 2.70\n"
    "SOIL RIGHTSIDE STRENGTHS 3\n127 117 37 0 23 0 1.40 0\n131 118 26 0 17 0 -4.50 0.10\n117 113 15 233 8 64\n"
    "SOIL LEFTSIDE STRENGTHS 2\n118 103 33 0 11 0 0.80 0\n130 117 26 409 1 0\n"
    "VERTICAL UNIFORM 107 0\n"
    "FINISHED\n";

// Cantilevers whose wedges, at a factor of 1, do not fit the soil figures (ended by a
// sloping layer bottom) down to what the trial needs: the design at 1 has its tip below
// that level. Strengths reduced less put the tip higher, and the factor lies below 1. By
// the fixed surface the designs fit up to a factor of about 0.9 and reach the bottom at
// about 0.64; by the sweep they fit only from about 0.3 to 0.6, and reach the bottom at
// about 0.40.
const char* kDippingSandOverClaySurcharge =
    "'CANTILEVER, SAND OVER CLAY, DIPPING LAYER BOTTOM, SURCHARGE\n"
    "CONTROL CANTILEVER ANALYSIS 1.50\n"
    "WALL 8.00 -12.00 29E6 365.4\n"
    "SURFACE RIGHTSIDE 1 0 8.00\n"
    "SURFACE LEFTSIDE 1 0 -1.20\n"
    "SOIL BOTH STRENGTHS 3\n110 105 30 0 1 0 -4.20 -0.15\n110 100 24 240 8 0 -7.10 0\n120 118 32 0 17 0\n"
    "WATER ELEVATIONS 62.4 3.70 -1.30 1.00 AUTOMATIC\n"
    "VERTICAL UNIFORM 265 0\n"
    "FINISHED\n";
// A cantilever whose front clay's bottom rises through the sand beneath: the fixed
// surface's wedges fit down to -2.4 at a factor of 0.2 and to -3.4 from about 0.25 to
// 0.36, and the designs there reach -1.67 to -3.27. A trial once needed the wedges down
// to the given bottom, deeper than the design at its factor needs them (its tip): every
// trial below about 0.25 seemed not to compute, and so did the factors above.
const char* kFrontClayRisingThroughSand =
    "'CANTILEVER, CLAY OVER SAND BEHIND, SAND, CLAY AND SAND IN FRONT\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 20.6 -3.2 29E6 500\n"
    "SURFACE RIGHTSIDE 1 0 19.9\n"
    "SURFACE LEFTSIDE 1 0 0\n"
    "SOIL RIGHTSIDE STRENGTHS 2\n112 111 0 970 0 485 14 -0.05\n122 120 32 0 0 0\n"
    "SOIL LEFTSIDE STRENGTHS 3\n106 97 35.9 0 0 0 -1.6 0\n119 117 0 2771 0 924 -2.2 0.08\n130 123 32 0 0 0\n"
    "VERTICAL LINE RIGHTSIDE 2 10.8 1012 12.9 1847\n"
    "FINISHED\n";
// An anchored wall whose layer bottoms rise away from it: by the sweep, the wedges fit
// only down to 7.3 from a factor of 1 to about 2.2, and the tips reach that level at about
// 1.5, far above the bottom at 2.6; strengths reduced further fit below the bottom again,
// where the factors lie (about 2.38 by free earth, 1.70 by fixed earth).
const char* kAnchoredRisingLayersWedgesFitPastABand =
    "'ANCHORED, LAYER BOTTOMS RISING AWAY FROM THE WALL\n"
    "CONTROL ANCHORED ANALYSIS\n"
    "WALL 28.30 25.00 2.60 29E6 72.9\n"
    "SURFACE RIGHTSIDE 1 0 25.80\n"
    "SURFACE LEFTSIDE 1 0 15.30\n"
    "SOIL BOTH STRENGTHS 3\n109 105 25 0 12 0 6.90 0.10\n137 125 27 120 7 0 1.60 0.25\n109 98 38 0 2 0\n"
    "VERTICAL UNIFORM 129 0\n"
    "FINISHED\n";
// Sands and clays with a sloping back and the front clay under a thin sand. While every
// tip of the grid bounded the front's passive diagram, the clay's weak wedges below the
// bottom held the sweep's tips nearly flat from 0.43 to 0.51 (2.09 to 2.05) and made them
// leap to 3.7 below 0.42, so the run ended with "INCONSISTENT RESULTS". Bounded by the
// tips the wall reaches, the tips move steadily (4.19 at 0.41, 2.65 at 0.50, 2.38 at
// 0.52), and the factor is about 0.51.
const char* kNearlyFlatTipsThenALeap =
    "'CANTILEVER, TIPS NEARLY FLAT THEN A LEAP\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 14.10 2.50 29E6 35.8\n"
    "SURFACE RIGHTSIDE 4 0 14.10\n10.90 12.10\n15.60 9.20\n20.90 9.40\n"
    "SURFACE LEFTSIDE 1 0 7.10\n"
    "SOIL RIGHTSIDE STRENGTHS 3\n117 107 0 842 0 0 8.60 0.18\n110 107 34 129 18 0 2.00 0.23\n"
    "106 102 28 207 14 0\n"
    "SOIL LEFTSIDE STRENGTHS 2\n128 122 30 0 7 0 2.80 -0.05\n110 108 0 426 0 0\n"
    "HORIZONTAL DISTRIBUTED 2 14.10 181 8.70 168\n"
    "FINISHED\n";

const char* kLeapOverUnsettledDesigns =
    "'CANTILEVER, LEAP OVER DESIGNS THAT DO NOT SETTLE\n"
    "CONTROL CANTILEVER ANALYSIS\n"
    "WALL 21.70 -2.50 29E6 301.3\n"
    "SURFACE RIGHTSIDE 1 0 21.30\n"
    "SURFACE LEFTSIDE 1 0 8.80\n"
    "SOIL RIGHTSIDE STRENGTHS 2\n112 99 26 0 0 0 10.10 -0.01\n124 122 0 330 0 0\n"
    "SOIL LEFTSIDE STRENGTHS 3\n135 123 36 0 16 0 4.50 0.21\n127 120 0 498 0 0 -5.60 -0.03\n"
    "111 104 32 0 11 0\n"
    "VERTICAL UNIFORM 450 0\n"
    "VERTICAL RAMP RIGHTSIDE 1.6 8.6 539\n"
    "VERTICAL TRIANGULAR RIGHTSIDE 1 5.2 8.5 9.7 612\n"
    "FINISHED\n";

const char* kShortLayeredStripLoadPullingBack =
    "'SHORT CANTILEVER, LAYERED SANDS, STRIP LOAD, LINE LOAD PULLING BACK\n"
    "CONTROL CANTILEVER ANALYSIS 1.50\n"
    "WALL 7.50 3.00 29E6 266.0\n"
    "SURFACE RIGHTSIDE 1 0 7.50\n"
    "SURFACE LEFTSIDE 1 0 4.30\n"
    "SOIL BOTH STRENGTHS 3\n105 100 26 0 9 0 -1.50 0\n110 100 31 70 4 0 -4.80 0.06\n135 125 30 0 14 0\n"
    "VERTICAL STRIP RIGHTSIDE 1 2.3 5.6 540\n"
    "HORIZONTAL LINE 1 7.40 -130\n"
    "FINISHED\n";

// A line load pulling an anchored wall back near its anchor, sand over sand behind it.
const char* kSandsLineLoadPullingBack =
    "'ANCHORED, LINE LOAD PULLING BACK\n"
    "CONTROL ANCHORED ANALYSIS\n"
    "WALL 9.23 6.96 -4.81 29E6 84.4\n"
    "SURFACE RIGHTSIDE 2 0 9.23\n26.93 11.46\n"
    "SURFACE LEFTSIDE 6 0 0\n15.48 0.09\n35.33 0.15\n49.86 -0.3\n61.89 -0.04\n65.91 -1.86\n"
    "SOIL RIGHTSIDE STRENGTHS 2\n116.52 96.95 30 0 0 0 4.31 0\n125.34 110.69 33.27 0 0 0\n"
    "SOIL LEFTSIDE STRENGTHS 1\n125.34 110.69 33.27 0 0 0\n"
    "VERTICAL TRIANGULAR RIGHTSIDE 1 11.12 18.77 25.51 872.06\n"
    "HORIZONTAL LINE 1 5.73 -1200\n"
    "FINISHED\n";

// An anchored wall whose fixed earth factor lies where the fixed surface's passive line
// behind the wall locks (a wall friction of 20 degrees in a 36 degree sand, developed at
// factors near 0.6 past 45 - phi / 2): free earth crosses the bottom near 0.96, where
// nothing locks.
const char* kFixedEarthLockedFreeEarthCrossing =
    "'ANCHORED, FIXED EARTH LOCKED BY THE WALL FRICTION BEHIND\n"
    "CONTROL ANCHORED ANALYSIS 1.27\n"
    "WALL 17.50 15.80 -12.20 29E6 118.7\n"
    "SURFACE RIGHTSIDE 2 0 17.50\n9.30 17.90\n"
    "SURFACE LEFTSIDE 2 0 3.40\n8.10 0.50\n"
    "SOIL RIGHTSIDE STRENGTHS 2\n116 113 30 0 17 0 11.30 0\n137 123 36 0 20 0\n"
    "SOIL LEFTSIDE STRENGTHS 2\n104 102 33 0 5 0 -4.50 0\n107 95 0 842 0 0\n"
    "WATER ELEVATIONS 62.4 15.60 2.10 15.41 0.07\n"
    "VERTICAL LINE RIGHTSIDE 1 1.0 2173\n"
    "FINISHED\n";

// Where one method has no factor the other's still stands: the report prints it in its
// column, the other column empty, with one line saying why and what to do, and the
// results of the method that has a factor.
TEST_F(AnalysisFactorTest, AMethodWithoutAFactorLeavesTheOthersFactorStanding) {
  Runner runner(dir_);
  const struct {
    const char* what;
    const char* file;
    const char* wedge;
    double bottom;
    const char* why;
  } cases[] = {
      {"fixed earth locked", kFixedEarthLockedFreeEarthCrossing, "F", -12.20,
       "NO FIXED EARTH FACTOR: WALL FRICTION TOO HIGH FOR FIXED SURFACE; USE SWEEP SEARCH."},
      // A line load pulling the wall back near its anchor: at the factor its fixed earth
      // tip reaches the bottom the anchor would have to push.
      {"anchor in compression", kSandsLineLoadPullingBack, "S", -4.81,
       "NO FIXED EARTH FACTOR: AT ITS FACTOR THE ANCHOR FORCE IS COMPRESSION."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string report;
    const auto run = runner.Solve(c.file, c.wedge, report);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(BoxesShown(run.output).empty()) << run.output;
    const std::string why = std::string("\n     ") + c.why + "\r\n";
    const std::size_t at = report.find(why);
    EXPECT_NE(at, std::string::npos) << report.substr(0, 12000);
    EXPECT_EQ(report.find(why, at + 1), std::string::npos);
    // The free earth column alone: the value ends in column 55 and nothing follows it.
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      for (const char* label : {"FACTOR OF SAFETY", "PASSIVE FACTOR OF SAFETY", "MAXIMUM BENDING MOMENT (LB-FT)",
                                "ANCHOR FORCE (LB)"}) {
        if (line.rfind(std::string("     ") + label, 0) == 0) {
          EXPECT_EQ(line.size(), 55u) << line;
        }
      }
    }
    const std::vector<double> fs = Values(report, "FACTOR OF SAFETY");
    ASSERT_EQ(fs.size(), 1u);
    const auto tables = ResultsTables(report);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_NE(report.find("*   BY FREE EARTH METHOD   *"), std::string::npos);
    EXPECT_EQ(report.find("*   BY FIXED EARTH METHOD  *"), std::string::npos);
    EXPECT_LT(StaticsMiss(tables[0]), 1e-3);
    EXPECT_NEAR(tables[0].back().z, c.bottom, 0.105);
    // Designs of the wall 0.01 either side of the printed factor put the free earth tip
    // on either side of the bottom: the factor lies within 0.01 of where they cross.
    const Tip lower = runner.DesignTip(DesignOf(c.file, fs[0] - 0.01, std::nullopt), c.wedge, 1);
    const Tip higher = runner.DesignTip(DesignOf(c.file, fs[0] + 0.01, std::nullopt), c.wedge, 1);
    ASSERT_TRUE(lower.elev && higher.elev);
    EXPECT_GT(*lower.elev, c.bottom);
    EXPECT_LT(*higher.elev, c.bottom);
  }
  // The advice holds: by the sweep search both methods have their factor.
  std::string swept;
  const auto sweep = runner.Solve(kFixedEarthLockedFreeEarthCrossing, "S", swept);
  EXPECT_EQ(sweep.status, 0) << sweep.output;
  EXPECT_EQ(Values(swept, "PASSIVE FACTOR OF SAFETY").size(), 2u);
  EXPECT_EQ(swept.find("EARTH FACTOR:"), std::string::npos);
}

// Rows with a box are walls whose factor lies where no trial computes: the run ends with
// that box alone and prints no factor. The rows run in four parts.
using AnalysisFactorTable = support::TableTest<support::ScratchDirTest>;
TEST_P(AnalysisFactorTable, TrialsThatFailAtTheirFactorSteerTheSearch) {
  Runner runner(dir_);
  const struct {
    const char* what;
    std::string file;
    const char* wedge;
    double bottom;
    const char* box = nullptr;  // the start of the one box shown: its title and first line
  } cases[] = {
      {"cantilever, no wall needed at the first trials", kClayBenchedFront, "S", -3.83},
      {"cantilever, no tip past the factor", kSoftClayRisingBackfill, "F", -10.19},
      {"anchored, strengths past what computes below the fixed earth factor", kSandsOverClaySlopingFront, "S", -7.99},
      {"anchored, no wall needed at the first trials", kClaysStripLoad, "F", -8.15},
      {"cantilever, strengths past what computes at the first trials", SteepBackfill("2.10"), "S", 0.6},
      {"anchored, held back by the anchor at the first trial", kClaysHeldBackByTheAnchor, "F", -6.7},
      {"cantilever, interpolation past the bracket", kSteepTipClayBetweenSands, "F", 2.3},
      {"cantilever, trials in the first foot", kCoefficientsBehindShortCantilever, "F", 3.6},
      {"cantilever, trials in the first foot, layers", kLayersClayInFrontLineLoads, "F", 1.0},
      {"cantilever, trials in the first foot, layers", kLayersClayInFrontLineLoads, "S", 1.0},
      {"cantilever, a trial that does not settle", kClayUnderSandsHeavyLineLoad, "S", -7.85},
      {"cantilever, tips moving steadily where deeper tips once held them flat", kNearlyFlatTipsThenALeap, "S", 2.50},
      {"anchored, trials outside the bracket's tips", kAnchoredSlopingLayers, "S", -8.2},
      {"cantilever, a trial whose tip steps back among tips that move steadily", kCohesiveLayersTipStepsBack, "F",
       -7.1},
      {"anchored, trials whose tips step back among tips that move steadily", kAnchoredCohesiveLayersTipStepsBack, "S",
       -8.0},
      {"cantilever, the bottom below where the wedges fit at the first trials", kBottomBelowTheWedgesAtFirst, "F",
       -9.5},
      {"cantilever, the first trial's tip below where the wedges fit", kDippingLayerTipBelowTheWedges, "S", -5.9},
      {"cantilever, the wedges fit only below the first trial's factor", kDippingSandOverClaySurcharge, "F", -12.0},
      {"cantilever, the wedges fit only below the first trial's factor", kShortLayeredStripLoadPullingBack, "S", 3.0},
      {"cantilever, the given bottom below where the wedges fit at the smallest factors", kFrontClayRisingThroughSand,
       "F", -3.2},
      {"anchored, trials stepping up meet wedges that do not fit, the factors past them",
       kAnchoredRisingLayersWedgesFitPastABand, "S", 2.6},
      // Its bottom so high that the factor lies below 1.3, where the passive coefficient at
      // the surface cannot be computed: strengths reduced less do not compute either, and
      // the first trial's box is the one shown.
      {"cantilever, strengths past what computes at the first trial and below it", SteepBackfill("2.10", "7.50"), "S",
       7.5, "IMPROPER SURFACE SLOPE [0] Passive pressure coefficient at the ground surface"},
      // By the fixed surface the tips rise only to 20.6 ft below the bottom before the
      // front sand's passive line takes a wall friction no push of the wall holds it
      // against (factors below 0.66): no factor computes where the tip could reach it.
      {"anchored, the passive line locked before the tips reach the bottom", kAnchoredSlopingLayers, "F", -8.2,
       "IMPROPER WALL FRICTION [0] Wall friction is too large for the fixed failure surface"},
  };
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    if (!GetParam().Has(row)) continue;
    const auto& c = cases[row];
    SCOPED_TRACE(std::string(c.what) + ", wedge " + c.wedge);
    std::string report;
    const auto run = runner.Solve(c.file, c.wedge, report);
    if (c.box) {
      EXPECT_EQ(run.status, 1);
      const std::vector<std::string> boxes = BoxesShown(run.output);
      EXPECT_EQ(boxes.size(), 1u) << run.output;
      EXPECT_EQ(boxes.empty() ? std::string::npos : boxes[0].rfind(c.box, 0), 0u) << run.output;
      EXPECT_TRUE(Values(report, "FACTOR OF SAFETY").empty());
      continue;
    }
    if (run.status != 0) {
      ADD_FAILURE() << run.output;
      continue;
    }
    EXPECT_TRUE(BoxesShown(run.output).empty()) << run.output;
    ExpectFactorsTheWallHas(runner, c.file, c.wedge, report, c.bottom);
    for (double force : Values(report, "ANCHOR FORCE (LB)")) EXPECT_GT(force, 0);
  }
}
INSTANTIATE_TEST_SUITE_P(Rows, AnalysisFactorTable, support::TableParts(4), support::TablePartName);

// A run that ends without a factor shows one box, which says what was found of the wall.
TEST_F(AnalysisFactorTest, WallsWithoutAFactorShowOneBoxThatSaysWhy) {
  Runner runner(dir_);
  const struct {
    const char* what;
    std::string file;
    const char* wedge;
    const char* box;   // the start of the one box shown: its title and first line
    const char* also;  // more of its text
  } cases[] = {
      // A stiff clay 6 ft high stands by itself up to a factor of 2c / (gamma H) = 7.6.
      {"no wall needed up to 5.0",
       "'CANTILEVER, STIFF CLAY STANDING BY ITSELF\n"
       "CONTROL CANTILEVER ANALYSIS\n"
       "WALL 6 -6 29E6 38.3\n"
       "SURFACE RIGHTSIDE 1 0 6\n"
       "SURFACE LEFTSIDE 1 0 0\n"
       "SOIL BOTH STRENGTHS 1\n110 110 0 2500 0 0\n"
       "FINISHED\n",
       "F", "LARGE FACTOR OF SAFETY [4] Factor of safety for this system", "greater than 5.00."},
      {"strengths past what computes up to 5.0", SteepBackfill("1.00"), "S",
       "IMPROPER SURFACE SLOPE [0] Passive pressure coefficient at the ground surface", "UNABLE TO CONTINUE."},
      // Clay, sand and clay with the front falling away: the design tip is -11.34 at a
      // passive factor of 0.49 and there is none down the grid from 0.495 (in front, the
      // sand's passive resistance above its bottom is no more than the clay's wedges
      // below give there). The bottom, -17.1, lies in the leap; the two trials nearest it
      // print alike.
      {"a tip that leaps from above the bottom to none",
       "'CANTILEVER, CLAY SAND CLAY, FRONT FALLING AWAY\n"
       "CONTROL CANTILEVER ANALYSIS 1.41\n"
       "WALL 12.40 -17.10 29E6 153.7\n"
       "SURFACE RIGHTSIDE 1 0 12.40\n"
       "SURFACE LEFTSIDE 3 0 -1.20\n11.70 -3.00\n22.00 -4.30\n"
       "SOIL BOTH STRENGTHS 3\n122 118 0 585 0 0 -3.00 0\n131 116 37 0 12 0 -6.00 0\n105 105 0 433 0 0\n"
       "VERTICAL UNIFORM 446 0\n"
       "HORIZONTAL LINE 1 9.60 222\n"
       "FINISHED\n",
       "F", "INCONSISTENT RESULTS [0] Inconsistent results have been encountered",
       "Factor of safety appears to be between 0.49 and 0.49"},
      // Sand over clay with strip loads behind, sand, clay and sand in front: by the
      // fixed surface the tip leaps from 0.55 to -14.1 at 0.752, and the designs between
      // do not settle. The trials that hem them in say so; the last one that did not
      // settle once gave its "OSCILLATING" box as though no factor computed. (Stepping
      // down from 1, the trial at 0.6 lies lower than that at 0.8: searched back from it,
      // the steady tips of 0.8 and the leap come first.)
      {"designs that do not settle inside the leap", kLeapOverUnsettledDesigns, "F",
       "INCONSISTENT RESULTS [0] Inconsistent results have been encountered",
       "Factor of safety appears to be between 0.75 and 0.75"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string report;
    const auto run = runner.Solve(c.file, c.wedge, report);
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> boxes = BoxesShown(run.output);
    EXPECT_EQ(boxes.size(), 1u) << run.output;
    EXPECT_EQ(boxes.empty() ? std::string::npos : boxes[0].rfind(c.box, 0), 0u) << run.output;
    EXPECT_NE(run.output.find(c.also), std::string::npos) << run.output;
    EXPECT_TRUE(Values(report, "FACTOR OF SAFETY").empty());
  }
}

// The inconsistency the search reports is the wall's own: its designs just either side
// of the bracket lie on either side of the bottom.
TEST_F(AnalysisFactorTest, DesignsStraddleTheLeap) {
  Runner runner(dir_);
  const struct {
    const char* file;
    const char* wedge;
    double stronger, weaker, bottom;
  } cases[] = {
      {kLeapOverUnsettledDesigns, "F", 0.75, 0.76, -2.50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Tip weaker = runner.DesignTip(DesignOf(c.file, c.weaker, std::nullopt), c.wedge, 1);
    const Tip stronger = runner.DesignTip(DesignOf(c.file, c.stronger, std::nullopt), c.wedge, 1);
    ASSERT_TRUE(weaker.elev && stronger.elev);
    EXPECT_LT(*weaker.elev, c.bottom - 0.1);
    EXPECT_GT(*stronger.elev, c.bottom + 0.1);
  }
}

// The factors a run asked the user to search past, in the order asked.
std::vector<std::string> FactorsAskedAbout(const std::string& output) {
  std::vector<std::string> asked;
  const std::string lead = "appears to be greater than ";
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(lead, 0) == 0) asked.push_back(line.substr(lead.size(), line.size() - lead.size() - 1));
  }
  return asked;
}

// Answering Yes to every question, a run asks each once: a search started again goes on
// past the factors the user agreed to.
TEST_F(AnalysisFactorTest, EachQuestionIsAskedOnce) {
  Runner runner(dir_);
  const std::vector<std::string> fiveToForty = {"5.00", "10.00", "15.00", "20.00", "25.00", "30.00", "35.00", "40.00"};
  const struct {
    const char* what;
    std::string file;
    std::vector<std::string> asked;
    const char* last;  // the start of the last box shown
    std::vector<double> factors;
  } cases[] = {
      // Coefficients on both sides: no factor moves the tip, and the search gives up
      // after its trials, with nothing to search again.
      {"coefficients on both sides, water by pressures",
       "'CANTILEVER, COEFFICIENTS ON BOTH SIDES, WATER BY PRESSURES\n"
       "CONTROL CANTILEVER ANALYSIS\n"
       "WALL 8 -12 29E6 84.4\n"
       "SURFACE RIGHTSIDE 1 0 8\n"
       "SURFACE LEFTSIDE 1 0 0\n"
       "SOIL BOTH COEFFICIENTS 1\n120 110 0.333 3.0\n"
       "WATER PRESSURES 3 6 0 2 249.6\n-30 249.6\n"
       "FINISHED\n",
       fiveToForty, "INCONSISTENT RESULTS", {}},
      // A stiff clay holding a short wall, a line load pulling it back at the top: past
      // 5.0 the tip leaps past the bottom, the search made again with every trial
      // closed as a design too.
      {"stiff clay, the tip leaping past the bottom beyond 5.0",
       "'SHORT CANTILEVER IN STIFF CLAY, LINE LOAD PULLING BACK\n"
       "CONTROL CANTILEVER ANALYSIS\n"
       "WALL 4.20 -0.10 29E6 55.6\n"
       "SURFACE RIGHTSIDE 1 0 4.10\n"
       "SURFACE LEFTSIDE 1 0 0.90\n"
       "SOIL BOTH STRENGTHS 1\n118 106 0 1476 0 0\n"
       "VERTICAL UNIFORM 314 0\n"
       "HORIZONTAL LINE 1 4.00 -146\n"
       "FINISHED\n",
       {"5.00"}, "INCONSISTENT RESULTS [0] Inconsistent", {}},
      // Clays on both sides: the factor past 5.0 is found by the search made again with
      // every trial closed as a design.
      {"clays, a factor past 5.0 found by trials closed as designs",
       "'SHORT CANTILEVER, CLAYS WITH FRICTION\n"
       "CONTROL CANTILEVER ANALYSIS 1.00\n"
       "WALL 7.10 1.70 29E6 239.1\n"
       "SURFACE RIGHTSIDE 1 0 6.10\n"
       "SURFACE LEFTSIDE 1 0 2.40\n"
       "SOIL RIGHTSIDE STRENGTHS 1\n104 104 21 260 7 0\n"
       "SOIL LEFTSIDE STRENGTHS 2\n116 114 21 278 13 0 1.30 0\n116 105 17 401 2 0\n"
       "VERTICAL UNIFORM 488 0\n"
       "FINISHED\n",
       {"5.00"}, "LARGE FACTOR OF SAFETY", {5.80}},
  };
  for (const auto& c : cases) {
    for (const std::string wedge : {"F", "S"}) {
      SCOPED_TRACE(std::string(c.what) + ", wedge " + wedge);
      std::string report;
      const auto run = runner.Solve(c.file, wedge, report, true);
      EXPECT_EQ(FactorsAskedAbout(run.output), c.asked);
      const std::vector<std::string> boxes = BoxesShown(run.output);
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes.back().rfind(c.last, 0), 0u) << boxes.back();
      EXPECT_EQ(Values(report, "FACTOR OF SAFETY"), c.factors);
    }
  }
}

// A front sand (phi 29.6, wall friction 19.7) ending against the ground 8.8 ft out,
// over a clay. The fixed surface's passive line in the sand rises at 45 - phi_d / 2; with
// the wall friction delta_d on the wall its wedge holds under a push only while
// 45 + phi_d / 2 + delta_d < 90 degrees, which fails below a factor of about 0.73. The
// negative force its formula gives there once designed the wall 3 ft deeper than just
// above that factor, and the analysis took a tip rising with the factor for a wall.
const char* kFrontSandEndingOverClay =
    "'FRONT SAND ENDING AGAINST THE GROUND OVER A CLAY\n"
    "CONTROL ANCHORED ANALYSIS\n"
    "WALL 11.1 8 -7.9 29E6 38.3\n"
    "SURFACE RIGHTSIDE 1 0 11.1\n"
    "SURFACE LEFTSIDE 1 0 -4.6\n"
    "SOIL RIGHTSIDE STRENGTHS 1\n110 108 32 0 0 0\n"
    "SOIL LEFTSIDE STRENGTHS 3\n118 117 29.6 0 19.7 0 -7.6 0.34\n130 122 0 786 0 0 -11.5 0\n"
    "119 118 14.6 243 7.3 0\n"
    "VERTICAL STRIP RIGHTSIDE 1 6 14.7 1375\n"
    "FINISHED\n";

TEST_F(AnalysisFactorTest, APassiveLineNoPushHoldsDesignsNoWall) {
  Runner runner(dir_);
  const double bottom = -7.9;
  // The factor at which the sand's line locks, from its strengths alone.
  const double deg = std::atan(1.0) / 45;
  auto margin = [&](double fs) {
    const double phi = std::atan(std::tan(29.6 * deg) / fs), delta = std::atan(std::tan(19.7 * deg) / fs);
    return 45 * deg + phi / 2 + delta - 90 * deg;  // positive: locked
  };
  double lo = 0.5, hi = 1.0;
  for (int i = 0; i < 60; ++i) (margin((lo + hi) / 2) > 0 ? lo : hi) = (lo + hi) / 2;
  const double lock = lo;
  ASSERT_NEAR(lock, 0.7315, 0.001);
  const std::string file = kFrontSandEndingOverClay;
  {
    SCOPED_TRACE("just below the lock");
    EXPECT_FALSE(runner.DesignTip(DesignOf(file, lock - 0.01, std::nullopt), "F", 1).elev);
  }
  // Above it every wedge force grows weaker with the factor (the developed strengths
  // fall): the free earth tip, which balances their moments about the anchor, never
  // rises as the factor grows.
  double previous = 0;
  for (double fs = lock + 0.01; fs < 1.1; fs += 0.04) {
    SCOPED_TRACE("factor " + Fixed(fs, 2));
    const Tip tip = runner.DesignTip(DesignOf(file, fs, std::nullopt), "F", 1);
    ASSERT_TRUE(tip.elev);
    EXPECT_LE(*tip.elev, previous + 0.005);
    previous = *tip.elev;
  }
  // The fixed earth tip leaps past the bottom: the analysis prints no fixed earth factor,
  // its line names the leap, and the designs just outside the bracket it names lie on
  // either side of the bottom. Free earth's factor, which the tips above cross the bottom
  // at, stands.
  std::string report;
  const auto run = runner.Solve(file, "F", report);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(BoxesShown(run.output).empty()) << run.output;
  ASSERT_EQ(Values(report, "FACTOR OF SAFETY").size(), 1u);
  ExpectFactorsTheWallHas(runner, file, "F", report, bottom);
  const std::string leap = "\n     NO FIXED EARTH FACTOR: ITS TIP LEAPS PAST THE BOTTOM ";
  const std::size_t at = report.find(leap);
  ASSERT_NE(at, std::string::npos) << report;
  // "AT A FACTOR OF a." where the bracket closed on the leap, else "BETWEEN a AND b."
  const std::string said = report.substr(at + leap.size(), report.find('\r', at + 1) - at - leap.size());
  const std::vector<std::string> w = Words(said);
  double a = 0, b = 0;
  if (w.size() == 5 && w[0] == "AT" && w[1] == "A" && w[2] == "FACTOR" && w[3] == "OF" && w[4].back() == '.') {
    a = b = std::strtod(w[4].c_str(), nullptr);
  } else {
    ASSERT_TRUE(w.size() == 4 && w[0] == "BETWEEN" && w[2] == "AND" && w[3].back() == '.') << said;
    a = std::strtod(w[1].c_str(), nullptr);
    b = std::strtod(w[3].c_str(), nullptr);
  }
  ASSERT_GT(a, 0.2) << said;
  const Tip lower = runner.DesignTip(DesignOf(file, std::min(a, b) - 0.01, std::nullopt), "F", 2);
  const Tip higher = runner.DesignTip(DesignOf(file, std::max(a, b) + 0.01, std::nullopt), "F", 2);
  ASSERT_TRUE(lower.elev && higher.elev);
  EXPECT_GT(*lower.elev, bottom + 0.1);
  EXPECT_LT(*higher.elev, bottom - 0.1);
}

// A clay that stands by itself behind an anchored wall (c 700 psf, 10 ft high), cracked
// half a foot below the dredge line, over a sand whose active pressure (Rankine, phi 32)
// outweighs the front sand's passive (phi 25 at a factor of 1.5) down to about -2: nothing
// drives the wall above the dredge line, the sand drives it from below. Its designs once
// said the soil needed no wall, and its analysis that the factor lay above 5.
const char* kThinClayOverADrivingSand =
    "'ANCHORED, THIN CLAY OVER A DRIVING SAND\n"
    "CONTROL ANCHORED ANALYSIS 1.00\n"
    "WALL 10.00 8.00 -3.50 29E6 38.3\n"
    "SURFACE RIGHTSIDE 1 0 10.00\n"
    "SURFACE LEFTSIDE 1 0 0.00\n"
    "SOIL RIGHTSIDE STRENGTHS 2\n110 115 0 700 0 300 -0.50 0\n120 125 32 0 0 0\n"
    "SOIL LEFTSIDE STRENGTHS 1\n110 115 25 0 0 0\n"
    "FINISHED\n";

// The soil pressure section's rows: elevation and net active pressure (a twin row of a
// jump carries "+" or "-").
std::vector<std::pair<double, double>> NetActiveRows(const std::string& report) {
  std::vector<std::pair<double, double>> rows;
  std::istringstream in(report.substr(report.find("II.--SOIL PRESSURES")));
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> w = Words(line);
    if (w.size() != 7) {
      if (!rows.empty()) break;
      continue;
    }
    if (w[0].back() == '+' || w[0].back() == '-') w[0].pop_back();
    char* end = nullptr;
    const double z = std::strtod(w[0].c_str(), &end);
    if (*end != '\0') continue;
    rows.emplace_back(z, std::strtod(w[4].c_str(), nullptr));
  }
  return rows;
}

// The force of a piecewise linear diagram from the top down to `tip`, and its moment
// about `pivot` (positive where it pushes the wall toward the left side below the pivot).
std::pair<double, double> ForceAndMoment(const std::vector<std::pair<double, double>>& rows, double tip, double pivot) {
  double force = 0, moment = 0;
  for (std::size_t k = 0; k + 1 < rows.size() && rows[k].first > tip; ++k) {
    double z1 = rows[k].first, p1 = rows[k].second, z2 = rows[k + 1].first, p2 = rows[k + 1].second;
    if (z1 == z2) continue;
    if (z2 < tip) {
      p2 = p1 + (p2 - p1) * (z1 - tip) / (z1 - z2);
      z2 = tip;
    }
    const double h = z1 - z2, arm = pivot - z1, slope = (p2 - p1) / h;
    force += (p1 + p2) * h / 2;
    moment += p1 * arm * h + (p1 + slope * arm) * h * h / 2 + slope * h * h * h / 3;
  }
  return {force, moment};
}

// A clay standing by itself behind an anchored wall whose front resists first, below the
// dredge line, before a strip and a line load behind drive the wall far harder a little
// deeper (by the fixed surface): the push outweighs that resistance, and the wall is
// driven from below.
const char* kFrontResistsThenLoadsDrive =
    "'ANCHORED, THE FRONT RESISTS, THEN LOADS BEHIND DRIVE\n"
    "CONTROL ANCHORED DESIGN 1.27 1.80\n"
    "WALL 16.60 14.90\n"
    "SURFACE RIGHTSIDE 2 0 16.60\n12.50 17.80\n"
    "SURFACE LEFTSIDE 1 0 9.80\n"
    "SOIL BOTH STRENGTHS 2\n115 113 0 639 0 0 -0.10 0\n116 106 26 113 0 0\n"
    "WATER ELEVATIONS 62.4 6.70 4.80\n"
    "VERTICAL LINE RIGHTSIDE 1 12.6 2931\n"
    "VERTICAL STRIP RIGHTSIDE 1 5.3 14.3 1058\n"
    "FINISHED\n";

TEST_F(AnalysisFactorTest, AWallDrivenOnlyFromBelowTheDredgeLineDesigns) {
  Runner runner(dir_);
  const double deg = std::atan(1.0) / 45;
  auto tan2 = [](double a) { return std::tan(a) * std::tan(a); };
  // Rankine at -1.0 ft: the sand's active under 10.5 ft of clay and half a foot of sand,
  // the front sand's passive at its developed angle.
  const double ka = tan2(45 * deg - 16 * deg);
  const double kp = tan2(45 * deg + std::atan(std::tan(25 * deg) / 1.5) / 2);
  const double netAtMinus1 = ka * (115 * 10.5 + 125 * 0.5) - kp * 115 * 1.0;
  ASSERT_GT(netAtMinus1, 150);
  const struct {
    const char* what;
    std::string file;
    double dredge, anchor;
    double pushEnd, deep;  // free earth's moment about the anchor is positive at the first, negative at the second
    std::vector<std::string> wedges = {"F", "S"};
  } cases[] = {
      {"thin clay over a driving sand", DesignOf(kThinClayOverADrivingSand, 1.5, std::nullopt), 0.0, 8.0, -2.0, -10.0},
      // By the sweep the loads reach the wall above the dredge line.
      {"the front resists, then loads behind drive", kFrontResistsThenLoadsDrive, 9.8, 14.9, 1.0, -10.0, {"F"}},
  };
  for (const auto& c : cases) {
    for (const std::string& wedge : c.wedges) {
      SCOPED_TRACE(std::string(c.what) + ", wedge " + wedge);
      std::string report;
      const auto run = runner.Solve(c.file, wedge, report);
      ASSERT_EQ(run.status, 0) << run.output;
      EXPECT_TRUE(BoxesShown(run.output).empty()) << run.output;
      const auto rows = NetActiveRows(report);
      ASSERT_GT(rows.size(), 20u);
      for (const auto& [z, p] : rows) {
        if (z > c.dredge) {
          EXPECT_EQ(p, 0) << z;  // nothing drives the wall above the dredge line
        }
        if (c.dredge == 0 && z == -1.0) {
          EXPECT_NEAR(p, netAtMinus1, 0.2);
        }
      }
      // Free earth: the net diagram's moment about the anchor vanishes at the tip, and the
      // anchor takes its force. The printed tip interpolates between grid points: within
      // 0.02 ft of where the statics put it.
      const std::vector<double> tips = Values(report, "WALL BOTTOM ELEVATION (FT)");
      const std::vector<double> anchors = Values(report, "ANCHOR FORCE (LB)");
      ASSERT_EQ(tips.size(), 2u);
      ASSERT_EQ(anchors.size(), 2u);
      double lo = c.pushEnd, hi = c.deep;
      ASSERT_GT(ForceAndMoment(rows, lo, c.anchor).second, 0);
      ASSERT_LT(ForceAndMoment(rows, hi, c.anchor).second, 0);
      for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (ForceAndMoment(rows, mid, c.anchor).second > 0 ? lo : hi) = mid;
      }
      EXPECT_NEAR(tips[0], lo, 0.02);
      const double force = ForceAndMoment(rows, lo, c.anchor).first;
      EXPECT_GT(force, 0);  // the anchor pulls
      EXPECT_NEAR(anchors[0], force, 0.03 * force + 1);
      // Fixed earth holds the tip below free earth's, its anchor pulling too.
      EXPECT_LT(tips[1], tips[0]);
      EXPECT_GT(anchors[1], 0);
      for (const auto& table : ResultsTables(report)) EXPECT_LT(StaticsMiss(table), 1e-3);
    }
  }
  // The same soils hold a cantilever: its table balances down to a tip below the push.
  std::string cantilever = DesignOf(kThinClayOverADrivingSand, 1.5, std::nullopt);
  cantilever.replace(cantilever.find("ANCHORED DESIGN"), 8, "CANTILEVER");
  cantilever.replace(cantilever.find("WALL 10.00 8.00"), 15, "WALL 10.00");
  for (const std::string wedge : {"F", "S"}) {
    SCOPED_TRACE("cantilever, wedge " + wedge);
    std::string report;
    const auto run = runner.Solve(cantilever, wedge, report);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<double> tip = Values(report, "WALL BOTTOM ELEV. (FT)");
    ASSERT_EQ(tip.size(), 1u);
    EXPECT_LT(tip[0], -2.0);
    const auto tables = ResultsTables(report);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_LT(StaticsMiss(tables[0]), 1e-3);
    EXPECT_NEAR(tables[0].back().z, tip[0], 0.005);
  }
}

TEST_F(AnalysisFactorTest, PrintedFactorsAreOnesTheWallHas) {
  Runner runner(dir_);
  const struct {
    const char* what;
    const char* file;
    double bottom;
    std::vector<std::string> wedges = {"F", "S"};
  } cases[] = {
      {"anchored, layered, surcharges", kAnchoredLayered, 12.2},
      // By the fixed surface its factor lies where the front sands' passive lines lock.
      {"cantilever, layered, given seepage", kLayeredSeepage, 15.0, {"S"}},
      {"clay over sand, line load", kClayOverSand, 21.4},
      {"clay over sands, rising front", kClayOverSandsRisingFront, 21.4},
      {"clay, half a foot of embedment", kClayHalfFoot, -0.5},
      {"anchored, driven only from below the dredge line", kThinClayOverADrivingSand, -3.5},
  };
  for (const auto& c : cases) {
    for (const std::string& wedge : c.wedges) {
      SCOPED_TRACE(std::string(c.what) + ", wedge " + wedge);
      std::string report;
      const auto run = runner.Solve(c.file, wedge, report);
      ASSERT_EQ(run.status, 0) << run.output;
      ExpectFactorsTheWallHas(runner, c.file, wedge, report, c.bottom);
    }
  }
}

}  // namespace
