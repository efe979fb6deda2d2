/*
 * Runs the growth screen around its three pages. Create takes a hero and a line-up, ChangeSelect
 * switches the page, and both go through ShowPages, which hands the hero and the effect callback
 * to the visible page. The hero is remembered by index and looked up in the model on use, so a
 * replaced record is picked up by itself. Server messages refresh the parts separately: removed
 * heroes rebuild the material list and the dots, hero info redraws the plate and the dots.
 */
#include "herocraft/growth/HeroJinJiePanel.h"

#include <array>

#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/info/ZhenYingDefine.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "hub/reddot/RedPointTool.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIPanel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/PanelLoader.h"

void HeroJinJiePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("btnLeft", btnLeft);
    v.Field("btnRight", btnRight);
    v.Field("nowHeroInfo", nowHeroInfo);
    v.Field("txtHeroName", txtHeroName);
    v.Field("leveUpEftTrs", leveUpEftTrs);
    v.Field("selectGroup", selectGroup);
    v.Field("scrollView", scrollView);
    v.Field("shengJiPanel", shengJiPanel);
    v.Field("shengXingPanel", shengXingPanel);
    v.Field("shengJiePanel", shengJiePanel);
    v.Field("ptShengXing", ptShengXing);
    v.Field("ptShengJie", ptShengJie);
    v.Field("bgTexture", bgTexture);
}

void HeroJinJiePanel::Start() {
    started_ = true;
    if (SelectGroup* g = selectGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &HeroJinJiePanel::ChangeSelect);
        g->SetIndex(1);
    }
    ChangeSelect(1);
    if (EventCenter* bus = EventCenter::instance) {
        // Two handlers listen to the same message: one rebuilds the material list, the other the
        // dots. OnDestroyed has to remove both.
        bus->AddListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroJinJiePanel::ShowHero));
        bus->AddListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroJinJiePanel::UpdatePt));
        // The plate shows the hero as the server now has it.
        bus->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroJinJiePanel::OnHeroInfo));
    }
    BindClick(btnLeft.Get(), "BtnClick", &HeroJinJiePanel::BtnClick);
    BindClick(btnRight.Get(), "BtnClick", &HeroJinJiePanel::BtnClick);
}

void HeroJinJiePanel::OnDestroyed() {
    // Listeners are added in Start, so a screen destroyed before it started has none to remove.
    if (started_ && EventCenter::instance) {
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroJinJiePanel::ShowHero));
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroJinJiePanel::UpdatePt));
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroJinJiePanel::OnHeroInfo));
    }
    BasePanel::OnDestroyed();
}

// The model owns the record; the raw pointer is good for immediate use and should not be kept
// across messages. Null when the index is no longer in the model.
HeroVo* HeroJinJiePanel::Hero() const {
    const HeroModel* m = GrowthHeroes::Model();
    const auto h = m ? m->GetHero(nowHeroIndex) : nullptr;
    return h.get();
}

void HeroJinJiePanel::OnRecord(const HeroJinJieArgs& record) {
    Create(record.hero.get(), record.sysId);
}

// A null hero leaves the screen as it was. The index must be stored before the calls at the end,
// because they all find the hero through Hero().
void HeroJinJiePanel::Create(HeroVo* hero, int id) {
    Dispatch("Create", [&] {
        if (!hero) return;
        nowHero = hero;
        nowHeroIndex = hero->index;
        sysId = id;
        buzhenHero.clear();
        const HeroModel* m = GrowthHeroes::Model();
        if (HeroLineUps::current && m)
            for (int32_t index : HeroLineUps::current->GetZhenRong(sysId)) {
                const auto h = m->GetHero(index);
                if (!h || h->isMainRole) continue;
                // nowPos counts in the filtered list, not in the line-up. With main role, A, B and
                // the hero B, buzhenHero holds A and B and nowPos becomes 1. A hero outside the
                // line-up leaves nowPos unchanged.
                if (h->index == hero->index) nowPos = int(buzhenHero.size());
                buzhenHero.push_back(h->index);
            }
        ShowPages(false);
        PlaceList(nowType == 1);
        ShowView();
        ShowHero();
        UpdatePt();
    });
}

// changePage selects the page's ChangePage, used on a tab switch, which resets the hero selection
// on the level and rank pages; otherwise ChangeHero swaps the hero and keeps it. Activation comes
// first because those pages ignore selection updates while inactive.
void HeroJinJiePanel::ShowPages(bool changePage) {
    HeroVo* h = Hero();
    if (HeroShengJiPanel* p = shengJiPanel.Get()) p->gameObject()->SetActive(nowType == 1);
    if (HeroShengXingPanel* p = shengXingPanel.Get()) p->gameObject()->SetActive(nowType == 2);
    if (HeroPinJiePanel* p = shengJiePanel.Get()) p->gameObject()->SetActive(nowType == 3);
    plat::GameObject* list = scrollView ? scrollView->gameObject() : nullptr;
    if (nowType == 1) {
        if (HeroShengJiPanel* p = shengJiPanel.Get()) {
            if (changePage) p->ChangePage(h, Effect());
            else p->ChangeHero(h, list, Effect());
        }
    } else if (nowType == 2) {
        if (HeroShengXingPanel* p = shengXingPanel.Get()) {
            if (changePage) p->ChangePage(h, Effect());
            else p->ChangeHero(h, Effect());
        }
    } else if (nowType == 3) {
        if (HeroPinJiePanel* p = shengJiePanel.Get()) {
            if (changePage) p->ChangePage(h, Effect());
            else p->ChangeHero(h, Effect());
        }
    }
}

