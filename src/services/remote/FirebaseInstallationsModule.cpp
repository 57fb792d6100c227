/*
 * Derives a token from the device's installation id and offers it on the debug panel. The
 * constructor only queues the request, so AuthToken is empty until the main thread runs the posted
 * task, which stores the token and then adds the button.
 */
#include "services/remote/FirebaseInstallationsModule.h"

#include "base/Log.h"
#include "core/framework/CheatPanel.h"
#include "platform/Crypto.h"
#include "platform/Device.h"

namespace Kavri {
namespace {

/// The stand-in's token: stable for the installation, and no secret of the device's own.
std::string LocalToken() {
    // A hash of the same id gives the same token, so nothing has to be saved.
    return platform::Md5Hex("installation:" + platform::TheDevice().info.id);
}

}  // namespace

FirebaseInstallationsModule::FirebaseInstallationsModule() {
    RequestToken();
}

void FirebaseInstallationsModule::RequestToken() {
    platform::TheDevice().mainThread.Post(engine::Bound(this, [this] {
        AuthToken = LocalToken();
        base::LogInfo("Received an installation token");
        AddDebugEntry();
    }));
}

void FirebaseInstallationsModule::AddDebugEntry() {
    const auto panel = _KavriModules::ICheatPanel::Find();
    if (!panel) return;
    panel->AddCheatCodeButton("Firebase Token: " + AuthToken, engine::Bound(this, [this](auto& entry) {
                                  entry.buttonText = "Firebase Token: " + AuthToken;
                                  // With nothing to copy yet, a press asks for the token again and
                                  // leaves the clipboard alone.
                                  if (AuthToken.empty()) return RequestToken();
                                  platform::TheDevice().shell.SetClipboard(AuthToken);
                              }));
}

}  // namespace Kavri
