#pragma once
#include <cstdint>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

struct StaticHeroTianFuVo;

// One talent of a base tree: its icon, its level or opening level, and a hint when it can be
// raised now; a press opens the talent's detail panel (173).
class TianFuCell : public plat::Component {
public:
    PLAT_COMPONENT(TianFuCell)

    // Talents of the base trees have five levels.
    static constexpr int32_t kTreeLevels = 5;

    // Appends the prerequisite chain of a talent, depth first in table order, each prerequisite
    // before its own; walked from its last entry to its first when raising, so the deepest go
    // first. A talent reached along two paths is listed twice. A prerequisite that leads back to
    // a talent on the way (a cycle in the table) is logged and not followed; nothing is listed
    // below a talent whose `openLevel` the role has not reached.
    static void GetTianFuList(int32_t id, std::vector<int32_t>& list);
    // Points the chain still needs to bring every prerequisite to level 5.
    static int64_t ChainCost(const std::vector<int32_t>& chain);

    void Fields(plat::FieldVisitor& v) override;
    void OnCreated() override;
    void Start() override;

    // -1 hides the cell.
    void Create(int32_t id);
    void Show();
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> imgType;
    plat::Ref<plat::UILabel> txtLevel, txtOpen;
    plat::Ref<plat::GameObject> imgTip;
    const StaticHeroTianFuVo* staticVo = nullptr;

private:
    bool created_ = false;
};
