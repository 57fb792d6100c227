#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr int kCards = 200;
constexpr int kPicturesPerCard = 8;

/// Ten nodes, all of which move with the card's one tween.
Layout Card(int index) {
    const auto picture = [](int i) { return Picture(Sprite::White()).Size(12, 12).At(static_cast<float>(i) * 10, 0); };
    Layout card = Group(Times(kPicturesPerCard, picture), Label(std::to_string(index), {.size = 24}).Size(80, 30));
    Tween(card.Top()).RotateTo(30, 1).Loops(kForever, Loop::Yoyo);
    return card.Size(90, 80);
}

/// A whole frame but for GL: 2,000 nodes, 200 running tweens, and the draw list.
void Frame2000Nodes(benchmark::State& state) {
    World world;
    Canvas(Layer::Ui).Children(Grid({.columns = 10, .cell = {100, 90}}, Times(kCards, Card))).Spawn();
    DrawList list;
    const Action draw = [&] { list.Build(world); };
    for (int warmUp = 0; warmUp < 150; ++warmUp) world.Step(1.0 / 60, draw);

    size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const size_t before = CountAllocations();
        world.Step(1.0 / 60, draw);
        allocations += CountAllocations() - before;
    }
    state.counters["nodes"] = world.CountNodes();
    state.counters["tweens"] = CountAllTweens();
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(Frame2000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
