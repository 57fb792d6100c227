// fizzora-bench: the micro-benchmarks, or with --figures the game's own figures as a table;
// for a profiler, --figures board plays only the busiest board, with nothing drawn, and --figures levels the many
// levels; --figures memory and --figures memory-undrawn play the many levels and say what the heap holds;
// --figures start-up prints each frame of two starts; --figures popups opens every sample of the gallery, or with a
// third word only those whose names begin so.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "Figures.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--first-frame") return PrintFirstFrame(argv[2], std::stoll(argv[3]));
    if (argc >= 2 && std::string_view(argv[1]) == "--figures") {
        const std::string_view part = argc >= 3 ? argv[2] : "";
        return RunFigures(part == "board"            ? FigurePart::Board
                          : part == "levels"         ? FigurePart::Levels
                          : part == "memory"         ? FigurePart::Memory
                          : part == "memory-undrawn" ? FigurePart::UndrawnMemory
                          : part == "start-up"       ? FigurePart::StartUp
                          : part == "popups"         ? FigurePart::Popups
                                                     : FigurePart::All,
                          argc >= 4 ? argv[3] : "");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
