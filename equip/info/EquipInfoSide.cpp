/*
 * Holds the controls beside a piece's detail: strengthening, both locks, refining and sharing. The
 * owner sets equipVo, the two hero indices, sounds and lockButtons first, then calls Draw, which
 * turns them into prices, colours and visible buttons. The action methods check what can be
 * checked locally, send a packet and show a tip, without changing equipVo; the new state appears
 * when the owner hands over a fresh piece and draws again. Share also writes the end of its wait
 * to the DataPool, from which the owner feeds DrawShare.
 */
#include "equip/info/EquipInfoSide.h"

#include "core/DataPool.h"
#include "core/TimeLine.h"
#include "equip/info/EquipInfoOneCell.h"
#include "equip/model/EquipJianDingPacket.h"
#include "equip/info/EquipPanelUi.h"
#include "ui/widgets/ScreenKit.h"
#include "equip/info/EquipStrengCost.h"
#include "equip/model/EquipStrengPacket.h"
#include "equip/model/EquipStrengSuoPacket.h"
#include "equip/model/EquipSuoPacket.h"
#include "equip/info/SendEquipInfoPacket.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/xilian/EquipXiLianPanel.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"

#include <cmath>

namespace {
// Added to GameTimeNow when a piece is shared, giving the time at which sharing opens again.
constexpr float kShareBlock = 30;

} // namespace

// The names come from the owner, so panels that name their widgets differently can bind the same
// set of controls.
void EquipInfoSide::Fields(plat::FieldVisitor& v, const Names& n) {
    v.Field(n.btnStreng, btnStreng);
    v.Field(n.btnYiJian, btnYiJian);
    v.Field(n.btnChat, btnChat);
    v.Field(n.btnLock, btnLock);
    v.Field(n.btnLockOff, btnLockOff);
    v.Field(n.btnQiangHuaLock, btnQiangHuaLock);
    v.Field(n.btnQiangHuaLockOff, btnQiangHuaLockOff);
    v.Field(n.btnXiLian, btnXiLian);
    v.Field(n.btnXiLianZhong, btnXiLianZhong);
    v.Field(n.txtNeedGold, txtNeedGold);
    v.Field(n.txtNeedGoldYiJian, txtNeedGoldYiJian);
    v.Field(n.txtQiangHuaLock, txtQiangHuaLock);
    v.Field(n.redpoint, redpoint);
    v.Field(n.txtXuan, txtXuan);
    v.Field(n.imgXuan, imgXuan);
    v.Field(n.groupSale, groupSale);
}

// Unset references are dropped, so the caller can bind each entry without a null test.
std::vector<plat::GameObject*> EquipInfoSide::Buttons(bool withXiLian) const {
    std::vector<plat::GameObject*> out;
    for (const auto* r : {&btnStreng, &btnYiJian, &btnChat, &btnLock, &btnLockOff, &btnQiangHuaLock, &btnQiangHuaLockOff})
        if (r->Get()) out.push_back(r->Get());
    if (withXiLian)
        for (const auto* r : {&btnXiLian, &btnXiLianZhong})
            if (r->Get()) out.push_back(r->Get());
    return out;
}

void EquipInfoSide::Draw() {
    if (!equipVo) return;
    const EquipVo& vo = *equipVo;
    const StaticEquipVo* row = EquipPanelUi::Row(vo.equipTemlateId);
    // Needs a known row of colour 5 or higher that is no campaign reward; otherwise both refine
    // buttons are hidden.
    const bool refinable = row && row->color > 4 && !EquipPanelUi::IsCampaignReward(row->id);
    // A chosen line the piece cannot have counts as none chosen.
    bool chosen = vo.xilianIndex != 0;
    // 0 means none chosen, so the first attribute cannot be a refine line. The index must also
    // exist: with 3 attributes, 1 and 2 pass, while 3 is logged and treated as none.
    if (chosen && (vo.xilianIndex < 1 || vo.xilianIndex > 4 || size_t(vo.xilianIndex) >= vo.attributes.size())) {
        plat::Log::Error("EquipInfo: piece " + std::to_string(vo.index) + " has refine line " +
                         std::to_string(vo.xilianIndex) + ", which it cannot have; drawn as none chosen");
        chosen = false;
    }
    ScreenKit::Show(btnXiLianZhong, refinable && chosen);
    ScreenKit::Show(btnXiLian, refinable && !chosen);

    const bool discount = EquipPanelUi::Streng9Zhe();
    ScreenKit::Show(groupSale, discount);
    if (auto* l = txtNeedGold.Get()) l->SetText(EquipStrengCost::OnePriceText(vo, discount));
    const int roleLevel = EquipPanelUi::RoleLevel();
    // Depends on the role level and the gold in hand as well as on the piece, so the amount can
    // change while the piece stays the same.
    if (auto* l = txtNeedGoldYiJian.Get())
        l->SetText(AITool::ZipNumber(EquipStrengCost::LimitPreview(vo, roleLevel, EquipPanelUi::Gold(), discount)));

    // The button shown matches the present state: btnLockOff for a locked piece, btnLock for an
    // open one. With lockButtons false both are hidden.
    ScreenKit::Show(btnLockOff, lockButtons && vo.suo);
    ScreenKit::Show(btnLock, lockButtons && !vo.suo);
    ScreenKit::Show(redpoint, EquipStrengCost::PanelDot(vo, roleLevel, EquipPanelUi::Gold()));
    DrawGate();
    ScreenKit::Show(btnQiangHuaLockOff, lockButtons && vo.strengSuo);
    ScreenKit::Show(btnQiangHuaLock, lockButtons && !vo.strengSuo);
    // Grey is just the look; the click still arrives, and StrengOne and StrengLimit return without
    // a tip while the strengthen lock is on.
    AITool::SetImgGrey(btnStreng.Get(), vo.strengSuo);
    AITool::SetImgGrey(btnYiJian.Get(), vo.strengSuo);
}

