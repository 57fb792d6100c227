/*
 * Asks a web service for the player's country and maps its code to a region through a fixed table.
 * The answer is kept in m_Info, from which the getters read; the region is looked up anew at each
 * call.
 */
#include "services/time/UserLocationIP.h"

#include "base/Log.h"
#include "platform/Device.h"
#include "services/store/IJsonService.h"
#include "services/time/Endpoints.h"

namespace Kavri {
namespace {

// The codes are lower case, two letters each, with single spaces between them. A list split over
// several literals needs the space at the end of each part, or two codes would run together.
struct Region {
    std::string_view name;
    std::string_view countryCodes;
};

/// A country that is in several regions counts as in the first.
constexpr Region kRegions[] = {
    {"gdpr", "ch ee cz at ie gr nl pt lv lt lu es it ro pl be fr bg dk hr de hu fi cy sk mt si se gb"},
    {"europe",
     "va ch ad ee is am al cz ge at ie gi gr nl pt no lv lt lu es it ro pl be fr bg dk hr de hu "
     "ba fi by fo mc cy mk sk mt si sm se gb"},
    {"oceania", "ck pw tv na ki mh nu to nz au vu sb ws fj fm"},
    {"africa",
     "gw zm ci eh gq eg cg cf ao ga et gn gm zw cv gh rw tz cm na ne ng tn lr ls tg td er ly bf "
     "dj sl bi bj za bw dz sz mg ma ke ml km st mu mw so sn mr sc ug sd mz"},
    {"asia",
     "mn cn af am vn ge in az id ru la tw tr lk tm tj pg th np pk ph bd ua bn jp bt hk kg uz mm "
     "sg mo kh kr mv kz my"},
    {"north america", "gt ag vg ai vi ca gd aw cr cu pr ni tt gp pa do dm bb ht jm hn bs bz sx sv us mq ms ky mx"},
    {"south america", "gd py co ve cl sr bo ec gf ar gy br pe uy fk"},
    {"middle east", "om lb iq ye ir bh sy qa jo kw il ae sa"},
};

}  // namespace

// The callback is called without a check, so it must not be empty.
void UserLocationIP::RequestInfo(std::function<void(bool)> callback) {
    const auto onAnswer = [this, callback](const platform::HttpResponse& response) { callback(TakeAnswer(response)); };
    platform::TheDevice().http.Send({.url = Endpoints::Get().location}, engine::Bound(this, onAnswer));
}

bool UserLocationIP::TakeAnswer(const platform::HttpResponse& response) {
    if (!response.Ok()) {
        base::LogInfo("Error get location info: {}", response.error);
        return false;
    }
    base::LogInfo("{}", response.body);
    try {
        const auto info = JsonLibraryModule().FromJson<CountryInfoIP>(response.body);
        // Unusable JSON shows either as no value or as a JsonError. Both return false before
        // m_Info is touched, so an earlier answer survives.
        if (!info) return false;
        m_Info = *info;
        m_IsHasInfo = true;
        return true;
    } catch (const base::JsonError&) {
        return false;
    }
}

bool UserLocationIP::IsRegionGDPR() const {
    return platform::TheDevice().options.authoring || GetRegion() == "gdpr";
}

std::string UserLocationIP::RegionOf(std::string countryCode) {
    // With two characters and no space, a match can only be a whole code: "h " would otherwise be
    // found inside "ch ee".
    if (countryCode.size() != 2 || countryCode.find(' ') != countryCode.npos) return {};
    for (char& letter : countryCode) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const Region& region : kRegions) {
        // The first hit wins: "CH" becomes "ch" and gives "gdpr", though "europe" lists it too;
        // "va" gives "europe".
        if (region.countryCodes.find(countryCode) != std::string_view::npos) return std::string(region.name);
    }
    return {};
}

}  // namespace Kavri
