// fizzora-drive: a command per line in, a line of JSON per command out. See docs/driver.md.

#include <CLI/CLI.hpp>
#include <iostream>

#include "harness/Harness.h"
#include "platform/Window.h"

namespace {

// Runs until the app quits or input ends. HasQuit is tested before getline, so once a command
// quits the app, no further line is taken from standard input. The exit code is read only after
// harness.Quit().
int Drive(const drive::HarnessOptions& options) {
    drive::Harness harness(options);
    for (std::string line; !harness.App().HasQuit() && std::getline(std::cin, line);) {
        // A line without arguments gets no reply, so a caller must not wait for one. std::endl
        // flushes each reply, which lets a caller on a pipe read it before sending the next
        // command.
        if (!drive::Arguments(line).IsEmpty()) std::cout << harness.Run(line).Dump() << std::endl;
    }
    harness.Quit();
    return harness.App().ExitCode();
}

// Follows CLI11's validator convention: an empty string accepts the value, any other text is the
// error shown. Valid JSON such as [1] is still refused, because the top level must be an object.
std::string CheckRemoteFile(const std::string& file) {
    const auto text = platform::ReadFile(file);
    if (!text) return "cannot read " + file;
    try {
        return base::Json::Parse(*text).IsObject() ? "" : file + " is not a JSON object";
    } catch (const base::JsonError& error) {
        return file + ": " + error.what();
    }
}

}  // namespace

int main(int argc, char** argv) {
    drive::HarnessOptions options;
    platform::DeviceOptions& device = options.device;
    // Needs simulatedStart to hold a value already; its text becomes the default of --now.
    std::string now = device.simulatedStart->ToString();
    std::string size = "540x960";

    CLI::App commandLine("Fizzora without a window, on a virtual clock, driven line by line from standard input");
    // Must come before the add_option calls, since options copy these defaults when they are
    // created.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--data", device.dataFolder, "The writable data folder")->option_text("DIR")->required();
    commandLine.add_option("--seed", device.seed, "The seed of all chance");
    commandLine.add_option("--now", now, "The local time at the start")->check([](const std::string& text) {
        return base::DateTime::Parse(text) ? "" : "not a time like 2026-12-26T12:00:00";
    });
    commandLine.add_option("--size", size, "The screen's size in pixels")->check([](const std::string& text) {
        return platform::ParseWindowSize(text) ? "" : "not a size like 540x960";
    });
    commandLine.add_option("--remote", device.remoteFile, "A JSON object of remote values, laid over the shipped ones")
        ->option_text("FILE")
        ->check(CheckRemoteFile);
    commandLine.add_option("--link", device.launchLink, "The link to open the game with")->option_text("URL");
    commandLine.add_flag("--authoring", device.authoring, "Run as the designers' authoring tool");
    // Returns from main on --help or a parse error. The checks run here, so a --now or --size that
    // was given is known to parse below.
    CLI11_PARSE(commandLine, argc, argv);
    device.simulatedStart = base::DateTime::Parse(now);
    options.viewport = engine::Viewport(*platform::ParseWindowSize(size));

    // Also covers the harness's construction. The message goes to stderr, keeping stdout for
    // replies.
    try {
        return Drive(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "fizzora-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
