// Generated walls with wedge sides, by either search: the pressures of the first pass,
// integrated from each side's ground down to every tip, carry that tip's wedge forces
// (at least its active force, at most its passive force, the more demanding of a layer
// bottom's two), within 2 % + 50 lb. The walls are those the campaigns draw: layered
// grounds with sloping bottoms, water, seepage and loads, and cohesive layers pinching
// out against the ground.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "model/problem.h"
#include "model/problem_data.h"
#include "platform/script_doubles.h"
#include "pressures/pressures.h"
#include "support/pinch_wall_generator.h"
#include "support/problem_files.h"
#include "support/problem_generator.h"
#include "support/scratch_dir.h"
#include "support/wedge_carried_forces.h"

namespace {

class WedgeCarriedForces : public ::testing::Test {
 protected:
  platform::ScopedServices services;

  // The first pressure pass of the problem with the given wedge search; false where the
  // wall has no wedge side or the pass stopped.
  bool FirstPass(const std::string& problem, const char* wedge) {
    const auto dir = support::MakeScratchDir("queldar_carried");
    const std::string path = (dir / "problem.dat").string();
    {
      std::FILE* f = std::fopen(path.c_str(), "wb");
      std::fputs(problem.c_str(), f);
      std::fclose(f);
    }
    InitPassiveCoefficientTables();
    const int read = support::ReadProblemFile(path);
    support::RemoveScratchDir(dir);
    if (read != 0 || AbortRun != 0) return false;
    TempFileCount = 8;
    services.boxes.answerTheRest();
    PrepareSolution();
    bool wedgeSide = false;
    for (int side = 1; side <= 2; ++side) {
      if (PressureMethod(side) == "W") PressureMethod(side) = wedge, wedgeSide = true;
    }
    if (!wedgeSide) return false;
    ComputeInitialPressures();
    return AbortRun == 0;
  }
};

TEST_F(WedgeCarriedForces, GeneratedWallsPrintPressuresThatCarryTheirWedgeForces) {
  int checked = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const std::string walls[] = {
        support::ProblemGenerator(seed).WithSlopingBottoms(0.7).Generate(),
        support::PinchWallGenerator(seed, support::PinchWallGenerator::Kind::Pinching).Generate(),
        support::PinchWallGenerator(seed, support::PinchWallGenerator::Kind::Control).Generate(),
    };
    for (const std::string& wall : walls) {
      for (const char* wedge : {"F", "S"}) {
        if (!FirstPass(wall, wedge)) continue;
        ++checked;
        EXPECT_EQ(support::WedgeForcesNotCarried(), "") << "wedge " << wedge << ", seed " << seed << "\n" << wall;
      }
    }
  }
  // Most of the walls have a wedge side and compute.
  EXPECT_GT(checked, 20);
}

// A front layer without friction under ground that falls away from the wall: its passive
// wedges resist less than the effective vertical stress, down into the sand beneath it.
// The diagram there is the floor, not a spike where the sand begins: the force above the
// tips whose wedges stay short of the floor's is the floor's (the spike of 3,000 psf once
// put 200 lb more than either on the wall above a tip 10 ft down).
TEST_F(WedgeCarriedForces, AFrontLayerWithoutFrictionLeavesTheFloorBeneathIt) {
  const std::string wall =
      "'A FRONT LAYER WITHOUT FRICTION\n"
      "CONTROL CANTILEVER DESIGN 1.00 1.78\n"
      "WALL 11.90\n"
      "SURFACE RIGHTSIDE 1 0.00 11.90\n"
      "SURFACE LEFTSIDE 2 0.00 2.60\n23.30 -2.60\n"
      "SOIL RIGHTSIDE STRENGTHS 2\n123 119 19 0.01 9 0 9.80 -0.488\n122 122 32 0 0 0\n"
      "SOIL LEFTSIDE STRENGTHS 3\n130 121 0 0.01 0 0 -2.00 0.000\n120 112 21 0.01 8 0 -6.50 0.000\n"
      "128 119 30 0 13 0\n"
      "WATER ELEVATIONS 62.4 9.70 1.00\n"
      "VERTICAL STRIP RIGHTSIDE 1 6.8 11.5 701\n"
      "FINISHED\n";
  for (const char* wedge : {"F", "S"}) {
    ASSERT_TRUE(FirstPass(wall, wedge)) << wedge;
    EXPECT_EQ(support::WedgeForcesNotCarried(), "") << "wedge " << wedge;
  }
}

}  // namespace
