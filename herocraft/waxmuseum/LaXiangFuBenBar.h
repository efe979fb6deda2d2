#pragma once
#include <string>
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widget.h"

// One trial tier on the dungeon screen: its header (tap to expand or collapse) and, when open
// and expanded, a fight button per level; a button's scene object is named by its level.
class LaXiangFuBenBar : public plat::Component {
public:
    PLAT_COMPONENT(LaXiangFuBenBar)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(int type);
    void Show();
    void BtnChangeWid(plat::GameObject* go);
    void BtnNanDu(plat::GameObject* go);

    // Tier name, reward range and background; empty for an unknown tier.
    static std::string GetDesc(int type);
    static std::string GetReward(int type);
    static std::string GetSpriteName(int type);
    // The key of the level last chosen in a tier, per role.
    static std::string NanDuKey(int type);

    plat::Ref<plat::Widget> ownWidget;
    plat::Ref<plat::UISprite> BgSprite;
    plat::Ref<plat::UILabel> txtName, txtDiaoLuo, txtNanDu;
    plat::Ref<plat::GameObject> btnChallenge, groupAttack;
    std::vector<plat::Ref<plat::GameObject>> NanDuObjs, btnAtkObjs, btnEftAtkObjs;

    int fubenType = 0;
    int nowNanDu = 1;
    bool clicked = false;
};
