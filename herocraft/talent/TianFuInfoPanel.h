#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

struct StaticHeroTianFuVo;
struct TianFuVo;

// The detail of one base-tree talent (173): what it grants, its prerequisites, its level and
// cost, and the raise, which first raises its prerequisite chain as far as the points go.
class TianFuInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(TianFuInfoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const StaticHeroTianFuVo* row);
    void ShowView(const EventParam& = {});
    void ClickBtn(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnLevelUp;
    plat::Ref<plat::UILabel> txtName, txtLevel, txtPrice, txtTiaoJianTF, txtDesc, txtDesc1, txtDesc0, txtSkillDesc;
    plat::Ref<plat::UITexture> skillIcon, imgAdd, imgAdd1, imgAdd0;
    plat::Ref<plat::UISprite> imgSkillType;
    plat::Ref<plat::GameObject> skillInfoGroup, groupNormal, groupNormalShuXing, groupLingZhu;
    plat::Ref<plat::UISprite> nameContainer;
    plat::Ref<plat::GameObject> guideTip76, guideTip118;

    const StaticHeroTianFuVo* staticVo = nullptr;
    const TianFuVo* tianfuVo = nullptr;

protected:
    void OnDestroyed() override;

private:
    // The cost shown; none when the cost row is missing (the label then reads "0").
    const int32_t* Price() const;
    BusListeners listeners_;
};
