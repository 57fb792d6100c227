// The game in a desktop window.

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>

#include "app/Application.h"
#include "app/DesktopLoop.h"
#include "app/Scenes.h"
#include "base/Log.h"
#include "base/LogPrinting.h"
#include "platform/LogFile.h"
#include "platform/Window.h"

namespace {

// The assets of the first scene begin loading before the window is opened, so the two can overlap,
// and the wait ends before the application is built. The application needs the window's pixel
// size, so the window comes first; being declared first, it is also destroyed last.
int Play(platform::DeviceOptions options, std::optional<base::Vec2> size) {
    const auto launched = std::chrono::steady_clock::now();
    std::future<void> firstAssets = Kavri::ReadFirstSceneAssets();
    platform::Window window(platform::Window::Mode::OnScreen, size, platform::DeviceInfo().productName);
    firstAssets.wait();
    Kavri::Application application(std::move(options), engine::Viewport(window.PixelSize()));
    Kavri::StartGame();
    Kavri::RunDesktopLoop(application, window, launched);
    return application.ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    platform::DeviceOptions options{.dataFolder = platform::DefaultDataFolder(), .seed = std::random_device()()};
    std::string size;

    CLI::App commandLine("Fizzora, a colour-sort puzzle game");
    // The default folder is already in options at this point, which lets the help text show it.
    commandLine.add_option("--data", options.dataFolder, "Where the save is kept")
        ->option_text("DIR [" + options.dataFolder.string() + "]");
    commandLine.add_option("--size", size, "The window's size, such as 540x960")
        ->option_text("WIDTHxHEIGHT")
        ->check(
            [](const std::string& text) { return platform::ParseWindowSize(text) ? "" : "not a size like 540x960"; });
    commandLine.add_option("--link", options.launchLink, "The link to open the game with")->option_text("URL");
    commandLine.add_flag("--authoring", options.authoring, "Run as the designers' authoring tool");
    commandLine.add_flag("--verbose", options.verboseLog,
                         "Print the whole log, not only the errors. It is always written to fizzora.log in DIR");
    // This macro returns from main by itself after --help or a bad argument, so the lines below
    // run only with parsed options.
    CLI11_PARSE(commandLine, argc, argv);
    base::SetPrintedLogLevel(options.verboseLog ? base::LogLevel::Info : base::LogLevel::Warning);
    // The warnings are for whoever reads the log after a fault; on a player's terminal they would read as trouble.
    base::SetWarningsPrinted(false);
    // Opened after parsing because --data can change the folder, and before options is moved into
    // Play. Standing outside the try block, it is still open while the handlers run.
    const platform::LogFile log(options.dataFolder / "fizzora.log");

    try {
        return Play(std::move(options), platform::ParseWindowSize(size));
    } catch (const platform::WindowError& error) {
        fmt::print(stderr, "fizzora: {}. To run the game without a window, use fizzora-drive.\n", error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "fizzora: {}\n", error.what());
    }
    // Reached only after one of the handlers; a finished game returns its own exit code above.
    return EXIT_FAILURE;
}
