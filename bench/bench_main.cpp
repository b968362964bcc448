// The one main() of zk_bench: every bench/*.cpp registers its benchmarks, this file runs them.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
