/*
 * Looks up by name the clips, skins and pictures that the board's pieces use, so that a renamed
 * asset fails here and not in play. The first test walks a fixed table of skeletons and clips,
 * then the lock box lists and a spawned carpet. The second takes its names from the palettes in
 * config, so a colour added there is checked with no change to the test.
 */
#include "board/obstacle/Carpet.h"
#include "board/obstacle/LockBox.h"
#include "core/record/RecordFixture.h"
#include "engine/skeleton/SkeletonData.h"

namespace Kavri {
namespace {

using BoardClips = RecordFixture;

/// The clips whose ends the board waits on: a missing one would leave a tube or a bag waiting for ever.
TEST_F(BoardClips, EveryClipThatTheBoardWaitsOnIsThere) {
    const std::pair<const char*, std::vector<const char*>> skeletons[] = {
        {"block", {"day leo 1", "day leo 2"}},
        {"cover", {"idle", "unlock"}},
        {"ice", {"idle", "cracking"}},
        {"ice_staged", {"idle5", "idle4", "idle3", "idle2", "idle1", "crack", "crack5"}},
        {"tag", {"blank", "tag swing"}},
        {"padlock", {"idle", "break"}},
        {"refiller", {"idle", "animation"}},
        {"bag", {"Idle", "open", "close"}},
        {"order_box", {"animation"}},
    };
    for (const auto& [name, clips] : skeletons) {
        const auto data = SkeletonData::Load(name);
        // Stops the test, since the next line reads through data; the clips use EXPECT so that one
        // run names each missing one.
        ASSERT_TRUE(data) << name;
        for (const char* clip : clips) EXPECT_TRUE(data->FindClip(clip)) << name << ": " << clip;
    }
    // One index walks both lists, so the back list needs at least as many entries as the front;
    // the message counts boxes from 1.
    for (size_t i = 0; i < LockBox::lstSkeletonDataAssetBoxFront().size(); ++i) {
        EXPECT_TRUE(LockBox::lstSkeletonDataAssetBoxFront()[i]->FindClip("animation")) << i + 1;
        EXPECT_TRUE(LockBox::lstSkeletonDataAssetBoxBack()[i]->FindClip("break")) << i + 1;
    }
    Carpet& carpet = Spawn<Carpet>(nullptr);
    carpet.Init(4);
    const SkeletonData& rolls = carpet.anim->thisSkeletonControl()->Data();
    // The names step down from the 4 given to Init, with a move clip for each step (4-3, 3-2,
    // 2-1).
    for (const char* clip : {"idle/4", "intro/4", "move/4-3", "move/3-2", "move/2-1", "move/1", "idle/1", "out"}) {
        EXPECT_TRUE(rolls.FindClip(clip)) << clip;
    }
}

TEST_F(BoardClips, EveryColourOfBothPalettesHasItsSkinsAndPictures) {
    const auto tag = SkeletonData::Load("tag");
    const auto bag = SkeletonData::Load("bag");
    const auto box = SkeletonData::Load("order_box");
    for (const auto* skins : {&config.dictNameSkinTagBottle, &config.dictNameSkinTagBottleColorV2}) {
        ASSERT_EQ(skins->size(), config.listColor.size());
        for (const std::string& skin : *skins) {
            EXPECT_TRUE(tag->FindSkin(skin)) << skin;
            // Bag and box skins go by the part after the first slash: "x/red" gives "red". Without
            // a slash, npos + 1 wraps to 0 and the whole name is kept.
            const std::string colour = skin.substr(skin.find('/') + 1);
            EXPECT_TRUE(bag->FindSkin(colour)) << colour;
            EXPECT_TRUE(box->FindSkin(colour)) << colour;
        }
    }
    EXPECT_TRUE(bag->FindSkin("empty"));
    for (const auto* pictures : {&config.dictImgFrontSlot, &config.dictImgSlotV2, &config.dictImgSlotDoneV2,
                                 &config.dictImgFrontSlotColorV2, &config.dictImgSlotV3, &config.dictImgSlotDoneV3,
                                 &config.lstComboSpriteEffect, &config.lstComboSpriteEffectV2}) {
        for (const std::string& picture : *pictures) EXPECT_TRUE(Sprite::Exists(picture)) << picture;
    }
    const auto lock = SkeletonData::Load("padlock");
    for (const std::string& skin : config.lstNameAnimationLock) EXPECT_TRUE(lock->FindSkin(skin)) << skin;
    EXPECT_EQ(config.lstMatKey.size(), config.lstNameAnimationLock.size()) << "a look for each key";
}

}  // namespace
}  // namespace Kavri
