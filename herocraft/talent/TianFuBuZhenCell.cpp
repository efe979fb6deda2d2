/*
 * Draws one line-up talent and sends its raises. ShowView looks up the table row and the level
 * held, at the start and again after each talent message, and leaves the row in staticTianFuVo for
 * BtnClick. A press reads the level afresh, checks the rebirth count and the level caps, and
 * leaves the cost and the sending to TianFuShuXingCell. nowId must be set before Start, since the
 * first drawing uses it.
 */
#include "herocraft/talent/TianFuBuZhenCell.h"

#include <cmath>
#include <string>

#include "hero/skill/SkillUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/talent/TianFuModel.h"
#include "herocraft/talent/TianFuShuXingCell.h"
#include "herocraft/talent/TianFuTables.h"
#include "herocraft/talent/TianFuUi.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticTianFuPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/text/AITool.h"

void TianFuBuZhenCell::Fields(plat::FieldVisitor& v) {
    v.Field("nowId", nowId);
    v.Field("txtAdd", txtAdd);
    v.Field("txtLevel", txtLevel);
    v.Field("txtPrice", txtPrice);
    v.Field("btnLevelUp", btnLevelUp);
    v.Field("btnMax", btnMax);
    v.Field("levelUpTip", levelUpTip);
}

void TianFuBuZhenCell::Start() {
    // Both buttons share one handler, which tells them apart by the object pressed.
    for (auto* b : {&btnLevelUp, &btnMax})
        if (plat::GameObject* go = b->Get()) {
            BindTap(this, go, "BtnClick", &TianFuBuZhenCell::BtnClick);
        }
    listeners_.Add(TianFuModel::kPd, RefCallback(this, &TianFuBuZhenCell::ShowView));
    // The listener only fires with the next talent message, so the first drawing is made by hand.
    ShowView();
}

void TianFuBuZhenCell::ShowView(const EventParam&) {
    staticTianFuVo = TianFuTables::TianFu(nowId);
    // The drawing goes on without a row, with no bonus text and a price of 0; BtnClick then
    // refuses every press because the row is null.
    if (!staticTianFuVo) plat::Log::Error("TianFuBuZhenCell: no talent row " + std::to_string(nowId));
    skillLevel = TianFuTables::OwnedLevel(nowId);
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(skillLevel));
    std::string add;
    if (staticTianFuVo && !staticTianFuVo->skillAttributes.empty() && staticTianFuVo->skillAttributes.front().type == 82) {
        const auto& a = staticTianFuVo->skillAttributes.front();
        // Level 1 gives the start value itself and each further level adds one growth: start 10
        // and growth 2 at level 5 make 10 + 2 * 4 = 18.
        add = "全攻+" + std::to_string(AITool::changeNoDecimal(a.startValue + a.growValue * float(skillLevel - 1)));
    } else if (staticTianFuVo && skillLevel >= 1) {
        // The attribute index counts from 0, so level 1 reads index 0. A talent not yet raised has
        // no index and its text stays empty.
        add = AITool::GetStaticAttribute(staticTianFuVo->skillAttributes, skillLevel - 1);
    }
    ScreenKit::Text(txtAdd, add);
    const int32_t* cost = staticTianFuVo ? TianFuTables::Cost(*staticTianFuVo, skillLevel) : nullptr;
    ScreenKit::Text(txtPrice, std::to_string(cost ? *cost : 0));
    // The same test as in BtnClick, so the locked look and the refusal of a press go together.
    TianFuUi::Lock(gameObject(), TianFuTables::ZhuanShenCount() < kOpenZhuanShen, grey_);
    const TianFuModel* m = TianFuTables::Model();
    // Shown for a talent that is held and level with the role, the point from which a single raise
    // is refused.
    ScreenKit::Show(levelUpTip, m && m->GetTianFuVo(nowId) && skillLevel == TianFuTables::RoleLevel());
}

void TianFuBuZhenCell::BtnClick(plat::GameObject* btn) {
    TianFuModel* m = TianFuTables::Model();
    if (!btn || !m || !staticTianFuVo) return;
    if (TianFuTables::ZhuanShenCount() < kOpenZhuanShen) return ScreenKit::Tip("4转开启");
    const int32_t level = TianFuTables::OwnedLevel(nowId);
    const int32_t roleLevel = TianFuTables::RoleLevel();
    if (btn == btnLevelUp.Get()) {
        // With the cap at 200, level 199 may still be raised and 200 may not.
        if (level > TianFuShuXingCell::kMaxLevel - 1) return ScreenKit::Tip("属性天赋等级不能高于200级");
        if (level >= roleLevel) return ScreenKit::Tip("布阵天赋等级不可高于主角等级");
        // Line-up points stay until the answer redraws the cell.
        TianFuShuXingCell::RaiseOne(*staticTianFuVo, level, m->hadTianFuDianShu);
    } else if (btn == btnMax.Get()) {
        if (level >= TianFuShuXingCell::kMaxLevel) return ScreenKit::Tip("属性天赋等级不能高于200级");
        int64_t total = 0;
        // The role level is not checked here but handed on as a limit. A result of 0 ends the
        // press with no points taken and no effect played.
        if (TianFuShuXingCell::RaiseMany(*staticTianFuVo, level, roleLevel, m->hadTianFuDianShu, total) == 0) return;
        // Taken off at once, unlike after a single raise, so another press before the answer
        // reckons with the points that are left.
        m->hadTianFuDianShu -= int32_t(total);
        const bool life = nowId >= 500001 && nowId <= 500003;
        if (plat::GameObject* e = PanelLoader::Instantiate(
                life ? "Effects/tianfubuzhen/shengming" : "Effects/tianfubuzhen/gongji", gameObject())) {
            e->SetLocalPosition({-34, 77.8f, 0});
            e->SetLocalScale({1, 1, 1});
        }
    }
}
