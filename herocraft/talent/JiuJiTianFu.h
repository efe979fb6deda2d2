#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

struct StaticStarUpVo;

// Tab 7: the ultimate talent (600001) against a level cap that grows with the rebirth count,
// the bonuses of its next level, and a raise by one level or by as many as the points, the
// role level and the cap allow (up to ten).
class JiuJiTianFu : public plat::Component {
public:
    PLAT_COMPONENT(JiuJiTianFu)

    static constexpr int32_t kDefaultCap = 150;
    // The level cap at the current rebirth count; 150 (logged) without its row.
    static int32_t MaxLevel();

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnLevelUp, btnLevelUp10, btnInfo, ContainerTrans;
    plat::Ref<plat::UILabel> txtLevel, txtLevelUp10, txtNeedTianFu, txtNeedTianFu10;
    const StaticStarUpVo* nowStaticVo = nullptr;
    int32_t upNum = 0;
    int32_t maxLevel = kDefaultCap;

private:
    BusListeners listeners_;
};
