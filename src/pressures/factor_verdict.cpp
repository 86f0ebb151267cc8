#include "pressures/factor_verdict.h"

#include "model/problem_data.h"
#include "pressures/pressures.h"

namespace {
FactorVerdict noted = FactorVerdict::None;
}  // namespace

void NoteFactorVerdict(FactorVerdict verdict) {
  if (AbortRun == 0) noted = verdict;
}

FactorVerdict TakeFactorVerdict() {
  const FactorVerdict v = noted;
  noted = FactorVerdict::None;
  return v;
}

bool StopsAtWedgeMisfit(double elev) {
  const bool first = AbortRun == 0;
  if (!StopsAtUncomputedWedge(elev)) return false;
  if (first) noted = FactorVerdict::Misfit;
  return true;
}
