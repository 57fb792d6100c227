#pragma once

#include "base/Record.h"

namespace Kavri {

/// Records as JSON text, and back.
class IJsonService {
public:
    virtual ~IJsonService() = default;

    virtual std::string Print(const base::Json& json) const = 0;
    /// Null for an empty text. Throws JsonError.
    virtual base::Json ToJObject(std::string_view text) const = 0;

    template <class T>
    std::string ToJson(const T& record) const {
        return Print(base::ToJson(record));
    }
    /// None for an empty text or "null". Throws JsonError.
    template <class T>
    std::optional<T> FromJson(std::string_view text) const {
        return base::FromJson<std::optional<T>>(ToJObject(text));
    }
    template <class T>
    std::optional<std::vector<T>> FromJsonList(std::string_view text) const {
        return FromJson<std::vector<T>>(text);
    }
};

class JsonLibraryModule : public IJsonService {
public:
    std::string Print(const base::Json& json) const override { return json.Dump(); }
    base::Json ToJObject(std::string_view text) const override {
        return text.empty() ? base::Json() : base::Json::Parse(text);
    }
};

}  // namespace Kavri
