// Every helper of a level, paid for each way a player can pay: from stock, with gold, by an ad that pays, and by ads
// that are skipped or fail, which must cost nothing, do nothing and leave every button as it was.
#include "core/state/GameConfig.h"
#include "support/Scenario.h"

namespace {

using base::Json;

enum class HelperKind { Undo, Shuffle, AddTube, MagicWand, ExtraBag, BreakIce };
// The order matters: RowName uses the value as an index into its own list of names.
enum class Pay { Stock, Gold, Ad, NoAd };

struct Row {
    HelperKind helper;
    Pay pay;
};

// Each case starts with this much gold, so an untouched balance reads 5000 and a purchase leaves
// 5000 less the price.
constexpr int kGold = 5000;
/// A level with ice to break, a locked tube and two locked order bags.
constexpr int kLevel = 28;
// The buttons that a failed ad must leave tappable. The locked bag and the frozen tube are reached
// on the board instead, so they aren't listed.
constexpr const char* kButtons[] = {"ScreenInGame/UndoHelper/Undo", "ScreenInGame/ShuffleHelper/Shuffle",
                                    "ScreenInGame/AddTubeHelper/AddTube", "ScreenInGame/MagicWandHelper/MagicWand",
                                    "ScreenInGame/Setting"};

const Kavri::GameConfig& Config() {
    static const auto config = Kavri::LoadConfig<Kavri::GameConfig>("GameConfig");
    return config;
}

// Open builds button paths from these names as well, so changing one breaks its tap and not just
// the test's name.
const char* NameOf(HelperKind helper) {
    switch (helper) {
        case HelperKind::Undo: return "Undo";
        case HelperKind::Shuffle: return "Shuffle";
        case HelperKind::AddTube: return "AddTube";
        case HelperKind::MagicWand: return "MagicWand";
        case HelperKind::ExtraBag: return "ExtraBag";
        case HelperKind::BreakIce: return "BreakIce";
    }
    return "";
}

/// The wallet's entry of the helper's stock; breaking ice has none.
const char* StockOf(HelperKind helper) {
    // The wand and the extra bag are stocked under other names than NameOf gives. A null makes
    // Rows drop the stock case and the test skip its stock checks.
    switch (helper) {
        case HelperKind::Undo: return "Undo";
        case HelperKind::Shuffle: return "Shuffle";
        case HelperKind::AddTube: return "AddTube";
        case HelperKind::MagicWand: return "Key";
        case HelperKind::ExtraBag: return "AddOrder";
        case HelperKind::BreakIce: return nullptr;
    }
    return nullptr;
}

/// Its name in the analytics of a use; breaking ice reports only the gold that it takes.
const char* ItemOf(HelperKind helper) {
    switch (helper) {
        case HelperKind::Undo: return "undo";
        case HelperKind::Shuffle: return "shuffle";
        case HelperKind::AddTube: return "add_tube";
        case HelperKind::MagicWand: return "magic_wand";
        case HelperKind::ExtraBag: return "add_order";
        case HelperKind::BreakIce: return nullptr;
    }
    return nullptr;
}

int PriceOf(HelperKind helper) {
    // Prices come from the configuration, so a new price needs no change here. Undo and shuffle
    // share one.
    const Kavri::GameConfig& config = Config();
    switch (helper) {
        case HelperKind::Undo:
        case HelperKind::Shuffle: return config.priceGoldHelper;
        case HelperKind::AddTube: return config.priceGoldHelperAddNormalTube;
        case HelperKind::MagicWand: return config.priceGoldHelperKey;
        case HelperKind::ExtraBag: return config.priceGoldHelperAddOrder;
        case HelperKind::BreakIce: return config.priceGoldRemoveElement;
    }
    return 0;
}

class HelperPayments : public Scenario, public testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        StartOnLevel(kLevel);
        EnterLevel();
        Wait(1);
        // With every stock at 0, opening a helper has to lead to the popup, which the gold and ad
        // cases wait for.
        Do(fmt::format(R"(set PlayerData {{"hybridData": {{"DictResource": {{"Gold": {}, "Undo": 0, "Shuffle": 0, )"
                       R"("AddTube": 0, "Key": 0, "AddOrder": 0}}}}}})",
                       kGold));
        Do("raise GamePlay.UPDATE_RESOURCE_UI");
    }

    bool IsPopupUp() { return Shows("PopupHelper"); }
    std::string Layers() {
        std::string layers;
        const Json board = Do("board");
        // Joins the layers of all tubes in board order, so two equal strings mean that every tube
        // holds the same as before.
        for (const Json& tube : board["tubes"].AsArray()) layers += tube["layers"].Dump();
        return layers;
    }
    int Orders() { return static_cast<int>(Do("board")["orders"].AsArray().size()); }
    std::vector<std::string> LiveButtons() {
        std::vector<std::string> live;
        for (const char* button : kButtons) {
            // Keeps only what can be tapped now, so a button that was closed from the start isn't
            // demanded later.
            if (CanTap(button)) live.emplace_back(button);
        }
        return live;
    }

    /// Pours once by the solver's first move.
    void PourOnce() {
        TapSolversMoves(1);
        WaitUntil([this] { return IsBoardReady(); });
    }

    /// What the helper is to change, as it stands before.
    void Prepare(HelperKind helper) {
        if (helper == HelperKind::Undo) {
            // An undo needs a pour to take back, and the layers must be noted before that pour,
            // because they are what the undo has to restore.
            m_Before = Layers();
            PourOnce();
        }
        m_Tubes = static_cast<int>(Tubes("!locked").size());
        m_Frozen = static_cast<int>(Tubes("frozen").size());
        m_Orders = Orders();
    }

    void Open(HelperKind helper) {
        switch (helper) {
            case HelperKind::Undo:
            case HelperKind::Shuffle:
            case HelperKind::AddTube:
            // The name goes in twice: Undo gives "ScreenInGame/UndoHelper/Undo".
            case HelperKind::MagicWand: return TapWhenReady(fmt::format("ScreenInGame/{0}Helper/{0}", NameOf(helper)));
            case HelperKind::ExtraBag: {
                // A locked bag on the shelf sells the extra one.
                const Json screen = Do("screen");
                for (const Json& button : screen["buttons"].AsArray()) {
                    if (!button["path"].AsString().ends_with("SlotOrder/Buy")) continue;
                    const auto& rect = button["rect"].AsArray();
                    // Taps the middle of the button, from its left, top, width and height: a rect
                    // of 100, 200, 80, 60 is tapped at 140, 230. The cast drops the reply so that
                    // a void method can return here.
                    return (void)Do(fmt::format("tap {} {}", rect[0].AsInt() + rect[2].AsInt() / 2,
                                                rect[1].AsInt() + rect[3].AsInt() / 2));
                }
                FAIL() << "no locked bag in " << screen.Dump();
                return;
            }
            // Needs at least one frozen tube on the board, which the chosen level provides.
            case HelperKind::BreakIce: return TapAt(Tubes("frozen").front());
        }
    }

    /// The shuffle and the wand wait for the tube they are to work on.
    void Apply(HelperKind helper) {
        if (helper == HelperKind::Shuffle) {
            ASSERT_TRUE(ShowsText("SELECT BOTTLE TO SHUFFLE"));
            for (const Json& tube : Tubes("!locked")) {
                const auto& layers = tube["layers"].AsArray();
                // Only a plain tube with two or more differing layers will do; in a tube of equal
                // layers a shuffle would change nothing. Layers a, a, b qualify, a, a don't.
                if (tube["kinds"].AsArray().empty() && layers.size() > 1 &&
                    std::ranges::any_of(layers, [&](const Json& layer) { return layer != layers.front(); })) {
                    return TapAt(tube);
                }
            }
            FAIL() << "no tube to shuffle";
        }
        if (helper == HelperKind::MagicWand) TapAt(Tubes("frozen").front());
    }

    /// The analytics events of that name since the last look, by their parameters.
    std::vector<Json> Events(std::string_view name) {
        std::vector<Json> found;
        // Searches the reply last stored in m_Events, so the test must fetch the events before it
        // calls this.
        for (const Json& event : m_Events["analytics"].AsArray()) {
            if (event["name"].AsString() == name) found.push_back(event["params"]);
        }
        return found;
    }

    bool HasWorked(HelperKind helper) {
        // Compares the board with what Prepare noted, so Prepare has to run before the helper is
        // opened. With two frozen tubes noted, the wand has worked when one is left.
        switch (helper) {
            case HelperKind::Undo: return Layers() == m_Before;
            // A shuffled tube can be shuffled back.
            case HelperKind::Shuffle: return CanTap("ScreenInGame/UndoHelper/Undo");
            case HelperKind::AddTube: return static_cast<int>(Tubes("!locked").size()) == m_Tubes + 1;
            case HelperKind::MagicWand:
            case HelperKind::BreakIce: return static_cast<int>(Tubes("frozen").size()) == m_Frozen - 1;
            case HelperKind::ExtraBag: return Orders() == m_Orders + 1;
        }
        return false;
    }

    Json m_Events;
    std::string m_Before;
    int m_Tubes = 0;
    int m_Frozen = 0;
    int m_Orders = 0;
};

