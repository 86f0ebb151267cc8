// The note over a design's water and soil pressures says why they differ from the soil
// pressure section's: the tip's own passive wedges, or the seepage the tip follows (the
// section shows the first pass's). A report without a wedge side never speaks of wedges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "support/solve_file_runner.h"

namespace {

using support::RunSolveFile;
using PressureNoteTest = support::ScratchDirTest;

constexpr const char* kWedges = "PASSIVE PRESSURES DIFFER FROM THE SOIL PRESSURE SECTION: THIS TIP'S WEDGES.";
constexpr const char* kSeepage = "PRESSURES DIFFER FROM THE SOIL PRESSURE SECTION: THIS TIP'S SEEPAGE.";

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The number after `label` in the report, NaN where there is none.
double After(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + label.size(), nullptr);
}

TEST_F(PressureNoteTest, SaysWhyThePressuresDiffer) {
  const struct {
    const char* what;
    const char* file;
    int wedges, seepage;  // notes expected: one per method whose pressures differ so
  } cases[] = {
      // Coulomb sides in clay, the seepage following the tip: nothing of wedges.
      {"cantilever, Coulomb, automatic seepage",
       "'CLAY, AUTOMATIC SEEPAGE\nCONTROL CANTILEVER DESIGN 1.20 1.35\nWALL 18.30\n"
       "SURFACE RIGHTSIDE 1 0 18.30\nSURFACE LEFTSIDE 1 0 9.50\nSOIL BOTH STRENGTHS 1\n107 98 0 1216 0 0\n"
       "WATER ELEVATIONS 62.4 12.60 7.30 10.98 AUTOMATIC\nFINISHED\n",
       0, 1},
      // Wedge sides, the seepage following the tip: the seepage is why.
      {"anchored, wedge sides, automatic seepage",
       "'SAND WITH COHESION, AUTOMATIC SEEPAGE\nCONTROL ANCHORED DESIGN 1.10 1.14\nWALL 12.50 9.30\n"
       "SURFACE RIGHTSIDE 1 0 12.10\nSURFACE LEFTSIDE 1 0 -4.00\nSOIL BOTH STRENGTHS 1\n129 114 37 238 3 72\n"
       "WATER ELEVATIONS 62.4 4.30 -5.00 3.25 AUTOMATIC\nFINISHED\n",
       0, 2},
      // Wedge sides without water: the tip reaches tips below the zero point whose wedges
      // take resistance.
      {"cantilever, wedge sides, layers",
       "'LAYERS, FRONT DROPPING\nCONTROL CANTILEVER DESIGN 1.09 1.11\nWALL 34.00\n"
       "SURFACE RIGHTSIDE 1 0 31.90\nSURFACE LEFTSIDE 2 0 18.20\n8.50 15.50\nSOIL BOTH STRENGTHS 3\n"
       "115 108 27 0 17 0 8.70 0.05\n107 102 0 340 0 112 0.00 0\n119 115 0 1287 0 0\nFINISHED\n",
       1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string input = WriteFile("note.dat", c.file);
    const std::string report = PathOf("note.out");
    const auto run = RunSolveFile({"--wedge", "S", input, report}, PathOf(""));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string text = ReadBytes(report);
    EXPECT_EQ(Count(text, kWedges), c.wedges);
    EXPECT_EQ(Count(text, kSeepage), c.seepage);
    if (text.find("WEDGE METHOD.") == std::string::npos) {
      EXPECT_EQ(text.find("WEDGE"), std::string::npos);
    }
    if (c.seepage > 0) {
      // The seepage note is true: the section's gradient is the first pass's, the
      // design's the one its tip follows.
      const double section = After(text, "REPORTED FOR A SEEPAGE GRADIENT =");
      const double design = After(text, "SEEPAGE GRADIENT                   :");
      const double cantilever = After(text, "SEEPAGE GRADIENT           :");
      EXPECT_GT(std::fabs((std::isnan(design) ? cantilever : design) - section), 0.01);
    }
  }
}

}  // namespace
