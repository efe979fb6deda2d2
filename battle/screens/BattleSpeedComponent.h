#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class Widget;
} // namespace plat

// A speed button for templates: shows "X" and the speed side by side, centred in its container,
// and cycles the battle speed on a click within the player's maximum.
class BattleSpeedComponent : public plat::Component {
public:
    PLAT_COMPONENT(BattleSpeedComponent)

    void Fields(plat::FieldVisitor& v) override;
    void UpdateMaxSpeed();
    void UpdateView();
    void BtnClick(plat::GameObject* go);

    plat::Ref<plat::UILabel> txtBattleSpeed;
    plat::Ref<plat::UILabel> txtX;
    plat::Ref<plat::Widget> container;
    int maxSpeed = 1;

protected:
    void Start() override;
};
