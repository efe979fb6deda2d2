#pragma once
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/lists/EndlessScrollerBar.h"

struct StaticWuJinVo;

// One floor of the tower list; its data is the floor's table row.
class WuJinBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(WuJinBar)
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* go) override;

    const StaticWuJinVo* row = nullptr;
    plat::Ref<plat::UILabel> txtLevel;
    plat::Ref<plat::UISprite> imgDeco1, imgDeco2;
    plat::Ref<plat::GameObject> btnTiaoZhan, btnInfo, imgPass, imgLock;
};
