#pragma once

#include "base/Record.h"
#include "engine/scene/Ref.h"
#include "platform/Http.h"

namespace Kavri {

/// Where the player is. Every text is empty until a request has succeeded.
class IUserLocation {
public:
    virtual ~IUserLocation() = default;

    virtual void RequestInfo(std::function<void(bool isSuccess)> callback) = 0;
    virtual bool IsHasInfo() const = 0;
    virtual std::string GetAddressInfo() const = 0;
    virtual std::string GetCountryName() const = 0;
    virtual std::string GetCountryCode() const = 0;
    /// "gdpr", "europe", "asia" and so on.
    virtual std::string GetRegion() const = 0;
    virtual bool IsRegionGDPR() const = 0;
};

/// Finds the country from the public IP address.
class UserLocationIP : public IUserLocation, public engine::Object {
public:
    struct CountryInfoIP {
        std::string ipAddress;
        std::string countryCode;
        std::string countryName;
        std::string region;
        FIELDS(ipAddress, countryCode, countryName, region)
    };

    void RequestInfo(std::function<void(bool isSuccess)> callback) override;
    bool IsHasInfo() const override { return m_IsHasInfo; }
    std::string GetAddressInfo() const override { return m_Info.ipAddress; }
    std::string GetCountryName() const override { return m_Info.countryName; }
    std::string GetCountryCode() const override { return m_Info.countryCode; }
    std::string GetRegion() const override { return RegionOf(m_Info.countryCode); }
    /// Always true in the authoring tool.
    bool IsRegionGDPR() const override;

    /// Empty for an unknown code.
    static std::string RegionOf(std::string countryCode);

private:
    bool TakeAnswer(const platform::HttpResponse& response);

    CountryInfoIP m_Info;
    bool m_IsHasInfo = false;
};

}  // namespace Kavri
