#pragma once

#include <functional>
#include <string>

namespace Kavri {

/// Stands in for the consent-management service. A form is available, and consent required, only in the regions whose
/// law asks for one; the form, once shown, is agreed to. It answers on the next frame.
struct LocalConsentForms {
    enum class Status { Unknown, Required, NotRequired, Obtained };
    using Done = std::function<void(const std::string& error)>;

    void RequestInfoUpdate(bool isTestDevice, Done onDone);
    void LoadForm(Done onDone);
    void ShowForm(Done onDone);
    /// Whether the consent dialog of the ad service applies here.
    static bool IsRegionGDPR();

    bool isFormAvailable = false;
    Status status = Status::Unknown;
    /// Makes the next steps fail with this error.
    std::string simulatedError;
    /// Stands for a region where a form exists but consent is not needed.
    bool hasFormThoughNotRequired = false;
};

}  // namespace Kavri
