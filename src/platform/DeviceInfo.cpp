/*
 * Describes the machine once, from the data folder, the C library and the environment. Detect()
 * first settles the install id, which needs a data folder that can be written to last beyond the
 * run. For a real device it then adds the system's name and the locale, and a value it cannot
 * learn keeps the default set in DeviceInfo.
 */
#include "platform/DeviceInfo.h"

#include <langinfo.h>
#include <sys/utsname.h>

#include <clocale>
#include <cstdlib>
#include <random>

#include "base/Log.h"
#include "base/RandomSource.h"
#include "platform/Device.h"

namespace platform {

namespace {

// DrawId() writes two halves of 16 digits. A stored id of another length, even one with a line
// break after it, is replaced.
constexpr size_t kIdLength = 32;

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
    {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},  {"he", "Hebrew"},     {"hi", "Hindi"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

std::string DrawId(uint64_t seed) {
    base::RandomSource random(seed);
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and the halves could swap places.
    const uint64_t high = random.Next();
    return fmt::format("{:016x}{:016x}", high, random.Next());
}

/// The id has a file of its own, so that it outlives a cleared save.
std::string InstallId(const DeviceOptions& options) {
    const std::filesystem::path file = options.dataFolder / "device-id";
    if (const auto stored = ReadFile(file); stored && stored->size() == kIdLength) return *stored;
    std::random_device entropy;
    // A simulated device gets the same id from the same seed, but an id already in the folder wins
    // over both sources.
    std::string id = DrawId(options.simulatedStart ? options.seed : (uint64_t{entropy()} << 32U) | entropy());
    if (!WriteFile(file, id)) base::LogWarning("Cannot write {}: the device id will not be kept", file.string());
    return id;
}

/// Such as "pt_BR.UTF-8".
std::string_view LocaleName() {
    // The C library's own order of precedence for messages. A variable that is set but empty
    // counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

/// Asked without adopting the locale, which would change how the C library reads and writes numbers.
bool WritesDecimalComma() {
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!numeric) return false;
    // The text belongs to the locale object, so it is compared before that is freed.
    const bool isComma = *nl_langinfo_l(RADIXCHAR, numeric) == ',';
    freelocale(numeric);
    return isComma;
}

void ReadLocale(DeviceInfo& info) {
    if (WritesDecimalComma()) info.decimalSeparator = ',';
    const std::string_view locale = LocaleName();
    for (const auto& [code, name] : kLanguages) {
        // "pt_BR.UTF-8" is cut to "pt", and "de" stays whole. "C" matches no entry, so the
        // language stays English, which is why the table has no "en".
        if (locale.substr(0, locale.find_first_of("_.@")) == code) info.language = name;
    }
    // In "pt_BR.UTF-8" the split is at 2, which gives "BR". Without an underscore the default
    // region stays.
    if (const size_t split = locale.find('_'); split != locale.npos) info.region = locale.substr(split + 1, 2);
}

}  // namespace

DeviceInfo DeviceInfo::Detect(const DeviceOptions& options) {
    DeviceInfo info{.kind = options.kind, .operatingSystem = "Linux", .model = "Simulator", .id = InstallId(options)};
    // Returns before the host is asked, so that a simulated run does not vary with the machine's
    // system or locale.
    if (options.simulatedStart) return info;
    if (utsname system{}; uname(&system) == 0) {
        info.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
        info.model = fmt::format("PC ({})", system.machine);
    }
    ReadLocale(info);
    return info;
}

}  // namespace platform
