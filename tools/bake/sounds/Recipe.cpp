/*
 * Carries out recipe files and builds up one mix from them. `Read` makes a `Line` of each row of
 * text, and `Run` hands it to the code for its command. Some commands only change state, such as
 * the tempo, section or transposition, which then applies to the lines that follow; others mix
 * sound in at once. The order of lines therefore matters, and instruments and phrases must be
 * defined before they are used. `Finish` comes last and gives the mix away.
 */
#include "Recipe.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

#include "Mastering.h"
#include "Textures.h"

namespace synth {

namespace {

constexpr float kMostBeats = 1000;
constexpr int kDeepestInclude = 8;

}  // namespace

Recipe::Recipe(std::filesystem::path sharedFolder) : m_SharedFolder(std::move(sharedFolder)) {
    Include("instruments");
}

void Recipe::Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    int number = 1;
    for (std::string text; std::getline(file, text); ++number) {
        try {
            Line line(text);
            if (!line.Command().empty()) Run(line);
            line.RequireAllTaken();
        } catch (const std::runtime_error& error) {
            // An error inside an included file passes through here once per file, so the message
            // lists the whole chain of includes, outermost first.
            throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), number, error.what()));
        }
    }
}

Signal Recipe::Finish() && {
    // The reverb comes first so that its tail is folded into the loop too. Loudness follows the
    // folding, which changes the levels by laying sounds over each other. A loop is not trimmed,
    // since that would alter its length.
    AddReverb(m_Mix, m_ReverbAmount, m_ReverbSeconds);
    const size_t loop = SampleCount(m_LoopLength);
    if (loop > 0) FoldIntoLoop(m_Mix, loop);
    SetLoudness(m_Mix, m_Loudness);
    if (loop == 0) TrimTail(m_Mix);
    return std::move(m_Mix);
}

void Recipe::Run(Line& line) {
    const std::string& command = line.Command();
    if (command == "play") {
        Play(line);
    } else if (command == "whoosh") {
        AddTexture(line, Whoosh);
    } else if (command == "scatter") {
        AddTexture(line, Scatter);
    } else if (command == "pour") {
        AddTexture(line, Pour);
    } else if (command == "instrument") {
        const std::string name = line.TakeWord();
        // Defining a name again replaces the instrument together with its kept notes. What it has
        // already played stays in the mix.
        m_Instruments.insert_or_assign(name, Instrument(line));
    } else if (command == "phrase") {
        const std::string name = line.TakeWord();
        // Phrases are expanded when they are defined, so a later change to a phrase used here has
        // no effect on this one. Further lines with the same name add to its end.
        Words words = Expand(line.TakeWords(), m_Phrases);
        m_Phrases[name].insert(m_Phrases[name].end(), words.begin(), words.end());
    } else if (command == "include") {
        Include(line.TakeWord());
    } else if (command == "tempo") {
        // Seconds per beat: a tempo of 120 gives 0.5. Sections and loops are turned into seconds
        // when their line is read, so a later tempo does not move them.
        m_Beat = 60.0 / line.TakeNumber(20, 600);
        m_Swing = line.TakeOption("swing", 0, 0, 0.5f);
    } else if (command == "section") {
        m_SectionStart = line.TakeNumber(0, kMostBeats) * m_Beat;
    } else if (command == "transpose") {
        m_Transpose = line.TakeNumber(-48, 48);
    } else if (command == "seed") {
        m_Random = base::RandomSource(static_cast<uint64_t>(line.TakeNumber(0, 1e6f)));
    } else if (command == "loop") {
        m_LoopLength = line.TakeNumber(1, kMostBeats) * m_Beat;
    } else if (command == "reverb") {
        m_ReverbAmount = line.TakeNumber(0, 2);
        m_ReverbSeconds = line.TakeNumber(0.1f, 10);
    } else if (command == "loudness") {
        m_Loudness = line.TakeNumber(-40, -6);
    } else {
        throw std::runtime_error(fmt::format("unknown command '{}'", command));
    }
}

void Recipe::Include(const std::string& name) {
    if (++m_IncludeDepth > kDeepestInclude) throw std::runtime_error("the includes go round in a circle");
    Read(m_SharedFolder / (name + ".inc"));
    --m_IncludeDepth;
}

void Recipe::Play(Line& line) {
    constexpr float kLatestWhenLoose = 0.03f;
    const std::string name = line.TakeWord();
    const auto instrument = m_Instruments.find(name);
    if (instrument == m_Instruments.end()) throw std::runtime_error(fmt::format("unknown instrument '{}'", name));

    Words words = Expand(line.TakeWords(), m_Phrases);
    // The pattern has to be applied before the steps are counted, because it turns one word into
    // as many steps as it has items.
    if (const Words pattern = line.TakeList("pattern"); !pattern.empty()) words = Arpeggiate(words, pattern);
    const double start = TakeStart(line);
    const double step = line.TakeOption("step", 0.5f, 0.001f, 64) * m_Beat;
    const auto shift = static_cast<int>(m_Transpose + line.TakeOption("transpose", 0, -48, 48));
    const float strum = line.TakeOption("strum", 0, 0, 1);
    const float loose = line.TakeOption("loose", 0, 0, 1);
    const float fade = line.TakeOption("fade", 0, 0, 1);
    const float gain = line.TakeOption("gain", 1, 0, 10);

    for (const Chord& chord : ReadChords(words)) {
        // Swing delays the odd steps by a share of a step. With steps of 0.25 s and a swing of
        // 0.2, step 3 falls at 0.8 s instead of 0.75 s.
        double time = start + step * (chord.start + (chord.start % 2 == 1 ? m_Swing : 0.0));
        // The random value is drawn even when `loose` is 0, so changing that option does not shift
        // the draws of later lines.
        time += loose * kLatestWhenLoose * m_Random.Value();
        // Rests and holds count towards the progress. Of 8 words the last is at 7/8, so a full
        // fade leaves it an eighth of its gain.
        const float progress = static_cast<float>(chord.start) / static_cast<float>(words.size());
        const auto held = static_cast<float>(step * chord.length);
        for (const int pitch : chord.pitches) {
            const float touch = (1 - fade * progress) * (1 - loose * m_Random.Value());
            MixInto(m_Mix, instrument->second.Note(pitch + shift, held), time, gain * touch);
            // Strumming is counted in seconds, not beats, and delays each further note of the
            // chord.
            time += strum;
        }
    }
}

void Recipe::AddTexture(Line& line, Texture texture) {
    const auto length = static_cast<float>(line.TakeNumber(0.005f, 60) * m_Beat);
    const double start = TakeStart(line);
    const float gain = line.TakeOption("gain", 1, 0, 10);
    // The texture takes its own options off the line during this call, after the shared ones are
    // gone.
    MixInto(m_Mix, texture(line, length, m_Random), start, gain);
}

double Recipe::TakeStart(Line& line) const {
    // With a tempo of 120 and a section at beat 8, `at=2` gives 4 + 1 = 5 seconds.
    return m_SectionStart + line.TakeOption("at", 0, 0, kMostBeats) * m_Beat;
}

}  // namespace synth
