/*
 * Runs the working detail of one piece: it joins the cell, which draws the piece, with the side
 * controls, which draw prices and locks and send requests. Create stores piece and hero and
 * ShowView draws them. Start binds the buttons to ClickBtn and subscribes to the state events. A
 * click sends a packet and leaves equipVo as it is; the events reach UpdateEquip, which fetches
 * the piece again by index and redraws. If the piece cannot be found, the last drawing stays and
 * pieceGone blocks the buttons.
 */
#include "equip/info/EquipInfoOnePanel.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "equip/info/EquipInfoOneCell.h"
#include "equip/info/EquipPanelUi.h"
#include "ui/widgets/ScreenKit.h"
#include "equip/info/HeroEquipPacket.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/text/EquipVo.h"

namespace {
// Filled by position, so the order must match the members of EquipInfoSide::Names; a swapped pair
// would bind the wrong widgets without a compile error.
const EquipInfoSide::Names kNames{"btnStreng", "btnYiJian", "btnChat", "btnLock", "btnLockOff", "btnQiangHuaLock",
                                  "btnQiangHuaLockOff", "btnXiLian", "btnXiLianZhong", "txtNeedGold",
                                  "txtNeedGoldYiJian", "txtQiangHuaLock", "redpoint", "txtXuan", "imgXuan",
                                  "groupSale"};
} // namespace

void EquipInfoOnePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    side.Fields(v, kNames);
    v.Field("cell", cell);
    v.Field("btnZb", btnZb);
    v.Field("btnXieXia", btnXieXia);
    v.Field("container", container);
}

void EquipInfoOnePanel::OnRecord(const EquipInfoOneArgs& record) {
    Create(EquipPanelUi::Hero(record.heroIndex), record.piece, false);
}

void EquipInfoOnePanel::Create(std::optional<EquipHeroSource::Hero> hero, std::shared_ptr<EquipVo> vo, bool item) {
    nowHero = std::move(hero);
    equipVo = std::move(vo);
    itemShow = item;
    // The flag belongs to the previous piece; left set, it would block the buttons for the new
    // one.
    pieceGone = false;
    ShowView();
}

bool EquipInfoOnePanel::OpenForBagPiece(int32_t equipIndex) {
    // The piece is looked up before the panel is opened, so a wrong index does not leave an empty
    // panel on screen.
    auto vo = EquipPanelUi::BagPiece(equipIndex);
    UIManager* ui = UIManager::instance;
    if (!vo || !ui) {
        plat::Log::Error("EquipInfo: no bag piece " + std::to_string(equipIndex));
        return false;
    }
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::EquipInfoOnePanel);
    auto* p = go ? go->GetComponent<EquipInfoOnePanel>() : nullptr;
    // With no hero, DrawWear hides both the wear and the take-off button.
    if (p) p->Create(std::nullopt, vo, false);
    return p != nullptr;
}

// Buttons the template lacks are left out of the list. The closing Update draws the share
// countdown at once instead of a frame later.
void EquipInfoOnePanel::Start() {
    std::vector<plat::GameObject*> buttons = side.Buttons(BindsXiLian());
    for (auto* b : {btnZb.Get(), btnXieXia.Get()})
        if (b) buttons.push_back(b);
    for (auto* b : buttons) BindClick(b, "ClickBtn", &EquipInfoOnePanel::ClickBtn);
    Listen(true);
    Update();
}

void EquipInfoOnePanel::Remove() { Listen(false); }

void EquipInfoOnePanel::Listen(bool on) {
    EventCenter* ev = EventCenter::instance;
    // Calling it twice with the same value changes nothing, so an event does not get two
    // callbacks. When there is no EventCenter the flag stays as it was and a later call can still
    // subscribe.
    if (!ev || on == listening) return;
    // An override of ListenIds must return the same ids on both calls, or some listeners would
    // outlive the panel.
    for (int id : ListenIds()) {
        CallBackFunctionWithObject cb(this, &EquipInfoOnePanel::UpdateEquip);
        if (on) ev->AddListener(id, cb);
        else ev->RemoveListener(id, cb);
    }
    listening = on;
}

void EquipInfoOnePanel::Update() {
    // lastShowTime is the moment the wait ends, not the moment of sharing. It lives in the
    // DataPool, so the wait goes on when the panel is closed and opened for another piece.
    const float left = DataPool::instance ? DataPool::instance->lastShowTime - GameTimeNow() : 0;
    side.DrawShare(left);
}

// Gives 0 when there is no hero, and also when the hero is known but this piece is not on them, as
// when a bag piece is viewed for that hero.
int EquipInfoOnePanel::WearerIndex() const {
    return nowHero && equipVo && EquipPanelUi::Wears(*nowHero, equipVo->index) ? nowHero->index : 0;
}

void EquipInfoOnePanel::SetRequestHeroes() {
    side.strengHeroIndex = side.lockHeroIndex = WearerIndex();
    side.sounds = true;
    side.lockButtons = true;
}

void EquipInfoOnePanel::DrawCell() {
    if (auto* c = cell.Get()) c->Create(nowHero, equipVo, false, itemShow, -1);
}

void EquipInfoOnePanel::DrawWear() {
    // Reads equipVo without a check: ShowView has already returned if it is null. With a hero
    // exactly one of the two buttons is meant to be active.
    const bool wears = nowHero && EquipPanelUi::Wears(*nowHero, equipVo->index);
    if (auto* b = btnXieXia.Get()) b->SetActive(nowHero && wears);
    if (auto* b = btnZb.Get()) b->SetActive(nowHero && !wears);
}

