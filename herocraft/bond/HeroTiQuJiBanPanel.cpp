/*
 * Turns spare heroes into bond value, from a selection of limited size or in one bulk sweep. The
 * selection is kept in ShengJiSelection, outside the panel: FangRu stores it there and fires
 * ShengJiSelectHero, on which SelectHero redraws the slots and the expected gain. OnClick asks
 * about worn equipment and high colours before ConfirmOk sends the packet and sets waiting, which
 * the listeners registered in Start clear again. YiJian bypasses the selection and sends batches
 * built straight from Candidates.
 */
#include "herocraft/bond/HeroTiQuJiBanPanel.h"

#include <algorithm>
#include <cmath>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "equip/yijian/HeroYiJianEquipPacket.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/bond/HeroTiQuJiBanPacket.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/growth/GrowthUi.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "herocraft/talent/TianFuTables.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"

namespace {

// The equipment list can hold null entries for empty places, so its size alone does not tell
// whether something is worn.
bool Wears(const HeroVo& h) {
    return std::any_of(h.equips.begin(), h.equips.end(), [](const auto& e) { return e != nullptr; });
}

// Either condition is enough, and a level of exactly 1300 is not. Start uses this for the button's
// grey look and YiJian for the real gate, so the two agree.
bool YiJianOpen() { return HeroAttrHooks::GuaJiLevel() > 1300 || HeroAttrHooks::ZhuanShen() > 0; }

} // namespace

// Equal heroes give false both ways round, the strict order that std::stable_sort requires.
bool HeroTiQuJiBanPanel::SortHero2(const HeroVo* a, const HeroVo* b) {
    const int ca = GrowthHeroes::Color(*a), cb = GrowthHeroes::Color(*b);
    if (ca != cb) return ca < cb;
    if (a->pinjie != b->pinjie) return a->pinjie < b->pinjie;
    if (a->star != b->star) return a->star < b->star;
    return a->templateId > b->templateId;
}

// The result holds raw pointers and is meant for use at once; callbacks that run later keep a hero
// index and look the hero up again. A null nowHero simply excludes no hero on that ground.
std::vector<HeroVo*> HeroTiQuJiBanPanel::Candidates(const HeroVo* nowHero, bool sorted) {
    const bool testPlat = GameMain::instance && GameMain::instance->platId == PlatDefine::Plat_Test;
    std::vector<HeroVo*> out;
    for (HeroVo* h : GrowthHeroes::Idle()) {
        if ((nowHero && h->index == nowHero->index) || h->isMainRole || GrowthHeroes::IsExpHero(*h)) continue;
        if (HeroCraftHooks::OnTanSuo(h->index) || (!testPlat && GrowthHeroes::IsRanked806(*h))) continue;
        out.push_back(h);
    }
    // Stable, so heroes that tie on every key keep the order Idle gave them.
    if (sorted) std::stable_sort(out.begin(), out.end(), SortHero2);
    return out;
}

// A hero without a static row adds nothing to the sum.
int32_t HeroTiQuJiBanPanel::Gain(const std::vector<HeroVo*>& heros, int percent) {
    int32_t sum = 0;
    for (const HeroVo* h : heros)
        if (const StaticHeroVo* row = GrowthHeroes::Row(h->templateId)) sum += row->jibanzhi;
    // The bonus applies to the whole sum and is rounded down once: a sum of 105 at 15 percent is
    // 120.75, so 120.
    return int32_t(std::floor((float(percent) / 100.f + 1.f) * float(sum)));
}

void HeroTiQuJiBanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtJiBan", txtJiBan);
    v.Field("txtAdd", txtAdd);
    v.Field("btnShengJi", btnShengJi);
    v.Field("btnFangRu", btnFangRu);
    v.Field("btnYiJian", btnYiJian);
    v.Field("myscroller", myscroller);
    v.Field("cells", cells);
}

void HeroTiQuJiBanPanel::Start() {
    for (auto* b : {&btnShengJi, &btnFangRu, &btnYiJian}) BindClick(b->Get(), "OnClick", &HeroTiQuJiBanPanel::OnClick);
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroTiQuJiBanPanel::LianHuaSucccess));
        bus->AddListener(GameEventTypeDefine::ShengJiSelectHero, CallBackFunctionWithObject(this, &HeroTiQuJiBanPanel::SelectHero));
        bus->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroTiQuJiBanPanel::ShowView));
        bus->AddListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &HeroTiQuJiBanPanel::ShowView));
        bus->AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &HeroTiQuJiBanPanel::OnRefused));
        // Remembered so that OnDestroyed removes the listeners only if they were added.
        listening_ = true;
    }
    // Has to come before the ShowView below, which draws whatever selection is stored.
    ShengJiSelection::ResetHeros(kLimit);
    // Only the look changes here: the button still takes clicks, and YiJian answers them with a
    // tip while it is closed.
    AITool::SetImgGrey(btnYiJian.Get(), !YiJianOpen());
    // Opened by id: the hero is the one the hero screen shows.
    if (!created_ && DataPool::instance && DataPool::instance->uiData)
        if (HeroVo* shown = DataPool::instance->uiData->nowHeroPanelHero) nowHeroIndex = shown->index;
    ShowView();
}

