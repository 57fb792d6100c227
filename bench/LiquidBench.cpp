#include <benchmark/benchmark.h>

#include <cmath>

#include "Allocations.h"
#include "board/liquid/LiquidMesh.h"
#include "board/liquid/TubeShape.h"

namespace Kavri {
namespace {

/// Four bands in a tube that leans a little further each time, so that nothing is kept from the time before: what a
/// pouring tube costs a frame.
void LiquidOfALeaningTube(benchmark::State& state) {
    const Chamber& chamber = TubeShape::Of(TubeModel::Ordinary).Main();
    const float layer = chamber.LayerArea(4);
    LiquidMesh mesh;
    LiquidState liquid;
    for (int i = 0; i < 4; ++i)
        liquid.Add(layer, {base::Color::Hex(0xF0323C), base::Color::Hex(0xF46B73), base::kWhite});
    liquid.spills = true;
    float tilt = 0;
    size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        tilt = std::fmod(tilt + 0.7f, 110.0f);
        liquid.up = {-std::sin(base::Radians(tilt)), std::cos(base::Radians(tilt))};
        const size_t before = CountAllocations();
        mesh.Update(chamber.vessel, liquid, 0.01f);
        allocations += CountAllocations() - before;
        benchmark::DoNotOptimize(mesh.Patches().data());
    }
    state.counters["patches"] = static_cast<double>(mesh.Patches().size());
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(LiquidOfALeaningTube)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Kavri
