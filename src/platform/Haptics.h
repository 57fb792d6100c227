#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

namespace platform {

/// The numbers are stored and must not change.
enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, CustomImpact };
inline constexpr std::array<std::string_view, 8> kHapticNames = {
    "Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact", "HeavyImpact", "CustomImpact"};

/// A desktop cannot vibrate, so this remembers the latest pulses instead.
class Haptics {
public:
    struct Pulse {
        HapticType type = HapticType::Selection;
        int64_t milliseconds = 0;
        int amplitude = 0;
    };

    /// Only a custom impact has a duration and an amplitude of its own.
    void Play(HapticType type, int64_t milliseconds = 0, int amplitude = 0) {
        if (played.size() == kRemembered) played.pop_front();
        played.push_back({type, milliseconds, amplitude});
    }

    std::deque<Pulse> played;

private:
    static constexpr size_t kRemembered = 256;
};

}  // namespace platform
