/*
 * Shows one component of an artifact and sends its level-up and reroll requests. Create fixes
 * which artifact and position the cell stands for, and Show reads the current state from the model
 * and the tables. A tap goes through BtnClick to LevelUp or, after a confirmation, to
 * OnFleshConfirm. Costs are checked here before sending, but the cell never changes level, shards
 * or bond itself; new values appear when Show runs again.
 */
#include "herocraft/artifact/ShenQiLevelUpCell.h"

#include <string>

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "core/RoleVo.h"
#include "hero/skill/SkillUi.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiPacket.h"
#include "herocraft/artifact/ShenQiSpendReport.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticShenQiLevelPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "ui/text/AITool.h"

// Types 10 and 36 share one sprite. An unlisted type gives an empty name, which Show still sets on
// the icon.
std::string ShenQiLevelUpCell::IconName(int32_t type) {
    switch (type) {
    case 6: return "zj_sm";
    case 9: return "zj_fg";
    case 10:
    case 36: return "zj_ff";
    case 11: return "zj_wf";
    case 35: return "zj_wg";
    case 37: return "zj_kb";
    default: plat::Log::Info("当前空余神器类型：" + std::to_string(type)); return {};
    }
}

// The order decides which tip appears when several apply: level limits come before shards, shards
// before bond. A component at level 30 with a role at level 30 is already refused, since the level
// must be below the role's.
std::string ShenQiLevelUpCell::Refusal(int32_t level, int32_t roleLevel, int32_t shards, int32_t bond,
                                       const StaticShenQiLevelVo& row) {
    if (level >= kMaxLevel) return "已满级";
    if (level >= roleLevel) return "神器组件等级不能超过主角等级";
    if (shards < row.costSuiPian) return "神器碎片不足";
    if (bond < row.costJiBan) return "羁绊不足";
    return {};
}

// Both sums are reset first, so whatever the caller had in them is lost. With 100 shards, enough
// bond and rows costing 30, 40 and 50 shards, the sum goes 30, 70, then 120 would exceed 100: the
// result is 2 and costS is 70. From level 198 it is at most 2, because 200 ends the loop.
int32_t ShenQiLevelUpCell::CountTen(int32_t level, int32_t roleLevel, int32_t shards, int32_t bond, int64_t& costS,
                                    int64_t& costJ) {
    costS = costJ = 0;
    int32_t n = 0;
    for (int32_t l = level; n < 10 && l < kMaxLevel && l < roleLevel; ++l, ++n) {
        const StaticShenQiLevelVo* row = ShenQiTables::Level(l);
        if (!row || row->costSuiPian <= 0 || row->costJiBan <= 0) break;
        // Tested before either sum is raised, so the totals cover just the levels counted. The
        // sums are 64-bit, which keeps the additions from overflowing.
        if (costS + row->costSuiPian > shards || costJ + row->costJiBan > bond) break;
        costS += row->costSuiPian;
        costJ += row->costJiBan;
    }
    return n;
}

void ShenQiLevelUpCell::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("imgIcon", imgIcon);
    v.Field("btnLevelUp", btnLevelUp);
    v.Field("btnLevelUpTen", btnLevelUpTen);
    v.Field("btnFlesh", btnFlesh);
    v.Field("txtSuiPian", txtSuiPian);
    v.Field("txtJiBan", txtJiBan);
    v.Field("txtNameLU", txtNameLU);
    v.Field("txtAddLU", txtAddLU);
    v.Field("txtLevel", txtLevel);
}

void ShenQiLevelUpCell::Start() {
    plat::Component::Start();
    for (auto* b : {&btnLevelUp, &btnLevelUpTen, &btnFlesh})
        if (plat::GameObject* go = b->Get()) BindTap(this, go, "BtnClick", &ShenQiLevelUpCell::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &ShenQiLevelUpCell::OnResult));
}

// Ids below 4 are the main role's own artifacts: sqId 2 gives templateId kMainRole and id 2. For
// other artifacts both fields hold the same number. Requests carry both.
void ShenQiLevelUpCell::Create(int32_t sqId, int32_t position) {
    templateId = sqId < 4 ? ShenQiModel::kMainRole : sqId;
    id = sqId;
    pos = position;
    Show();
}

void ShenQiLevelUpCell::SetBoxes(bool on) {
    for (auto* b : {&btnLevelUp, &btnLevelUpTen})
        if (plat::GameObject* go = b->Get())
            if (auto* box = go->GetComponent<plat::BoxCollider>()) box->SetEnabled(on);
}

// A refused artifact request answers with pd 1004 alone: the buttons work again.
void ShenQiLevelUpCell::OnResult(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    if (pool && pool->tipData.requestId == ShenQiPacket::kPktId) SetBoxes(true);
}

