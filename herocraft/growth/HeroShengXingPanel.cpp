/*
 * Runs the star-up page, from showing the picked material heroes to sending the request that
 * consumes them. The picks live in the shared ShengJiSelection and are read afresh for each redraw
 * and each send, so the panel has no list of its own. A tap on the star-up button passes through
 * BtnClick, ConfirmOk and Send, with questions to the player in between. Because time can pass at
 * each question, every one of these steps looks up the grown hero again through Hero().
 */
#include "herocraft/growth/HeroShengXingPanel.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/growth/GrowthUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/HeroAddStarPacket.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "herocraft/growth/YiJianShengXingPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

void HeroShengXingPanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("btnShengJi", btnShengJi);
    v.Field("btnYiJianShengXing", btnYiJianShengXing);
    v.Field("cells", cells);
    v.Field("objCells", objCells);
    v.Field("objManXing", objManXing);
    v.Field("txtGouLiang", txtGouLiang);
    v.Field("showEft", showEft);
}

void HeroShengXingPanel::Start() {
    started_ = true;
    for (plat::GameObject* b : {btnShengJi.Get(), btnYiJianShengXing.Get()})
        if (b) BindTap(this, b, "BtnClick", &HeroShengXingPanel::BtnClick);
    // Each listener added here needs its twin in OnDestroyed with the same event and method, or
    // the bus would keep calling a destroyed panel.
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroShengXingPanel::LianHuaSucccess));
        bus->AddListener(GameEventTypeDefine::ShengJiSelectHero, CallBackFunctionWithObject(this, &HeroShengXingPanel::SelectHero));
        bus->AddListener(GameEventTypeDefine::PnClose, CallBackFunctionWithObject(this, &HeroShengXingPanel::OnPnClose));
        bus->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroShengXingPanel::ShowView));
    }
    SelectHero();
}

void HeroShengXingPanel::OnDestroyed() {
    // If Start never ran, nothing was registered, so there is nothing to remove.
    if (!started_ || !EventCenter::instance) return;
    EventCenter* bus = EventCenter::instance;
    bus->RemoveListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroShengXingPanel::LianHuaSucccess));
    bus->RemoveListener(GameEventTypeDefine::ShengJiSelectHero, CallBackFunctionWithObject(this, &HeroShengXingPanel::SelectHero));
    bus->RemoveListener(GameEventTypeDefine::PnClose, CallBackFunctionWithObject(this, &HeroShengXingPanel::OnPnClose));
    bus->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroShengXingPanel::ShowView));
}

// nowHero is a raw pointer that can outlive the player's ownership of the hero, so it is checked
// against the owned heroes first. Callers must handle nullptr.
HeroVo* HeroShengXingPanel::Hero() const { return GrowthHeroes::Owned(nowHero) ? nowHero : nullptr; }

bool HeroShengXingPanel::YiJianUnlocked() {
    const DataPool* pool = DataPool::instance;
    if (!pool) return false;
    // An unset hook counts as 0, which keeps the feature locked. A guaji value of 1800 is still
    // locked; 1801, or a zhuanshen of 1, opens it.
    const int guaji = pool->hooks.guajiLevel ? pool->hooks.guajiLevel() : 0;
    const int zhuanshen = pool->hooks.zhuanshen ? pool->hooks.zhuanshen() : 0;
    return guaji > 1800 || zhuanshen > 0;
}

void HeroShengXingPanel::ChangePage(HeroVo* hero, CallBackFunctionWithInt obj) {
    nowHero = hero;
    // The reset comes before the redraw, because SelectHero fills the cells from this selection.
    ShengJiSelection::ResetHeros(kLimit);
    cb = std::move(obj);
    ShowView();
    // ShowView returns early without an owned hero, so this call makes sure the cells are
    // refreshed in that case too.
    SelectHero();
}

void HeroShengXingPanel::ChangeHero(HeroVo* hero, CallBackFunctionWithInt obj) {
    nowHero = hero;
    // An empty callback leaves the earlier one in place. Unlike ChangePage, the current picks are
    // kept.
    if (obj) cb = std::move(obj);
    ShowView();
}

void HeroShengXingPanel::ShowView(const EventParam&) {
    const HeroVo* h = Hero();
    if (!h) return;
    SelectHero();
    ScreenKit::Show(txtGouLiang, GrowthHeroes::Color(*h) < 6);
}

void HeroShengXingPanel::SelectHero(const EventParam&) {
    if (!gameObject()->activeInHierarchy()) return;
    // Every cell is blanked first, so with three picks the fourth and fifth cells do not keep
    // heroes from an earlier draw.
    for (auto& c : cells)
        if (c) c->Create(nullptr, showEft);
    const std::vector<HeroVo*> picked = ShengJiSelection::Heros();
    for (size_t i = 0; i < picked.size() && i < cells.size(); ++i)
        if (cells[i]) cells[i]->Create(picked[i], showEft);
    const HeroVo* h = Hero();
    const bool full = h && h->star >= 6;
    ScreenKit::Show(objManXing, full);
    ScreenKit::Show(objCells, !full);
    AITool::SetImgGrey(btnShengJi.Get(), full);
    AITool::SetImgGrey(btnYiJianShengXing.Get(), full || !YiJianUnlocked());
}

