// The soil pressure section of a design report: how each side's pressures were found
// and the initial water, earth and net pressures on the grid down to a depth cut-off.
#include <algorithm>
#include <cmath>

#include "model/problem.h"
#include "model/report_layout.h"
#include "platform/files.h"
#include "pressures/pressures.h"

using platform::text::Line;

namespace {

const char* SideWord(int side) { return side == 1 ? "RIGHTSIDE" : "LEFTSIDE"; }

// A diagram jumps at point p when any reported pressure differs above and below it
// (the water pressure is not looked at).
bool Jumps(int p, bool cantilever) {
  for (int side = 1; side <= 2; ++side) {
    // The tolerance is the larger size of the point's two values, so a jump is judged against the
    // terms meeting at this point and never against the largest pressure elsewhere.
    const double size = std::max(SidePressureSize(side, p, 1), SidePressureSize(side, p, 2));
    if (PressuresDiffer(ActivePressure(side, p, 1), ActivePressure(side, p, 2), size)) return true;
    if (PressuresDiffer(PassivePressure(side, p, 1), PassivePressure(side, p, 2), size)) return true;
  }
  // NetPressureA is always reported; NetPressureP only has a column in a cantilever table, so only
  // then can it mark a jump.
  if (PressuresDiffer(NetPressureA(p, 1), NetPressureA(p, 2), NetPressureSize(p, false))) return true;
  return cantilever && PressuresDiffer(NetPressureP(p, 1), NetPressureP(p, 2), NetPressureSize(p, true));
}

// One table row for value k of point p: k = 2 is the bottom of the segment above, k = 1 the top of
// the one below. A cantilever table puts the two net columns at 44 and 54; an anchored table puts
// its single net column at 50, under the centred ACTIVE heading.
Line Row(int p, int k, const char* marker, bool cantilever) {
  Line l;
  l.value(GridElev(p), "###0.0", 7).text(marker);
  l.value(NetWaterPressure(p, k), "###0.0", 15);
  l.value(PassivePressure(2, p, k), "####0.0", 25).text(WedgeMarkPassive(2, p));
  l.value(ActivePressure(2, p, k), "####0.0", 34).text(WedgeMarkActive(2, p));
  l.value(NetPressureA(p, k), "####0.0", cantilever ? 44 : 50);
  if (cantilever) l.value(NetPressureP(p, k), "####0.0", 54);
  l.value(ActivePressure(1, p, k), "####0.0", 64).text(WedgeMarkActive(1, p));
  l.value(PassivePressure(1, p, k), "####0.0", 74).text(WedgeMarkPassive(1, p));
  return l;
}

}  // namespace

