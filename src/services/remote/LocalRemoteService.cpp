#include "services/remote/LocalRemoteService.h"

#include "base/Log.h"
#include "core/state/ConfigFile.h"
#include "platform/Device.h"

namespace Kavri {
namespace {

std::string TextOf(const base::Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

/// False if the file is there and is no JSON object.
bool LayOver(const std::filesystem::path& file, LocalRemoteService::Values& values) {
    if (file.empty() || !platform::FileExists(file)) return true;
    try {
        const base::Json json = base::Json::Parse(platform::ReadFile(file).value_or(""));
        for (const auto& [key, value] : json.AsObject()) values[key] = TextOf(value);
        return true;
    } catch (const base::JsonError& error) {
        base::LogWarning("Remote values in {} are unusable: {}", file.string(), error.what());
        return false;
    }
}

}  // namespace

void LocalRemoteService::Fetch(std::function<void(FetchStatus)> onDone) {
    ++fetchCount;
    Values values = m_Defaults;
    const FetchStatus status = simulatedStatus.value_or(Read(values));
    platform::TheDevice().mainThread.Post([this, status, values = std::move(values), onDone = std::move(onDone)] {
        if (status == FetchStatus::Success) m_Values = values;
        if (onDone) onDone(status);
    });
}

LocalRemoteService::FetchStatus LocalRemoteService::Read(Values& values) const {
    ReadConfigFile("RemoteValues", [&values](const base::Json& json) {
        for (const auto& [key, value] : json.AsObject()) values[key] = TextOf(value);
    });
    const platform::DeviceOptions& options = platform::TheDevice().options;
    const bool usable = LayOver(options.dataFolder / "remote.json", values) && LayOver(options.remoteFile, values);
    return usable ? FetchStatus::Success : FetchStatus::Failed;
}

}  // namespace Kavri
