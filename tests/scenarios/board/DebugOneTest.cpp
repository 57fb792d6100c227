/*
 * Taps the solver's moves through the level file that PB_FILE names without ".txt", skipping if
 * unset.
 */
#include <cstdlib>
#include "scenarios/board/BoardScenario.h"
namespace {
class DebugOne : public BoardScenario {};
TEST_F(DebugOne, Plays) {
    const char* file = std::getenv("PB_FILE");
    if (!file) GTEST_SKIP();
    StartPlayer();
    PlayFile(file);
    WinBySolver(true);
}
}  // namespace
