#include "squad/task/ZuDuiTaskHeroCell.h"

#include <algorithm>

#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "hero/view/HeroIcon.h"
#include "platform/widgets/UITexture.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/task/ZuDuiTaskTaskTempData.h"

void ZuDuiTaskHeroCell::Fields(plat::FieldVisitor& v) {
    v.Field("heroIcon", heroIcon);
    v.Field("gou", gou);
}

void ZuDuiTaskHeroCell::Start() {
    if (HeroIcon* icon = heroIcon.Get())
        BindTap(this, icon->gameObject(), "BtnClick", &ZuDuiTaskHeroCell::BtnClick);
    listeners_.Add(GameEventTypeDefine::ZuDuiHeroSelect, RefCallback(this, &ZuDuiTaskHeroCell::CheckUp));
}

void ZuDuiTaskHeroCell::Create(std::shared_ptr<HeroVo> h, std::function<void(std::shared_ptr<HeroVo>)> c,
                               std::shared_ptr<std::vector<std::shared_ptr<HeroVo>>> chosen) {
    hero = std::move(h);
    cb = std::move(c);
    nowSelectHero = std::move(chosen);
    ShowView();
}

void ZuDuiTaskHeroCell::ShowView() {
    HeroIcon* icon = heroIcon.Get();
    if (icon) {
        icon->CreateHeroVo(hero);
        icon->HideInfo();
    }
    CheckUp();
    const ZuDuiTaskTaskTempData* temp = ZuDuiTaskTaskTempData::instance.get();
    dark = hero && temp && temp->ToolFindIfHave(hero->index);
    if (icon && hero) ScreenKit::Tint(icon->icon.Get() ? icon->icon.Get()->gameObject() : nullptr, !dark);
}

void ZuDuiTaskHeroCell::CheckUp(const EventParam&) {
    const bool chosen = hero && nowSelectHero && std::find(nowSelectHero->begin(), nowSelectHero->end(), hero) != nowSelectHero->end();
    ScreenKit::Show(gou, chosen);
}

void ZuDuiTaskHeroCell::BtnClick(plat::GameObject*) {
    if (!hero) return;
    if (dark) return ScreenKit::Tip("该伙伴已在其他小队中");
    if (cb) cb(hero);
    CheckUp();
}
