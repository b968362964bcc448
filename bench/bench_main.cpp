// The one main() of zk_bench: runs the benchmarks, or, started as "zk_bench --role NAME" by
// one of them, a measuring role in this child process.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/child.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--role") == 0) {
        if (std::strcmp(argv[2], "floor") == 0) return FloorRole(FloorKind::Plain);
        if (std::strcmp(argv[2], "textured-floor") == 0) return FloorRole(FloorKind::Textured);
        if (std::strcmp(argv[2], "fill") == 0) return FillRole();
        if (std::strcmp(argv[2], "game") == 0) return GameRole();
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
