/*
 * Declares a list cell that is given one HeroVo through Create and keeps it next to the widgets
 * used to draw it.
 */
#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class HeroVo;

// One hero of the challenge's hero list, with the team it stands in.
class WeiMianZhanTiaoZhanCell : public plat::Component {
public:
    PLAT_COMPONENT(WeiMianZhanTiaoZhanCell)
    static constexpr int32_t kMainHero = 81000043;

    void Fields(plat::FieldVisitor& v) override;
    void Create(HeroVo* hero);
    void Show();
    void BtnClick(plat::GameObject* go);

    // Not owned, so the hero must outlive the cell's use of it. Null stands for an empty place,
    // since the hero list pads its rows with nulls.
    HeroVo* nowHero = nullptr;
    std::vector<plat::Ref<plat::GameObject>> xxs;
    plat::Ref<plat::UILabel> txtJie, txtLevel, LabelshangZhen;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> colorBg;
    plat::Ref<plat::GameObject> HeroIcon;

protected:
    void Start() override;
};
