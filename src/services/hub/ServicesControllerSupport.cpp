// The hub's operations for support: feedback, mail and the rating prompt.
#include "services/hub/ServicesController.h"

namespace Kavri {

void ServicesController::OpenPrivacyPolicyURL() {
    // TODO(services config): open config->privacyPolicy when it is not blank.
}

void ServicesController::SendEmail(std::string_view, std::string_view) {
    // TODO(support log): write the log files, compose the mail and post the feedback.
}

void ServicesController::RateUs() {
    base::LogWarning("rate us");
    // TODO(support log): launch the review flow with the ticket, once one is held.
}

}  // namespace Kavri
