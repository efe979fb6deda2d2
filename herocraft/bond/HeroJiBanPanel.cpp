/*
 * Shows a hero's four bond cells, the hero's plate and the bond currency held against the next
 * cost, and reports the spend once a bond has opened. Create sets the hero, with Start as the
 * fallback, and ShowView fetches that hero again and refills the widgets on each role or hero
 * response. ArmSpendReport, called when a story's answer is sent, leaves a pending record that
 * OnHeroes reports and clears when the hero's bond level has caught up.
 */
#include "herocraft/bond/HeroJiBanPanel.h"

#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/model/HeroModel.h"
#include "hero/view/NowHeroInfo.h"
#include "herocraft/bond/HeroTiQuJiBanPanel.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticHeroPool.h"
#include "platform/runtime/Runtime.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

namespace {
constexpr float kEftTime = 3.f;
}

void HeroJiBanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
    v.Field("cell3", cell3);
    v.Field("cell4", cell4);
    v.Field("txtJiBan", txtJiBan);
    v.Field("nowHeroInfo", nowHeroInfo);
    v.Field("bgTexture", bgTexture);
    v.Field("eftTrs", eftTrs);
    v.Field("btnTiQu", btnTiQu);
}

void HeroJiBanPanel::Start() {
    BindClick(btnTiQu.Get(), "BtnClick", &HeroJiBanPanel::BtnClick);
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &HeroJiBanPanel::ShowView));
        bus->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroJiBanPanel::OnHeroes));
        // Remembered so that OnDestroyed removes listeners only if they were added.
        listening_ = true;
    }
    // Opened by id from the hero screen: the hero is the one that screen shows.
    if (!created_ && DataPool::instance && DataPool::instance->uiData)
        if (HeroVo* shown = DataPool::instance->uiData->nowHeroPanelHero) Create(shown);
}

void HeroJiBanPanel::OnDestroyed() {
    if (listening_)
        if (EventCenter* bus = EventCenter::instance) {
            // These removals must name the same opcodes and methods as the additions in Start; a
            // change to one list needs the same change in the other.
            bus->RemoveListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &HeroJiBanPanel::ShowView));
            bus->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroJiBanPanel::OnHeroes));
        }
    // A bond story still open is closed together with this panel.
    if (UIManager* ui = UIManager::instance)
        if (ui->GetPanelById(PANEL_ID::HERO_JiBan_JUQING_PANEL)) ui->Destroy(PANEL_ID::HERO_JiBan_JUQING_PANEL);
    BasePanel::OnDestroyed();
}

void HeroJiBanPanel::Create(HeroVo* hero) {
    const HeroModel* m = GrowthHeroes::Model();
    // Only the index is taken from the argument. The panel keeps the model's shared pointer, which
    // holds the hero alive while shown. If none is found, created_ stays false and Start can still
    // pick the hero.
    nowHero = hero && m ? m->GetHero(hero->index) : nullptr;
    if (!nowHero) return;
    created_ = true;
    ShowView();
}

void HeroJiBanPanel::ShowView(const EventParam&) {
    const HeroModel* m = GrowthHeroes::Model();
    // The hero is fetched again by index, since an update may have put a new object in the model.
    // If it is gone, nowHero becomes null and the panel keeps its last drawing.
    if (nowHero && m) nowHero = m->GetHero(nowHero->index);
    if (!nowHero) return;
    const HeroVo& h = *nowHero;
    // The cells' callbacks hold this reference instead of a bare pointer and test it before use,
    // so one that comes after the panel has gone does nothing.
    plat::Ref<HeroJiBanPanel> self(this);
    int p = 1;
    for (auto* c : {&cell1, &cell2, &cell3, &cell4}) {
        if (JiBanCell* cell = c->Get())
            cell->Create(p, h.index, [self](int tpe) {
                if (HeroJiBanPanel* panel = self.Get()) panel->AddLaXiangLeveUpEft(tpe);
            });
        ++p;
    }
    if (NowHeroInfo* plate = nowHeroInfo.Get()) plate->Create(nowHero);
    const StaticHeroVo* row = GrowthHeroes::Row(h.templateId);
    if (plat::UITexture* bg = bgTexture.Get()) {
        const AssetPtr pic = ResourceManager::GetBigPic(
            HeroZhongZu::GetZhongZuBg(HeroZhongZu::BgRace(h.templateId, row ? row->zhongzu : 0)));
        // When no texture was found the name is emptied, so the picture of an earlier hero is not
        // kept.
        bg->SetTexture(pic && pic->kind == plat::AssetKind::Texture ? pic->name : std::string());
    }
    const int64_t jiban = DataPool::instance ? DataPool::instance->roleVo.jiban : 0;
    // The cost is that of the level after the present one; without a config row it shows as 0.
    const int32_t cost = row ? JiBanCell::NextCost(*row, h.jibanLevel) : 0;
    ScreenKit::Text(txtJiBan, std::to_string(jiban) + "/" + std::to_string(cost));
}

void HeroJiBanPanel::ArmSpendReport(int32_t heroIndex, int bond) {
    const HeroModel* m = GrowthHeroes::Model();
    const auto h = m ? m->GetHero(heroIndex) : nullptr;
    const StaticHeroVo* row = h ? GrowthHeroes::Row(h->templateId) : nullptr;
    if (!row || bond < 1) return;
    // The cost is fixed now, for the step from level bond - 1 to bond: bond 3 takes the cost at
    // level 2. There is one record, so a later call replaces a report still waiting.
    pending_ = {heroIndex, bond, JiBanCell::NextCost(*row, bond - 1)};
}

void HeroJiBanPanel::OnHeroes(const EventParam& obj) {
    ShowView(obj);
    if (pending_.bond < 1) return;
    const HeroModel* m = GrowthHeroes::Model();
    const auto h = m ? m->GetHero(pending_.heroIndex) : nullptr;
    // Hero responses can come before the bond has opened, so the record waits: with bond 3
    // pending, level 2 keeps it and level 3 lets the report go out.
    if (!h || h->jibanLevel < pending_.bond) return;
    const int64_t balance = DataPool::instance ? DataPool::instance->roleVo.jiban : 0;
    // The cost is negated because it is a spend.
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance)
        sdk->ReportCoinTrade("开启羁绊", "18", -int64_t(pending_.cost), balance);
    // Clearing the record keeps the next hero response from reporting the same spend again. It is
    // cleared without an SDK too.
    pending_ = {};
}

void HeroJiBanPanel::AddLaXiangLeveUpEft(int tpe) {
    // tpe counts from 1, so 3 gives "Effects/jiban/NEW/jibanyouxia". The range check keeps the
    // array index within its four names; any other value leaves the path without a name.
    static const char* names[] = {"jibanzuoshang", "jibanyoushang", "jibanyouxia", "jibanzuoxia"};
    const std::string path = std::string("Effects/jiban/NEW/") + (tpe >= 1 && tpe <= 4 ? names[tpe - 1] : "");
    ScreenKit::PlayEffect(eftTrs.Get(), path, kEftTime);
}

void HeroJiBanPanel::BtnClick(plat::GameObject* btn) {
    // Without a hero the extraction panel is not opened, because its Create is given the hero
    // shown here.
    if (!btn || btn != btnTiQu.Get() || !nowHero) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::HERO_TIQUJIBAN_Panel);
    if (auto* tiQu = go ? go->GetComponent<HeroTiQuJiBanPanel>() : nullptr) tiQu->Create(nowHero.get());
}