void HeroTiQuJiBanPanel::OnDestroyed() {
    if (listening_)
        if (EventCenter* bus = EventCenter::instance) {
            bus->RemoveListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroTiQuJiBanPanel::LianHuaSucccess));
            bus->RemoveListener(GameEventTypeDefine::ShengJiSelectHero, CallBackFunctionWithObject(this, &HeroTiQuJiBanPanel::SelectHero));
            bus->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroTiQuJiBanPanel::ShowView));
            bus->RemoveListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &HeroTiQuJiBanPanel::ShowView));
            bus->RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &HeroTiQuJiBanPanel::OnRefused));
        }
    BasePanel::OnDestroyed();
}

// Looked up by index on each call, since the hero may have been removed since the panel opened;
// null then, or without a model.
HeroVo* HeroTiQuJiBanPanel::NowHero() const {
    const HeroModel* m = GrowthHeroes::Model();
    return m ? m->GetHero(nowHeroIndex).get() : nullptr;
}

// Setting created_ keeps a later Start from replacing this hero with the one on the hero screen. A
// null hero is stored as index 0.
void HeroTiQuJiBanPanel::Create(HeroVo* hero) {
    created_ = true;
    nowHeroIndex = hero ? hero->index : 0;
    ShowView();
}

void HeroTiQuJiBanPanel::ShowView(const EventParam&) {
    // ShowView also listens to the hero and role pushes, so either of them ends the wait for an
    // answer.
    waiting = false;
    SelectHero();
    const int64_t jiban = DataPool::instance ? DataPool::instance->roleVo.jiban : 0;
    ScreenKit::Text(txtJiBan, std::to_string(jiban));
    EndlessScrollView* list = myscroller.Get();
    if (!list) return;
    // A redraw keeps the list where the player scrolled it.
    plat::UIPanel* clip = list->panel.Get();
    // Has to be read before Remove and the refill, because MoveToOffset puts it back once the new
    // rows are in.
    const plat::Vec2 kept = clip ? clip->clipOffset() : plat::Vec2{};
    list->Remove();
    for (const HeroRow& row : GrowthHeroes::Rows(Candidates(NowHero(), true), kMinRows)) list->AddChild(kBarPath, row);
    list->Init();
    list->MoveToOffset(kept);
}

void HeroTiQuJiBanPanel::SelectHero(const EventParam&) {
    // Each slot is emptied first and the picks then fill from the front, so a shorter selection
    // leaves no old hero in the slots behind it.
    for (auto& c : cells)
        if (c) c->Create(nullptr, showEft);
    const std::vector<HeroVo*> picked = ShengJiSelection::Heros();
    for (size_t i = 0; i < picked.size() && i < cells.size(); ++i)
        if (cells[i]) cells[i]->Create(picked[i], showEft);
    plat::UILabel* add = txtAdd.Get();
    if (!add) return;
    add->SetText("+" + std::to_string(Gain(picked, TianFuTables::TiQuJiBanPercent())));
    if (plat::UILabel* base = txtJiBan.Get()) {
        plat::Vec3 p = base->gameObject()->localPosition();
        // Puts the gain right behind the bond value: a base label at x 40 and 120 wide places it
        // at x 160.
        p.x += float(base->width());
        add->gameObject()->SetLocalPosition(p);
    }
    // With nothing picked the label is hidden instead of reading "+0".
    add->gameObject()->SetActive(!picked.empty());
}

// The selection is emptied first because its heroes are gone. showEft is raised only around this
// one redraw, so later redraws pass false to the slots.
void HeroTiQuJiBanPanel::LianHuaSucccess(const EventParam&) {
    if (UIDataModel* d = ShengJiSelection::Data()) d->shengjiSelectHeros = {};
    showEft = true;
    ShowView();
    showEft = false;
}

// Leaves the selection as it is, so the player can press the button again without picking anew.
void HeroTiQuJiBanPanel::OnRefused(const EventParam&) { waiting = false; }

