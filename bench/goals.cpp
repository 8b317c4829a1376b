/*
 * Collects seconds per call from every run Google Benchmark reports and passes a filtered set on
 * to the console: unrepeated runs and the median rows of repeated ones. At Finalize it computes
 * its own medians from the collected seconds, optionally writes them to a file, and adds any x87
 * medians read from another file under the "x87:" prefix. It then prints one ratio row for each
 * entry of kGoals whose figures exist. ReportRuns must have run for every benchmark before
 * Finalize, since seconds_ is the only state the two share.
 */
#include "bench/goals.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace bench {
namespace {

// AtMost and AtLeast judge the CPU ratio against Goal::limit; Shown prints both ratios without a
// verdict, and its limit is never read.
enum class Bound { AtMost, AtLeast, Shown };

// Finalize puts this prefix before each name read from the x87 file, so those medians cannot
// collide with this run's names.
constexpr std::string_view kX87 = "x87:";

// The ratio is numerator median over denominator median, and both names must equal
// NameWithArguments exactly, for example "ParseNumber/digits/bytes:10000000".
struct Goal {
  const char* what;
  const char* numerator;
  const char* denominator;
  Bound bound;
  double limit;
};

// A limit of 12 for 10 MB over 1 MB allows time to grow a little faster than the tenfold input.
constexpr Goal kGoals[] = {
    {"ParseNumber digits, 10 MB / 1 MB", "ParseNumber/digits/bytes:10000000",
     "ParseNumber/digits/bytes:1000000", Bound::AtMost, 12},
    {"ParseNumber full-width digits, 10 MB / 1 MB", "ParseNumber/full-width-digits/bytes:10000000",
     "ParseNumber/full-width-digits/bytes:1000000", Bound::AtMost, 12},
    {"ParseNumber prose, 10 MB / 1 MB", "ParseNumber/prose/bytes:10000000",
     "ParseNumber/prose/bytes:1000000", Bound::AtMost, 12},
    {"plain loop / CalculateLimitPrice, up, count 2147483647", "PlainLimitLoop/up/count:2147483647",
     "CalculateLimitPrice/up/count:2147483647", Bound::AtLeast, 1000},
    {"plain loop / CalculateLimitPrice, down, count 2147483647",
     "PlainLimitLoop/down/count:2147483647", "CalculateLimitPrice/down/count:2147483647",
     Bound::AtLeast, 1000},
    {"CalculateLimitPrice up, count 2147483647 / count 30000",
     "CalculateLimitPrice/up/count:2147483647", "CalculateLimitPrice/up/count:30000", Bound::AtMost,
     2},
    {"CalculateLimitPrice down, count 2147483647 / count 30000",
     "CalculateLimitPrice/down/count:2147483647", "CalculateLimitPrice/down/count:30000",
     Bound::AtMost, 2},
    {"sum, SoftExtended / x87", "WideStep/software/sum", "WideStep/x87/sum", Bound::Shown, 0},
    {"difference, SoftExtended / x87", "WideStep/software/difference", "WideStep/x87/difference",
     Bound::Shown, 0},
    {"product, SoftExtended / x87", "WideStep/software/product", "WideStep/x87/product",
     Bound::Shown, 0},
    {"quotient, SoftExtended / x87", "WideStep/software/quotient", "WideStep/x87/quotient",
     Bound::Shown, 0},
    // The calculators built with SoftExtended against the x87 build.
    {"CalculateLimitPrice, SoftExtended / x87", "CalculateLimitPrice", "x87:CalculateLimitPrice",
     Bound::AtMost, 2},
    {"CalculateProfitAndLoss, SoftExtended / x87", "CalculateProfitAndLoss",
     "x87:CalculateProfitAndLoss", Bound::AtMost, 2},
    {"CalculatePositionCost add, SoftExtended / x87", "CalculatePositionCost/add",
     "x87:CalculatePositionCost/add", Bound::AtMost, 2},
    {"CalculatePositionCost reduce, SoftExtended / x87", "CalculatePositionCost/reduce",
     "x87:CalculatePositionCost/reduce", Bound::AtMost, 2},
    {"CalculateLimitPrice up, count 2147483647, SoftExtended / x87",
     "CalculateLimitPrice/up/count:2147483647", "x87:CalculateLimitPrice/up/count:2147483647",
     Bound::Shown, 0},
    {"CalculateLimitPrice down, count 2147483647, SoftExtended / x87",
     "CalculateLimitPrice/down/count:2147483647", "x87:CalculateLimitPrice/down/count:2147483647",
     Bound::Shown, 0},
    {"CalculateLimitPrice longest, count 2147483647, SoftExtended / x87",
     "CalculateLimitPrice/longest/count:2147483647",
     "x87:CalculateLimitPrice/longest/count:2147483647", Bound::Shown, 0},
};

// The name without the options of the run, such as its repetitions.
std::string NameWithArguments(const benchmark::BenchmarkReporter::Run& run) {
  // BenchmarkName also holds parts such as repetitions and threads; leaving them out gives every
  // repetition the same key.
  const benchmark::BenchmarkName& name = run.run_name;
  // For example, function "CalculateLimitPrice/up" with args "count:30000" gives
  // "CalculateLimitPrice/up/count:30000".
  return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

}  // namespace

// On a terminal it uses the reporter's default options; when output is piped it prints plain
// tabular text without colour.
GoalReporter::GoalReporter(std::string saveTo, std::string x87From)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
      saveTo_(std::move(saveTo)),
      x87From_(std::move(x87From)) {}

void GoalReporter::ReportRuns(const std::vector<Run>& runs) {
  std::vector<Run> shown;
  for (const Run& run : runs) {
    if (run.run_type == Run::RT_Iteration) {
      // Failed runs and runs with no iterations are not recorded, which also keeps the division by
      // iterations away from zero.
      if (!run.error_occurred && run.iterations > 0) {
        const auto iterations = static_cast<double>(run.iterations);
        seconds_[NameWithArguments(run)].push_back(
            {run.real_accumulated_time / iterations, run.cpu_accumulated_time / iterations});
      }
      // A repeated benchmark is shown only through its "median" aggregate below, so five
      // repetitions print one row rather than five plus mean and deviation rows.
      if (run.repetitions <= 1) {
        shown.push_back(run);
      }
    } else if (run.aggregate_name == "median") {
      shown.push_back(run);
    }
  }
  if (!shown.empty()) {
    ConsoleReporter::ReportRuns(shown);
  }
}

// Each name's median is taken on real and CPU time separately, so the two may come from different
// repetitions. The index size/2 takes the upper middle: with 4 repetitions it is the third
// smallest.
std::map<std::string, GoalReporter::Seconds> GoalReporter::Medians() const {
  std::map<std::string, Seconds> medians;
  for (const auto& [name, runs] : seconds_) {
    std::vector<Seconds> times = runs;
    const auto middle = times.begin() + static_cast<long>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end(),
                     [](Seconds a, Seconds b) { return a.real < b.real; });
    const double real = middle->real;
    // This reorders the same copy again, which is why the real median was saved first.
    std::nth_element(times.begin(), middle, times.end(),
                     [](Seconds a, Seconds b) { return a.cpu < b.cpu; });
    medians[name] = Seconds{real, middle->cpu};
  }
  return medians;
}

