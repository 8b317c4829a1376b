// Prints the figures as the console does, repeated benchmarks by their median only, then the
// ratios between figures that have goals, and some that are only shown.
//
// The calculators built with SoftExtended are measured by a program of their own; their goals
// compare its figures with those of the x87 build, which it reads from a file of medians that
// the other program wrote (a line "name cpu-seconds real-seconds" for each benchmark).
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class GoalReporter : public benchmark::ConsoleReporter {
 public:
  // saveTo: where to write this run's medians, or empty; x87From: the medians of the x87 build,
  // named "x87:..." in the goals, or empty.
  GoalReporter(std::string saveTo, std::string x87From);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Seconds {
    double real;
    double cpu;
  };
  std::map<std::string, Seconds> Medians() const;

  // Seconds per call of every repetition, by benchmark name.
  std::map<std::string, std::vector<Seconds>> seconds_;
  std::string saveTo_;
  std::string x87From_;
};

}  // namespace bench
