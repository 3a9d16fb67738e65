#!/usr/bin/env python3
"""Prints the ratio of every benchmark pair of a run's JSON output.

A benchmark named "Pair_Side" belongs to pair "Pair"; the side registered
first is divided by the other. Times are each side's minimum over the
repetitions (run with --benchmark_repetitions=N, best interleaved with
--benchmark_enable_random_interleaving=true). Also printed: the growth of
the two-key sort at four times the rows, the storage against the raw data
(filled in place, and retrieved),
and the counters of the PSReport save.
"""
import json
import sys
from collections import OrderedDict

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def minimums(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    best = OrderedDict()
    counters = {}
    for run in sorted(runs, key=lambda r: r.get("family_index", 0)):
        name = run["run_name"].split("/")[0]
        if run.get("aggregate_name") not in ("stddev", "cv"):
            counters.setdefault(name, {}).update(
                {k: v for k, v in run.items() if isinstance(v, (int, float)) and k not in ("real_time", "cpu_time")})
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "min":
            continue
        clock = "real_time" if "/real_time" in run["run_name"] else "cpu_time"
        ns = run[clock] * UNIT_NS[run["time_unit"]]
        if name not in best or ns < best[name]:
            best[name] = ns
    return best, counters


def shown(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def main():
    best, counters = minimums(sys.argv[1])
    pairs = OrderedDict()
    for name in best:
        if "_" in name:
            pairs.setdefault(name.rsplit("_", 1)[0], []).append(name)
    for pair, sides in pairs.items():
        if len(sides) == 2:
            a, b = sides
            print(f"{pair:16} {best[a] / best[b]:7.2f}x   {a} {shown(best[a])} / {b} {shown(best[b])}")
    for side in ("Engine", "Sqlite"):
        big, small = f"Sort4x_{side}", f"Sort_{side}"
        if big in best and small in best:
            print(f"{'SortGrowth':16} {best[big] / best[small]:7.2f}x   {big} / {small}")
    for name, what in (("Memory", "rows filled in place"), ("Retrieve_Engine", "rows retrieved")):
        if "storage_per_raw" in counters.get(name, {}):
            print(f"{'Memory':16} {counters[name]['storage_per_raw']:7.2f}x   storage / raw values, {what}")
    for name in ("PsReport_1M", "PsReport_100k"):
        if name in counters:
            c = counters[name]
            print(f"{name:16} {c.get('bytes_per_second', 0) / 1e6:7.1f} MB/s, peak added {c.get('peak_added_mb', 0):.0f} MB")


if __name__ == "__main__":
    main()