// The level tab gets a lower and shorter list (346 high against 398). Resize comes last so that it
// works with the new position and clip region.
void HeroJinJiePanel::PlaceList(bool levelTab) {
    EndlessScrollView* list = scrollView.Get();
    if (!list) return;
    plat::GameObject* go = list->gameObject();
    const plat::Vec3 p = go->localPosition();
    go->SetLocalPosition({p.x, levelTab ? -286.f : -253.f, p.z});
    if (plat::UIPanel* panel = list->panel.Get()) {
        const plat::Vec4 r = panel->baseClipRegion();
        panel->SetBaseClipRegion({r.x, r.y, 564.f, levelTab ? 346.f : 398.f});
    }
    list->Resize();
}

void HeroJinJiePanel::ChangeSelect(int index) {
    Dispatch("ChangeSelect", [&] {
        // Set before anything else: ShowPages and GetHeroList both read nowType.
        nowType = index;
        if (SelectGroup* g = selectGroup.Get()) g->SetIndex(index);
        if (index == 2 || index == 3) {
            if (HeroShengJiPanel* p = shengJiPanel.Get()) {
                p->ResetItem();
                // Drops the experience items picked on the level page, so they don't stay selected
                // behind another tab.
                ShengJiSelection::ClearItems();
            }
            ShowPages(true);
            ScreenKit::Text(txtTitle, index == 2 ? "升星" : "升阶");
            // The level page hides this list on its item view, so the other tabs have to turn it
            // back on.
            ScreenKit::Show(scrollView, true);
            PlaceList(false);
        } else if (index == 1) {
            ShowPages(true);
            ScreenKit::Text(txtTitle, "升级");
            PlaceList(true);
        }
        // Each tab has its own candidates, so the list is rebuilt after every switch.
        ShowHero();
    }, plat::ScriptArg(index));
}

void HeroJinJiePanel::OnHeroInfo(const EventParam&) {
    ShowView();
    UpdatePt();
}

void HeroJinJiePanel::ShowView() {
    const HeroVo* h = Hero();
    if (!h) return;
    if (ShengJiSelectHero* plate = nowHeroInfo.Get()) plate->Create(Hero(), false);
    const StaticHeroVo* row = GrowthHeroes::Row(h->templateId);
    // Without a static row the name is blank and race 0 goes into the background choice.
    ScreenKit::Text(txtHeroName, row ? row->heroName : std::string());
    if (plat::UITexture* bg = bgTexture.Get()) {
        const std::string name = ZhenYingDefine::GetZhongZuBg(HeroZhongZu::BgRace(h->templateId, row ? row->zhongzu : 0));
        // Without the picture loaded the texture keeps its path, for the drawer to find it.
        const AssetPtr pic = ResourceManager::GetBigPic(name);
        bg->SetTexture(pic ? pic->name : "BigPic/" + name);
    }
}

// A hero missing from the model gives an empty list, which ShowHero turns into kMinRows blank
// rows.
std::vector<HeroVo*> HeroJinJiePanel::GetHeroList() const {
    const HeroVo* h = Hero();
    return h ? GrowthHeroes::Candidates(nowType, *h) : std::vector<HeroVo*>{};
}

void HeroJinJiePanel::ShowHero(const EventParam&) {
    EndlessScrollView* list = scrollView.Get();
    if (!list) return;
    list->Remove();
    for (const HeroRow& row : GrowthHeroes::Rows(GetHeroList(), kMinRows)) list->AddChild(kBarPath, row);
    list->Init();
}

void HeroJinJiePanel::UpdatePt(const EventParam&) {
    const HeroVo* h = Hero();
    // The first entry is the star-up dot, the second the rank-up dot; both are off without a hero.
    const std::array<bool, 2> dots = h ? RedPointTool::ShengXingShengJie(*h) : std::array<bool, 2>{false, false};
    ScreenKit::Show(ptShengXing, dots[0]);
    ScreenKit::Show(ptShengJie, dots[1]);
}

void HeroJinJiePanel::BtnClick(plat::GameObject* btn) {
    // A hero outside the line-up pages on from the position last held, which may lie past the
    // end of a line-up that has since shrunk: the steps wrap as from the list's own ends.
    const int n = int(buzhenHero.size());
    if (n == 0) return;
    // With n = 3, left goes from 0 to 2 and right from 2 to 0. From a stale position 5, left gives
    // 2 and right 0, so the index used below is always in range.
    if (btn == btnLeft.Get()) nowPos = nowPos <= 0 || nowPos > n ? n - 1 : nowPos - 1;
    else if (btn == btnRight.Get()) nowPos = nowPos < 0 || nowPos >= n - 1 ? 0 : nowPos + 1;
    else return;
    const HeroModel* m = GrowthHeroes::Model();
    const auto next = m ? m->GetHero(buzhenHero[size_t(nowPos)]) : nullptr;
    // If the hero is gone, the screen stays but nowPos has moved, so another press steps past it.
    // Otherwise Create rebuilds the paging list from the current line-up.
    if (next) Create(next.get(), sysId);
}

// The pages pass different numbers, but the argument is ignored and the same effect plays.
void HeroJinJiePanel::AddLaXiangLeveUpEft(int) {
    ScreenKit::PlayEffect(leveUpEftTrs.Get(), "Effects/shengji/laxiangshengji", kEftTime);
}
