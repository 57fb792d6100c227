#include "core/scenes/FatalError.h"

#include "base/Guarded.h"
#include "core/Kavri.h"
#include "platform/Device.h"

namespace Kavri {
namespace {

constexpr float kReadingSeconds = 8;
constexpr int kFailureExitCode = 1;

// Plain colours and no art: whatever else is missing, this must show.
constexpr Color kBackdrop{0.09f, 0.07f, 0.24f, 1};
constexpr Color kHeadline{1, 0.82f, 0.3f, 1};

}  // namespace

void ShowFatalError(const std::string& message) {
    // The first fault is the one to read; what fails after it mostly follows from it.
    struct Shown {
        bool isShown = false;
    };
    if (std::exchange(PerWorld<Shown>().isShown, true)) return;
    Layout words = Column({.spacing = 48}, Label("Fizzora cannot start", {.size = 88, .color = kHeadline}),
                          Label(message, {.size = 52, .wrap = true, .rich = false}).Size(880, 320),
                          Label("Please install the game again.\nYour progress is safe.", {.size = 52}));
    Node& screen = Canvas(Layer::System)
                       .Named("FatalError")
                       .Children(Fill(kBackdrop).BlocksPointer(), std::move(words))
                       .Spawn(TheWorld().Root());

    const auto fail = [] { platform::TheDevice().RequestQuit(kFailureExitCode); };
    After(screen, kReadingSeconds, fail).RealTime();
    TheWorld().quitting.Subscribe(screen, fail);
}

void ReportFatalErrorsOnScreen() {
    base::SetFatalHandler([](const base::FatalError& error) {
        LogError("{}", error.what());
        ShowFatalError(error.what());
    });
}

}  // namespace Kavri
