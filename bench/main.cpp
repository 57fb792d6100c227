// fizzora-bench: the micro-benchmarks, or with --figures the game's own figures as a table.
#include <benchmark/benchmark.h>

#include <string_view>

#include "Figures.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--figures") return RunFigures();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
