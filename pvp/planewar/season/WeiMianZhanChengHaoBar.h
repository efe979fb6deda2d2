#pragma once
#include <functional>

#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollerBar.h"

struct StaticTitleVo;

// One plane-war title: its badge at the owned level, its text, wear or take off, or the
// not-yet-owned mark, and the level preview.
class WeiMianZhanChengHaoBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(WeiMianZhanChengHaoBar)
    struct Args {
        const StaticTitleVo* title = nullptr;
        std::function<void(const StaticTitleVo&)> cb; // the panel's preview
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* obj) override;

    const StaticTitleVo* staticTitleVo = nullptr;
    std::function<void(const StaticTitleVo&)> cb;
    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::GameObject> tsChengHao, btnShengJiYuLan, btnPeiDai, btnXieXia, btnWeiHuoDe, btnPreview;

protected:
    void Start() override;
};
