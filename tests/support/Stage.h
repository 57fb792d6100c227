#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Input.h"

/// A world with one empty canvas, and a pointer that is moved in canvas units from its centre.
class Stage : public testing::Test {
protected:
    static constexpr double kFrame = 1 / 60.0;

    void Step() { world.Step(kFrame); }
    void Wait(double seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i) Step();
    }

    void Press(base::Vec2 at) {
        engine::TheInput().FeedPress(PixelOf(at));
        Step();
    }
    void MoveTo(base::Vec2 at) {
        engine::TheInput().FeedMove(PixelOf(at));
        Step();
    }
    void Release() {
        engine::TheInput().FeedRelease();
        Step();
    }
    /// Within one frame.
    void Tap(base::Vec2 at) {
        engine::TheInput().FeedPress(PixelOf(at));
        Release();
    }

    static testing::AssertionResult IsAt(engine::AnyNode node, base::Vec2 expected) {
        const base::Vec2 at = node->Position() * engine::kCanvasPerWorld;
        if (glm::distance(at, expected) < 0.01f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is at " << at.x << ", " << at.y;
    }

    base::Vec2 PixelOf(base::Vec2 at) const { return world.GetViewport().WorldToPixel(at * engine::kWorldPerCanvas); }

    engine::World world;
    engine::Node& canvas = engine::Canvas(engine::Layer::Ui).Spawn();
    /// What the listeners heard, each with a space after it.
    std::string heard;

    /// A listener that adds a word to `heard`.
    auto Note(std::string word) {
        return [this, word](auto&&...) { heard += word + " "; };
    }
};
