/*
 * Keeps the one panel that Find hands out; a later Register replaces it.
 */
#include "core/framework/CheatPanel.h"

namespace _KavriModules {
namespace {

engine::Ref<ICheatPanel> s_Panel;

}  // namespace

engine::Ref<ICheatPanel> ICheatPanel::Find() {
    return s_Panel;
}

void ICheatPanel::Register(engine::Ref<ICheatPanel> panel) {
    s_Panel = panel;
}

}  // namespace _KavriModules
