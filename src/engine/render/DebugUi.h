#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Subject.h"

struct ImFontAtlas;
struct ImGuiContext;

namespace engine {

/// Dear ImGui, drawn on top of everything as one more graphic: its windows stop the pointer, and it needs no GL of its
/// own. Its display is the picture at half the canvas's units, so 540x960 at the reference aspect.
class DebugUi : public Graphic {
public:
    DebugUi();
    ~DebugUi() override;

    /// Starts drawing the font's letters on a thread of their own, so that making the overlay later costs its frame
    /// little.
    static void BeginPreparing();

    void Draw(DrawList& list) const override;
    /// Whether the point is on one of the windows.
    bool Contains(Vec2 local) const override;

    /// Emitted once a frame, whether or not the frame is drawn. Listeners make their ImGui calls here.
    Subject<> draw;

private:
    void OnCreate() override;
    void OnLateUpdate(float delta) override;
    void FitToViewport();
    void FeedPointer();

    /// Shared with the context, which is destroyed first.
    std::unique_ptr<ImFontAtlas> m_Atlas;
    ImGuiContext* m_Context;
    std::optional<AtlasEntry> m_Font;
    mutable std::vector<MeshVertex> m_Mesh;
};

/// Made on first use; until then it costs nothing.
DebugUi& TheDebugUi();

}  // namespace engine
