// What is done to a whole sound once its parts are mixed.
#pragma once

#include <filesystem>

#include "Signal.h"

namespace synth {

/// Adds a room whose echo dies away in `seconds`, and lengthens the signal to hold it.
void AddReverb(Signal& signal, float amount, float seconds);

/// Cuts the signal to `length` and lays what rings on past the end over the beginning, so that it loops unbroken.
void FoldIntoLoop(Signal& signal, size_t length);

/// Brings the loudest tenth of a second to `decibels` below full scale, or as near as the peaks allow.
void SetLoudness(Signal& signal, float decibels);

/// Drops the end that is too quiet to hear, and fades into the cut.
void TrimTail(Signal& signal);

/// Mono, 16 bits.
void WriteWave(const Signal& signal, const std::filesystem::path& path);

}  // namespace synth
