/*
 * Redeems a gift code and writes what it grants into the service data and the player's record.
 * UseGiftCode passes the code to GiftCodeModule, whose answer comes back to ApplyRewards as JSON
 * text. ProcessPlayerData then matches members to record fields by name, and Parse turns each text
 * into the kind of value its field holds.
 */
#include "services/modules/GiftCodeController.h"

#include "core/record/PlayerSecret.h"
#include "services/hub/ServiceData.h"
#include "services/modules/GiftCodeModule.h"
#include "services/store/ParseNumber.h"

namespace Kavri {

bool GiftCodeController::UseGiftCode(const std::string& giftCode) {
    _KavriModules::GiftCodeModule::UseGiftCode(std::string(Trimmed(giftCode)), Bound(this, ApplyRewards));
    return false;
}

void GiftCodeController::ApplyRewards(const std::string& rewards) {
    // A refused or failed redemption arrives as the empty text, and rewards that are JSON null as
    // "null".
    if (rewards.empty() || rewards == "null") return;
    try {
        const Json granted = Json::Parse(rewards);
        if (const Json* noAds = granted.Find("isNoAds")) Pool::Get<ServiceData>().isNoAds = noAds->AsBool();
        if (const Json* playerData = granted.Find("playerData")) ProcessPlayerData(*playerData);
    } catch (const JsonError& error) {
        LogError("Gift code rewards: {}", error.what());
    }
}

// The field's present value sets the kind. For a field holding 5, "12" gives the number 12 and
// "abc" gives none; for a Bool field "1" gives none. Null, arrays and objects are not taken.
std::optional<Json> GiftCodeController::Parse(const Json& kindOf, const std::string& text) {
    switch (kindOf.GetKind()) {
        case Json::Kind::Int:
            if (const auto number = ParseNumber<int64_t>(text)) return Json(*number);
            return std::nullopt;
        case Json::Kind::Real:
            if (const auto number = ParseNumber<double>(text)) return Json(*number);
            return std::nullopt;
        case Json::Kind::Bool:
            if (text == "true" || text == "True") return Json(true);
            if (text == "false" || text == "False") return Json(false);
            return std::nullopt;
        case Json::Kind::String: return Json(text);
        default: return std::nullopt;
    }
}

void GiftCodeController::ProcessPlayerData(const Json& playerData) {
    if (!playerData.IsObject()) return;
    LogInfo("Gift code player data: {} members", playerData.AsObject().size());
    const FieldList fields = FieldsOf(Pool::Get<PlayerSecret>());
    for (const auto& [name, value] : playerData.AsObject()) {
        const auto field = std::ranges::find(fields.fields, name, &Field::name);
        // A name the record does not have is passed over without a log line.
        if (field == fields.fields.end()) continue;
        // Dump would put quotes round a string, so a string is taken bare. Thus both 12 and "12"
        // can set a number.
        const std::string text = value.IsString() ? value.AsString() : value.Dump();
        const std::optional<Json> parsed = Parse(field->Get(), text);
        if (!parsed) {
            LogError("Gift code: {} cannot take \"{}\"", name, text);
            continue;
        }
        // Caught for each field, so that one refused value does not stop those after it.
        try {
            field->Set(*parsed);
        } catch (const JsonError& error) {
            LogError("Gift code: {}: {}", name, error.what());
        }
    }
}

}  // namespace Kavri
