/*
 * Ties the journey into the home and win screens. The build methods add hidden widgets and bind
 * them to this feature's references; the check and show methods later decide whether they appear.
 * ShowHomeBackground() dresses the home scene from the configured pictures and adds a layer of
 * sparkles for some backgrounds.
 */
#include "home/journey/JourneyFeature.h"

#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "home/journey/JourneyConfig.h"
#include "home/journey/JourneyEndGame.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/Kit.h"

namespace Kavri {

// The definition is in JourneySamples.cpp; the two signatures must match or the program will not
// link.
void AddJourneySamples(Samples& samples);

namespace {

/// The living touches that each background adds to the home scene's sky, by background id.
struct Ambience {
    const char* name;
    Color color;
    int count;
    float cloudAlpha;
};
// Indexed by background id - 1, so the entries must keep the order of the backgrounds.
constexpr Ambience kAmbience[] = {
    {"", kWhite, 0, 1},
    {"JourneyMotes", Color::Hex(0xFFD84A), 7, 0.8f},
    {"JourneyStars", kWhite, 14, 0.25f},
    {"JourneySnow", Color::Hex(0xE4F0FF), 12, 0.9f},
};

void ShowAmbience(Node& scenery, int id) {
    // Starts at 1 because the first background has no sparkles.
    for (int i = 1; i < std::ssize(kAmbience); ++i) {
        const Ambience& ambience = kAmbience[i];
        Ref<Node> layer = scenery.Find(ambience.name);
        // A layer is made the first time its background shows, then found by name and reused.
        if (!layer && i == id - 1) {
            layer = Group(kit::Sparkles({1000, 1100}, ambience.count, ambience.color))
                        .Anchor(anchor::kTop)
                        .At(0, -600)
                        .Named(ambience.name)
                        .Spawn(scenery);
        }
        // Layers of other backgrounds are hidden, not removed, so switching back is only a matter
        // of showing them.
        if (layer) layer->SetActive(i == id - 1);
    }
}

}  // namespace

void JourneyFeature::BuildHomeIcons(HomeIcons& icons) {
    icons.right.push_back(Make<JourneyHomeIcon>().Inactive().Bind(journeyHomeIcon));
}

void JourneyFeature::CheckHomeIcons(Node& /*home*/) {
    // The reference is empty until BuildHomeIcons() has had its icon created.
    if (journeyHomeIcon) journeyHomeIcon->CheckState();
}

void JourneyFeature::BuildWinStrips(std::vector<Layout>& strips) {
    // Above the streak's strip at the foot.
    strips.push_back(Make<JourneyEndGame>().Dock(anchor::kBottom).Inactive().Bind(winBlock));
}

void JourneyFeature::ShowWinStrips(ScreenLevelWin& /*screen*/) {
    if (!winBlock) return;
    // A daily challenge shows no strip, and the block is switched off in case an earlier win left
    // it on.
    if (IDataExt::Game().isHaveJourneyEndgame && !IDataExt::Game().IsDailyChallenge()) {
        winBlock->Init();
    } else {
        winBlock->SetActive(false);
    }
}

void JourneyFeature::ShowHomeBackground(Node& home, int idBG) {
    const JourneyConfig& config = JourneyConfig::Current();
    // An index with no background keeps the first, the meadow every player starts with.
    const int id = config.SpriteBG(idBG + 1).empty() ? 1 : idBG + 1;
    const Ref<Node> sky = home.Find("Sky");
    const Ref<Node> land = home.Find("Land");
    if (sky) {
        if (const Ref<Image> picture = sky->Get<Image>()) picture->sprite = config.SpriteSky(id);
    }
    if (land) {
        if (const Ref<Image> picture = land->Get<Image>()) picture->sprite = config.SpriteBG(id);
    }
    // A background with an id above 4 takes the last entry's cloud strength but gets no sparkles,
    // as no entry matches its id.
    if (const Ref<Node> clouds = home.Find("Clouds")) clouds->alpha = kAmbience[std::min<int>(id - 1, 3)].cloudAlpha;
    if (sky && sky->Parent()) ShowAmbience(*sky->Parent(), id);
}

void JourneyFeature::AddSamples(std::vector<Sample>& samples) {
    AddJourneySamples(samples);
}

}  // namespace Kavri
