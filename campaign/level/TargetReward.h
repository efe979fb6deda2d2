#pragma once
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
}
class DropItem;

// The next stage target on the campaign screen: its stage and either an item reward or the
// battle speed it unlocks. A click opens the list of all targets.
class TargetReward : public plat::Component {
public:
    PLAT_COMPONENT(TargetReward)

    void Fields(plat::FieldVisitor& v) override;
    void Create(int level, const std::string& drop);
    void BtnClick(plat::GameObject* go);

    // Shared with the list row: an item reward of three parts fills the icon, a speed target of
    // two shows the badge with its multiplier; the speed caption goes to `caption`.
    static void Display(const std::string& reward, DropItem* icon, plat::GameObject* badge, plat::UILabel* txtSpeed,
                        plat::UILabel* caption);
    // "2-10" of the level row named "第二章-2-10".
    static std::string StageLabel(int level);

    plat::Ref<plat::UILabel> txtLevel;
    plat::Ref<DropItem> dropItem;
    plat::Ref<plat::GameObject> addSpeed;
    plat::Ref<plat::UILabel> txtSpeed;

protected:
    void Start() override;
};
