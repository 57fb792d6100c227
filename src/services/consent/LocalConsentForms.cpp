/*
 * Plays the part of a consent service in three steps: request the info, load the form, show it. A
 * step changes the state at once but posts its answer to the main thread, so a caller may see the
 * new status before its callback runs. With a simulated error set, the state stays as it was and
 * the error is the answer.
 */
#include "services/consent/LocalConsentForms.h"

#include <set>

#include "platform/Device.h"

namespace Kavri {
namespace {

void Answer(LocalConsentForms::Done onDone, std::string error) {
    platform::TheDevice().mainThread.Post([onDone = std::move(onDone), error = std::move(error)] {
        // A caller that wants no answer may pass an empty function.
        if (onDone) onDone(error);
    });
}

}  // namespace

bool LocalConsentForms::IsRegionGDPR() {
    static const std::set<std::string, std::less<>> kRegions{"CH", "EE", "CZ", "AT", "IE", "GR", "NL", "PT", "LV", "LT",
                                                             "LU", "ES", "IT", "RO", "PL", "BE", "FR", "BG", "DK", "HR",
                                                             "DE", "HU", "FI", "CY", "SK", "MT", "SI", "SE", "GB"};
    // The match is exact and case-sensitive: "DE" is found, "de" is not.
    return kRegions.contains(platform::TheDevice().info.region);
}

void LocalConsentForms::RequestInfoUpdate(bool isTestDevice, Done onDone) {
    if (simulatedError.empty()) {
        const bool needsForm = isTestDevice || IsRegionGDPR();
        isFormAvailable = needsForm || hasFormThoughNotRequired;
        // Consent once obtained is kept, so a further request does not put the player back to
        // Required.
        if (status != Status::Obtained) status = needsForm ? Status::Required : Status::NotRequired;
    }
    Answer(std::move(onDone), simulatedError);
}

void LocalConsentForms::LoadForm(Done onDone) {
    Answer(std::move(onDone), simulatedError);
}

void LocalConsentForms::ShowForm(Done onDone) {
    if (simulatedError.empty()) status = Status::Obtained;
    Answer(std::move(onDone), simulatedError);
}

}  // namespace Kavri
