#pragma once

#include <filesystem>

#include "Instrument.h"
#include "Score.h"

namespace synth {

/// Follows a recipe line by line, mixing as it goes. The commands are described in assets/sounds/README.md.
class Recipe {
public:
    /// Starts with the instruments that all recipes share.
    explicit Recipe(std::filesystem::path sharedFolder);

    /// Throws an error that names the file and line of the first mistake.
    void Read(const std::filesystem::path& path);

    Signal Finish() &&;

private:
    using Texture = Signal (*)(Line&, float, base::RandomSource&);

    void Run(Line& line);
    void Include(const std::string& name);
    void Play(Line& line);
    void AddTexture(Line& line, Texture texture);
    double TakeStart(Line& line) const;

    std::filesystem::path m_SharedFolder;
    std::map<std::string, Instrument> m_Instruments;
    Phrases m_Phrases;
    base::RandomSource m_Random{1};
    Signal m_Mix;
    int m_IncludeDepth = 0;
    double m_Beat = 1;
    double m_SectionStart = 0;
    float m_Swing = 0;
    float m_Transpose = 0;
    double m_LoopLength = 0;
    float m_ReverbAmount = 0.1f;
    float m_ReverbSeconds = 0.5f;
    float m_Loudness = -17;
};

}  // namespace synth
