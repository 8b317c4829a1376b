// Names the rows of a TEST_P table after their `name` member, so ctest lists them by what they
// check rather than by number.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& row) {
  return row.param.name;
}

}  // namespace testsupport
