#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace Kavri {

/// The remote service's token for this installation, for testers: the debug panel shows it and copies it.
class FirebaseInstallationsModule : public engine::Object {
public:
    FirebaseInstallationsModule();

    std::string AuthToken;

private:
    void RequestToken();
    void AddDebugEntry();
};

}  // namespace Kavri
