#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

namespace plat {
class TweenPosition;
}

// The campaign's folding button column: its shown buttons 90 apart, sliding open to the left
// by the width of all but the first.
class GameLevelBtnFit : public plat::Component {
public:
    PLAT_COMPONENT(GameLevelBtnFit)
    static constexpr float kStep = 90;

    void Fields(plat::FieldVisitor& v) override;
    void Fit();
    void BtnClick(plat::GameObject* go);

    std::vector<plat::Ref<plat::GameObject>> btns;
    plat::Ref<plat::GameObject> btnOpen, btnClose, groupBtns;
    plat::Ref<plat::TweenPosition> tp;
    plat::Vec3 startPos{};
    int lastJ = 0;

protected:
    void OnCreated() override;
};
