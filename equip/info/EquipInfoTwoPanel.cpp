/*
 * Shows a hero's worn piece next to a bag piece and turns clicks into server requests. Create
 * stores the hero and both pieces, and ShowView passes them to the two sides, the cells and the
 * fitter. Listened events arrive in UpdateEquip, which looks both pieces up again by index and
 * redraws through ShowView. ClickBtn finds the side that owns a button and lets it act, while
 * Replace and TakeOff send a HeroEquipPacket and close the panel. The gone flags, set on refresh
 * and cleared by Create, block clicks on a piece that can no longer be found.
 */
#include "equip/info/EquipInfoTwoPanel.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "equip/info/EquipCompareFit.h"
#include "equip/info/EquipInfoOneCell.h"
#include "ui/panels/args/EquipInfoTwoArgs.h"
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
// Filled by position, so the order must follow EquipInfoSide::Names. The template counts txtXuan
// and imgXuan from 0 and the other numbered fields from 1, and this side's groupSale has no
// number.
const EquipInfoSide::Names kSide1{"btnStreng1", "btnYiJian1", "btnChat1", "btnLock1", "btnLockOff1",
                                  "btnQiangHuaLock1", "btnQiangHuaLockOff1", "btnXiLian1", "btnXiLianZhong1",
                                  "txtNeedGold1", "txtNeedGoldYiJian1", "txtQiangHuaLock1", "redpoint1", "txtXuan0",
                                  "imgXuan0", "groupSale"};
const EquipInfoSide::Names kSide2{"btnStreng2", "btnYiJian2", "btnChat2", "btnLock2", "btnLockOff2",
                                  "btnQiangHuaLock2", "btnQiangHuaLockOff2", "btnXiLian2", "btnXiLianZhong2",
                                  "txtNeedGold2", "txtNeedGoldYiJian2", "txtQiangHuaLock2", "redpoint2", "txtXuan1",
                                  "imgXuan1", "groupSale2"};
} // namespace

void EquipInfoTwoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    side1.Fields(v, kSide1);
    side2.Fields(v, kSide2);
    v.Field("wareCell", wareCell);
    v.Field("packageCell", packageCell);
    v.Field("btnZb", btnZb);
    v.Field("btnXieXia", btnXieXia);
    v.Field("compareFit", compareFit);
}

void EquipInfoTwoPanel::OnRecord(const EquipInfoTwoArgs& record) {
    Create(EquipPanelUi::Hero(record.heroIndex), record.worn, record.chosen);
}

// Clears the gone flags with the new pair; a flag left from earlier pieces would make ClickBtn
// refuse the new ones.
void EquipInfoTwoPanel::Create(std::optional<EquipHeroSource::Hero> hero, std::shared_ptr<EquipVo> ware,
                               std::shared_ptr<EquipVo> package) {
    nowHero = std::move(hero);
    wareEquip = std::move(ware);
    packageEquip = std::move(package);
    wareGone = packageGone = false;
    ShowView();
}

// Binds both sides' buttons and the panel's own two to the one handler ClickBtn. The closing
// Update draws the share countdown at once.
void EquipInfoTwoPanel::Start() {
    std::vector<plat::GameObject*> buttons = side1.Buttons(BindsXiLian());
    for (auto* b : side2.Buttons(BindsXiLian())) buttons.push_back(b);
    for (auto* b : {btnZb.Get(), btnXieXia.Get()})
        if (b) buttons.push_back(b);
    for (auto* b : buttons) BindClick(b, "ClickBtn", &EquipInfoTwoPanel::ClickBtn);
    Listen(true);
    Update();
}

// The registered callbacks hold this panel's address, so they have to go when it does.
void EquipInfoTwoPanel::Remove() { Listen(false); }