void WriteSoilPressureReport() {
  const bool cantilever = WallType == "C";
  // d is the lower of the two ground surfaces at the wall.
  const double d = MinOf(SurfaceElev(1, 1), SurfaceElev(2, 1));
  // The cut-off L lies three wall heights above d below d, or 30 ft below d if that is deeper, but
  // never below the last regular point. With WallTopElev 12 and d 10, 3 x 2 gives 4, so L = -20.
  // With WallTopElev 30 and d 10, L = -50. This keeps the far points out of the table.
  double L = d - 3 * (WallTopElev - d);
  if (d - 30 < L) L = d - 30;
  const double lastRegular = GridElev(LastRegularGridPoint());
  if (L < lastRegular) L = lastRegular;

  ReportSection out = ReportSection::Append();
  out.blank(5);
  WriteReportBanner(out, 2, 28, 2, 63);
  WriteTitleBox(out, 28,
                {"*   SOIL PRESSURES FOR   *",
                 cantilever ? "* CANTILEVER WALL DESIGN *" : "*  ANCHORED WALL DESIGN  *"});
  out.blank();
  WriteHeadingBlock(out, " I.--HEADING");
  out.blank();
  out.line(Line().spc(5).text("II.--SOIL PRESSURES"));

  for (int side = 1; side <= 2; ++side) {
    out.blank();
    // A Coulomb side prints COULOMB only for soil data type "S"; any other type prints INPUT.
    if (PressureMethod(side) == "C") {
      out.line(Line()
                   .spc(10)
                   .text(SideWord(side))
                   .text(" SOIL PRESSURES DETERMINED BY ")
                   .text(SoilDataType(side) == "S" ? "COULOMB" : "INPUT")
                   .text(" COEFFICIENTS"));
      out.line(Line().spc(10).text("AND THEORY OF ELLASTICITY EQUATIONS FOR SURCHARGE LOADS."));
    } else {
      out.line(Line()
                   .spc(10)
                   .text(SideWord(side))
                   .text(" SOIL PRESSURES DETERMINED BY ")
                   .text(PressureMethod(side) == "S" ? "SWEEP SEARCH" : "FIXED SURFACE")
                   .text(" WEDGE METHOD."));
    }
  }

  if (NumHorizDistPoints > 0) {
    out.blank();
    out.line(Line()
                 .spc(10)
                 .text("NET SOIL PRESSURES INCLUDE APPLIED HORIZONTAL ")
                 .text("DISTRIBUTED LOADS."));
  }
  // The gradient printed is that of method 1, the method of this initial pass.
  if (SeepageOption == "A" && WaterDataType == "E") {
    out.blank();
    out.line(Line()
                 .spc(10)
                 .text("SOIL PRESSURES ARE REPORTED FOR A SEEPAGE GRADIENT = ")
                 .text(platform::text::Format(SeepageGradient(1), "#0.0000")));
    out.line(Line().spc(10).text("AND MAY CHANGE WITH AUTOMATIC ADJUSTMENT OF THE GRADIENT."));
  }

  // A cantilever table has two net columns under one NET banner; an anchored table has one, so its
  // headings are padded to the same width.
  const char* x = cantilever ? "ACTIVE   PASSIVE" : "      ACTIVE    ";
  const char* y = cantilever ? "(PSF)     (PSF) " : "      (PSF)     ";
  out.blank();
  out.line(Line().spc(37).text("<------NET------>"));
  out.line(Line()
               .spc(11)
               .text("NET")
               .spc(4)
               .text("<---LEFTSIDE--->")
               .spc(5)
               .text("(SOIL + WATER)")
               .spc(5)
               .text("<--RIGHTSIDE--->"));
  out.line(Line()
               .text("  ELEV.")
               .spc(3)
               .text("WATER")
               .spc(3)
               .text("PASSIVE")
               .spc(3)
               .text("ACTIVE")
               .spc(4)
               .text(x)
               .spc(4)
               .text("ACTIVE")
               .spc(3)
               .text("PASSIVE"));
  out.line(Line()
               .text("  (FT)")
               .spc(4)
               .text("(PSF)")
               .spc(5)
               .text("(PSF)")
               .spc(4)
               .text("(PSF)")
               .spc(5)
               .text(y)
               .spc(4)
               .text("(PSF)")
               .spc(5)
               .text("(PSF)"));

  // The table ends at the last point whose pressures the wedge method computed, with
  // its upper row, as it ends at the cut-off.
  const double computedTo = WedgePressuresComputedTo();
  bool endsUncomputed = false;
  // Point 1 prints only its value below, since no segment lies above the top of the grid.
  out.line(Row(1, 1, " ", cantilever));
  for (int p = 2; p <= NumGridPoints; ++p) {
    const bool jump = Jumps(p, cantilever);
    // Each point first prints its upper value, marked "+" where the diagram jumps. The stop tests
    // come before the "-" row of the lower value, so the table always ends on an upper row.
    out.line(Row(p, 2, jump ? "+" : " ", cantilever));
    // With computedTo at -infinity this test never stops the table.
    if (GridElev(p) <= computedTo) {
      endsUncomputed = true;
      break;
    }
    // A point exactly at L does not stop the table, so the table reaches the first point below L.
    // With L = -20 and points at -20 and -21, the row at -21 is the last.
    if (GridElev(p) < L) break;
    if (jump) out.line(Row(p, 1, "-", cantilever));
  }

  // Only row 1 of the no-solution flags is read, the row of the method-1 pressures reported here.
  if (WedgeNoSolution(1, 1) != 0 || WedgeNoSolution(1, 2) != 0) {
    out.line(Line()
                 .spc(10)
                 .text("* STANDARD WEDGE SOLUTION DOES NOT EXIST FOR INDICATED ")
                 .text("PRESSURE"));
    out.line(Line().spc(12).text("FOR THIS ELEVATION."));
  }
  if (endsUncomputed) {
    // computedTo is one side's own WedgeComputedToElev, so exact equality picks that side. Both
    // sides are picked when they stopped at the same point.
    const bool right = WedgeComputedToElev(1) == computedTo, left = WedgeComputedToElev(2) == computedTo;
    out.line(Line()
                 .spc(10)
                 .text("WEDGE PRESSURES ARE NOT COMPUTED BELOW ELEVATION ")
                 .text(platform::text::Format(computedTo, "###0.00"))
                 .text(" (FT):"));
    // A side stopped by a passive line that no push holds says so; one stopped by a wedge
    // that does not fit, that.
    const bool rightLocked = right && !WedgeMisfitTitle(1).empty(), leftLocked = left && !WedgeMisfitTitle(2).empty();
    const bool rightFit = right && !rightLocked, leftFit = left && !leftLocked;
    if (rightFit || leftFit) {
      out.line(Line()
                   .spc(10)
                   .text("A TRIAL WEDGE FROM BELOW IT DOES NOT FIT THE ")
                   .text(rightFit && leftFit ? "RIGHTSIDE AND LEFTSIDE" : rightFit ? "RIGHTSIDE" : "LEFTSIDE")
                   .text(" SOIL LAYERS."));
    }
    if (rightLocked || leftLocked) {
      out.line(Line()
                   .spc(10)
                   .text("THE ")
                   .text(rightLocked && leftLocked ? "RIGHTSIDE AND LEFTSIDE" : rightLocked ? "RIGHTSIDE" : "LEFTSIDE")
                   .text(" PASSIVE WEDGE FROM BELOW IT HAS NO EQUILIBRIUM (WALL FRICTION)."));
    }
  }
  out.blank(5);
  // The section's lines are added to the output count before every file is closed.
  out.AddToOutputLineCount();
  platform::files::CloseAll();
}