void HeroShengXingPanel::LianHuaSucccess(const EventParam&) {
    if (!gameObject()->activeInHierarchy()) return;
    // Emptied before the redraw, so that heroes picked before the removal are not drawn again.
    if (UIDataModel* d = ShengJiSelection::Data()) d->shengjiSelectHeros = {};
    ShowView();
}

void HeroShengXingPanel::OnPnClose(const EventParam& obj) {
    // The pointer form of any_cast gives null for another payload type instead of throwing, and
    // the dynamic_cast then lets only the one-click panel through.
    const BasePanel* const* p = std::any_cast<BasePanel*>(&obj);
    if (!p || !*p || !dynamic_cast<const YiJianShengXingPanel*>(*p)) return;
    // Must come before ShowView, since SelectHero does nothing while the object is inactive.
    gameObject()->SetActive(true);
    ShengJiSelection::ResetHeros(kLimit);
    ShowView();
}

void HeroShengXingPanel::BtnClick(plat::GameObject* btn) {
    HeroVo* h = Hero();
    if (!h) return;
    if (btn == btnYiJianShengXing.Get()) {
        if (!YiJianUnlocked()) {
            ScreenKit::Tip("通关9-200解锁一键升星");
            return;
        }
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::YiJianShengXingPanel);
        if (YiJianShengXingPanel* p = go ? go->GetComponent<YiJianShengXingPanel>() : nullptr) {
            // The page hides only once the other panel is really there; OnPnClose brings it back
            // when that panel closes.
            gameObject()->SetActive(false);
            p->Create(h);
        }
        return;
    }
    if (btn != btnShengJi.Get()) return;
    if (h->star > 5) {
        ScreenKit::Tip("该伙伴已满星");
        return;
    }
    const std::vector<HeroVo*> picked = ShengJiSelection::Heros();
    if (picked.size() != size_t(kLimit)) {
        ScreenKit::Tip("英雄不足");
        return;
    }
    plat::ObjRef owner(gameObject());
    ifRareS = false;
    for (const HeroVo* m : picked) {
        if (GrowthUi::FirstWithEquip({const_cast<HeroVo*>(m)})) {
            // The answer arrives later, so the index is captured and the hero looked up again
            // rather than holding a pointer. Agreeing only drops the equipment: the player has to
            // tap star-up again, and the next equipped pick then raises its own question.
            const int32_t index = m->index;
            ScreenKit::Confirm(GrowthUi::EquipQuestion(*m), owner, [index] {
                const HeroModel* model = GrowthHeroes::Model();
                if (const auto hero = model ? model->GetHero(index) : nullptr) GrowthUi::DropAllEquip(*hero);
            });
            return;
        }
        if (GrowthHeroes::Color(*m) > 3) ifRareS = true;
    }
    plat::Ref<HeroShengXingPanel> self(this);
    if (ifRareS)
        ScreenKit::Confirm("放入的伙伴中有珍惜度S以上的伙伴，是否继续", owner, [self] { if (self) self->ConfirmOk(); });
    else
        ConfirmOk();
}

void HeroShengXingPanel::ConfirmOk() {
    const HeroVo* h = Hero();
    if (!h) return;
    // This is the step from 5 to 6 stars. A hero of colour 6 or more skips the question and goes
    // straight to Send.
    if (h->star == 5 && GrowthHeroes::Color(*h) < 6) {
        plat::Ref<HeroShengXingPanel> self(this);
        plat::ObjRef owner(gameObject());
        ScreenKit::After(0.21f, owner, [self, owner] {
            if (self)
                ScreenKit::Confirm(
                    "所有伙伴能够升星的星级封顶6星，当SS及SS以下的伙伴升级到达6星后，将无法继续给SSS伙伴充当升星材料，是否仍然要升星？",
                    owner, [self] { if (self) self->Send(true); });
        });
        return;
    }
    Send(false);
}

void HeroShengXingPanel::Send(bool withEffect) {
    const HeroVo* h = Hero();
    const std::vector<HeroVo*> picked = ShengJiSelection::Heros();
    // Checked again because the hero or the picks may have changed while a question was open.
    if (!h || picked.size() != size_t(kLimit)) return;
    HeroAddStarPacket pkt;
    pkt.heroIndex = h->index;
    for (const HeroVo* m : picked) pkt.heros.push_back(m->index);
    ScreenKit::Send(pkt);
    ScreenKit::Sound("49_ShengXingHero");
    // The callback runs only after the six-star question was accepted; the direct path passes
    // false.
    if (withEffect && cb) cb(1);
}
