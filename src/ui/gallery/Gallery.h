// Every screen of the game, and whatever else is worth a look, ready to be shown alone with sample data.
//
// A feature lists its samples in a file of its own, and app/Samples.cpp calls it:
//
//     void AddLivesSamples(Samples& samples) {
//         samples.push_back({"PopupRefill", Stage::Home, [] { Screen<PopupRefill>()->Show(); }});
//     }
#pragma once

#include <string>
#include <vector>

#include "core/Kavri.h"

namespace Kavri {

/// The scene that a sample is shown in.
enum class Stage { Home, Level };

struct Sample {
    /// The class, with a dot and a word after it for each further state: "PopupNewItem.Frozen".
    std::string name;
    Stage stage = Stage::Home;
    /// Runs once the scene has settled and its own popups are out of the way.
    Action show;
    /// Runs before the scene is entered, to set the player's level and the like. The level is 27 otherwise.
    Action prepare;
    /// How long it takes to look its best.
    float seconds = 1;
    /// For a popup that no button is meant to close.
    bool staysUp = false;
    /// Takes down what the sample leaves up that is no popup, before the next sample opens.
    Action takeDown;
};

using Samples = std::vector<Sample>;

/// Shows samples in a running game. It changes the player's record as it needs.
class Gallery : public _BaseBehaviour {
public:
    explicit Gallery(Samples samples) : m_Samples(std::move(samples)) {}

    const Samples& All() const { return m_Samples; }
    const Sample* Find(std::string_view name) const;
    /// The routine ends when the sample is there to be looked at.
    RoutineHandle Open(const Sample& sample);

    /// Shows a layout that is no screen, on the night sky, until the next sample.
    static void Exhibit(Layout layout);

private:
    Routine Present(Sample sample);
    Routine Enter(Stage stage);

    Samples m_Samples;
    Action m_TakeDown;
};

}  // namespace Kavri
