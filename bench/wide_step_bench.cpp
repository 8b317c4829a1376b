// The four steps of the calculators, each formed wide and kept as a double: with SoftExtended, and
// on the x87 unit where long double is its format. The operands are a trader's numbers, taken in
// turn from a table, so that every call meets the mix of exponents and signs that the calculators
// give it.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cstddef>
#include <string>

#include "numtext/soft_extended.h"

namespace bench {
namespace {

using numtext::SoftExtended;

struct Operands {
  double a;
  double b;
};

// Prices, rates, quantities and the amounts, steps and averages formed from them.
constexpr Operands kOperands[] = {
    {10.05, 0.1},  {10.05, 1.005}, {11.055, 1.1055}, {1000, 10.05}, {500, 9.5},     {10050, 4750},
    {1500, 14800}, {14800, 1500},  {12.16, 10.05},   {2.11, 10.05}, {0.20995, 100}, {9.867, -1500},
    {-1000, 500},  {12.1, 0.2},    {8.1, 0.05},      {21.0, 1000},
};

// The step is a template argument, so that the x87 instructions are inlined as they are in the
// calculators, and SoftExtended is called as it is there.
template <double (*kStep)(double, double)>
void RunStep(benchmark::State& state) {
  std::size_t next = 0;
  for (auto _ : state) {
    double a = kOperands[next].a;
    double b = kOperands[next].b;
    next = (next + 1) % std::size(kOperands);
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(kStep(a, b));
  }
}

double SoftwareSum(double a, double b) {
  return SoftExtended::Sum(a, b).ToDouble();
}
double SoftwareDifference(double a, double b) {
  return SoftExtended::Difference(a, b).ToDouble();
}
double SoftwareProduct(double a, double b) {
  return SoftExtended::Product(a, b).ToDouble();
}
double SoftwareQuotient(double a, double b) {
  return SoftExtended::Quotient(a, b).ToDouble();
}

#if LDBL_MANT_DIG == 64
double X87Sum(double a, double b) {
  return static_cast<double>(static_cast<long double>(a) + b);
}
double X87Difference(double a, double b) {
  return static_cast<double>(static_cast<long double>(a) - b);
}
double X87Product(double a, double b) {
  return static_cast<double>(static_cast<long double>(a) * b);
}
double X87Quotient(double a, double b) {
  return static_cast<double>(static_cast<long double>(a) / b);
}
#endif

void Register(const char* name, void (*run)(benchmark::State&)) {
  // Their ratios are shown; medians stand up to a busy machine.
  benchmark::RegisterBenchmark(name, run)->Repetitions(5);
}

bool RegisterWideStepBenchmarks() {
  Register("WideStep/software/sum", RunStep<SoftwareSum>);
  Register("WideStep/software/difference", RunStep<SoftwareDifference>);
  Register("WideStep/software/product", RunStep<SoftwareProduct>);
  Register("WideStep/software/quotient", RunStep<SoftwareQuotient>);
#if LDBL_MANT_DIG == 64
  Register("WideStep/x87/sum", RunStep<X87Sum>);
  Register("WideStep/x87/difference", RunStep<X87Difference>);
  Register("WideStep/x87/product", RunStep<X87Product>);
  Register("WideStep/x87/quotient", RunStep<X87Quotient>);
#endif
  return true;
}

// Google Benchmark's own main runs whatever is registered before it starts.
[[maybe_unused]] const bool kWideStepBenchmarksRegistered = RegisterWideStepBenchmarks();

}  // namespace
}  // namespace bench
