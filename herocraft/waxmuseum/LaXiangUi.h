#pragma once
#include "platform/runtime/GameObject.h"

class EndlessScrollView;
#include "platform/runtime/Math.h"
#include "platform/runtime/BoxCollider.h"

// Small drawing steps the wax museum's screens share.
namespace LaXiangUi {
inline const plat::Color kWhite = plat::Color::White();
inline const plat::Color kBlack = plat::Color::Black();
inline const plat::Color kGrey{0.5f, 0.5f, 0.5f, 1};

template <class W>
void Tint(const plat::Ref<W>& ref, const plat::Color& c) {
    if (W* w = ref.Get()) w->SetColor(c);
}

// Stretches a vertical list between two markers: its clip takes their height difference (each
// marker's y plus its parent's), the list is centred under the top marker and its rows start
// at the clip's top. Returns that height, or a negative one when a part is missing.
float LayoutBetween(plat::GameObject* topPoint, plat::GameObject* btmPoint, EndlessScrollView* list);

} // namespace LaXiangUi