// Medians are saved before the x87 entries are merged, so the file holds only this run's names and
// can serve as the other build's input.
void GoalReporter::Finalize() {
  std::map<std::string, Seconds> medians = Medians();
  if (!saveTo_.empty()) {
    std::ofstream file(saveTo_);
    file.precision(9);
    for (const auto& [name, median] : medians) {
      // Writes CPU before real, the order in which the read loop below expects them.
      file << name << ' ' << median.cpu << ' ' << median.real << '\n';
    }
  }
  if (!x87From_.empty()) {
    std::ifstream file(x87From_);
    std::string name;
    Seconds median{};
    // Reading stops at the first malformed line or at the end; a file that cannot be opened adds
    // nothing, and its goals then print "not measured".
    while (file >> name >> median.cpu >> median.real) {
      medians[std::string(kX87) + name] = median;
    }
  }
  const auto find = [&medians](const char* name) -> std::optional<Seconds> {
    const auto found = medians.find(name);
    return found == medians.end() ? std::nullopt : std::optional<Seconds>(found->second);
  };

  std::ostream& out = GetOutputStream();
  char line[200];
  std::snprintf(line, sizeof line, "\n%-65s %8s %8s  %s\n",
                "Ratios of medians (goal judged on CPU time)", "CPU", "real", "goal");
  out << line;
  for (const Goal& goal : kGoals) {
    const std::optional<Seconds> numerator = find(goal.numerator);
    const std::optional<Seconds> denominator = find(goal.denominator);
    // Goals of benchmarks that this run left out, or that need the other build's figures.
    if (!numerator || (std::string_view(goal.denominator).starts_with(kX87) && x87From_.empty())) {
      continue;
    }
    if (!denominator) {
      std::snprintf(line, sizeof line, "%-65s not measured\n", goal.what);
    } else {
      // For example, CPU medians of 0.011 s and 0.001 s give 11.00, which meets an AtMost limit of
      // 12.
      const double cpu = numerator->cpu / denominator->cpu;
      const double real = numerator->real / denominator->real;
      if (goal.bound == Bound::Shown) {
        std::snprintf(line, sizeof line, "%-65s %8.2f %8.2f\n", goal.what, cpu, real);
      } else {
        // Only the CPU ratio decides; the real ratio is printed for reference.
        const bool met = goal.bound == Bound::AtMost ? cpu <= goal.limit : cpu >= goal.limit;
        std::snprintf(line, sizeof line, "%-65s %8.2f %8.2f  %s %g %s\n", goal.what, cpu, real,
                      goal.bound == Bound::AtMost ? "<=" : ">=", goal.limit,
                      met ? "met" : "MISSED");
      }
    }
    out << line;
  }
}

}  // namespace bench
