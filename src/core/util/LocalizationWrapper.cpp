/*
 * Composes a label's text from pieces and records those pieces beside the label, in a list
 * obtained per world. The overload with a term only arranges its arguments into pieces and hands
 * them to the other one.
 */
#include "core/util/LocalizationWrapper.h"

#include "engine/scene/World.h"
#include "platform/Device.h"

namespace Kavri::LocalizationWrapper {

std::vector<TextTransInfo>& listTextTransInfo() {
    return engine::PerWorld<std::vector<TextTransInfo>>();
}

std::string CurrentLanguage() {
    return platform::TheDevice().info.language;
}

void Translation(engine::Text& label, std::string term, std::string suffix, std::string prefix) {
    // Pieces are in display order, unlike the parameters, and only the term is marked for
    // translation.
    Translation(label, {{std::move(prefix), false}, {std::move(term), true}, {std::move(suffix), false}});
}

void Translation(engine::Text& label, std::vector<LocalizeContent> contents) {
    std::string text;
    for (const LocalizeContent& piece : contents)
        text += piece.isLocalize ? GetTranslation(piece.content) : piece.content;
    label.SetText(std::move(text));

    // Dropping the label's earlier entry first keeps one entry per label, holding its latest
    // pieces.
    std::erase_if(listTextTransInfo(),
                  [&label](const TextTransInfo& entry) { return entry.textTrans.Get() == &label; });
    listTextTransInfo().push_back({label, std::move(contents)});
}

}  // namespace Kavri::LocalizationWrapper
