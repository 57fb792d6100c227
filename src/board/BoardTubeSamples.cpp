// Tubes with every obstacle that a tube carries, in the gallery.
#include "board/obstacle/Carpet.h"
#include "board/obstacle/LockBox.h"
#include "board/obstacle/Refiller.h"
#include "board/tube/Bottle.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

// Gives each colour label the palette entry of the same index, so label 3 gets listColor[3]. Every
// list read here needs an entry for each index of listColor. Obstacles and Going call this before
// they build their tubes.
void PaintPalette() {
    Kavri::Game& game = IDataExt::Game();
    const GameConfig& config = IDataExt::Config();
    for (int i = 0; i < static_cast<int>(config.listColor.size()); ++i) {
        const auto p = static_cast<size_t>(i);
        game.dictColor[i] = config.listColor[p];
        game.dictTopColor[i] = config.listTopColor[p];
        game.dictHighLightColor[i] = config.listHighLightColor[p];
        game.dictBobbleColor[i] = config.listBobbleColor[p];
        game.dictNameSkinTagBottle[i] = config.dictNameSkinTagBottle[p];
    }
}

// Parses a fresh record on each call, because a tube writes its counters back into the record it
// holds. Going shows kIce twice, and both tubes start from 3.
std::shared_ptr<BottleData> Record(std::string_view json) {
    return std::make_shared<BottleData>(base::FromJson<BottleData>(base::Json::Parse(json)));
}

// Points at string constants and owns no text, so copies are cheap. A tube is ordinary unless its
// entry names another model.
struct Shown {
    const char* caption;
    const char* record;
    TubeModel model = TubeModel::Ordinary;
};

/// A row of tubes on the gallery's canvas, each set up from its record, with a caption below.
Layout Tubes(std::vector<Shown> tubes, bool isStaged = false) {
    constexpr float kSpan = 200;
    Layout row = Layout().Size(kSpan * static_cast<float>(tubes.size()), 560);
    for (size_t i = 0; i < tubes.size(); ++i) {
        // Centres the row on 0: four tubes stand at -300, -100, 100 and 300.
        const float x = kSpan * (static_cast<float>(i) - (static_cast<float>(tubes.size()) - 1) / 2);
        // The lambda below keeps this copy, as the vector of tubes ends with this call.
        const Shown shown = tubes[i];
        row.Children(Group(Make<Bottle>(shown.model).Configure<Bottle>([shown, isStaged](Bottle& tube) {
                         // The flag belongs to the whole game, so it is set again right before
                         // each Init. A staged row and a plain one can then share an exhibit.
                         IDataExt::Game().isHaveAnimBreakIce = isStaged;
                         tube.Init(Record(shown.record), Vec3(0), 0, {});
                     }))
                         .Scale(kCanvasPerWorld)
                         .At(x, 240),
                     kit::Caption(shown.caption, 34).At(x, -200));
        // The 3 given to the pump equals the number of colours in kSpawn's NC list. Change the two
        // together.
        if (shown.model == TubeModel::Tiny) {
            // The level hangs the pump under its spawn tube, 0.85 below.
            row.Children(Group(Make<Refiller>().Configure<Refiller>([](Refiller& pump) { pump.UpdatePool(3); }))
                             .Scale(kCanvasPerWorld)
                             .At(x, 240 - 0.85f * kCanvasPerWorld));
        }
    }
    return row;
}

// The cover (4) waits for 2 filled orders of colour 3. A cover or frozen record must have Obj, or
// BottleSpecial::Validate refuses it.
constexpr const char* kCover =
    R"({"C": [{"BIM": {"CI": 0}}, {"BIM": {"CI": 1}}], "OBIM": [{"Id": 4, "Obj": {"TA": 2, "CI": 3}}]})";
constexpr const char* kIce =
    R"({"C": [{"BIM": {"CI": 2}}, {"BIM": {"CI": 4}}, {"BIM": {"CI": 2}}], "OBIM": [{"Id": 7, "Obj": {"TA": 3}}]})";
// Two layers in a tube for four, which leaves GoingAway two slots to fill with colour 5.
constexpr const char* kBlock = R"({"C": [{"BIM": {"CI": 5}}, {"BIM": {"CI": 5}}], "OBIM": [{"Id": 6}]})";
constexpr const char* kTag = R"({"C": [{"BIM": {"CI": 6}}], "OBIM": [{"Id": 17, "CI": 6}]})";
// Slots run from the bottom up, so the keys of lock boxes 1 and 2 lie in the second and third
// layers.
constexpr const char* kKeys =
    R"({"C": [{"BIM": {"CI": 7}}, {"BIM": {"CI": 1}, "CBIM": {"KLT": 1}}, {"BIM": {"CI": 3}, "CBIM": {"KLT": 2}}]})";
