// Every sample of the gallery at the narrowest, the reference and the widest shape of screen: nothing is drawn off the
// screen, and a popup that a player meets can be left by one of its buttons.
#include <set>

#include "app/Samples.h"
#include "engine/Engine.h"
#include "platform/Window.h"
#include "support/Scenario.h"
#include "ui/screen/BasePopup.h"

namespace {

using namespace Kavri;
using base::Json;

/// A button that leaves a popup, most likely first.
int Preference(const std::string& path) {
    for (const auto& [word, rank] : {std::pair{"Close", 0}, {"Continue", 1}, {"Tap", 2}, {"Later", 3}}) {
        if (path.ends_with(word)) return rank;
    }
    return 4;
}

class GalleryTest : public Scenario, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        options.viewport = engine::Viewport(*platform::ParseWindowSize(GetParam()));
        screen = options.viewport.WindowPixels();
        Start();
    }

    /// Texts and buttons wholly inside the screen, give or take a pixel.
    void ExpectOnScreen(const std::string& sample) {
        const Json answer = Do("screen");
        for (const char* kind : {"texts", "buttons"}) {
            for (const Json& item : answer[kind].AsArray()) {
                const auto& rect = item["rect"].AsArray();
                const float x = rect[0].AsFloat(), y = rect[1].AsFloat(), w = rect[2].AsFloat(), h = rect[3].AsFloat();
                const bool isInside = x >= -1 && y >= -1 && x + w <= screen.x + 1 && y + h <= screen.y + 1;
                EXPECT_TRUE(isInside) << sample << ": " << kind << " " << item.Dump() << " off a " << GetParam()
                                      << " screen";
            }
        }
    }

    /// The popup that shows on top, if it is one. Counters over other screens have no backdrop, let taps through, and
    /// are passed over.
    std::string TopPopup() {
        const Json answer = Do("screen");
        const auto& shown = answer["screens"].AsArray();
        for (auto name = shown.rbegin(); name != shown.rend(); ++name) {
            for (const Ref<BasePopup>& popup : FindAll<BasePopup>()) {
                const BasePopup& each = *popup;
                if (each.IsShow() && each.blackPanel && ClassName(typeid(each)) == name->AsString()) {
                    return name->AsString();
                }
            }
        }
        return {};
    }

    bool IsShown(const std::string& popup) {
        const Json answer = Do("screen");
        for (const Json& name : answer["screens"].AsArray()) {
            if (name.AsString() == popup) return true;
        }
        return false;
    }

    /// Taps the popup's buttons, likeliest first, until one takes it away. A tap may change what the popup offers, as
    /// a finished streak's Continue turns it to the next one, which its cross closes: the buttons are read again.
    void ExpectLeavable(const std::string& sample, const std::string& popup) {
        std::set<std::string> tried;
        for (int tap = 0; tap < kMostTaps; ++tap) {
            std::vector<std::string> paths;
            const Json answer = Do("screen");
            for (const Json& button : answer["buttons"].AsArray()) {
                const std::string path = button["path"].AsString();
                const bool isOwn = path.find("/" + popup + "/") != std::string::npos || path.ends_with("/" + popup);
                if (isOwn && !tried.contains(path) && CanTap(path)) paths.push_back(path);
            }
            if (paths.empty()) break;
            std::ranges::stable_sort(paths, {}, Preference);
            tried.insert(paths.front());
            harness->Run("tap " + paths.front());
            Wait(2);
            if (!IsShown(popup)) return;
        }
        ADD_FAILURE() << sample << ": no button takes " << popup << " away on a " << GetParam() << " screen";
    }

    static constexpr int kMostTaps = 12;
    Vec2 screen{0};
};

TEST_P(GalleryTest, EverySampleFitsAndEveryPopupCanBeLeft) {
    for (const Sample& sample : AllSamples()) {
        SCOPED_TRACE(sample.name);
        Do("show " + sample.name);
        ExpectOnScreen(sample.name);
        const std::string popup = TopPopup();
        if (!popup.empty() && !sample.staysUp) ExpectLeavable(sample.name, popup);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GalleryTest, testing::Values("540x1260", "540x960", "720x960"),
                         [](const auto& info) { return std::string(info.param).replace(3, 1, "_"); });

}  // namespace
