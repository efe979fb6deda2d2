#pragma once
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

struct StaticShenQiVo;

// One large card of the artifact list's strip: picture (a silhouette until activated), the
// hero's background, name, role letter and the artifact's badge.
class ShenQiListBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ShenQiListBar)

    static constexpr const char* kTemplate = "UI/ShenQiPanel/ShenQiListBar";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;

    plat::Ref<plat::GameObject> di, yijihuo, renwuzhong, weijihuo, kejihuo;
    plat::Ref<plat::UITexture> bgDi, img;
    plat::Ref<plat::UILabel> txtName, typeLabel;
    const StaticShenQiVo* staticShenQiVo = nullptr;
};
