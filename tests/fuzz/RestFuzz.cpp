// The game network's answers of any content, status and redirect, through the client's whole path: the login, a board,
// a profile and a gift code. Every one fails softly or is taken; none ends the game or reaches it unchecked.
//
// The first byte chooses the kind of answer: a plain one, a redirect whose address is the rest, or any status with a
// body. The second gives the status.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "FuzzGame.h"
#include "core/framework/Controllers.h"
#include "leaderboards/rest/LeaderboardModule.h"
#include "platform/Device.h"
#include "services/modules/GiftCodeController.h"
#include "services/modules/NetworkBase.h"
#include "services/time/Endpoints.h"
#include "support/LoopbackServer.h"

namespace {

using _KavriModules::LeaderboardModule;
using _KavriModules::NetworkBase;

constexpr int kRedirects[] = {301, 302, 303, 307, 308};

/// What the server answers every request with.
struct Answer {
    std::mutex mutex;
    int status = 200;
    std::string location;
    std::string body;

    void Give(httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        response.status = status;
        if (!location.empty()) response.set_header("Location", location);
        response.set_content(body, "application/json");
    }
};

Answer& TheAnswer() {
    static Answer answer;
    return answer;
}

LoopbackServer& Server() {
    static LoopbackServer server([](httplib::Server& routes) {
        const auto give = [](const httplib::Request&, httplib::Response& response) { TheAnswer().Give(response); };
        routes.Get(".*", give).Post(".*", give).Put(".*", give);
    });
    return server;
}

drive::Harness& Game() {
    static std::unique_ptr<drive::Harness> game = [] {
        auto started = std::make_unique<drive::Harness>(fuzz::PhoneOn(fuzz::FreshDataFolder()));
        // Until the controllers are up.
        fuzz::Play(*started, 2);
        const_cast<std::string&>(Kavri::Endpoints::Get().gameNetwork) = Server().Url("");
        return started;
    }();
    return *game;
}

void SetAnswer(const uint8_t* data, size_t size) {
    Answer& answer = TheAnswer();
    const std::scoped_lock lock(answer.mutex);
    const std::string input(reinterpret_cast<const char*>(data), size);
    const int kind = input.empty() ? 0 : input[0] % 3;
    const auto code = static_cast<unsigned char>(input.size() > 1 ? input[1] : 0);
    const std::string rest = input.substr(std::min<size_t>(2, input.size()));
    answer.status = kind == 0 ? 200 : kind == 1 ? kRedirects[code % std::size(kRedirects)] : 100 + code * 2;
    answer.location = kind == 1 ? rest.substr(0, rest.find_first_of("\r\n")) : "";
    answer.body = kind == 1 ? "" : kind == 0 ? input : rest;
}

/// Runs frames until every request has been answered and handed over.
void Settle(drive::Harness& game) {
    using namespace std::chrono_literals;
    platform::TheDevice().http.WaitForAnswers(20s);
    fuzz::Play(game, 0.1);
    while (NetworkBase::IsReading()) game.Frame();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WatchLog();
    (void)Game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    drive::Harness& game = Game();
    SetAnswer(data, size);
    LeaderboardModule::Reset();
    LeaderboardModule::Login("fuzz-player", "fuzz");
    Settle(game);
    // Logged in or not, each asks; without a login they send nothing.
    LeaderboardModule::GetGlobalLB("Level", 1, 20, [](const std::string&) {});
    LeaderboardModule::GetProfile([](const std::string&) {});
    Kavri::Controllers::Get<Kavri::GiftCodeController>()->UseGiftCode("FUZZ");
    Settle(game);
    return 0;
}