// The two lower layers are hidden (Id 2), and the top one is visible.
constexpr const char* kHidden =
    R"({"C": [{"BIM": {"CI": 1, "Id": 2}}, {"BIM": {"CI": 8, "Id": 2}}, {"BIM": {"CI": 0}}]})";
// A spawn tube has room for one layer. NC lists the colours to come, with 4 next.
constexpr const char* kSpawn = R"({"C": [{"BIM": {"CI": 2}}], "OBIM": [{"Id": 18, "NC": [4, 5, 6]}]})";
constexpr const char* kLocked = R"({"C": [{}, {}, {}, {}], "hasVideo": true})";

// The staging applies to the first row alone, since no tube in the second has ice.
Layout Obstacles(bool isStaged) {
    PaintPalette();
    return Column(
        {.spacing = 40},
        Tubes({{"Cover", kCover}, {isStaged ? "Thick ice" : "Ice", kIce}, {"Vines", kBlock}, {"Tag", kTag}}, isStaged),
        Tubes({{"Keys", kKeys}, {"Hidden", kHidden}, {"Refill", kSpawn, TubeModel::Tiny}, {"Locked", kLocked}}));
}

/// Takes each tube's obstacle away a moment after it shows, to watch it go.
class GoingAway : public Component {
    void OnStart() override {
        // A tube shakes about its rest position, which the board's layout would have set.
        for (const Ref<Bottle>& tube : GetNode().GetAllInChildren<Bottle>()) {
            const Vec3 at = tube->GetNode().Position();
            tube->SetPos(at.x, at.y);
        }
        After(GetNode(), 0.6f, [this] {
            for (const Ref<Bottle>& tube : GetNode().GetAllInChildren<Bottle>()) {
                // A colour below 0 means that the tube has no cover. Each tube takes one branch at
                // most.
                if (tube->CoverColor() >= 0) {
                    // The record starts at 2 but the cover is taken off by a single call, so the
                    // count is brought down to 1 first. The ice below, which starts at 3, is
                    // handled the same way.
                    tube->SetCountCover(1);
                    tube->RemoveCover(tube->CoverColor());
                } else if (tube->IsFrozen()) {
                    tube->SetCountFrozen(1);
                    tube->RemoveFrozen();
                } else if (tube->IsBlocked()) {
                    // Vines have no removal call here. The tube is filled up with its own top
                    // colour instead.
                    tube->AddColor(tube->LastColor(), tube->NumColorCanAdd(), false);
                }
            }
        });
    }
};

// The component sits on the column, so its search reaches the tubes of both rows.
Layout Going() {
    PaintPalette();
    return Column({.spacing = 40}, Tubes({{"Cover", kCover}, {"Thick ice", kIce}, {"Vines", kBlock}}, true),
                  Tubes({{"Ice", kIce}, {"Vines", kBlock}}, false))
        .With<GoingAway>();
}

}  // namespace

// Only registers the samples. Palette and tubes are built inside the lambdas, when a sample is
// run.
void AddBoardTubeSamples(Samples& samples) {
    // The first levels that bring each obstacle, as the player meets them.
    const std::pair<const char*, int> levels[] = {{"Ice", 3},   {"Cover", 6},    {"Vines", 11},  {"Tag", 16},
                                                  {"Keys", 21}, {"IceTray", 31}, {"Carpet", 41}, {"Refill", 51}};
    for (const auto& [name, level] : levels) {
        // A level sample exhibits nothing itself, and just sets the player's level:
        // Board.Level.Ice sets 3. The lambda copies the number because the array is gone once this
        // function returns.
        samples.push_back({fmt::format("Board.Level.{}", name), Stage::Level, [] {},
                           [level = level] { IDataExt::PlayerData().level = level; }, 1.5f});
    }
    samples.push_back({"Bottle.Obstacles", Stage::Level, [] { Gallery::Exhibit(Obstacles(false)); }});
    samples.push_back({"Bottle.StagedIce", Stage::Level, [] { Gallery::Exhibit(Obstacles(true)); }});
    samples.push_back({"Bottle.Going", Stage::Level, [] { Gallery::Exhibit(Going()); }, {}, 0.2f});
}

}  // namespace Kavri