// The buttons are enabled before the early return, so they work again even when there is nothing
// to draw. Without an owned artifact or a level row the labels keep their former text.
void ShenQiLevelUpCell::Show() {
    SetBoxes(true);
    const ShenQiModel* m = ShenQiTables::Model();
    shenqiVo = m ? m->GetAny(id) : nullptr;
    staticShenQiVo = ShenQiTables::Row(id);
    // One row, that of the current level, supplies both the attribute value and the price of the
    // next level.
    staticShenQiLevelVo = shenqiVo ? ShenQiTables::Level(shenqiVo->GetLevelByPos(pos)) : nullptr;
    if (!staticShenQiLevelVo) return;
    const int32_t type = shenqiVo->GetTypeByPos(pos);
    const std::string name = AITool::GetAttributeDesc(type);
    ScreenKit::Text(txtAddLU, name + "+" + staticShenQiLevelVo->GetAttByType(type));
    if (plat::UISprite* s = imgIcon.Get()) s->SetSpriteName(IconName(type));
    ScreenKit::Text(txtSuiPian, std::to_string(staticShenQiLevelVo->costSuiPian));
    ScreenKit::Text(txtJiBan, std::to_string(staticShenQiLevelVo->costJiBan));
    ScreenKit::Text(txtNameLU, name + "组件");
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(shenqiVo->GetLevelByPos(pos)));
}

// Buttons are told apart by object name, so renaming one in the template cuts it off from its
// action.
void ShenQiLevelUpCell::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    const std::string& name = btn->name();
    if (name == "btnLevelUp") return LevelUp(btn, false);
    if (name == "btnLevelUpTen") return LevelUp(btn, true);
    if (name != "btnFlesh") return;
    const StaticShenQiVo* row = ShenQiTables::Row(id);
    const RoleVo* role = ShenQiTables::Role();
    if (!row || !role) return;
    if (role->shenqiSuiPian < row->shuaxinCost) return ScreenKit::Tip("神器碎片不足");
    plat::Ref<ShenQiLevelUpCell> me(this);
    ScreenKit::Confirm("是否消耗" + std::to_string(row->shuaxinCost) + "神器碎片刷新该神器组件的属性？", plat::ObjRef(this),
                      [me] { me.Get()->OnFleshConfirm(); });
}

// State is read afresh from the model and role rather than from the pointers Show stored, so the
// checks use the values at the time of the tap.
void ShenQiLevelUpCell::LevelUp(plat::GameObject* btn, bool ten) {
    const ShenQiModel* m = ShenQiTables::Model();
    const ShenQiVo* vo = m ? m->GetAny(id) : nullptr;
    const RoleVo* role = ShenQiTables::Role();
    if (!vo || !role) return;
    const int32_t level = vo->GetLevelByPos(pos);
    // Both level limits are tested ahead of the row lookup, so a full component gets its tip even
    // if the table has no row for its level. Refusal repeats them and adds shards and bond.
    if (level >= kMaxLevel) return ScreenKit::Tip("已满级");
    if (level >= role->level) return ScreenKit::Tip("神器组件等级不能超过主角等级");
    const StaticShenQiLevelVo* row = ShenQiTables::Level(level);
    if (!row || row->costSuiPian <= 0 || row->costJiBan <= 0) {
        plat::Log::Error("ShenQiLevel: level " + std::to_string(level) + " has no row or no cost; nothing sent");
        return;
    }
    const std::string refusal = Refusal(level, role->level, role->shenqiSuiPian, role->jiban, *row);
    if (!refusal.empty()) return ScreenKit::Tip(refusal);
    int64_t costS = row->costSuiPian, costJ = row->costJiBan;
    int32_t n = 1;
    // The checks above already passed for the first level, so CountTen returns at least 1 here. It
    // replaces costS and costJ with the sums over all counted levels.
    if (ten) n = CountTen(level, role->level, role->shenqiSuiPian, role->jiban, costS, costJ);
    ShenQiPacket pkt(ShenQiPacket::OPERATE_LEVELUP);
    pkt.heroTemplateId = templateId;
    pkt.sqId = id;
    pkt.pos = pos;
    if (ten) pkt.num = n;
    ScreenKit::Send(pkt);
    ScreenKit::Sound("34_ShengJieSuccess");
    // The tapped button stays off until Show or OnResult calls SetBoxes(true), so it cannot send
    // the same request twice meanwhile.
    if (auto* box = btn->GetComponent<plat::BoxCollider>()) box->SetEnabled(false);
    // Spending is given as negative amounts: two levels at 30 and 40 shards are armed as -70.
    ShenQiSpendReport::Arm({{"神器升级", 32, -costS}, {"神器升级", 18, -costJ}});
}

// The row is looked up again because the answer comes some time after the tap; without it nothing
// is sent.
void ShenQiLevelUpCell::OnFleshConfirm() {
    const StaticShenQiVo* row = ShenQiTables::Row(id);
    if (!row) return;
    ShenQiPacket pkt(ShenQiPacket::OPERATE_FLESH);
    pkt.heroTemplateId = templateId;
    pkt.sqId = id;
    pkt.pos = pos;
    ScreenKit::Send(pkt);
    ShenQiSpendReport::Arm({{"神器刷新", 32, -int64_t(row->shuaxinCost)}});
}
