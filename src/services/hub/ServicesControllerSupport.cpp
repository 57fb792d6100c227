// The hub's operations for support: the log of the run, feedback with it, the support mail and the rating prompt.
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/util/StringHelper.h"
#include "platform/Crypto.h"
#include "platform/Device.h"
#include "services/analytics/LocalAttribution.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"
#include "services/remote/ServicesConfig.h"
#include "services/store/ParseNumber.h"
#include "services/support/SaveLog.h"
#include "services/tools/DeveloperKeys.h"

namespace Kavri {
namespace {

// The most bytes the plain log file may hold: 9 * 1048576 = 9437184. SaveLogToFile trims the log
// to fit it and PostFeedback tests the file against it, so both must go by this one value.
constexpr int64_t kMaxLogSize = 9 * 1048576;
// Its 7 bytes are part of the sum in SaveLogToFile, so a change of the text is counted there by
// itself.
constexpr std::string_view kLogSeparator = "\n\nLog:\n";
constexpr const char* kValidColour = "5814783";
// Used for the embed of sizes alone, and only when the file is over the limit.
constexpr const char* kInvalidColour = "15548997";

// The number a SaveLog entry keeps as its type. No level gives 1, and a level outside the cases
// falls through to 3, the same as Info.
int TypeOf(base::LogLevel level) {
    switch (level) {
        case base::LogLevel::Error: return 0;
        case base::LogLevel::Warning: return 2;
        case base::LogLevel::Info: return 3;
        case base::LogLevel::Exception: return 4;
    }
    return 3;
}

std::string PlatformName() {
    return platform::TheDevice().info.IsIos() ? "iOS" : "Android";
}

// Discord refuses an embed field whose value is empty, so a value that may be missing goes out as
// the word "null".
std::string OrNull(const std::string& text) {
    return text.empty() ? "null" : text;
}

/// The records in the enciphered log: "2" and the Base64 of AES-256-ECB under the log key.
std::string Enciphered(const std::string& json) {
    // The "2" stands outside the Base64, so a reader has to take off the first character before
    // decoding.
    return "2" + platform::Base64Encode(platform::AesEcbEncrypt(json, DeveloperKeys::Get().logCipherKey));
}

base::Json Field(std::string name, std::string value) {
    base::Json field = base::Json::Object();
    field.Set("name", std::move(name));
    field.Set("value", std::move(value));
    field.Set("inline", true);
    return field;
}

base::Json Embed(const char* colour, base::Json::Array fields) {
    base::Json embed = base::Json::Object();
    embed.Set("color", colour);
    embed.Set("fields", std::move(fields));
    return embed;
}

}  // namespace

// The first 12 characters of the device id, so every ticket from one device has the same number:
// "0123456789abcdef" gives "0123456789ab". A shorter id is taken whole.
std::string ServicesController::m_TicketId() {
    return platform::TheDevice().info.id.substr(0, 12);
}

std::filesystem::path ServicesController::m_LogFilePath() {
    return platform::TheDevice().options.dataFolder / "log.txt";
}

// The same content as log.txt, but with both records readable. This is the file that
// FeedbackDiscord uploads, while the mail attaches the enciphered one.
std::filesystem::path ServicesController::m_LogFileNonEncr() {
    return platform::TheDevice().options.dataFolder / "log_non_encr.txt";
}

// Copies each message the listener is handed into SaveLog, with its time. SaveLogToFile later
// takes its log from there.
void ServicesController::StartSupportLog() {
    m_LogCapture = std::make_shared<base::LogListener>([](base::LogLevel level, std::string_view message) {
        SaveLog::AddLog(
            {.condition = std::string(message), .type = TypeOf(level), .dateTime = engine::Time::Now().ToString()});
    });
}

// Has to succeed before RateUs can show anything. After an error the flag keeps its value and the
// error is logged.
void ServicesController::RequestReviewTicket() {
    platform::TheDevice().review.RequestTicket(Bound(this, [this](const std::string& error) {
        if (!error.empty()) return LogError("request review info error:{}", error);
        m_HasReviewTicket = true;
    }));
}

void ServicesController::RateUs() {
    LogWarning("rate us");
    // Without a ticket the request ends here, with only the warning above as a trace.
    if (!m_HasReviewTicket) return;
    platform::TheDevice().review.Launch(Bound(this, [](const std::string& error) {
        if (!error.empty()) LogError("launch review error:{}", error);
    }));
}

void ServicesController::OpenPrivacyPolicyURL() {
    // An address of nothing but blanks counts as not configured, and nothing is opened.
    if (!Trimmed(config->privacyPolicy).empty()) platform::TheDevice().shell.OpenUrl(config->privacyPolicy);
}

// The files come first, since the mail attaches one and the feedback uploads the other. The first
// argument is not used. Empty content goes into the mail as it is, but into the feedback as
// "null".
void ServicesController::SendEmail(std::string_view, std::string_view content) {
    SaveLogToFile();
    SendMail(content);
    FeedbackDiscord(content.empty() ? "null" : std::string(content));
}

// Stands at the top of both files, and is readable in the enciphered one too. A missing pseudo id
// leaves its place empty.
std::string ServicesController::LogHeader() const {
    const platform::DeviceInfo& info = platform::TheDevice().info;
    return fmt::format("IDFA: {}\n\nOS Version: {}\n\nUserId: {}\n\nTicketId: {}\n\nOS Version:\n{}", m_UserIDFA,
                       info.operatingSystem, m_ServiceData->firebasePseudoId.value_or(""), m_TicketId(),
                       info.operatingSystem);
}

void ServicesController::SaveLogToFile() {
    Init();
    // The log is taken at this point, so what is logged further down does not get into the files
    // being written.
    const std::string logJson = ToJson(SaveLog::GetLog()).Dump();
    const std::string playerJson = ToJson(Pool::Get<PlayerSecret>()).Dump();
    const std::string serviceJson = ToJson(*m_ServiceData).Dump();
    // PostFeedback shows these three sizes. They are those of the plain JSON, and the log's is
    // from before the cut, so it may be larger than the whole file.
    m_PlayerDataSize = static_cast<int>(playerJson.size());
    m_ServiceDataSize = static_cast<int>(serviceJson.size());
    m_LogSize = static_cast<int>(logJson.size());

    const std::string header = LogHeader();
    const std::string encPlayer = Enciphered(playerJson);
    const std::string encService = Enciphered(serviceJson);
    const std::string encPart = header + "\n\nPlayerData:\n" + encPlayer + "\n\nServiceData:\n" + encService;
    const std::string plainPart = header + "\n\nPlayerData:\n" + playerJson + "\n\nServiceData:\n" + serviceJson;
    // The limit holds for the plain file as a whole: its separator counts too.
    const int64_t room = kMaxLogSize - static_cast<int64_t>(plainPart.size() + kLogSeparator.size());
    // With a plain part of 2000000 bytes, 9437184 - 2000000 - 7 = 7437177 bytes are left for the
    // log. Records that fill the limit by themselves make the room negative. It is then taken as
    // 0, the file stays too large, and PostFeedback sends its message without it.
    const std::string cutLog =
        StringHelper::TrimStringToMaxBytes(logJson, static_cast<int>(std::max<int64_t>(room, 0)));
    LogInfo("serviceDataEncrypt: {} bytes", encService.size());
    LogInfo("playerDataEncrypt: {} bytes", encPlayer.size());
    // Only the records differ between the files: the cut log follows as plain text in both. The
    // second write runs only if the first succeeded, so a failure of the first leaves the plain
    // file as it was.
    const bool written = platform::WriteFile(m_LogFilePath(), encPart + std::string(kLogSeparator) + cutLog) &&
                         platform::WriteFile(m_LogFileNonEncr(), plainPart + std::string(kLogSeparator) + cutLog);
    if (!written) LogWarning("Log file is in use");
}

// Attaches log.txt by its path, so SaveLogToFile has to run first for the attachment to be
// current.
void ServicesController::SendMail(std::string_view content) {
    const platform::DeviceInfo& info = platform::TheDevice().info;
    const std::string body = fmt::format("{} version: {}\nUserId: {}\nHello, \n{}", info.productName, info.appVersion,
                                         m_ServiceData->firebasePseudoId.value_or(""), content);
    LogInfo("message SendEmail: {}", body);
    platform::TheDevice().shell.ComposeMail(
        {.recipient = config->emailSupport,
         .subject = fmt::format("{} {} Ticket {}", info.productName, PlatformName(), m_TicketId()),
         .body = body,
         .attachment = m_LogFilePath(),
         .title = "Support"});
}

// Asks for the Adjust id, then for the attribution, and posts once both have answered. The content
// is copied into each callback because this call may have returned by then. Without a plain log
// file nothing is sent.
void ServicesController::FeedbackDiscord(std::string content) {
    if (!platform::FileExists(m_LogFileNonEncr())) return;
    LocalAttribution& attribution = PerWorld<LocalAttribution>();
    attribution.GetAdid(Bound(this, [this, content](const std::string& adid) {
        PerWorld<LocalAttribution>().GetAttribution(
            Bound(this, [this, content, adid](const std::optional<AdjustAttribution>& found) {
                // Gives the empty text both when there is no attribution and when this member of
                // it is not set. PostFeedback then shows either as "null".
                auto part = [&found](auto member) {
                    return found && (*found).*member ? *((*found).*member) : std::string();
                };
                PostFeedback(content, adid, part(&AdjustAttribution::network), part(&AdjustAttribution::campaign),
                             part(&AdjustAttribution::creative));
            }));
    }));
}

void ServicesController::PostFeedback(const std::string& content, const std::string& adid, const std::string& network,
                                      const std::string& campaign, const std::string& creative) {
    const std::string file = platform::ReadFile(m_LogFileNonEncr()).value_or("");
    // The file is measured as it now lies on disk, not by the sizes kept earlier. Exactly 9437184
    // bytes still pass.
    const bool valid = static_cast<int64_t>(file.size()) <= kMaxLogSize;
    const platform::DeviceInfo& info = platform::TheDevice().info;
    const std::string pseudoId = m_ServiceData->firebasePseudoId.value_or("");

    base::Json payload = base::Json::Object();
    payload.Set("content", content);
    base::Json::Array embeds;
    embeds.push_back(Embed(kValidColour, {Field("Game Id", info.packageId), Field("Platform", PlatformName()),
                                          Field("App Version", info.appVersion),
                                          Field("AB Version", OrNull(m_ServiceData->curAbTestDate.value_or("")))}));
    embeds.push_back(
        Embed(kValidColour, {Field("IDFA", OrNull(m_UserIDFA)), Field("IDFV", "null"), Field("Adjust ID", OrNull(adid)),
                             Field("Pseudo UID", OrNull(pseudoId)), Field("Ticket ID", m_TicketId())}));
    embeds.push_back(Embed(kValidColour, {Field("Network", OrNull(network)), Field("Campaign", OrNull(campaign)),
                                          Field("Creative", OrNull(creative))}));
    embeds.push_back(Embed(valid ? kValidColour : kInvalidColour,
                           {Field("Service Data Size", StringHelper::GetFileSizeStr(m_ServiceDataSize)),
                            Field("Player Data Size", StringHelper::GetFileSizeStr(m_PlayerDataSize)),
                            Field("Log Size", StringHelper::GetFileSizeStr(m_LogSize)),
                            Field("Log Size Valid", valid ? "true" : "false")}));
    payload.Set("embeds", std::move(embeds));

    platform::HttpRequest request{.method = platform::HttpMethod::Post, .url = config->discordWebhook};
    // Discord's webhooks take the message as JSON in the form part "payload_json" when a file may
    // come with it.
    request.form.push_back({.name = "payload_json", .bytes = payload.Dump(), .contentType = "application/json"});
    // A file over the limit is left out, but the message still goes, with "Log Size Valid" as
    // "false".
    if (valid)
        request.form.push_back({.name = "file", .bytes = file, .contentType = "text/plain", .fileName = "log.txt"});
    // The outcome is only logged: nothing is sent again, and the player is not told.
    platform::TheDevice().http.Send(std::move(request), [](const platform::HttpResponse& response) {
        if (!response.Ok()) return LogInfo("Error While Sending: {}", response.error);
        LogInfo("Received: {}", response.body);
    });
}

}  // namespace Kavri
