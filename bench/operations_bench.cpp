// Every operation of the calculators and every transfer, once per call, through the property
// model kept in memory and filled as a trader would fill the window.
#include <benchmark/benchmark.h>

#include <string_view>

#include "calculators/operations.h"
#include "tests/support/memory_controls.h"

namespace bench {
namespace {

namespace controls = calculators::controls;

using Operation = void (calculators::Operations::*)();

enum class Mode { Add, Reduce };

struct OperationCase {
  const char* name;
  Operation run;
  Mode mode;
  // The calculations: their ratios between the builds with SoftExtended and with the x87 unit
  // are goals, taken from medians that stand up to a busy machine.
  bool calculates = false;
};

constexpr int kCalculationRepetitions = 5;

constexpr OperationCase kOperations[] = {
    {"CalculateLimitPrice", &calculators::Operations::CalculateLimitPrice, Mode::Add, true},
    {"SelectRate10", &calculators::Operations::SelectRate10, Mode::Add},
    {"SelectRate20", &calculators::Operations::SelectRate20, Mode::Add},
    {"CalculateProfitAndLoss", &calculators::Operations::CalculateProfitAndLoss, Mode::Add, true},
    {"CalculatePositionCost/add", &calculators::Operations::CalculatePositionCost, Mode::Add, true},
    {"CalculatePositionCost/reduce", &calculators::Operations::CalculatePositionCost, Mode::Reduce,
     true},
    {"SelectAddMode", &calculators::Operations::SelectAddMode, Mode::Add},
    {"SelectReduceMode", &calculators::Operations::SelectReduceMode, Mode::Reduce},
    {"ClearProfitAndLoss", &calculators::Operations::ClearProfitAndLoss, Mode::Add},
    {"SwapCostAndTarget", &calculators::Operations::SwapCostAndTarget, Mode::Add},
    {"ExportToPositionCost", &calculators::Operations::ExportToPositionCost, Mode::Add},
    {"ExportHoldingToProfitAndLoss", &calculators::Operations::ExportHoldingToProfitAndLoss,
     Mode::Add},
    {"ExportResultToProfitAndLoss", &calculators::Operations::ExportResultToProfitAndLoss,
     Mode::Add},
    {"ClearPositionCost", &calculators::Operations::ClearPositionCost, Mode::Add},
};

struct Input {
  std::string_view control;
  const char* text;
};

// The window after a trader has used all three calculators once.
constexpr Input kTypedTexts[] = {
    {controls::kLimitPriceBox, "10.05"},  {controls::kLimitCountBox, "2"},
    {controls::kLimitResultBox, "12.16"}, {controls::kProfitQuantityBox, "1000"},
    {controls::kProfitCostBox, "10.05"},  {controls::kProfitTargetBox, "12.16"},
    {controls::kCapitalLabel, "10,050"},  {controls::kProfitLabel, "2,110"},
    {controls::kChangeLabel, "21"},       {controls::kHoldingQuantityBox, "1000"},
    {controls::kHoldingCostBox, "10.05"}, {controls::kTradeQuantityBox, "500"},
    {controls::kTradePriceBox, "9.5"},    {controls::kTotalQuantityBox, "1500"},
    {controls::kAverageCostBox, "9.867"},
};

void FillWindow(calculators::MemoryControls& controls, Mode mode) {
  for (const Input& input : kTypedTexts) {
    controls.SetText(input.control, input.text);
  }
  if (mode == Mode::Reduce) {
    controls.ClickRadio(controls::kReduceModeButton);
  }
}

bool RegisterOperationBenchmarks() {
  for (const OperationCase& c : kOperations) {
    auto* registered = benchmark::RegisterBenchmark(c.name, [c](benchmark::State& state) {
      calculators::MemoryControls controls;
      FillWindow(controls, c.mode);
      calculators::Operations operations(controls);
      for (auto _ : state) {
        (operations.*c.run)();
      }
    });
    if (c.calculates) {
      registered->Repetitions(kCalculationRepetitions);
    }
  }
  return true;
}

// Google Benchmark's own main runs whatever is registered before it starts.
[[maybe_unused]] const bool kOperationBenchmarksRegistered = RegisterOperationBenchmarks();

}  // namespace
}  // namespace bench
