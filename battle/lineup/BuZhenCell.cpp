/*
 * Runs one slot of the line-up stage in two modes, told apart by nowChangeHero. While that is
 * null, a tap opens the slot's buttons and a drag moves the cell; while it holds a hero, a tap
 * asks the server to place that hero here. The tap handlers leave nowHero alone: it changes in
 * Create or when RESPONSE_BUZHEN arrives, and both then redraw the figure. Cells hear
 * BuZhenShangZhen to enter placing mode and ClickStage to leave it.
 */
#include "battle/lineup/BuZhenCell.h"

#include "battle/lineup/BuZhenPacket.h"
#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenVo.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "hero/model/HeroVo.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Runtime.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"

namespace {
constexpr const char* kViewTemplate = "UI/BattlePanel/SpineActiveView";
constexpr const char* kEffect = "Effects/BuZhenPanel/Shang_Zhen";
// Has to stay above the resting values of 4 * pos + 2, which run from 2 to 22 for slots 0 to 5, so
// that a held figure is not sorted among the others.
constexpr int kDragOrder = 40;

// Gives 0 without a runtime, so a drag timed then measures 0 seconds and does not count as a long
// one.
float Now() {
    plat::Runtime* rt = plat::Runtime::Current();
    return rt ? float(rt->clock().time) : 0.f;
}
// Handlers read the argument back with std::any_cast, so its exact type is part of each event's
// contract; a handler such as OnShangZhen ignores a payload of another type.
void Raise(int id, const EventParam& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}
} // namespace

void BuZhenCell::Fields(plat::FieldVisitor& v) {
    UIDragDropItem::Fields(v);
    v.Field("heroGroup", heroGroup);
    v.Field("pos", pos);
    v.Field("heroViewParents", heroViewParents);
    v.Field("groupBtns", groupBtns);
    v.Field("btnXiaZhen", btnXiaZhen);
    v.Field("btnPeiYang", btnPeiYang);
    v.Field("shangZhenEftGroup", shangZhenEftGroup);
    v.Field("boxSelf", boxSelf);
    v.Field("boxShangZhen", boxShangZhen);
}

void BuZhenCell::OnCreated() {
    // The resting place is taken once, before any drag, because every release puts the cell back
    // here.
    initPos = gameObject()->localPosition();
    BindTap(this, btnXiaZhen.Get(), "ClickXiaZhen", &BuZhenCell::ClickXiaZhen);
    BindTap(this, btnPeiYang.Get(), "ClickPeiYang", &BuZhenCell::ClickPeiYang);
    // The place-here area is a tap on the slot too.
    BindTap(this, boxShangZhen.Get(), "OnItemClick", &BuZhenCell::OnItemClick);
    if (EventCenter* ec = EventCenter::instance) {
        ec->AddListener(Opcodes::RESPONSE_BUZHEN, CallBackFunctionWithObject(this, &BuZhenCell::OnBuZhen));
        ec->AddListener(GameEventTypeDefine::ClickStage, CallBackFunctionWithObject(this, &BuZhenCell::OnClickStage));
        ec->AddListener(GameEventTypeDefine::BuZhenShangZhen, CallBackFunctionWithObject(this, &BuZhenCell::OnShangZhen));
    }
    ShowBtns(false);
}

// Each listener added in OnCreated is taken off with the same id, object and method, so a listener
// added there needs its line here too.
void BuZhenCell::OnDestroyed() {
    if (EventCenter* ec = EventCenter::instance) {
        ec->RemoveListener(Opcodes::RESPONSE_BUZHEN, CallBackFunctionWithObject(this, &BuZhenCell::OnBuZhen));
        ec->RemoveListener(GameEventTypeDefine::ClickStage, CallBackFunctionWithObject(this, &BuZhenCell::OnClickStage));
        ec->RemoveListener(GameEventTypeDefine::BuZhenShangZhen, CallBackFunctionWithObject(this, &BuZhenCell::OnShangZhen));
    }
}

// The row is kept as a plain pointer and not owned, so it has to outlive its use here; cb_ is
// called when a tap opens the buttons.
void BuZhenCell::Create(std::shared_ptr<HeroVo> hero, const StaticHeroVo* row, int sysId_, std::function<void(BuZhenCell*)> cb_) {
    nowHero = std::move(hero);
    staticHero = row;
    sysId = sysId_;
    cb = std::move(cb_);
    DrawView();
}

void BuZhenCell::DrawView() {
    plat::Runtime* rt = plat::Runtime::Current();
    // The old figure goes first, since the new one is made under the same parent and the two would
    // otherwise stand together.
    if (heroView && rt) rt->Destroy(heroView->gameObject());
    heroView = nullptr;
    if (nowHero && heroViewParents) {
        // Rebuilt on every refresh, so a changed skin always shows.
        if (plat::GameObject* go = PanelLoader::Instantiate(kViewTemplate, heroViewParents.Get())) {
            heroView = go->GetComponent<SpineHeroView>();
            if (heroView) {
                heroView->Create(nowHero->templateId, -1, nowHero->pifuId);
                // Slots lie four apart in the order, so slot 0 draws at 2 and slot 1 at 6;
                // OnItemPress restores the same value and must use the same formula.
                heroView->ChangeRanderQ(4 * pos + 2);
            }
        }
    } else {
        ShowBtns(false);
    }
    if (boxSelf) boxSelf->SetActive(true);
    if (boxShangZhen) boxShangZhen->SetActive(false);
}

