// The board's pieces in the gallery: the order bags in both looks, the obstacles that span several tubes, the pump,
// the rescued animals and the combo's words.
#include "board/combo/ComboManager.h"
#include "board/combo/ComboText.h"
#include "board/obstacle/BottleKeyHolder.h"
#include "board/obstacle/Carpet.h"
#include "board/obstacle/IceFreeze.h"
#include "board/obstacle/LockBox.h"
#include "board/obstacle/Refiller.h"
#include "board/order/SlotOrder.h"
#include "board/rescue/PropVariant.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

/// Gives colour id i palette entry i, as a level's first colours get.
void PaintPalette() {
    Kavri::Game& game = IDataExt::Game();
    const GameConfig& config = IDataExt::Config();
    const bool isSecond = game.isHaveNewColorAfter9;
    for (int i = 0; i < static_cast<int>(config.listColor.size()); ++i) {
        const auto p = static_cast<size_t>(i);
        game.dictColor[i] = (isSecond ? config.listColorV2 : config.listColor)[p];
        game.dictTopColor[i] = (isSecond ? config.listTopColorV2 : config.listTopColor)[p];
        game.dictHighLightColor[i] = (isSecond ? config.listHighLightColorV2 : config.listHighLightColor)[p];
        game.dictBobbleColor[i] = config.listBobbleColor[p];
        game.dictNameSkinTagBottle[i] =
            (isSecond ? config.dictNameSkinTagBottleColorV2 : config.dictNameSkinTagBottle)[p];
        game.dictImgFrontSlot[i] = (isSecond ? config.dictImgFrontSlotColorV2 : config.dictImgFrontSlot)[p];
        game.dictImgSlotV2[i] = (isSecond ? config.dictImgSlotV3 : config.dictImgSlotV2)[p];
        game.dictImgSlotDoneV2[i] = (isSecond ? config.dictImgSlotDoneV3 : config.dictImgSlotDoneV2)[p];
    }
}

/// A piece of the board, which is in world units, on the gallery's canvas.
Layout OnCanvas(Layout boardPiece) {
    return Group(std::move(boardPiece)).Scale(kCanvasPerWorld);
}

Layout Bag(int colour) {
    return Make<SlotOrder>().Configure<SlotOrder>([colour](SlotOrder& slot) { slot.Initialize(colour); });
}

/// Every colour's bag, and a locked one, in the look in force.
Layout Bags() {
    PaintPalette();
    const int colours = static_cast<int>(IDataExt::Config().listColor.size());
    return Grid({.spacing = 16, .columns = 5, .cell = {200, 320}},
                Times(colours + 1, [colours](int i) { return Bag(i < colours ? i : SlotOrder::kNoColor); }));
}

Layout Labelled(std::string caption, Layout piece) {
    return Column({.spacing = 10}, std::move(piece), kit::Caption(std::move(caption), 40));
}

/// The gallery shows these smaller than on the board, where they span whole tubes.
constexpr float kGroupScale = 0.6f;

Layout Shrunk(Layout boardPiece, Vec2 size) {
    return OnCanvas(std::move(boardPiece)).Scale(kCanvasPerWorld * kGroupScale).Size(size);
}

Layout Box(int tubes, int key) {
    // Its origin is level with the tubes' mouths, near its top.
    return Make<LockBox>().At(0, 1).Configure<LockBox>([tubes, key](LockBox& box) { box.SetupLockAndBox(tubes, key); });
}

Layout Groups() {
    return Column(
        {.spacing = 50},
        Labelled("Lock boxes", Row({.spacing = 24}, Shrunk(Box(1, 1), {140, 300}), Shrunk(Box(2, 2), {250, 300}),
                                   Shrunk(Box(1, 3), {140, 300}))),
        Labelled("Curtain",
                 Shrunk(Make<Carpet>().At(-1.34f, 1.2f).Configure<Carpet>([](Carpet& carpet) { carpet.Init(3); }),
                        {320, 290})),
        Row({.spacing = 60},
            Labelled("Wood tray",
                     Shrunk(Make<IceFreeze>().At(0, 1.94f).Configure<IceFreeze>([](IceFreeze& tray) { tray.Init(2); }),
                            {260, 100})),
            // The pump hangs below its origin, where its tube's foot would be.
            Labelled("Pump", Shrunk(Make<Refiller>().At(0, 0.5f).Configure<Refiller>(
                                        [](Refiller& pump) { pump.UpdatePool(3); }),
                                    {130, 100}))));
}

Layout Animals() {
    return Row(
        {.spacing = 20}, Times(5, [](int i) {
            return OnCanvas(Make<PropVariant>(-0.8f, 0.8f, 0.1f).Configure<PropVariant>([i](PropVariant& variant) {
                       variant.GetProp(i);
                   }))
                .Size(170, 200);
        }));
}