// The closed gate greys the button but leaves it clickable, so that ToggleStrengSuo can answer
// with the tip that names the condition.
void EquipInfoSide::DrawGate() {
    const bool open = EquipPanelUi::StrengLockGateOpen();
    AITool::SetImgGrey(btnQiangHuaLock.Get(), !open);
    if (auto* l = txtQiangHuaLock.Get())
        l->SetColor(open ? plat::Color::FromBytes(96, 178, 131) : plat::Color(0.5f, 0.5f, 0.5f));
}

// Rounds down: 17.6 left shows 17, and the last stretch below 1 shows 0 while still blocked. At 0
// or less the number gives way to imgXuan.
void EquipInfoSide::DrawShare(float left) {
    const bool blocked = left > 0;
    if (auto* l = txtXuan.Get()) {
        l->gameObject()->SetActive(blocked);
        if (blocked) l->SetText(std::to_string(int(std::floor(left))));
    }
    ScreenKit::Show(imgXuan, !blocked);
    // Switching off the collider is what stops the clicks during the wait; Share itself does not
    // test the time.
    if (auto* b = btnChat.Get())
        if (auto* c = b->GetComponent<plat::BoxCollider>()) c->SetEnabled(!blocked);
}

// The effect becomes a sibling of the icon, so copying the local position puts it right on top. If
// the icon, its parent or the effect is missing, the strengthening goes on without it.
void EquipInfoSide::StrengEffect(EquipInfoOneCell* cell) {
    plat::GameObject* icon = cell && cell->skillIcon.Get() ? cell->skillIcon.Get()->gameObject() : nullptr;
    if (!icon || !icon->parent()) return;
    if (plat::GameObject* eft = PanelLoader::Instantiate("Effects/jinengSJ/shengjitexiao", icon->parent())) {
        eft->SetLocalPosition(icon->localPosition());
        eft->SetLocalScale({1, 1, 1});
    }
}

void EquipInfoSide::StrengOne(EquipInfoOneCell* cell) {
    if (!equipVo) return plat::Log::Error("EquipInfo: strengthen of a piece that is gone");
    const EquipVo& vo = *equipVo;
    if (vo.strengSuo) return;
    int64_t price = 0;
    // The price is tested before gold and level, so a piece with no next price ends in the log and
    // the player sees no tip.
    if (!EquipStrengCost::NextPrice(vo, price))
        return plat::Log::Error("EquipInfo: no strengthen price for level " + std::to_string(vo.strengLevel + 1));
    const int64_t charged = EquipStrengCost::Discounted(price, EquipPanelUi::Streng9Zhe());
    const int64_t gold = EquipPanelUi::Gold();
    // Gold equal to the price is enough. This test precedes the level test, so a piece at the role
    // level with too little gold gets the gold tip.
    if (charged > gold) return ScreenKit::Tip("金币不足");
    if (vo.strengLevel >= EquipPanelUi::RoleLevel()) return ScreenKit::Tip("装备强化等级不能超过角色等级");
    if (sounds) EquipPanelUi::PlaySound("39_EquipmentStrengthen");
    StrengEffect(cell);
    EquipStrengPacket pkt;
    pkt.equipIndex = vo.index;
    pkt.heroIndex = strengHeroIndex;
    // A number of levels to add, not the level to reach: a piece at 40 sends 1, not 41.
    pkt.level = 1;
    ScreenKit::Send(pkt);
    // The cost is reported as a negative change, together with the gold held before it.
    EquipPanelUi::ReportCoinTrade("强化装备", "1", -charged, gold);
}

