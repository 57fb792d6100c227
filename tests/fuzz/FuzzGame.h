// What the fuzz targets share. Those that feed the whole game from outside (a launch link, remote values, a stored
// record, the driver's command lines) run it without a window, on a simulated phone.
#pragma once

#include <filesystem>

#include "harness/Harness.h"

namespace fuzz {

/// Prints only the log's exception lines, which the game writes for an error that it did not expect, and ends the
/// run as a fault at the first of them. Call it once, before anything else.
void WatchLog();

/// A data folder of this process, emptied at each call.
std::filesystem::path FreshDataFolder();

/// The options of a simulated phone on that folder.
drive::HarnessOptions PhoneOn(const std::filesystem::path& dataFolder);

/// Runs frames for so long.
void Play(drive::Harness& harness, double seconds);

}  // namespace fuzz
