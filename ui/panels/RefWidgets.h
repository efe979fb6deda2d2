#pragma once
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

// Template references may be unset (a template without that node): these act only when set.
inline void SetShown(const plat::Ref<plat::GameObject>& go, bool on) {
    if (plat::GameObject* g = go.Get()) g->SetActive(on);
}

inline void SetText(const plat::Ref<plat::UILabel>& ref, const std::string& text) {
    if (plat::UILabel* l = ref.Get()) l->SetText(text);
}
