// The board drawn from what its graphics recorded the frame before is the board drawn afresh, while tubes pour.
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "scenarios/board/BoardScenario.h"
#include "support/SamePicture.h"

namespace {

using base::Json;

class DrawingFromRecordings : public BoardScenario {
protected:
    /// Starts the first two moves of the solution that share no tube, so that two pours run at once.
    void StartTwoPours() {
        const Json solution = Do("solve");
        const Json::Array& moves = solution["moves"].AsArray();
        const Json::Array& first = moves.front().AsArray();
        TapTube(static_cast<int>(first[0].AsInt()));
        TapTube(static_cast<int>(first[1].AsInt()));
        for (size_t i = 1; i < moves.size(); ++i) {
            const Json::Array& move = moves[i].AsArray();
            if (move[0] == first[0] || move[0] == first[1] || move[1] == first[0] || move[1] == first[1]) continue;
            TapTube(static_cast<int>(move[0].AsInt()));
            TapTube(static_cast<int>(move[1].AsInt()));
            return;
        }
    }
};

TEST_F(DrawingFromRecordings, IsTheBoardDrawnAfresh) {
    StartPlayer(200);
    StartLevel();
    engine::DrawList replayed;
    engine::DrawList fresh;
    fresh.SetReplaying(false);
    const auto both = [&] {
        replayed.Build(engine::TheWorld());
        fresh.Build(engine::TheWorld());
    };
    harness->App().Step(1.0 / 60, both);
    StartTwoPours();
    for (int frame = 0; frame < 90; ++frame) {
        harness->App().Step(1.0 / 60, both);
        ASSERT_TRUE(SamePicture(replayed, fresh)) << "frame " << frame;
    }
}

}  // namespace
