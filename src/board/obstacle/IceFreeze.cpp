#include "board/obstacle/IceFreeze.h"

#include "board/obstacle/BoardUnits.h"

namespace Kavri {

namespace {

/// The tray's width for each tube that stands in it, and its margin, in canvas units; it holds their feet.
constexpr float kSpanPerTube = 180;
constexpr float kMargin = 70;
constexpr float kHeight = 150;
constexpr float kFeet = -372;
/// What is left of a broken tray lingers so long before it goes.
constexpr float kLingerSeconds = 2;

/// Splinters of the tray as it breaks.
ParticleSpec Splinters() {
    return {.playOnEnable = false,
            .duration = 0.2f,
            .bursts = {{0, 14}},
            .lifetime = {0.5f, 0.9f},
            .area = {60, 90},
            .speed = {160, 420},
            .direction = 90,
            .spread = 100,
            .gravity = {0, -1100},
            .spin = {-360, 360},
            .size = {24, 44},
            .sprites = {Sprite("board/plank")}};
}

}  // namespace

Layout IceFreeze::Build() {
    return Layout().Children(WorldPicture("board/wood_tray").Named("Tray").At(OnBoard(0, kFeet)).Bind(srTray),
                             WorldEmitter(Splinters()).Named("Melt").At(OnBoard(0, kFeet)).Bind(vfxSample));
}

void IceFreeze::Init(int box) {
    numBox = box;
    const float width = static_cast<float>(std::max(box, 1)) * kSpanPerTube + kMargin;
    srTray->GetNode().SetSize(OnBoard(width, kHeight));
    srTray->fill = Image::Fill::FromRight;
    srTray->fillAmount = 1;
    vfxes.assign(1, vfxSample);
    for (int i = 1; i < box; ++i) vfxes.push_back(Repeat(vfxSample->GetNode(), GetNode()).Get<Particles>());
}

void IceFreeze::OnUnLock() {
    const int n = std::max(numBox, 2);
    const float width = srTray->GetNode().Size().x;
    Motion breaking = Sequence(*this);
    for (int i = 0; i < n; ++i) {
        // From four tubes on, the tray goes two tubes at a time.
        if (n >= 4 && i % 2 == 1) continue;
        const float cutoff = n < 4 ? static_cast<float>(i + 1) / n : static_cast<float>(std::min(i + 2, n)) / n;
        const float along =
            n < 4 ? static_cast<float>(i) / (n - 1) : static_cast<float>(std::min(i + 1, n - 1)) / (n - 1);
        const Ref<Particles> burst = vfxes[std::min<size_t>(i, vfxes.size() - 1)];
        breaking.CallAt(static_cast<float>(i) / n, [this, cutoff, along, width, burst] {
            srTray->fillAmount = 1 - cutoff;
            if (!burst) return;
            burst->GetNode().SetActive(true);
            burst->GetNode().SetLocalPosition(Vec3(-width / 2 + width * along, OnBoard(kFeet), 0));
            burst->Stop();
            burst->Play();
        });
    }
    const Ref<Node> tray = GetNode();
    breaking.Interval(kLingerSeconds).Call([tray] {
        if (tray) tray->Destroy();
    });
}

}  // namespace Kavri
