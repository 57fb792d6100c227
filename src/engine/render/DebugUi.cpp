/*
 * Runs an ImGui frame while some listener shows, and turns what it draws into meshes for the
 * DrawList. Wheel, text and key events gather in ImGui's IO between frames; OnLateUpdate then asks
 * the listeners, adds the display size and pointer, and lets them draw between NewFrame and
 * Render. Draw and Contains read what that frame left behind. The font's letters are one picture,
 * made on another thread, and all meshes are drawn with it.
 */
#include "engine/render/DebugUi.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <future>
#include <limits>

#include "base/Guarded.h"
#include "engine/text/GlyphField.h"
#include "engine/ui/Input.h"
#include "platform/Files.h"

namespace engine {

namespace {

constexpr float kCanvasPerPoint = 2;
// The main font is drawn at 20 * 2 = 40 pixels and then scaled by 1/2, so it shows at 20 points
// with a pixel for each canvas unit.
constexpr float kFontPoints = 20;

constexpr std::pair<std::string_view, ImGuiKey> kKeys[] = {
    {"Tab", ImGuiKey_Tab},
    {"Left", ImGuiKey_LeftArrow},
    {"Right", ImGuiKey_RightArrow},
    {"Up", ImGuiKey_UpArrow},
    {"Down", ImGuiKey_DownArrow},
    {"Home", ImGuiKey_Home},
    {"End", ImGuiKey_End},
    {"Delete", ImGuiKey_Delete},
    {"Backspace", ImGuiKey_Backspace},
    {"Return", ImGuiKey_Enter},
    {"Escape", ImGuiKey_Escape},
    {"Keypad Enter", ImGuiKey_KeyPadEnter},
    {"A", ImGuiKey_A},
    {"C", ImGuiKey_C},
    {"V", ImGuiKey_V},
    {"X", ImGuiKey_X},
    {"Z", ImGuiKey_Z},
};

/// The font's letters, drawn into an atlas of its own.
struct FontAtlas {
    std::unique_ptr<ImFontAtlas> atlas;
    std::optional<AtlasEntry> pixels;
    bool isMainFont = false;
};

/// Touches no ImGui context, so that it can run on another thread.
FontAtlas MakeFontAtlas(const std::filesystem::path& file) {
    FontAtlas made{.atlas = std::make_unique<ImFontAtlas>()};
    if (platform::FileExists(file)) {
        ImFontConfig config;
        config.OversampleH = 1;
        made.atlas->AddFontFromFileTTF(file.c_str(), kFontPoints * kCanvasPerPoint, &config);
        made.isMainFont = true;
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // This builds the texture, with ImGui's own font if none was added.
    made.atlas->GetTexDataAsAlpha8(&pixels, &width, &height);
    made.pixels.emplace(width, height, std::string(pixels, pixels + static_cast<ptrdiff_t>(width) * height));
    return made;
}

std::filesystem::path FontFile() {
    return platform::AssetFolder() / "fonts" / kMainFontFile;
}

struct FontBeingMade {
    // Making this object starts the thread, so the first PerWorld call for it sets off the work.
    std::future<FontAtlas> atlas = std::async(std::launch::async, MakeFontAtlas, FontFile());
};

MeshVertex ToMeshVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    // ImGui counts v from the top and a place counts from its lower left, so 0 becomes 1.
    return {{vertex.pos.x, vertex.pos.y}, {vertex.uv.x, 1 - vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

}  // namespace

DebugUi::DebugUi() {
    std::future<FontAtlas>& beingMade = PerWorld<FontBeingMade>().atlas;
    // Waits if the thread is not done. A future gives its value once, so another overlay in the
    // same world would make the font here.
    FontAtlas font = beingMade.valid() ? beingMade.get() : MakeFontAtlas(FontFile());
    m_Atlas = std::move(font.atlas);
    m_Context = ImGui::CreateContext(m_Atlas.get());
    blocksPointer = true;
    ImGuiIO& io = m_Context->IO;
    io.IniFilename = nullptr;
    for (const auto& [name, key] : kKeys) io.KeyMap[key] = key;
    if (font.isMainFont) io.FontGlobalScale = 1 / kCanvasPerPoint;
    m_Font = std::move(font.pixels);
}

void DebugUi::BeginPreparing() {
    (void)PerWorld<FontBeingMade>();
}

DebugUi::~DebugUi() {
    ImGui::DestroyContext(m_Context);
}

void DebugUi::OnCreate() {
    GetNode().drawOrder = DrawOrder{Layer::System, std::numeric_limits<int16_t>::max()};
    ImGuiIO& io = m_Context->IO;
    GetNode().Add<DragTarget>().onWheel.Subscribe(this, [this, &io](float notches) {
        io.MouseWheel += notches;
        m_HasInput = true;
    });
    TheInput().onText.Subscribe(this, [this, &io](const std::string& text) {
        io.AddInputCharactersUTF8(text.c_str());
        m_HasInput = true;
    });
    TheInput().onKey.Subscribe(this, [this, &io](const std::string& pressed) {
        // Or-ed, so that of two keys pressed in one frame the second does not clear the first.
        for (const auto& [name, key] : kKeys) io.KeysDown[key] |= name == pressed;
        m_HasInput = true;
    });
}

void DebugUi::Listen(Owner owner, std::function<bool()> shows, Action draw) {
    m_Listeners.push_back(std::make_unique<Listener>(Listener{owner, std::move(shows), std::move(draw)}));
}

bool DebugUi::AnyShows() {
    std::erase_if(m_Listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
    bool any = false;
    for (const auto& listener : m_Listeners) {
        // Cleared first, so that a `shows` that throws counts as a no.
        listener->isShowing = false;
        if (listener->shows) Guarded([&] { listener->isShowing = listener->shows(); });
        any = any || listener->isShowing;
    }
    return any;
}

void DebugUi::DropInput() {
    // Otherwise text typed while the overlay sleeps would pour into the next window to open.
    if (!std::exchange(m_HasInput, false)) return;
    ImGuiIO& io = m_Context->IO;
    io.MouseWheel = 0;
    io.InputQueueCharacters.resize(0);
    std::ranges::fill(io.KeysDown, false);
}

void DebugUi::OnLateUpdate(float /*delta*/) {
    const bool shows = AnyShows();
    // The exchange stands first so that it runs in each frame. For the answers yes, no, no, the
    // second frame still runs and the third returns here.
    if (!std::exchange(m_IsAwake, shows) && !shows) return DropInput();

    constexpr float kShortestFrame = 1e-4f;
    ImGui::SetCurrentContext(m_Context);
    ImGuiIO& io = m_Context->IO;
    io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
    io.KeyCtrl = TheInput().IsKeyHeld("Left Ctrl") || TheInput().IsKeyHeld("Right Ctrl");
    io.KeyShift = TheInput().IsKeyHeld("Left Shift") || TheInput().IsKeyHeld("Right Shift");
    // Comes before the pointer is fed, which is converted with the transform set here.
    FitToViewport();
    FeedPointer();

    ImGui::NewFrame();
    // A listener added meanwhile is heard from the next frame.
    for (size_t i = 0, count = m_Listeners.size(); i < count; ++i) {
        const Listener& listener = *m_Listeners[i];
        // The drawing of an earlier listener may have ended this one's owner since it was asked.
        if (listener.isShowing && listener.owner.IsAlive()) Guarded(listener.draw);
    }
    // Closes what a listener that threw has left open.
    ImGui::ErrorCheckEndFrameRecover(nullptr);
    ImGui::Render();
    // Input repeats a held key itself, so each press lasts one frame.
    std::ranges::fill(io.KeysDown, false);
    m_HasInput = false;
}

// The node's own space is ImGui's: y down, from the picture's top left.
void DebugUi::FitToViewport() {
    const Viewport& viewport = TheWorld().GetViewport();
    const Vec2 points = viewport.CanvasSize() / kCanvasPerPoint;
    m_Context->IO.DisplaySize = {points.x, points.y};
    GetNode().SetLocalPosition(viewport.WorldRect().At({0, 1}));
    // The ImGui point 10, 20 thus lies 20 canvas units to the right of the picture's top left and
    // 40 below it.
    GetNode().SetScale(Vec3(1, -1, 1) * (kCanvasPerPoint * kWorldPerCanvas));
}

void DebugUi::FeedPointer() {
    const Input& input = TheInput();
    const Vec2 pointer = GetNode().WorldToLocal(input.PointerPosition());
    m_Context->IO.MousePos = {pointer.x, pointer.y};
    // A press and release within one frame still counts as down for that frame, so the click is
    // not lost.
    m_Context->IO.MouseDown[0] = input.IsPressed() || input.WasPressedThisFrame();
}

bool DebugUi::Contains(Vec2 local) const {
    return std::ranges::any_of(m_Context->Windows, [&](const ImGuiWindow* window) {
        // Active is as the last ImGui frame left it, so the closing frame is what lets the pointer
        // through again.
        const bool takesPointer =
            window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoMouseInputs);
        return takesPointer && window->OuterRectClipped.Contains(ImVec2(local.x, local.y));
    });
}

void DebugUi::Draw(DrawList& list) const {
    ImGui::SetCurrentContext(m_Context);
    const ImDrawData* data = ImGui::GetDrawData();
    // There is none until the first Render.
    if (!data) return;
    for (const ImDrawList* window : std::span(data->CmdLists, data->CmdListsCount)) {
        m_Mesh.clear();
        std::ranges::transform(window->VtxBuffer, std::back_inserter(m_Mesh), ToMeshVertex);
        for (const ImDrawCmd& command : window->CmdBuffer) {
            // The indices count from the window's first vertex, so each command is given the whole
            // mesh.
            const std::span indices(window->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            const ImVec4& clip = command.ClipRect;
            // Each call starts from the graphic's mask again, so the rectangles of earlier
            // commands do not add up.
            list.SetClipRect({{clip.x, clip.y}, {clip.z, clip.w}});
            list.AddMesh(Sprite::Of(*m_Font), m_Mesh, indices);
        }
    }
}

DebugUi& TheDebugUi() {
    Ref<DebugUi>& ui = PerWorld<Ref<DebugUi>>();
    if (!ui) ui = TheWorld().Root().AddChild("DebugUi").Add<DebugUi>();
    return *ui;
}

}  // namespace engine
