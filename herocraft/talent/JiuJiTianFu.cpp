/*
 * Shows the ultimate talent and sends its level-up requests. ShowView derives the next level's
 * row, the cap and the number of affordable levels from the tables and the model, and BtnClick
 * relies on those stored values. Clicks change nothing locally: the talent message triggers
 * ShowView again, which brings the numbers up to date.
 */
#include "herocraft/talent/JiuJiTianFu.h"

#include <string>

#include "core/Tools.h"
#include "hero/skill/SkillUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/talent/JiuJiTianFuShuXingCell.h"
#include "herocraft/talent/TianFuModel.h"
#include "herocraft/talent/TianFuPacket.h"
#include "herocraft/talent/TianFuTables.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticStarUpPool.h"
#include "startup/config/TableCodec.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "ui/panels/UIManager.h"

// Uses the rebirth count itself as the row key and takes that row's openLevel as the cap.
int32_t JiuJiTianFu::MaxLevel() {
    const int32_t count = TianFuTables::ZhuanShenCount();
    if (const StaticZhuanShenVo* row = TianFuTables::ZhuanShen(count)) return row->openLevel;
    plat::Log::Error("JiuJiTianFu: no rebirth row " + std::to_string(count) + "; the cap is " +
                     std::to_string(kDefaultCap));
    return kDefaultCap;
}

void JiuJiTianFu::Fields(plat::FieldVisitor& v) {
    v.Field("btnLevelUp", btnLevelUp);
    v.Field("btnLevelUp10", btnLevelUp10);
    v.Field("btnInfo", btnInfo);
    v.Field("ContainerTrans", ContainerTrans);
    v.Field("txtLevel", txtLevel);
    v.Field("txtLevelUp10", txtLevelUp10);
    v.Field("txtNeedTianFu", txtNeedTianFu);
    v.Field("txtNeedTianFu10", txtNeedTianFu10);
}

void JiuJiTianFu::Start() {
    listeners_.Add(TianFuModel::kPd, RefCallback(this, &JiuJiTianFu::ShowView));
    for (auto* b : {&btnLevelUp, &btnLevelUp10, &btnInfo})
        if (plat::GameObject* go = b->Get()) {
            BindTap(this, go, "BtnClick", &JiuJiTianFu::BtnClick);
        }
    ShowView();
}

// Rebuilds the tab from scratch. upNum is reset before the early return, so without a star row the
// multi-level button has nothing to send.
void JiuJiTianFu::ShowView(const EventParam&) {
    Tools::ClearTransFormChild(ContainerTrans.Get());
    const int32_t level = TianFuTables::OwnedLevel(TianFuModel::kJiuJiId);
    nowStaticVo = TianFuTables::Star(level + 1);
    // Past the end of the table the current level's row stands in, so the bonuses can still be
    // listed.
    if (!nowStaticVo) nowStaticVo = TianFuTables::Star(level);
    maxLevel = MaxLevel();
    ScreenKit::Text(txtLevel, std::to_string(level) + "/" + std::to_string(maxLevel));
    upNum = 0;
    if (!nowStaticVo) {
        plat::Log::Error("JiuJiTianFu: no star row for level " + std::to_string(level));
        return;
    }
    // Rows are stacked downwards by their real heights: with 40 high cells they sit at 0, -40 and
    // -80. A cell without a widget adds nothing to the offset.
    float h = 0;
    TableCodec::SplitEach(nowStaticVo->needItem, '#', [&](std::string_view item) {
        if (item.empty()) return;
        plat::GameObject* row = Tools::CreateSceneObject(JiuJiTianFuShuXingCell::kTemplate, ContainerTrans.Get(), {0, -h, 0}, {1, 1, 1});
        auto* cell = row ? row->GetComponent<JiuJiTianFuShuXingCell>() : nullptr;
        if (!cell) return;
        cell->Create(std::string(item));
        if (plat::Widget* w = cell->widget.Get()) h += float(w->height());
    });
    // Adds up level costs row by row until ten are counted or a row, the cap, the role level or
    // the points stop it. With 25 points and costs of 10 each, two levels fit: total is 20, and a
    // third would need 30. The sum is 64-bit, so adding a cost cannot overflow before the
    // comparison.
    int64_t total = 0;
    const int32_t points = TianFuTables::Points();
    const int32_t roleLevel = TianFuTables::RoleLevel();
    for (const StaticStarUpVo* r = nowStaticVo;
         upNum < 10 && r && r->star < maxLevel && roleLevel >= r->needLevel && total + r->xiaoHao <= points;
         r = TianFuTables::Star(r->star + 1)) {
        total += r->xiaoHao;
        ++upNum;
    }
    ScreenKit::Text(txtNeedTianFu, "+" + std::to_string(nowStaticVo->xiaoHao));
    ScreenKit::Text(txtNeedTianFu10, "+" + std::to_string(total));
    ScreenKit::Text(txtLevelUp10, "升级" + std::to_string(upNum) + "次");
}

void JiuJiTianFu::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::JiuJiTianFuRulePanel);
        return;
    }
    // The rule button works without a star row; the level-up buttons below read one and must not
    // run without it.
    if (!nowStaticVo) return;
    if (btn == btnLevelUp.Get()) {
        // Role level is tested before points, so when both fall short only the level tip shows.
        if (TianFuTables::RoleLevel() < nowStaticVo->needLevel)
            return ScreenKit::Tip("主角等级超过" + std::to_string(nowStaticVo->needLevel) + "后可以继续升级");
        if (TianFuTables::Points() < nowStaticVo->xiaoHao) return ScreenKit::Tip("天赋点不足");
        TianFuPacket pkt(TianFuModel::kJiuJiId, TianFuPacket::OPERATE_JIUJI);
        ScreenKit::Send(pkt);
    } else if (btn == btnLevelUp10.Get()) {
        // upNum only decides whether to send. The packet carries the talent and the operation, not
        // the count.
        if (upNum < 1) return;
        TianFuPacket pkt(TianFuModel::kJiuJiId, TianFuPacket::OPERATE_JIUJI_MORE);
        ScreenKit::Send(pkt);
    }
}
