// The claims that pay, each as the driver's lines that make it due, reach it and take it, for fizzora-kills to kill in
// the middle of.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness/Harness.h"

namespace kills {

/// Where the wallet's counts are, among the values read.
constexpr std::string_view kWallet = "PlayerData/hybridData/DictResource/";

struct Claim {
    std::string name;
    /// Run once on a fresh folder, which is then quit: the save from which every run of the claim starts.
    std::vector<std::string> save;
    /// Run after each start to reach the claim; nothing is killed here.
    std::vector<std::string> reach;
    /// The taps that claim, then a wait for what they show.
    std::vector<std::string> take;
    /// Where the claim marks itself taken, as a record's key and a path in it; a path that ends in '#' counts the
    /// entries of a list, as the cards owned. The wallet is read beside them.
    std::vector<std::string> marks;
    /// Remote values laid over the shipped ones in every run of the claim, as the data folder's `remote.json`: the
    /// variants that a claim of another version needs.
    std::string remote;
    /// Whether taking it marks it taken. One that is not, as a pack of the shop, pays at every press: after a kill it
    /// is not taken again, and the start must find all that it changes as before it or as after it.
    bool isMarked = true;
};

const std::vector<Claim>& Claims();

/// Runs the lines of a claim on a harness. Beside the driver's commands it knows `home`, which closes whatever the
/// home screen opened by itself; `await PATH`, which taps the button once it comes within reach; `try PATH`, which taps
/// it if it comes within a second; `win`, which wins the level on the board by the solver's pours; `if RECORD/PATH=JSON
/// LINE`, which runs the line while the value is so; and `done RECORD/LIST N`, which brings every task of that list of
/// a record to its target and marks the first N claimed, as play and taps would have over a day. A strict runner
/// fails where a line does; a lenient one, as a player who restarts and goes on, passes over a button that never
/// comes.
class ClaimRunner {
public:
    ClaimRunner(drive::Harness& harness, bool isStrict) : m_Harness(harness), m_IsStrict(isStrict) {}

    /// Called before each frame with the frames run so far.
    std::function<void(int frame)> beforeFrame;

    void Run(const std::vector<std::string>& lines);
    int Frames() const { return m_Frames; }
    /// The values of the marks, and the wallet's counts under kWallet, by path.
    base::Json Read(const std::vector<std::string>& marks);

private:
    void RunLine(const std::string& line);
    void Frame();
    void Wait(double seconds);
    base::Json Do(const std::string& line);
    void GoHome();
    void WinLevel();
    void FinishTasks(const std::string& list, int claimed);
    bool Await(std::string_view pathEnd, double seconds);

    drive::Harness& m_Harness;
    bool m_IsStrict;
    int m_Frames = 0;
};

}  // namespace kills
