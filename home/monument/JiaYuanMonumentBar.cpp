/*
 * Fills one row of the monument's list: Create unpacks the player record from the std::any, keeps
 * a copy and draws name, level, head and stars from it.
 */
#include "home/monument/JiaYuanMonumentBar.h"

#include "hero/view/HeroStarComponent.h"
#include "home/panels/HomeUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanMonumentBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("imgHead", imgHead);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("starComponent", starComponent);
}

void JiaYuanMonumentBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast yields null for another type instead of throwing, so a row
    // given other data skips the drawing.
    if (const auto* vo = std::any_cast<FeiQiuVo>(&data)) {
        feiQiuVo = *vo;
        Show();
    }
}

void JiaYuanMonumentBar::Show() {
    ScreenKit::Literal(txtName, feiQiuVo.roleName);
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(feiQiuVo.level));
    HomeUi::SetHeroHead(imgHead.Get(), feiQiuVo.templateId);
    if (HeroStarComponent* star = starComponent.Get()) star->Create(feiQiuVo.zhuanshen);
}
