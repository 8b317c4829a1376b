// The benchmark program, with two options of its own besides Google Benchmark's:
//   --save_medians=FILE   writes the median of every benchmark to FILE
//   --x87_medians=FILE    reads such a file from the x87 build, for the goals that compare with it
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <utility>

#include "bench/goals.h"
#include "bench/suites.h"

namespace {

// Takes --name=VALUE out of the arguments and returns VALUE, or empty.
std::string TakeOption(int& argc, char* argv[], std::string_view name) {
  std::string value;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(name) && argument.size() > name.size() &&
        argument[name.size()] == '=') {
      value = argument.substr(name.size() + 1);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return value;
}

}  // namespace

int main(int argc, char* argv[]) {
  benchmark::Initialize(&argc, argv);
  std::string saveTo = TakeOption(argc, argv, "--save_medians");
  std::string x87From = TakeOption(argc, argv, "--x87_medians");
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  bench::RegisterNumberTextBenchmarks();
  bench::RegisterOperationBenchmarks();
  bench::RegisterLimitPriceBenchmarks();
  bench::RegisterWideStepBenchmarks();
  bench::GoalReporter reporter(std::move(saveTo), std::move(x87From));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
