// The place where translation would happen. The game ships in English, so every term comes back as it went in.
#pragma once

#include <string>
#include <vector>

#include "engine/text/Text.h"

namespace Kavri {

struct LocalizeContent {
    std::string content;
    bool isLocalize = false;
};

namespace LocalizationWrapper {

/// A label, and the pieces that its text is made of.
struct TextTransInfo {
    engine::Ref<engine::Text> textTrans;
    std::vector<LocalizeContent> listContent;
};

/// Every label that has been given a text here.
std::vector<TextTransInfo>& listTextTransInfo();

/// Such as "English".
std::string CurrentLanguage();
inline void ChangeLanguage(const std::string& /*language*/) {}
inline void LocalizeAll([[maybe_unused]] bool isForce) {}

inline std::string GetTranslation(std::string term) {
    return term;
}

void Translation(engine::Text& label, std::string term, std::string suffix = {}, std::string prefix = {});
void Translation(engine::Text& label, std::vector<LocalizeContent> contents);

}  // namespace LocalizationWrapper
}  // namespace Kavri
