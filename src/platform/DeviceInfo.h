#pragma once

#include <string>

#include "base/Math.h"

namespace platform {

struct DeviceOptions;

enum class PlatformKind { Desktop, Android, Ios };

/// What the game may know about itself and the machine. A test changes a field to stand for another device.
struct DeviceInfo {
    std::string productName = "Fizzora";
    std::string appVersion = "1.0.0";
    std::string packageId = "com.fizzora.game";

    PlatformKind kind = PlatformKind::Desktop;
    std::string operatingSystem;
    std::string model;
    /// 32 hexadecimal digits, drawn once per install.
    std::string id;
    /// The language's English name, such as "English" or "Japanese".
    std::string language = "English";
    /// Two capital letters.
    std::string region = "US";
    char decimalSeparator = '.';

    /// In pixels, without the side bars of a wide window. Kept up to date by the application.
    base::Vec2 screenSize{540, 960};
    /// The part of the screen that no notch covers, in pixels from the bottom left.
    base::Rect safeArea{{0, 0}, {540, 960}};
    float dotsPerInch = 160;

    bool IsAndroid() const { return kind == PlatformKind::Android; }
    bool IsIos() const { return kind == PlatformKind::Ios; }

    static DeviceInfo Detect(const DeviceOptions& options);
};

}  // namespace platform