void EquipInfoSide::StrengLimit(EquipInfoOneCell* cell) {
    if (!equipVo) return plat::Log::Error("EquipInfo: strengthen of a piece that is gone");
    const EquipVo& vo = *equipVo;
    if (vo.strengSuo) return;
    const int roleLevel = EquipPanelUi::RoleLevel();
    // Here the level is tested first, and there is no gold tip: the gold goes into ToLimit, which
    // works out both the number of levels and their cost.
    if (vo.strengLevel >= roleLevel) return ScreenKit::Tip("装备强化等级不能超过角色等级");
    const int64_t gold = EquipPanelUi::Gold();
    const auto limit = EquipStrengCost::ToLimit(vo, roleLevel, gold, EquipPanelUi::Streng9Zhe());
    if (sounds) EquipPanelUi::PlaySound("10_YiJianStrengthen");
    StrengEffect(cell);
    EquipStrengPacket pkt;
    pkt.equipIndex = vo.index;
    pkt.heroIndex = strengHeroIndex;
    pkt.level = limit.levels;
    ScreenKit::Send(pkt);
    EquipPanelUi::ReportCoinTrade("强化装备", "1", -limit.charged, gold);
}

void EquipInfoSide::ToggleStrengSuo() {
    if (!equipVo) return plat::Log::Error("EquipInfo: strengthen lock of a piece that is gone");
    if (!EquipPanelUi::StrengLockGateOpen()) return ScreenKit::Tip("通关7-100解锁装备强化锁");
    // The tip reads the state before the change, so a locked piece announces the unlocking. It
    // appears at once, without waiting for the server. The packet fields set below do not name a
    // wanted state; the same request serves both directions.
    ScreenKit::Tip(equipVo->strengSuo ? "装备强化已解锁" : "装备强化已上锁");
    EquipStrengSuoPacket pkt;
    pkt.equipIndex = equipVo->index;
    pkt.heroIndex = lockHeroIndex;
    ScreenKit::Send(pkt);
}

void EquipInfoSide::ToggleLock(bool appraisalStep) {
    if (!equipVo) return plat::Log::Error("EquipInfo: lock of a piece that is gone");
    bool took = false;
    // A piece still in the appraisal list is claimed first, and the lock request follows. Other
    // pieces, or a caller passing false, go straight to the lock request.
    if (appraisalStep && DataPool::instance)
        if (EquipJianDingModel* jd = DataPool::instance->equipJianDingModel.get())
            for (const auto& w : jd->items) {
                if (!w || w->index != equipVo->index) continue;
                const StaticEquipVo* row = EquipPanelUi::Row(w->equipTemlateId);
                EquipJianDingPacket pkt;
                pkt.operate = EquipJianDingPacket::LingQu;
                // Type 9 is sent as 7, other types unchanged, and 0 when the piece has no row.
                pkt.wareType = row ? (row->wareType == 9 ? 7 : row->wareType) : 0;
                ScreenKit::Send(pkt);
                took = true;
            }
    EquipSuoPacket pkt;
    pkt.equipIndex = equipVo->index;
    pkt.heroIndex = lockHeroIndex;
    ScreenKit::Send(pkt);
    // The wording depends on took: a claimed piece is also announced as moved to the bag. As
    // above, suo is still the state before the change.
    if (took) ScreenKit::Tip(equipVo->suo ? "装备解锁成功，已自动放入背包！" : "装备上锁成功，已自动放入背包！");
    else ScreenKit::Tip(equipVo->suo ? "装备解锁" : "装备上锁");
}

void EquipInfoSide::Share() {
    if (!equipVo) return plat::Log::Error("EquipInfo: share of a piece that is gone");
    SendEquipInfoPacket pkt;
    pkt.equipIndex = equipVo->index;
    pkt.heroIndex = lockHeroIndex;
    ScreenKit::Send(pkt);
    ScreenKit::Tip("装备分享已发送");
    // The wait starts with the sending, not with an answer, and holds for each piece because the
    // time is kept outside this object.
    if (DataPool::instance) DataPool::instance->lastShowTime = GameTimeNow() + kShareBlock;
}

void EquipInfoSide::OpenXiLian(int heroIndex) {
    if (!equipVo || !UIManager::instance) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::EquipXiLianPanel);
    // The refine panel gets the same shared piece, not a copy, and keeps the hero index it is
    // given here; if it did not open, nothing happens.
    if (auto* p = go ? go->GetComponent<EquipXiLianPanel>() : nullptr) p->Create(equipVo, heroIndex);
}
