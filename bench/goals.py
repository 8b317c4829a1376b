"""goals.py: the goals of the benchmarks, ratios of medians, with the bound each must keep.

  goals.py micro PARVELL_BENCH.json [SOFTWARE.json]
      from the --benchmark_out files of parvell_bench and parvell_bench_software: Google
      Benchmark's median aggregates (a benchmark run once is its own median), judged on CPU time
      as a shared machine adds its waits for a core to the real time; both ratios are printed
  goals.py startup HYPERFINE.json USAGE
      from hyperfine's --export-json of the start-up runs, and the lines "NAME mapped_ms=...
      vmhwm_kb=... cpu_ms=..." of map_probe --kill-after-ms: parvell against the floor
"""

import json
import re
import statistics
import sys

AT_MOST, AT_LEAST, SHOWN = "<=", ">=", None
SOFT = "soft:"  # a figure of the calculators built with SoftExtended, parvell_bench_software's

# What, numerator, denominator, bound, limit.
MICRO_GOALS = [
    ("ParseNumber digits, 10 MB / 1 MB", "ParseNumber/digits/bytes:10000000",
     "ParseNumber/digits/bytes:1000000", AT_MOST, 12),
    ("ParseNumber full-width digits, 10 MB / 1 MB", "ParseNumber/full-width-digits/bytes:10000000",
     "ParseNumber/full-width-digits/bytes:1000000", AT_MOST, 12),
    ("ParseNumber prose, 10 MB / 1 MB", "ParseNumber/prose/bytes:10000000",
     "ParseNumber/prose/bytes:1000000", AT_MOST, 12),
    ("plain loop / CalculateLimitPrice, up, count 2147483647", "PlainLimitLoop/up/count:2147483647",
     "CalculateLimitPrice/up/count:2147483647", AT_LEAST, 1000),
    ("plain loop / CalculateLimitPrice, down, count 2147483647",
     "PlainLimitLoop/down/count:2147483647", "CalculateLimitPrice/down/count:2147483647",
     AT_LEAST, 1000),
    ("CalculateLimitPrice up, count 2147483647 / count 30000",
     "CalculateLimitPrice/up/count:2147483647", "CalculateLimitPrice/up/count:30000", AT_MOST, 2),
    ("CalculateLimitPrice down, count 2147483647 / count 30000",
     "CalculateLimitPrice/down/count:2147483647", "CalculateLimitPrice/down/count:30000",
     AT_MOST, 2),
    ("sum, SoftExtended / x87", "WideStep/software/sum", "WideStep/x87/sum", SHOWN, 0),
    ("difference, SoftExtended / x87", "WideStep/software/difference", "WideStep/x87/difference",
     SHOWN, 0),
    ("product, SoftExtended / x87", "WideStep/software/product", "WideStep/x87/product", SHOWN, 0),
    ("quotient, SoftExtended / x87", "WideStep/software/quotient", "WideStep/x87/quotient",
     SHOWN, 0),
    ("CalculateLimitPrice, SoftExtended / x87", SOFT + "CalculateLimitPrice", "CalculateLimitPrice",
     AT_MOST, 2),
    ("CalculateProfitAndLoss, SoftExtended / x87", SOFT + "CalculateProfitAndLoss",
     "CalculateProfitAndLoss", AT_MOST, 2),
    ("CalculatePositionCost add, SoftExtended / x87", SOFT + "CalculatePositionCost/add",
     "CalculatePositionCost/add", AT_MOST, 2),
    ("CalculatePositionCost reduce, SoftExtended / x87", SOFT + "CalculatePositionCost/reduce",
     "CalculatePositionCost/reduce", AT_MOST, 2),
    ("CalculateLimitPrice up, count 2147483647, SoftExtended / x87",
     SOFT + "CalculateLimitPrice/up/count:2147483647", "CalculateLimitPrice/up/count:2147483647",
     SHOWN, 0),
    ("CalculateLimitPrice down, count 2147483647, SoftExtended / x87",
     SOFT + "CalculateLimitPrice/down/count:2147483647",
     "CalculateLimitPrice/down/count:2147483647", SHOWN, 0),
    ("CalculateLimitPrice longest, count 2147483647, SoftExtended / x87",
     SOFT + "CalculateLimitPrice/longest/count:2147483647",
     "CalculateLimitPrice/longest/count:2147483647", SHOWN, 0),
]

SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def medians(path, prefix=""):
    """(CPU, real) seconds per call by benchmark name, without the repetitions in it."""
    with open(path, encoding="utf-8") as file:
        runs = json.load(file)["benchmarks"]
    found = {}
    for run in runs:
        repeated = run.get("repetitions", 1) > 1
        wanted = ("aggregate", "median") if repeated else ("iteration", None)
        if run.get("error_occurred") or (run["run_type"], run.get("aggregate_name")) != wanted:
            continue
        name = prefix + re.sub(r"/repeats:\d+$", "", run["run_name"])
        unit = SECONDS[run["time_unit"]]
        found[name] = (run["cpu_time"] * unit, run["real_time"] * unit)
    return found


def micro(bench_json, software_json=None):
    found = medians(bench_json)
    if software_json:
        found.update(medians(software_json, SOFT))
    print(f"{'Ratios of medians (goal judged on CPU time)':65} {'CPU':>8} {'real':>8}  goal")
    for what, numerator, denominator, bound, limit in MICRO_GOALS:
        if numerator not in found:
            continue  # left out of this run by a filter, or the SoftExtended build not run
        if denominator not in found:
            print(f"{what:65} not measured")
            continue
        cpu, real = (n / d for n, d in zip(found[numerator], found[denominator]))
        goal = ""
        if bound is not SHOWN:
            met = cpu <= limit if bound == AT_MOST else cpu >= limit
            goal = f"  {bound} {limit:g} {'met' if met else 'MISSED'}"
        print(f"{what:65} {cpu:8.2f} {real:8.2f}{goal}")


# The start-up figures: hyperfine's run times, then map_probe's lines of the alternating runs.
STARTUP_FIGURES = {"ms": "hyperfine ms", "mapped_ms": "mapped ms", "vmhwm_kb": "VmHWM MB",
                   "cpu_ms": "CPU ms"}


def startup(hyperfine_json, usage_file):
    with open(hyperfine_json, encoding="utf-8") as file:
        results = json.load(file)["results"]
    figures = {r["command"]: {"ms": [t * 1e3 for t in r["times"]]} for r in results}
    with open(usage_file, encoding="utf-8") as file:
        for line in file:
            name, *fields = line.split()
            for key, value in (field.split("=", 1) for field in fields):
                if key in STARTUP_FIGURES:
                    scale = 1024 if key == "vmhwm_kb" else 1
                    figures[name].setdefault(key, []).append(float(value) / scale)
    median = {}
    print(f"{'program':8}" + "".join(f"{heading + ': median (min-max)':>32}"
                                     for heading in STARTUP_FIGURES.values()))
    for name in ("parvell", "floor"):
        cells = ""
        for key in STARTUP_FIGURES:
            values = figures[name][key]
            median[key, name] = statistics.median(values)
            cells += f"{median[key, name]:>15.2f} ({min(values):6.2f}-{max(values):7.2f})"
        print(f"{name:8}{cells}")
    ratio = {key: median[key, "parvell"] / median[key, "floor"] for key in STARTUP_FIGURES}
    more = median["vmhwm_kb", "parvell"] - median["vmhwm_kb", "floor"]
    # Judged on the alternating runs, which share any change of load; hyperfine runs all of one
    # program before the other.
    print(f"parvell/floor start-up, alternating runs: {ratio['mapped_ms']:.3f} (goal <= 1.10)",
          "met" if ratio["mapped_ms"] <= 1.10 else "MISSED")
    print(f"parvell/floor start-up, hyperfine: {ratio['ms']:.3f}")
    print(f"parvell/floor CPU time: {ratio['cpu_ms']:.3f}")
    print(f"parvell/floor VmHWM: {ratio['vmhwm_kb']:.3f}, parvell - floor: {more:+.2f} MB"
          " (goal <= +5 MB)", "met" if more <= 5 else "MISSED")


if __name__ == "__main__":
    commands = {"micro": (micro, 1, 2), "startup": (startup, 2, 2)}
    command, least, most = commands.get(sys.argv[1] if len(sys.argv) > 1 else "", (None, 0, 0))
    if not command or not least <= len(sys.argv) - 2 <= most:
        sys.exit(__doc__)
    command(*sys.argv[2:])
