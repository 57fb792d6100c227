/*
 * Bakes the game's sources into its output folder: JSON files are checked and copied, fonts get
 * precomputed glyph fields and SVG art becomes sprites. Baker works in two phases. The Plan
 * methods run on one thread, decide what is due, remove outputs that have no source any more and
 * queue tasks; Run then works the queue off on several threads. A task's failure becomes a
 * complaint for its file, and the others carry on. Hashes of the sources let finished sprites be
 * skipped and costly results come from a cache.
 */
#include "Bake.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "CalledGlyphs.h"
#include "Rasterise.h"
#include "base/Json.h"
#include "engine/render/SpriteFile.h"
#include "engine/text/GlyphField.h"
#include "platform/Files.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

/// Raise it when the same source is to give another result, so that nothing baked before is used.
constexpr uint64_t kRecipeVersion = 1;

uint64_t Hash(std::string_view bytes) {
    // The version is part of the start value, so raising it changes the hashes and earlier sprites
    // and cache entries no longer match.
    uint64_t hash = 0xCBF29CE484222325U + kRecipeVersion;
    for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001B3U;
    return hash;
}

std::string Read(const fs::path& file) {
    auto bytes = platform::ReadFile(file);
    if (!bytes) throw std::runtime_error("it cannot be read");
    return std::move(*bytes);
}

void WriteIfChanged(const fs::path& file, std::string_view bytes) {
    // A file that already holds these bytes is not written again, which keeps its modification
    // time for builds that depend on it.
    if (platform::ReadFile(file) == bytes || platform::WriteFile(file, bytes)) return;
    throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    // With the error code a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

/// The paths of a list that CMake joined with "|".
std::vector<std::string> SplitList(std::string_view joined) {
    std::vector<std::string> items;
    // "a||b" gives "a" at 0, skips the empty item at 2 and gives "b" at 3. Then begin is 5, past
    // the size of 4, and the loop ends.
    for (size_t begin = 0; begin <= joined.size();) {
        const size_t end = std::min(joined.find('|', begin), joined.size());
        if (end > begin) items.emplace_back(joined.substr(begin, end - begin));
        begin = end + 1;
    }
    return items;
}

// Paths are compared as written, not resolved, so `kept` has to be built from the same folder
// path. The files are listed in full before the first is removed.
void RemoveAllBut(const fs::path& folder, const std::set<fs::path>& kept) {
    for (const fs::path& file : FilesUnder(folder)) {
        if (!kept.contains(file)) fs::remove(file);
    }
}

class Baker {
public:
    // Only a reference to the job is kept, so the job has to outlive the Baker.
    explicit Baker(const Job& job) : m_Job(job) {}

    void PlanJson(const std::string& folder) {
        std::set<fs::path> copies;
        for (const fs::path& file : FilesUnder(m_Job.sources / folder)) {
            // The copy is noted while planning, before its task runs. If the source then fails to
            // parse, the copy from the last good bake is not removed.
            const fs::path copy = *copies.insert(m_Job.output / file.lexically_relative(m_Job.sources)).first;
            Plan(file, [file, copy] {
                const std::string text = Read(file);
                // An equal copy was parsed before it was written, so it needs no second check.
                if (platform::ReadFile(copy) == text) return;
                // The result is dropped: parsing throws on malformed text, before the copy is
                // overwritten.
                if (file.extension() == ".json") base::Json::Parse(text);
                WriteIfChanged(copy, text);
            });
        }
        RemoveAllBut(m_Job.output / folder, copies);
    }

    void PlanFonts() {
        const std::vector<std::string> scriptFonts = SplitList(FIZZORA_SCRIPT_FONTS);
        // Names and sources are paired by position, so a differing count would give fonts the
        // wrong file names. This is thrown outside any task and leaves Bake as an exception.
        if (scriptFonts.size() != engine::kScriptFontFiles.size()) {
            throw std::runtime_error("The bake was given another number of script fonts than the game reads");
        }
        // In the order in which the game tries them for a character.
        std::vector<std::string> sources = {FIZZORA_MAIN_FONT, FIZZORA_FALLBACK_FONT};
        std::vector<std::string> names = {engine::kMainFontFile, engine::kFallbackFontFile};
        sources.insert(sources.end(), scriptFonts.begin(), scriptFonts.end());
        names.insert(names.end(), engine::kScriptFontFiles.begin(), engine::kScriptFontFiles.end());
        // The main font's glyphs are all baked; of the others, those that the shipped texts, other players' names
        // above all, can call for, so that no list that shows them has to draw its letters first.
        std::vector<std::set<uint32_t>> called(sources.size());
        try {
            called = GlyphsCalledFor(sources, ShippedTexts());
        } catch (const std::exception& error) {
            // `called` then keeps its empty sets, one to a source, so the loop below can still
            // index it. The complaint makes the failure known.
            Complain(FIZZORA_MAIN_FONT, error.what());
        }
        for (size_t i = 0; i < sources.size(); ++i) {
            Plan(sources[i], [this, i, source = sources[i], name = names[i], glyphs = std::move(called[i])] {
                const fs::path folder = m_Job.output / "fonts";
                const std::string font = Read(source);
                WriteIfChanged(folder / name, font);
                // The recipe is all that the fields depend on: the font's bytes and the glyphs
                // wanted. The set is sorted, so the same glyphs give the same hash however the
                // texts are ordered.
                std::string recipe = font;
                if (i == 0) {
                    recipe += "every glyph";
                } else {
                    for (const uint32_t glyph : glyphs)
                        recipe.append(reinterpret_cast<const char*>(&glyph), sizeof glyph);
                }
                WriteIfChanged(folder / engine::GlyphsFileOf(name), Cached(Hash(recipe), [&] {
                                   return MakeGlyphs(source, i == 0 ? std::nullopt : std::optional(glyphs));
                               }));
            });
        }
    }

    void PlanArt() {
        const auto complain = [this](const fs::path& file, const std::string& problem) { Complain(file, problem); };
        std::set<fs::path> sprites;
        for (const auto& [name, source] : ReadSvgSources(m_Job.sources / "art", complain)) {
            // += appends the ending to the file name itself, where / would start a new path
            // element. The sprite is noted before the check below, so one that is skipped is kept
            // as well.
            const fs::path sprite = *sprites.insert((m_Job.output / "art" / name) += engine::kSpriteEnding).first;
            const uint64_t hash = Hash(source.svg);
            // A sprite's header carries the hash it was baked from. If that matches, the sprite is
            // current and no task is queued.
            if (const auto baked = engine::ReadSpriteHeader(sprite); baked && baked->sourceHash == hash) continue;
            // The task runs after this loop and its list are gone, so it takes its own copy of the
            // source.
            Plan(source.file, [this, sprite, hash, source = source] {
                WriteIfChanged(sprite, Cached(hash, [&] { return Rasterise(source, hash, FIZZORA_EMOJI_FONT); }));
            });
        }
        RemoveAllBut(m_Job.output / "art", sprites);
    }

    std::vector<std::string> Run() {
        std::atomic<size_t> next = 0;
        // hardware_concurrency may answer 0 when it does not know, and without a worker no task
        // would run.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                // The atomic increment hands each index to one worker, so no task runs twice. The
                // list itself no longer changes.
                for (size_t task = next++; task < m_Tasks.size(); task = next++) m_Tasks[task]();
            });
        }
        // Destroying the threads joins them. It has to come before the complaints are read, as
        // that is done without the lock.
        workers.clear();
        return {m_Complaints.begin(), m_Complaints.end()};
    }

