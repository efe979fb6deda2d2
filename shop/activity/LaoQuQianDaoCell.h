#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
}
class DropItem;
struct StaticLaoQuQianDaoVo;

// One day of the challenge sign-in: its reward and one state marker (taken, claimable,
// battles still to fight, not yet open). A cell without a day hides itself.
class LaoQuQianDaoCell : public plat::Component {
public:
    PLAT_COMPONENT(LaoQuQianDaoCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticLaoQuQianDaoVo* row);
    void Show();
    void BtnClick(plat::GameObject* button);

    plat::Ref<DropItem> dropItem;
    std::vector<plat::Ref<plat::UILabel>> txtDays;
    plat::Ref<plat::GameObject> btnLingQu, btnGo;
    plat::Ref<plat::GameObject> objKeLingQu, objTiaoZhanZhong, objDaiKaiQi, objYiLingQu;
    const StaticLaoQuQianDaoVo* nowVo = nullptr;

protected:
    void Start() override;

private:
    // A refusal of the claim lets its button take presses again.
    void OnResult(const EventParam&);

    BusListeners listeners_;
};
