/*
 * Shows one hero in a pop-up and reports when it is gone. Create stores the hero and the callback
 * and draws through the virtual ShowView, which HeroFirstGetLiHuiPanel extends. Closing by the
 * button or the background is refused until closeTime has passed. The callback runs from
 * OnDestroyed and not from the button, so the caller hears of the close however the panel is
 * destroyed; HeroFirstGetManager relies on this to open the next pop-up.
 */
#include "herocraft/recruit/HeroFirstGetPanel.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/view/SpineHeroView.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/recruit/RecruitUi.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/PanelLoader.h"
#include "ui/text/AITool.h"
#include "ui/widgets/UITool.h"

void HeroFirstGetPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("closeTime", closeTime);
    v.Field("tsHero", tsHero);
    v.Field("trsEft0", trsEft0);
    v.Field("btnClose", btnClose);
    v.Field("txtName", txtName);
    v.Field("txtDingWei", txtDingWei);
    v.Field("imgColor", imgColor);
    v.Field("imgColorBg", imgColorBg);
    v.Field("imgDingWei", imgDingWei);
    v.Field("imgDingWeiBg", imgDingWeiBg);
    v.Field("stars", stars);
    v.Field("starContainer", starContainer);
}

void HeroFirstGetPanel::Start() {
    BindClick(btnClose.Get(), "BtnClick", &HeroFirstGetPanel::BtnClick);
    // The timer holds a Ref and not a raw pointer, and checks it when it fires, as the panel may
    // be gone by then.
    plat::Ref<HeroFirstGetPanel> self(this);
    ScreenKit::After(closeTime, plat::ObjRef(gameObject()), [self] {
        if (HeroFirstGetPanel* p = self.Get()) p->closeEnable = true;
    });
}

void HeroFirstGetPanel::Create(const StaticHeroVo& hero, CloseCallback callback) {
    staticHeroVo = hero;
    hasHero = true;
    cb = std::move(callback);
    ShowView();
}

// The background passes the close button on, so it meets the same closeEnable test as a direct
// tap.
void HeroFirstGetPanel::ClickCloseBg(plat::GameObject*) { BtnClick(btnClose.Get()); }

void HeroFirstGetPanel::BtnClick(plat::GameObject* btn) {
    // Taps before the delay ends are dropped, not remembered.
    if (btn != btnClose.Get() || !closeEnable) return;
    RecruitUi::CloseSelf(*this);
}

void HeroFirstGetPanel::ShowView() {
    if (!hasHero) return;
    const StaticHeroVo& h = staticHeroVo;
    ScreenKit::Sound("10huodehuoban");
    // The old figure is removed first, so drawing again leaves one figure.
    RecruitUi::DestroyChildren(tsHero.Get());
    if (plat::GameObject* go = RecruitUi::Effect("UI/BattlePanel/SpineActiveView", tsHero.Get()))
        if (auto* view = go->GetComponent<SpineHeroView>()) {
            view->Create(h, nullptr);
            view->ChangeAnimate("Attack02", 1, true);
            view->ChangeRanderQ(5);
        }
    if (plat::UILabel* l = txtName.Get()) {
        l->SetText(h.heroName);
        // Labels draw one colour: the gradient's top colour stands for it.
        l->SetColor(AITool::GetHeroNameColor(h.color));
    }
    struct Grade {
        const char* bg;
        const char* effect;
    };
    static const Grade grades[] = {{"img_namebg_bai", nullptr},
                                   {"img_namebg_lv", nullptr},
                                   {"img_namebg_lan", "Effects/HeroHeCheng/color/A"},
                                   {"img_namebg_zi", "Effects/HeroHeCheng/color/S"},
                                   {"img_namebg_cheng", "Effects/HeroHeCheng/color/SS"},
                                   {"img_namebg_hong", "Effects/HeroHeCheng/color/SSS"}};
    // The colour is the 1-based index of the table: 5 takes "img_namebg_cheng" and the SS effect.
    // Any other value leaves letter, background and effect untouched.
    if (h.color >= 1 && h.color <= 6) {
        ScreenKit::ColorLetter(imgColor, h.color);
        if (plat::UISprite* s = imgColorBg.Get()) s->SetSpriteName(grades[h.color - 1].bg);
        // The old effect is cleared even for colours 1 and 2, which have none of their own.
        RecruitUi::DestroyChildren(trsEft0.Get());
        if (const char* e = grades[h.color - 1].effect) RecruitUi::Effect(e, trsEft0.Get());
    }
    std::vector<plat::Widget*> shown;
    for (size_t i = 0; i < stars.size(); ++i)
        if (plat::Widget* w = stars[i].Get()) {
            // With 5 star widgets and a hero of 3 stars, indexes 0 to 2 are switched on and the
            // rest off. Only those 3 go into shown, so the row is centred on the visible stars.
            w->gameObject()->SetActive(int(i) < h.star);
            if (int(i) < h.star) shown.push_back(w);
        }
    if (plat::Widget* c = starContainer.Get()) UITool::SetWidgetCenter(c, shown, true, 0);
    std::string duty = h.battleDuty;
    // The duty text is put on one line: a line feed becomes a space and a carriage return is
    // dropped, so "a\r\nb" becomes "a b".
    std::replace(duty.begin(), duty.end(), '\n', ' ');
    duty.erase(std::remove(duty.begin(), duty.end(), '\r'), duty.end());
    ScreenKit::Text(txtDingWei, duty);
    struct Duty {
        const char* icon;
        const char* bg;
        plat::Color color;
    };
    static const Duty duties[] = {{"ty_gong", "gongbg", {255 / 255.f, 148 / 255.f, 148 / 255.f, 1}},
                                  {"ty_fu", "fubg", {139 / 255.f, 202 / 255.f, 255 / 255.f, 1}},
                                  {"ty_fang", "fangbg", {255 / 255.f, 216 / 255.f, 142 / 255.f, 1}}};
    // Types 1 to 3 pick icon, background and text colour together; for another type the duty text
    // is still set but its look stays as it was.
    if (h.type >= 1 && h.type <= 3) {
        const Duty& d = duties[h.type - 1];
        if (plat::UISprite* s = imgDingWei.Get()) {
            s->SetSpriteName(d.icon);
            s->MakePixelPerfect();
        }
        if (plat::UISprite* s = imgDingWeiBg.Get()) s->SetSpriteName(d.bg);
        if (plat::UILabel* l = txtDingWei.Get()) l->SetColor(d.color);
    }
}

void HeroFirstGetPanel::OnDestroyed() {
    // Without a hero there is nothing to report. The callback is moved out and cleared before the
    // call, so it runs at most once even if it leads back to this panel.
    if (cb && hasHero) {
        CloseCallback call = std::move(cb);
        cb = nullptr;
        call(staticHeroVo);
    }
    // PnClose is sent after the callback, so a pop-up the callback opens already exists when
    // listeners hear of this close. The base cleanup comes last, while the event still carries
    // this panel.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, EventParam(static_cast<BasePanel*>(this)));
    BasePanel::OnDestroyed();
}
