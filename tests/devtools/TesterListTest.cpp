/*
 * Fetches a list of tester ids from a server on this machine and checks who is on it. The first
 * lookup needs the network, so its answer arrives only after the waiting and the completions have
 * run. The second must be answered from the list already held.
 */
#include <chrono>

#include "devtools/IdfaOnlineForCheatCode.h"
#include "platform/Device.h"
#include "services/ServicesScenario.h"
#include "services/time/Endpoints.h"
#include "support/LoopbackServer.h"

using namespace Kavri;
using _KavriModules::IdfaOnlineForCheatCode;
using namespace std::chrono_literals;

class TesterListTest : public ServicesScenario {};

TEST_F(TesterListTest, ThePublishedListIsFetchedOnceAndKeptOnTheDevice) {
    int fetches = 0;
    LoopbackServer server([&fetches](httplib::Server& routes) {
        routes.Get("/testers.csv", [&fetches](const httplib::Request&, httplib::Response& response) {
            ++fetches;
            response.set_content("name,id\nAnn,1a2b3c4d-aaaa-bbbb-cccc-0123456789ab\nBob,not-an-id\n", "text/csv");
        });
    });
    StartEmpty();
    // Points the shared endpoints at the local server. This has to happen before the first lookup,
    // which reads the address.
    const_cast<std::string&>(Endpoints::Get().testerSheet) = server.Url("/testers.csv");
    std::optional<bool> found;
    IdfaOnlineForCheatCode::CheckContainInOnlineIDFA("1a2b3c4d-aaaa-bbbb-cccc-0123456789ab",
                                                     [&found](bool is) { found = is; });
    // Waits for the HTTP answer first, then runs the completions, which call back into this test.
    platform::TheDevice().http.WaitForAnswers(20s);
    platform::TheDevice().RunCompletions();
    EXPECT_EQ(found, true);

    std::optional<bool> other;
    IdfaOnlineForCheatCode::CheckContainInOnlineIDFA("ffffffff-aaaa-bbbb-cccc-0123456789ab",
                                                     [&other](bool is) { other = is; });
    // Nothing is waited for here, so an answer that came later would leave the optional empty and
    // fail. The count of one confirms that no second request was made.
    EXPECT_EQ(other, false);
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(platform::TheDevice().store.HasKey(IdfaOnlineForCheatCode::LOCAL_IDFA_KEY));
}