void BuZhenCell::OnBuZhen(const EventParam&) {
    BuZhenVo* vo = DataPool::instance ? DataPool::instance->buzhenVo.get() : nullptr;
    if (!vo) return;
    const auto& slots = vo->GetIndexZhenRong(BuZhenPanel::buzhenIndex);
    // A slot beyond the end of the list reads as index 0 instead of out of range: with three
    // entries, pos 4 gives 0.
    const int32_t index = pos >= 0 && pos < int(slots.size()) ? slots[pos] : 0;
    nowHero = BuZhenPanel::FindHero(index);
    // The row is looked up again with the hero, so the two always describe the same one, or are
    // both null for an empty slot.
    staticHero = nowHero ? BuZhenPanel::Row(nowHero->templateId) : nullptr;
    DrawView();
}

// Exactly one of the two boxes is left on, so a tap lands either on the slot itself or on the
// place-here area.
void BuZhenCell::SetChangeHero(std::shared_ptr<HeroVo> hero) {
    nowChangeHero = std::move(hero);
    if (boxSelf) boxSelf->SetActive(!nowChangeHero);
    if (boxShangZhen) boxShangZhen->SetActive(nowChangeHero != nullptr);
}

void BuZhenCell::OnShangZhen(const EventParam& arg) {
    if (const auto* h = std::any_cast<std::shared_ptr<HeroVo>>(&arg)) SetChangeHero(*h);
}

// Cells raise this event themselves as well, so one tap can close the buttons and end placing mode
// in all listening cells.
void BuZhenCell::OnClickStage(const EventParam&) {
    ShowBtns(false);
    SetChangeHero(nullptr);
}

void BuZhenCell::ShowBtns(bool show) {
    if (groupBtns) groupBtns->SetActive(show);
}

void BuZhenCell::OnItemClick() {
    if (nowChangeHero) {
        // The early return keeps nowChangeHero, so placing mode goes on and the player can still
        // pick another slot.
        if (nowHero && nowHero->isMainRole) {
            if (UIManager::instance) UIManager::instance->CreateTipsPanel("主角不能替换下阵");
            return;
        }
        BuZhenPacket pkt(BuZhenPacket::SHANGZHEN, pos, nowChangeHero->index, BuZhenPanel::buzhenIndex);
        if (GameMain::instance) GameMain::instance->Send(pkt);
        BuZhenPanel::PlaySound("46_ShangZhenSuccess");
        // The payload order is slot, template id, line-up index; listeners have to read it by
        // position.
        Raise(GameEventTypeDefine::BuZhenUp, std::vector<int>{pos, nowChangeHero->templateId, BuZhenPanel::buzhenIndex});
        if (shangZhenEftGroup) PanelLoader::Instantiate(kEffect, shangZhenEftGroup.Get());
        // Comes last because OnClickStage clears nowChangeHero, which the packet and the BuZhenUp
        // event above still read.
        Raise(GameEventTypeDefine::ClickStage, gameObject());
        return;
    }
    // After a long drag mv is set, so the click that follows closes buttons instead of opening
    // them; the flag is used up by that one click.
    if (!mv && nowHero) {
        ShowBtns(true);
        if (cb) cb(this);
    } else {
        Raise(GameEventTypeDefine::ClickStage, gameObject());
    }
    mv = false;
}

void BuZhenCell::OnItemPress(bool pressed) {
    if (heroView) heroView->ChangeRanderQ(pressed ? kDragOrder : 4 * pos + 2);
}

void BuZhenCell::OnDragDropStart() {
    Raise(GameEventTypeDefine::DragDrop, true);
    Raise(GameEventTypeDefine::ClickEquipItem, 8);
    startTime = Now();
    // An empty slot, or any slot in placing mode, must not follow the finger; OnDragDropMove
    // checks this flag on each step.
    ifMv = !nowChangeHero && nowHero;
}

void BuZhenCell::OnDragDropMove(plat::Vec2 delta) {
    if (ifMv) UIDragDropItem::OnDragDropMove(delta);
}

void BuZhenCell::OnDragDropRelease(plat::GameObject*) {
    Raise(GameEventTypeDefine::DragDrop, false);
    ifMv = false;
    // The drop point has to be read before the cell jumps back to initPos, since BuZhenMove
    // listeners get the cell and can find it only in targetPoint.
    targetPoint = gameObject()->localPosition();
    gameObject()->SetLocalPosition(initPos);
    // With the limit at 0.2 seconds, a drag of 0.3 marks the next click as part of the drag, while
    // one of 0.1 still counts as a tap.
    if (Now() - startTime >= kMoveTime) mv = true;
    Raise(GameEventTypeDefine::BuZhenMove, this);
}

void BuZhenCell::ClickXiaZhen(plat::GameObject*) {
    ShowBtns(false);
    if (!nowHero) return;
    if (nowHero->isMainRole) {
        if (UIManager::instance) UIManager::instance->CreateTipsPanel("主角不能下阵");
        return;
    }
    // The figure stays until the RESPONSE_BUZHEN handler redraws the slot from the model.
    BuZhenPacket pkt(BuZhenPacket::XIAZHEN, pos, nowHero->index, BuZhenPanel::buzhenIndex);
    if (GameMain::instance) GameMain::instance->Send(pkt);
    Raise(GameEventTypeDefine::BuZhenDown, int(pos));
}

void BuZhenCell::ClickPeiYang(plat::GameObject*) {
    ShowBtns(false);
    if (!nowHero) return;
    BuZhenPanel::OpenHero(nowHero, pos, sysId);
}
