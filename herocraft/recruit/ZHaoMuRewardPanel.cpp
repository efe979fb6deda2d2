/*
 * Shows the hero of a single pull behind a random reveal effect, then after that effect's time
 * raises the hero's pop-up and closes itself. A reward text without a known hero closes the panel
 * at once.
 */
#include "herocraft/recruit/ZHaoMuRewardPanel.h"

#include "ui/widgets/ScreenKit.h"
#include "herocraft/recruit/HeroFirstGetManager.h"
#include "herocraft/recruit/RecruitUi.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

void ZHaoMuRewardPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("icon", icon);
    v.Field("imgColor", imgColor);
}

float ZHaoMuRewardPanel::RevealTime(int n) {
    static const float times[] = {0.7333333f, 0.7333333f, 0.6666667f, 0.5333333f};
    // Effects count from 1: effect 3 reads times[2], 0.6666667 s. A number outside 1 to 4 takes
    // the first time.
    return n >= 1 && n <= 4 ? times[n - 1] : times[0];
}

void ZHaoMuRewardPanel::Create(const std::string& str) {
    const StaticHeroVo* row = RecruitUi::FirstHero(str);
    if (!row) {
        plat::Log::Error("ZHaoMuRewardPanel: no hero in \"" + str + "\"");
        RecruitUi::CloseSelf(*this);
        return;
    }
    const StaticHeroVo hero = *row;
    effect = plat::Random::Shared().Range(1, 5);
    RecruitUi::Effect("Effects/ZhaoMuPanel/Dan_Chou_0" + std::to_string(effect), gameObject());
    ScreenKit::HeroIcon(icon, hero.icon);
    ScreenKit::ColorLetter(imgColor, hero.color);
    if (hero.color >= 3 && hero.color <= 5) ScreenKit::Sound("31_ObtainAorSorSS");
    plat::Ref<ZHaoMuRewardPanel> self(this);
    ScreenKit::After(RevealTime(effect), plat::ObjRef(gameObject()), [self, hero] {
        HeroFirstGetManager::Instance().ShowGetHero(hero);
        // The panel may be gone by now, so it is reached through the reference, not through this.
        if (ZHaoMuRewardPanel* p = self.Get()) RecruitUi::CloseSelf(*p);
    });
}