// The flag keeps a repeated call from registering twice. Without an event center it stays as it
// was, so a later call can still register. An override of ListenIds must return the same ids on
// both calls, or some listeners stay behind.
void EquipInfoTwoPanel::Listen(bool on) {
    EventCenter* ev = EventCenter::instance;
    if (!ev || on == listening) return;
    for (int id : ListenIds()) {
        CallBackFunctionWithObject cb(this, &EquipInfoTwoPanel::UpdateEquip);
        if (on) ev->AddListener(id, cb);
        else ev->RemoveListener(id, cb);
    }
    listening = on;
}

void EquipInfoTwoPanel::Update() {
    // One cooldown for every equipment panel: a share from either side blocks both.
    const float left = DataPool::instance ? DataPool::instance->lastShowTime - GameTimeNow() : 0;
    // With lastShowTime 130 and the clock at 100, both sides show 30 seconds; at 130 or later the
    // value is 0 or less and sharing is free.
    side1.DrawShare(left);
    side2.DrawShare(left);
}

// Side 1 names the hero only while that hero's record still holds the piece: hero 12 gives 12, and
// 0 once the piece is off. Side 2 is a bag piece and so carries 0.
void EquipInfoTwoPanel::SetRequestHeroes() {
    const int hero = nowHero && wareEquip && EquipPanelUi::Wears(*nowHero, wareEquip->index) ? nowHero->index : 0;
    side1.strengHeroIndex = side1.lockHeroIndex = hero;
    side2.strengHeroIndex = side2.lockHeroIndex = 0;
    // Silences the sides' own actions only; Replace plays its sound directly.
    side1.sounds = side2.sounds = false;
}

void EquipInfoTwoPanel::DrawCells() {
    if (auto* c = wareCell.Get()) c->Create(nowHero, wareEquip, false, false, -1);
    if (auto* c = packageCell.Get()) c->Create(nowHero, packageEquip, false, false, -1);
}

// The request heroes and pieces are set before the sides draw, and the fit runs last, once sides
// and cells have their content. Without an owner nothing is touched.
void EquipInfoTwoPanel::ShowView() {
    if (!HasOwner()) return;
    SetRequestHeroes();
    side1.equipVo = wareEquip;
    side2.equipVo = packageEquip;
    side1.Draw();
    side2.Draw();
    DrawCells();
    if (auto* f = compareFit.Get()) f->Fit();
}

std::shared_ptr<EquipVo> EquipInfoTwoPanel::RefetchWare() {
    if (!nowHero || !wareEquip) return nullptr;
    // Replaces the hero only when the lookup succeeds; otherwise the last known record stays and
    // is searched below.
    if (auto hero = EquipPanelUi::Hero(nowHero->index)) nowHero = std::move(hero);
    return EquipPanelUi::WornPiece(*nowHero, wareEquip->index);
}

// The event's content is not used; both pieces are read again whatever it says. A piece not found
// keeps its old record, so ShowView can still draw it, and its flag clears if a later event finds
// it again.
void EquipInfoTwoPanel::UpdateEquip(const EventParam&) {
    if (!HasOwner()) return;
    // Comes before ShowView because it also renews nowHero, which SetRequestHeroes reads to decide
    // the hero index.
    if (auto w = RefetchWare()) {
        wareEquip = std::move(w);
        wareGone = false;
    } else if (wareEquip) {
        wareGone = true;
    }
    // A side that never had a piece takes neither branch and is not marked gone; ClickBtn catches
    // it by its empty equipVo.
    if (auto p = packageEquip ? EquipPanelUi::BagPiece(packageEquip->index) : nullptr) {
        packageEquip = std::move(p);
        packageGone = false;
    } else if (packageEquip) {
        packageGone = true;
    }
    if (wareGone || packageGone) plat::Log::Info("EquipCompare: a compared piece is gone; its side keeps its drawing");
    ShowView();
}

// The hero index is passed directly here and does not come from the side's request indexes.
void EquipInfoTwoPanel::OpenXiLian(int side) {
    if (side == 1) side1.OpenXiLian(nowHero ? nowHero->index : 0);
    else side2.OpenXiLian(0);
}