void HeroTiQuJiBanPanel::OnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnFangRu.Get()) return FangRu();
    if (btn == btnYiJian.Get()) return YiJian();
    if (btn != btnShengJi.Get()) return;
    const std::vector<HeroVo*> picked = ShengJiSelection::Heros();
    if (picked.empty()) return;
    ifRareS = false;
    for (const HeroVo* h : picked) {
        // The first picked hero that wears something stops the extraction. Agreeing only takes
        // that hero's equipment off, so the player has to press the button again, and is asked
        // again for the next such hero. The callback keeps the index because the hero may be gone
        // by the time of the answer.
        if (Wears(*h)) {
            const int32_t index = h->index;
            ScreenKit::Confirm(GrowthUi::EquipQuestion(*h), gameObject(), [index] {
                const HeroModel* m = GrowthHeroes::Model();
                if (const auto hero = m ? m->GetHero(index) : nullptr) GrowthUi::DropAllEquip(*hero);
            });
            return;
        }
        // Colours above 3 need a confirmation here; the bulk sweep in YiJian draws the same line
        // and leaves them out.
        if (GrowthHeroes::Color(*h) > 3) ifRareS = true;
    }
    if (!ifRareS) return ConfirmOk();
    // The panel may be closed while the question is open, so the callback goes through a Ref and
    // does nothing once that is empty.
    plat::Ref<HeroTiQuJiBanPanel> self(this);
    ScreenKit::Confirm("放入的伙伴中有珍惜度S以上的伙伴，是否继续", gameObject(), [self] {
        if (HeroTiQuJiBanPanel* p = self.Get()) p->ConfirmOk();
    });
}

void HeroTiQuJiBanPanel::ConfirmOk() {
    // Read again rather than passed in, as the selection may have changed while the question was
    // open. waiting stops a second packet for the same heroes.
    const std::vector<HeroVo*> picked = ShengJiSelection::Heros();
    if (waiting || picked.empty()) return;
    ScreenKit::Sound("14_ExtractJiBan");
    HeroTiQuJiBanPacket pkt;
    for (const HeroVo* h : picked) pkt.lianhuaHeros.push_back(h->index);
    ScreenKit::Send(pkt);
    waiting = true;
}

// Candidates come lowest first, so of 40 suitable heroes the 15 lowest are put in. Heroes in the
// hall and colours above 5 are passed over and do not use up a place.
void HeroTiQuJiBanPanel::FangRu() {
    std::vector<HeroVo*> chosen;
    for (HeroVo* h : Candidates(NowHero(), true)) {
        if (HeroTuJianGuanModel::InHall(h->index) || GrowthHeroes::Color(*h) > 5) continue;
        chosen.push_back(h);
        if (chosen.size() == size_t(kLimit)) break;
    }
    ShengJiSelection::SetHeros(std::move(chosen));
    if (EventCenter* bus = EventCenter::instance)
        bus->CallEvent(GameEventTypeDefine::ShengJiSelectHero, EventParam(static_cast<BasePanel*>(this)));
}

void HeroTiQuJiBanPanel::YiJian() {
    if (!YiJianOpen()) return ScreenKit::Tip("通关7-100开启一键分解");
    // The callback holds only this index and nothing of the panel, so it still works after the
    // panel has closed.
    const int32_t shown = nowHeroIndex;
    ScreenKit::Confirm("是否一键分解所有未上锁的A、B、C品质的角色？", gameObject(), [shown] {
        const HeroModel* m = GrowthHeroes::Model();
        const auto now = m ? m->GetHero(shown) : nullptr;
        std::vector<int32_t> batch;
        // Captures batch by reference, which is fine because it is called only inside this
        // callback. The clear after the move gives the vector a defined empty state for the next
        // round.
        auto send = [&batch] {
            HeroTiQuJiBanPacket pkt;
            pkt.lianhuaHeros = std::move(batch);
            batch.clear();
            ScreenKit::Send(pkt);
        };
        // Unsorted, since all that qualify are sent and the order does not matter.
        for (HeroVo* h : Candidates(now.get(), false)) {
            if (GrowthHeroes::Color(*h) > 3) continue;
            // The equipment comes off in its own packet, sent before the batch that contains the
            // hero.
            if (Wears(*h)) {
                HeroYiJianEquipPacket off;
                off.operate = HeroYiJianEquipPacket::DOWN_EQUIP;
                off.heroIndex = h->index;
                ScreenKit::Send(off);
            }
            // Checked before adding, so a full batch leaves only when another hero follows: 250
            // heroes go out as 100, 100 and, after the loop, 50.
            if (batch.size() >= kBatch) send();
            batch.push_back(h->index);
        }
        if (!batch.empty()) send();
    });
}