void EquipInfoOnePanel::ShowView() {
    if (!equipVo) return;
    // Comes before side.Draw, which reads lockButtons to decide whether the lock buttons are
    // shown.
    SetRequestHeroes();
    side.equipVo = equipVo;
    side.Draw();
    DrawCell();
    DrawWear();
    // The cell sets its container height while drawing, so it is copied after DrawCell; earlier it
    // would be the height of the previous piece.
    if (auto* c = container.Get(); c && cell.Get() && cell.Get()->container.Get())
        c->SetHeight(cell.Get()->container.Get()->height());
    // side.Draw switches one of these two on again each time, so hiding them has to follow it.
    if (itemShow) {
        if (auto* b = side.btnQiangHuaLock.Get()) b->SetActive(false);
        if (auto* b = side.btnQiangHuaLockOff.Get()) b->SetActive(false);
    }
}

std::shared_ptr<EquipVo> EquipInfoOnePanel::Refetch() const {
    if (!equipVo) return nullptr;
    if (nowHero) {
        // The hero's current record: a state message may have replaced the worn pieces.
        std::optional<EquipHeroSource::Hero> hero = EquipPanelUi::Hero(nowHero->index);
        // If the hero's record cannot be found, the copy held by the panel is searched instead.
        if (!hero) hero = nowHero;
        if (auto worn = EquipPanelUi::WornPiece(*hero, equipVo->index)) return worn;
    }
    // Reached without a hero, and also for a piece just taken off, which is no longer worn but may
    // now be in the bag.
    return EquipPanelUi::BagPiece(equipVo->index);
}

void EquipInfoOnePanel::UpdateEquip(const EventParam&) {
    if (!equipVo) return;
    // The hero is renewed too, since the wear buttons and the request indices are worked out from
    // what nowHero wears.
    if (nowHero)
        if (auto hero = EquipPanelUi::Hero(nowHero->index)) nowHero = std::move(hero);
    auto found = Refetch();
    if (!found) {
        // Logged once per disappearance, not on each message. If a later message brings the piece
        // back, the flag is cleared and the buttons work again.
        if (!pieceGone) plat::Log::Info("EquipInfo: piece " + std::to_string(equipVo->index) + " is gone; drawing kept");
        pieceGone = true;
        return;
    }
    pieceGone = false;
    equipVo = std::move(found);
    ShowView();
}

void EquipInfoOnePanel::ClickBtn(plat::GameObject* btn) {
    if (!equipVo || pieceGone) return plat::Log::Error("EquipInfo: button of a piece that is gone");
    EquipInfoOneCell* c = cell.Get();
    // The on and off buttons of a pair share one handler, which reads the current state from the
    // piece. Refining gets the viewed hero's index even if the piece is not worn, unlike the lock
    // requests. The null test on btn at the end keeps a null click from matching an unset button.
    if (side.Is(btn, side.btnQiangHuaLock) || side.Is(btn, side.btnQiangHuaLockOff)) side.ToggleStrengSuo();
    else if (side.Is(btn, side.btnXiLian) || side.Is(btn, side.btnXiLianZhong)) side.OpenXiLian(nowHero ? nowHero->index : 0);
    else if (side.Is(btn, side.btnChat)) side.Share();
    else if (side.Is(btn, side.btnLock) || side.Is(btn, side.btnLockOff)) side.ToggleLock(true);
    else if (side.Is(btn, side.btnStreng)) side.StrengOne(c);
    else if (side.Is(btn, side.btnYiJian)) side.StrengLimit(c);
    else if (btn && btn == btnZb.Get()) Wear();
    else if (btn && btn == btnXieXia.Get()) TakeOff();
}

void EquipInfoOnePanel::Wear() {
    if (!nowHero) return;
    HeroEquipPacket pkt;
    pkt.operate = HeroEquipPacket::UP_EQUIP;
    pkt.equipIndex = equipVo->index;
    pkt.heroIndex = nowHero->index;
    ScreenKit::Send(pkt);
    EquipPanelUi::PlaySound("8_YiJianEquip");
    // Looked up while the panel still exists. After the Destroy below, the method uses local
    // variables and singletons, no members.
    const StaticEquipVo* row = EquipPanelUi::Row(equipVo->equipTemlateId);
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::EquipInfoOnePanel);
    EventCenter* ev = EventCenter::instance;
    if (ev) ev->CallEvent(GameEventTypeDefine::ClickEquipItem, EventParam(2));
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::HeroEquipSelectPanel);
    std::vector<const StaticEquipVo*> rows;
    if (row) rows.push_back(row);
    if (ev) ev->CallEvent(GameEventTypeDefine::ShowTaoZhuangTip, EventParam(rows));
}

void EquipInfoOnePanel::TakeOff() {
    // Whether the hero really wears the piece is not tested here; DrawWear shows this button just
    // for a worn one.
    if (!nowHero) return;
    HeroEquipPacket pkt;
    pkt.operate = HeroEquipPacket::DOWN_EQUIP;
    pkt.equipIndex = equipVo->index;
    pkt.heroIndex = nowHero->index;
    ScreenKit::Send(pkt);
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::EquipInfoOnePanel);
}

void EquipInfoOnePanel::OK(const EventParam&) {
    if (!equipVo) return;
    HeroEquipPacket pkt;
    pkt.operate = HeroEquipPacket::PIECE;
    pkt.equipIndex = equipVo->index;
    pkt.heroIndex = 0;
    ScreenKit::Send(pkt);
    // Closes by the panel's own id, so a derived panel closes itself.
    if (UIManager* ui = UIManager::instance) ui->Destroy(panelId);
}
