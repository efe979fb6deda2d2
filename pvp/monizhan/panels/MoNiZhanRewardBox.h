#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

class DropItem;

// A win-count reward box of the support record: its reward, whether it can be claimed, and
// the claim or the reward's detail on a tap.
class MoNiZhanRewardBox : public plat::Component {
public:
    PLAT_COMPONENT(MoNiZhanRewardBox)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::string& reward);
    void BtnClick(plat::GameObject* go);

    plat::Ref<DropItem> dropItem;
    plat::Ref<plat::GameObject> objKeLingQu;
    int32_t yazhuWinCount = 0; // 1, 3 or 5, set by the template
    std::string staticVo;

protected:
    void Start() override;
};