TEST_P(HelperPayments, WorksAndCostsWhatItShould) {
    const auto [helper, pay] = GetParam();
    const char* stock = StockOf(helper);
    Prepare(helper);
    // The reply is dropped on purpose: it clears away the events of the setup and of the pour, so
    // that the counts at the end see this use alone.
    Do("events");

    if (pay == Pay::NoAd) {
        // Noted once before both modes, so the failed ad is measured against the same state as the
        // skipped one.
        const std::vector<std::string> live = LiveButtons();
        const std::string layers = Layers();
        for (const char* mode : {"skip", "fail"}) {
            Do(fmt::format("ads {}", mode));
            Open(helper);
            WaitUntil([this] { return IsPopupUp(); });
            Wait(0.5);
            TapWhenReady("PopupHelper/Watch");
            Wait(3);
            // The placeholder may or may not be waiting for its close button, so it is closed only
            // if it can be.
            if (CanTap("ScreenAdPlaceholder/Close")) Tap("ScreenAdPlaceholder/Close");
            Wait(1);
            EXPECT_FALSE(IsPopupUp()) << mode;
            EXPECT_EQ(Stock("Gold"), kGold) << mode;
            if (stock) {
                EXPECT_EQ(Stock(stock), 0) << mode;
            }
            EXPECT_EQ(Layers(), layers) << mode;
            EXPECT_EQ(Orders(), m_Orders) << mode;
            EXPECT_FALSE(ShowsText("SELECT BOTTLE TO SHUFFLE")) << mode;
            for (const std::string& button : live) EXPECT_TRUE(CanTap(button)) << mode << " " << button;
        }
        return;
    }

    if (pay == Pay::Stock) {
        ASSERT_TRUE(stock);
        Do(fmt::format(R"(set PlayerData {{"hybridData": {{"DictResource": {{"{}": 1}}}}}})", stock));
        Do("raise GamePlay.UPDATE_RESOURCE_UI");
    }
    // The ad's outcome has to be set before the popup's button asks for the ad.
    if (pay == Pay::Ad) Do("ads reward");
    Open(helper);
    // A helper in stock is used straight from its button, with no popup to wait for.
    if (pay != Pay::Stock) {
        WaitUntil([this] { return IsPopupUp(); });
        Wait(0.5);
        TapWhenReady(pay == Pay::Gold ? "PopupHelper/Gold" : "PopupHelper/Watch");
        WaitUntil([this] { return !IsPopupUp(); });
    }
    Wait(0.5);
    Apply(helper);
    // Waits for the effect itself besides a ready board, which could be ready before the helper
    // has changed anything.
    WaitUntil([&] { return IsBoardReady() && HasWorked(helper); }, 10);

    EXPECT_EQ(Stock("Gold"), pay == Pay::Gold ? kGold - PriceOf(helper) : kGold);
    if (stock) {
        // Holds for every payment: the single one from stock is used up, and one bought or earned
        // must not stay behind.
        EXPECT_EQ(Stock(stock), 0);
    }
    EXPECT_FALSE(ShowsText("SELECT BOTTLE TO SHUFFLE"));

    // The use is reported with how it was paid, and gold spent with what it bought.
    m_Events = Do("events");
    if (const char* item = ItemOf(helper)) {
        const std::vector<Json> uses = Events("use_item");
        ASSERT_EQ(uses.size(), 1u);
        EXPECT_EQ(uses[0]["item_type"].AsString(), item);
        EXPECT_EQ(uses[0]["usage_type"].AsString(), pay == Pay::Stock ? "in_pool" : pay == Pay::Gold ? "gold" : "sra");
    }
    const std::vector<Json> spent = Events("gold_out");
    // Stock and ads must report no gold spent at all, not merely an amount of 0.
    ASSERT_EQ(spent.size(), pay == Pay::Gold ? 1u : 0u);
    if (pay == Pay::Gold) {
        EXPECT_EQ(spent[0]["amount"].AsInt(), PriceOf(helper));
    }
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const HelperKind helper : {HelperKind::Undo, HelperKind::Shuffle, HelperKind::AddTube, HelperKind::MagicWand,
                                    HelperKind::ExtraBag, HelperKind::BreakIce}) {
        for (const Pay pay : {Pay::Stock, Pay::Gold, Pay::Ad, Pay::NoAd}) {
            // Six helpers by four payments make 24 rows, less the stock case of breaking ice: 23.
            if (pay == Pay::Stock && !StockOf(helper)) continue;
            rows.push_back({helper, pay});
        }
    }
    return rows;
}

/// Its name in the list of tests.
std::string RowName(const testing::TestParamInfo<Row>& info) {
    static constexpr const char* kPays[] = {"FromStock", "ForGold", "ByAnAd", "BySkippedOrFailedAds"};
    // Undo with NoAd becomes "UndoBySkippedOrFailedAds". GoogleTest wants these names unique and
    // without spaces or punctuation.
    return fmt::format("{}{}", NameOf(info.param.helper), kPays[static_cast<int>(info.param.pay)]);
}

// Rows is called while the tests are being registered, before any SetUp, so it must not rely on a
// running game.
INSTANTIATE_TEST_SUITE_P(EachHelperAndPayment, HelperPayments, testing::ValuesIn(Rows()), RowName);

}  // namespace
