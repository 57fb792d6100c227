#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Ref.h"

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

    /// Makes its ImGui calls in `draw`, once in each frame in which `shows` answers true, whether or not the frame is
    /// drawn. While no listener shows, the overlay does no work of its own; the frame after the last one stops still
    /// runs, so that its windows close.
    void Listen(Owner owner, std::function<bool()> shows, Action draw);

private:
    void OnCreate() override;
    void OnLateUpdate(float delta) override;
    void FitToViewport();
    void FeedPointer();
    /// Calls `shows` on each listener, keeping the answers for this frame.
    bool AnyShows();
    /// What the pointer and keys fed in since the last frame, which a frame that does not run drops.
    void DropInput();

    struct Listener {
        Owner owner;
        std::function<bool()> shows;
        Action draw;
        bool isShowing = false;
    };

    /// Shared with the context, which is destroyed first.
    std::unique_ptr<ImFontAtlas> m_Atlas;
    ImGuiContext* m_Context;
    std::optional<AtlasEntry> m_Font;
    mutable std::vector<MeshVertex> m_Mesh;
    /// Each apart, so that one may be added while another draws.
    std::vector<std::unique_ptr<Listener>> m_Listeners;
    /// Whether the last frame ran: the next runs in any case, to close the windows.
    bool m_IsAwake = false;
    bool m_HasInput = false;
};

/// Made on first use; until then it costs nothing.
DebugUi& TheDebugUi();

}  // namespace engine
