#pragma once

#include <string>
#include <string_view>

namespace Kavri {

/// Reads an install referrer such as "utm_source=mail&utm_campaign=winter".
class InstallReferrerHelper {
public:
    static std::string ParseNetwork(std::string_view referrer) { return Parameter(referrer, "utm_source"); }
    static std::string ParseCampaign(std::string_view referrer) { return Parameter(referrer, "utm_campaign"); }

private:
    /// "organic" without a referrer; empty if the referrer lacks the parameter.
    static std::string Parameter(std::string_view referrer, const std::string& name) {
        if (referrer.empty()) return "organic";
        const std::string query = "&" + std::string(referrer.substr(referrer.find('?') + 1)) + "&";
        const std::string label = "&" + name + "=";
        const size_t found = query.find(label);
        if (found == query.npos) return {};
        const size_t start = found + label.size();
        return query.substr(start, query.find('&', start) - start);
    }
};

}  // namespace Kavri
