// The main function of the unit tests, GoogleTest's own: a source of ours, so that the GoogleTest
// header is precompiled once here for every unit test (tests/CMakeLists.txt).
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
