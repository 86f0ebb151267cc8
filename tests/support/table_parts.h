// A table of cases that goes through the program's code under the sanitizers can take
// longer than one test may. It then runs as several tests, each a part of its rows: part
// k of n takes rows k, k + n, k + 2n, ... so that the slow rows spread over the parts and
// every row runs in exactly one of them.
//
//   using SlowTable = support::TableTest<support::ScratchDirTest>;
//   TEST_P(SlowTable, EveryRowHolds) {
//     for (std::size_t row = 0; row < rows.size(); ++row) {
//       if (!GetParam().Has(row)) continue;
//       ...
//     }
//   }
//   INSTANTIATE_TEST_SUITE_P(Rows, SlowTable, support::TableParts(3), support::TablePartName);
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace support {

struct TablePart {
  int index = 0, count = 1;
  bool Has(std::size_t row) const { return row % static_cast<std::size_t>(count) == static_cast<std::size_t>(index); }
};

inline auto TableParts(int count) {
  std::vector<TablePart> parts;
  for (int k = 0; k < count; ++k) parts.push_back({k, count});
  return ::testing::ValuesIn(parts);
}

// "part1of3": the test's name says which part it runs (ctest takes it whole, the
// build discovering the tests with NO_PRETTY_VALUES).
inline std::string TablePartName(const ::testing::TestParamInfo<TablePart>& info) {
  return "part" + std::to_string(info.param.index + 1) + "of" + std::to_string(info.param.count);
}

// A fixture `Base` whose test runs a part of its table.
template <class Base = ::testing::Test>
class TableTest : public Base, public ::testing::WithParamInterface<TablePart> {};

}  // namespace support
