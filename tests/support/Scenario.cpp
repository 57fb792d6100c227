#include "support/Scenario.h"

Scenario::Scenario() {
    options.device.dataFolder = folder.Path() / "data";
}

void Scenario::Start() {
    harness.emplace(options);
}

void Scenario::StartEmpty() {
    options.start = [] {};
    Start();
}

void Scenario::Restart(base::TimeSpan away) {
    harness->Quit();
    KillAndRestart(away);
}

void Scenario::KillAndRestart(base::TimeSpan away) {
    options.device.simulatedStart = platform::TheDevice().calendar.Now() + away;
    Start();
}

void Scenario::SetRemote(const base::Json& values) {
    options.device.remoteFile = folder.Path() / "remote.json";
    ASSERT_TRUE(platform::WriteFile(options.device.remoteFile, values.Dump()));
}

base::Json Scenario::Do(std::string_view line) {
    base::Json answer = harness->Run(line);
    if (!answer["ok"].AsBool()) throw drive::CommandError(fmt::format("\"{}\" answered {}", line, answer.Dump()));
    return answer;
}

void Scenario::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    if (harness->WaitUntil(condition, limitSeconds)) return;
    throw drive::CommandError(fmt::format("Waited {} s in vain at {}", limitSeconds, harness->Run("screen").Dump()));
}

void Scenario::TapWhenReady(std::string_view pathEnd, double limitSeconds) {
    harness->WaitUntil([&] { return CanTap(pathEnd); }, limitSeconds);
    Tap(pathEnd);
}

bool Scenario::CanTap(std::string_view pathEnd) const {
    try {
        drive::FindButton(pathEnd);
        return true;
    } catch (const drive::CommandError&) {
        return false;
    }
}

bool Scenario::ShowsText(std::string_view text) const {
    return std::ranges::any_of(drive::VisibleTexts(),
                               [&](const drive::ScreenItem& item) { return item.text.find(text) != text.npos; });
}
