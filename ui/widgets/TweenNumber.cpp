#include "ui/widgets/TweenNumber.h"

#include <algorithm>
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"

namespace {
constexpr double kRollSeconds = 1.5;
// Frames of exactly one step's length must count as one step despite rounding, or the roll-up
// loses a step on nearly every frame.
constexpr double kSlack = 1e-6;
}

double TweenNumber::Now() const {
    plat::Runtime* rt = gameObject() ? gameObject()->runtime() : nullptr;
    return rt ? rt->clock().time : 0.0;
}

TweenNumber* TweenNumber::Begin(plat::UILabel* txtLabel, int stNumber, int enNumber) {
    if (!txtLabel) return nullptr;
    plat::GameObject* go = txtLabel->gameObject();
    TweenNumber* t = go->GetComponent<TweenNumber>();
    if (!t) t = go->AddComponent<TweenNumber>();
    t->Create(txtLabel, stNumber, enNumber);
    return t;
}

void TweenNumber::Create(plat::UILabel* txtLabel, int stNumber, int enNumber) {
    txtNumber = txtLabel;
    if (txtLabel) txtLabel->SetText(std::to_string(stNumber));
    startNumber = stNumber;
    endNumber = enNumber;
    // Nothing to count when the target is not above the start.
    cdTime = enNumber > stNumber ? kRollSeconds / double(enNumber - stNumber) : 0.0;
    lastTime = Now();
}

void TweenNumber::Update() {
    const double now = Now();
    if (now + kSlack < lastTime + cdTime) return;
    if (startNumber < endNumber && cdTime > 0) {
        const int k = int((now - lastTime) / cdTime + kSlack);
        startNumber = std::min(endNumber, startNumber + k);
        if (plat::UILabel* label = txtNumber.Get()) label->SetText("+" + std::to_string(startNumber));
    }
    lastTime = now;
}
