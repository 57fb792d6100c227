/*
 * Splits both versions at the points and lets the first differing number decide, so 1.10 is higher
 * than 1.9.
 */
#include "services/remote/CompareVersion.h"

#include <vector>

#include "services/store/ParseNumber.h"

namespace Kavri {
namespace {

std::vector<int> Numbers(std::string_view version) {
    std::vector<int> numbers;
    while (!version.empty()) {
        const size_t point = version.find('.');
        // A part that is no number counts as 0, so "1.x.2" reads as 1, 0, 2.
        numbers.push_back(ParseNumber<int>(version.substr(0, point)).value_or(0));
        if (point == version.npos) break;
        version.remove_prefix(point + 1);
    }
    return numbers;
}

}  // namespace

std::strong_ordering CompareVersion::Compare(std::string_view version, std::string_view other) {
    const std::vector<int> a = Numbers(version);
    const std::vector<int> b = Numbers(other);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // The shorter version is lower even against a zero: 1.2 comes before 1.2.0.
        if (i >= a.size()) return std::strong_ordering::less;
        if (i >= b.size()) return std::strong_ordering::greater;
        if (a[i] != b[i]) return a[i] <=> b[i];
    }
    return std::strong_ordering::equal;
}

}  // namespace Kavri