void EquipInfoTwoPanel::ClickBtn(plat::GameObject* btn) {
    if (!btn) return;
    // These two belong to no side and do their own checks, so they are handled before the search
    // below.
    if (btn == btnZb.Get()) return Replace();
    if (btn == btnXieXia.Get()) return TakeOff();
    for (int k = 1; k <= 2; ++k) {
        EquipInfoSide& s = k == 1 ? side1 : side2;
        const bool gone = k == 1 ? wareGone : packageGone;
        EquipInfoOneCell* cell = k == 1 ? wareCell.Get() : packageCell.Get();
        const bool mine = [&] {
            // Asks for the refining buttons too, whatever BindsXiLian says, so a refining button
            // is recognised wherever it was bound.
            for (auto* b : s.Buttons(true))
                if (b == btn) return true;
            return false;
        }();
        if (!mine) continue;
        // Stops before any request goes out for a piece that was not found at the last refresh.
        if (gone || !s.equipVo) return plat::Log::Error("EquipCompare: button of a piece that is gone");
        // The on and off buttons of a lock lead to the same toggle, since the request carries no
        // wanted state.
        if (s.Is(btn, s.btnQiangHuaLock) || s.Is(btn, s.btnQiangHuaLockOff)) s.ToggleStrengSuo();
        else if (s.Is(btn, s.btnXiLian) || s.Is(btn, s.btnXiLianZhong)) OpenXiLian(k);
        else if (s.Is(btn, s.btnChat)) s.Share();
        else if (s.Is(btn, s.btnLock) || s.Is(btn, s.btnLockOff)) s.ToggleLock(false);
        else if (s.Is(btn, s.btnStreng)) s.StrengOne(cell);
        else if (s.Is(btn, s.btnYiJian)) s.StrengLimit(cell);
        return;
    }
}

// Sends only the bag piece and the hero; no separate take-off request goes out for the worn piece.
void EquipInfoTwoPanel::Replace() {
    if (!nowHero || !packageEquip || packageGone) return plat::Log::Error("EquipCompare: replace without a bag piece");
    HeroEquipPacket pkt;
    pkt.operate = HeroEquipPacket::UP_EQUIP;
    pkt.equipIndex = packageEquip->index;
    pkt.heroIndex = nowHero->index;
    ScreenKit::Send(pkt);
    EquipPanelUi::PlaySound("40_EquipmentReplacement");
    // Looked up before the panel is destroyed; after the Destroy calls only locals and globals are
    // used.
    const StaticEquipVo* row = EquipPanelUi::Row(packageEquip->equipTemlateId);
    if (UIManager* ui = UIManager::instance) {
        ui->Destroy(panelId);
        ui->Destroy(PANEL_ID::HeroEquipSelectPanel);
    }
    std::vector<const StaticEquipVo*> rows;
    // A template without a table row leaves the list empty, and the event is still raised.
    if (row) rows.push_back(row);
    if (EventCenter* ev = EventCenter::instance) ev->CallEvent(GameEventTypeDefine::ShowTaoZhuangTip, EventParam(rows));
}

// Unlike Replace, this plays no sound, raises no event and leaves the selection panel open.
void EquipInfoTwoPanel::TakeOff() {
    if (!nowHero || !wareEquip || wareGone) return plat::Log::Error("EquipCompare: take off without a worn piece");
    HeroEquipPacket pkt;
    pkt.operate = HeroEquipPacket::DOWN_EQUIP;
    pkt.equipIndex = wareEquip->index;
    pkt.heroIndex = nowHero->index;
    ScreenKit::Send(pkt);
    if (UIManager* ui = UIManager::instance) ui->Destroy(panelId);
}

// Needs no hero, because operate 3 goes out with hero index 0.
void EquipInfoTwoPanel::OK(const EventParam&) {
    if (!packageEquip) return;
    HeroEquipPacket pkt;
    pkt.operate = HeroEquipPacket::PIECE;
    pkt.equipIndex = packageEquip->index;
    pkt.heroIndex = 0;
    ScreenKit::Send(pkt);
    if (UIManager* ui = UIManager::instance) ui->Destroy(panelId);
}