private:
    /// Every glyph's field if none are named.
    static std::string MakeGlyphs(const std::string& font, const std::optional<std::set<uint32_t>>& glyphs) {
        engine::GlyphOutlines outlines(font);
        engine::GlyphFields fields;
        // No value and an empty set differ: the first bakes every glyph of the font, the second
        // none.
        if (glyphs) {
            for (const uint32_t glyph : *glyphs) fields[glyph] = outlines.MakeField(glyph);
        } else {
            for (uint32_t glyph = 0; glyph < outlines.Count(); ++glyph) fields[glyph] = outlines.MakeField(glyph);
        }
        return engine::PackFields(fields);
    }

    /// The text of every string in the shipped configuration. A file that does not read is reported by PlanJson.
    std::vector<std::string> ShippedTexts() const {
        std::vector<std::string> texts;
        // A std::function, so that the lambda can call itself by name. Object keys are not
        // gathered, only values.
        const std::function<void(const base::Json&)> gather = [&](const base::Json& value) {
            if (value.IsString()) texts.push_back(value.AsString());
            if (value.IsArray()) {
                for (const base::Json& item : value.AsArray()) gather(item);
            }
            if (value.IsObject()) {
                for (const auto& [key, member] : value.AsObject()) gather(member);
            }
        };
        for (const fs::path& file : FilesUnder(m_Job.sources / "config")) {
            if (file.extension() != ".json") continue;
            try {
                gather(base::Json::Parse(Read(file)));
            } catch (const std::exception&) {
            }
        }
        return texts;
    }

    void Plan(const fs::path& file, std::function<void()> work) {
        // An exception that left a thread's function would end the whole program, so it is turned
        // into a complaint here.
        m_Tasks.emplace_back([this, file, work = std::move(work)] {
            try {
                work();
            } catch (const std::exception& error) {
                Complain(file, error.what());
            }
        });
    }

    void Complain(const fs::path& file, const std::string& problem) {
        const std::scoped_lock lock(m_Mutex);
        // The set sorts the messages and drops repeats, so the result does not depend on which
        // thread finished first.
        m_Complaints.insert(fmt::format("{}: error: {}", file.string(), problem));
    }

    std::string Cached(uint64_t hash, const std::function<std::string()>& make) const {
        if (m_Job.cache.empty()) return make();
        const fs::path file = m_Job.cache / fmt::format("{:016x}", hash);
        // An empty file counts as a miss and is made again.
        if (auto bytes = platform::ReadFile(file); bytes && !bytes->empty()) return std::move(*bytes);
        std::string bytes = make();
        // Another bake may be storing the same thing. A cache that cannot be written only costs time.
        const fs::path draft = fs::path(file) += fmt::format(".{}", gettid());
        std::error_code ignored;
        // The draft's name ends in the thread's id, so two writers do not share one. The rename
        // puts the finished file in place in one step, and a reader never finds half of it.
        if (platform::WriteFile(draft, bytes)) fs::rename(draft, file, ignored);
        return bytes;
    }

    const Job& m_Job;
    std::vector<std::function<void()>> m_Tasks;
    std::mutex m_Mutex;
    std::set<std::string> m_Complaints;
};

}  // namespace

// Returns the complaints in sorted order; an empty list means that every planned task succeeded.
std::vector<std::string> Bake(const Job& job) {
    Baker baker(job);
    baker.PlanFonts();
    baker.PlanArt();
    baker.PlanJson("config");
    baker.PlanJson("skeletons");
    return baker.Run();
}

}  // namespace bake