Layout Words() {
    const auto& words = IDataExt::Config().lstComboSpriteEffectV2;
    return Column({.spacing = 30}, Times(static_cast<int>(words.size()), [&](int i) { return Picture(words[i]); }),
                  kit::Caption("Combo words", 40));
}

/// A key that leaves its layer for the lock of its box.
class KeyFlight : public Component {
    void OnStart() override {
        After(GetNode(), 0.5f, [this] {
            const Ref<BottleKeyHolder> keys = GetNode().GetInChildren<BottleKeyHolder>();
            const Ref<LockBox> box = GetNode().GetInChildren<LockBox>();
            const Vec3 above = keys->GetNode().Position() + Vec3(0, 0.5f, 0);
            keys->FlyKey(1, above, box->animLock->GetNode().Position(), [box] {
                if (box) box->OnUnLockBox();
            });
        });
    }
};

/// Rolls the carpet back a curtain a second, and breaks the tray, to watch them go.
class Rolling : public Component {
    void OnStart() override {
        for (int i = 1; i <= 3; ++i) {
            After(GetNode(), 0.6f * static_cast<float>(i), [this] {
                if (const Ref<Carpet> carpet = GetNode().GetInChildren<Carpet>()) carpet->OnUnLock();
            });
        }
        After(GetNode(), 0.6f, [this] {
            if (const Ref<IceFreeze> tray = GetNode().GetInChildren<IceFreeze>()) tray->OnUnLock();
        });
    }
};

Layout Keys() {
    return Row({.spacing = 120},
               OnCanvas(Make<BottleKeyHolder>(4).Configure<BottleKeyHolder>([](BottleKeyHolder& keys) {
                   keys.ResetKeys();
                   keys.ShowKey(1, 2);
                   keys.ShowKey(2, 1);
               })).Size(120, 400),
               Shrunk(Box(1, 2), {140, 300}))
        .With<KeyFlight>();
}

constexpr int kComboClears = 6;
/// Play fills a bag a pour or more after the last, so that each word has gone before the next: the sample too.
constexpr float kSecondsBetweenClears = 1;
/// The last word once it has popped up.
constexpr float kComboSampleSeconds = kSecondsBetweenClears * (kComboClears - 1) + 0.5f;

/// A combo of six on the level's own screen, in the look of `version`.
void ShowCombo(int version) {
    Kavri::Game& game = IDataExt::Game();
    game.isHaveCombo = true;
    game.verCombo = version;
    ComboManager& combo = Spawn<ComboManager>(nullptr);
    combo.comboGroup->SetActive(version < 2);
    // Past the last word, the count takes over: the sixth shows the last word and "x2".
    const Ref<ComboManager> manager = &combo;
    for (int i = 0; i < kComboClears; ++i) {
        const Vec3 tube(-1.5f + 0.6f * static_cast<float>(i), 0.2f, 0);
        After(combo.GetNode(), kSecondsBetweenClears * static_cast<float>(i), [manager, tube] {
            if (manager) manager->OnOrderCleared(tube);
        });
    }
}

}  // namespace

void AddBoardSamples(Samples& samples) {
    samples.push_back({"ComboManager", Stage::Level, [] { ShowCombo(1); }, {}, kComboSampleSeconds});
    samples.push_back({"ComboManager.Words", Stage::Level, [] { ShowCombo(2); }, {}, kComboSampleSeconds});
    samples.push_back({"SlotOrder", Stage::Level, [] {
                           IDataExt::Game().isAnimOrderV2 = false;
                           Gallery::Exhibit(Bags());
                       }});
    samples.push_back({"SlotOrder.SecondLook", Stage::Level, [] {
                           IDataExt::Game().isAnimOrderV2 = true;
                           Gallery::Exhibit(Bags());
                       }});
    samples.push_back({"SlotOrder.SecondPalette", Stage::Level, [] {
                           IDataExt::Game().isAnimOrderV2 = false;
                           IDataExt::Game().isHaveNewColorAfter9 = true;
                           Gallery::Exhibit(Bags());
                           IDataExt::Game().isHaveNewColorAfter9 = false;
                       }});
    samples.push_back({"Board.Groups", Stage::Level, [] { Gallery::Exhibit(Groups()); }});
    samples.push_back(
        {"Board.Groups.Going", Stage::Level, [] { Gallery::Exhibit(Groups().With<Rolling>()); }, {}, 0.1f});
    samples.push_back({"BottleKeyHolder.Flight", Stage::Level, [] { Gallery::Exhibit(Keys()); }, {}, 0.1f});
    samples.push_back(
        {"Board.Animals", Stage::Level, [] { Gallery::Exhibit(Column({.spacing = 80}, Animals(), Words())); }});
}

}  // namespace Kavri
