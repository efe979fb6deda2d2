/*
 * Draws the parts the artifact screens have in common and runs the one-click level-up. A derived
 * screen supplies the artifact through Shown and calls ShowBody with it and its table row. YiJian
 * simulates the spending with LevelUp for each position, turns the levels gained into an artifact
 * level with PredictLevel, and sends packets once the player confirms. LevelUp adds its costs to
 * needJiBan and needSuiPian, so these must be zeroed before a new count begins.
 */
#include "herocraft/artifact/ShenQiScreen.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/DataPool.h"
#include "core/RoleVo.h"
#include "herocraft/artifact/ShenQiLevelUpCell.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiPacket.h"
#include "herocraft/artifact/ShenQiShuXingPanel.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticShenQiCostExpPool.h"
#include "startup/config/StaticShenQiLevelPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

void ShenQiScreen::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtJiBan", txtJiBan);
    v.Field("txtShenQiSUiPian", txtShenQiSUiPian);
    v.Field("imgSkill", imgSkill);
    v.Field("txtDesc", txtDesc);
    v.Field("txtLevel", txtLevel);
    v.Field("imgProgress", imgProgress);
    v.Field("shenqicell0", shenqicell0);
    v.Field("shenqicell1", shenqicell1);
    v.Field("shenqicell2", shenqicell2);
    v.Field("shenqicell3", shenqicell3);
    v.Field("txtProgress", txtProgress);
    v.Field("txtTitle", txtTitle);
    v.Field("imgAdds", imgAdds);
    v.Field("btnYiJianUp", btnYiJianUp);
}

// All icons share one handler; ImgClick works out the position from the object that was clicked,
// so the order of imgAdds matters.
void ShenQiScreen::BindIcons() {
    for (auto& icon : imgAdds)
        if (plat::GameObject* go = icon.Get()) BindClick(go, "ImgClick", &ShenQiScreen::ImgClick);
}

void ShenQiScreen::ShowCurrencies() {
    const RoleVo* role = ShenQiTables::Role();
    if (!role) return;
    ScreenKit::Text(txtJiBan, std::to_string(role->jiban));
    ScreenKit::Text(txtShenQiSUiPian, std::to_string(role->shenqiSuiPian));
}

// Positions count from 1 while the cells and icons are indexed from 0, hence the + 1 in both
// loops. A widget that is not there is skipped and the rest are still drawn.
void ShenQiScreen::ShowBody(const ShenQiVo& vo, const StaticShenQiVo& row) {
    ShenQiLevelUpCell* cells[] = {shenqicell0.Get(), shenqicell1.Get(), shenqicell2.Get(), shenqicell3.Get()};
    for (int32_t i = 0; i < 4; ++i)
        if (cells[i]) cells[i]->Create(vo.id, i + 1);
    // Without a cost row for the level, the progress text and bar keep their earlier contents.
    if (const StaticShenQiCostExpVo* need = ShenQiTables::CostExp(vo.level)) {
        ScreenKit::Text(txtProgress, std::to_string(vo.exp) + " / " + std::to_string(need->needExp));
        if (plat::UISprite* bar = imgProgress.Get()) {
            bar->SetType(plat::SpriteType::Filled);
            // With exp 30 and a need of 40 the bar fills to 0.75. A need of 0 or less gives an
            // empty bar instead of a division by zero, and exp above the need stops at 1, though
            // the text shows the real numbers.
            bar->SetFillAmount(need->needExp > 0 ? std::clamp(float(vo.exp) / float(need->needExp), 0.0f, 1.0f) : 0.0f);
        }
    }
    ScreenKit::Text(txtDesc, ShenQiTables::SkillDesc(row.skillId, vo.level));
    if (const StaticSkillVo* skill = ShenQiTables::Skill(row.skillId)) ShenQiTables::SkillIcon(imgSkill, skill->icon);
    ScreenKit::Text(txtLevel, "Lv. " + std::to_string(vo.level) + "/" + std::to_string(kMaxShenQiLevel));
    for (size_t i = 0; i < imgAdds.size(); ++i) {
        plat::GameObject* icon = imgAdds[i].Get();
        int32_t type = 0, level = 0, count = 0;
        if (!icon) continue;
        // FirstTier runs first because it fills the three values that IfShuXingAdd tests. A
        // position without a readable tier shows as not reached.
        const bool reached = ShenQiTables::FirstTier(vo.id, int32_t(i) + 1, type, level, count) &&
                             vo.IfShuXingAdd(type, level, count);
        AITool::SetImgGrey(icon, !reached);
    }
}

void ShenQiScreen::ImgClick(plat::GameObject* icon) {
    const auto it = std::find_if(imgAdds.begin(), imgAdds.end(), [icon](const auto& r) { return r.Get() == icon; });
    const ShenQiVo* vo = Shown();
    UIManager* ui = UIManager::instance;
    // Checked before icon is used: a null or foreign object could otherwise get further than the
    // search.
    if (it == imgAdds.end() || !vo || !ui) return;
    const auto* sprite = icon->GetComponent<plat::UISprite>();
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ShenQiShuXingPanel);
    if (auto* p = go ? go->GetComponent<ShenQiShuXingPanel>() : nullptr)
        p->CreateDesc(vo->id, int32_t(it - imgAdds.begin()) + 1, sprite ? sprite->spriteName() : std::string());
}

// Simulates buying levels one by one without sending anything. With 100 shards, a cost of 30 a
// level and enough bond points, the tests are 30 < 100, 30 < 70, 30 < 40 and 30 < 10, so three
// levels count and needSuiPian grows by 90. The totals carry over between calls, so an earlier
// position has first claim on the currencies.
int32_t ShenQiScreen::LevelUp(int32_t pos) {
    const ShenQiVo* vo = Shown();
    const RoleVo* role = ShenQiTables::Role();
    if (!vo || !role) return 0;
    int32_t count = 0;
    for (int32_t l = vo->GetLevelByPos(pos); l < ShenQiLevelUpCell::kMaxLevel; ++l) {
        const StaticShenQiLevelVo* row = ShenQiTables::Level(l);
        if (!row) continue; // a gap in the table: the levels above it still count
        // The role's level is the ceiling: at role level 20 the step from 19 counts and the step
        // from 20 does not.
        if (l >= role->level) continue;
        // Both currencies must cover the step. The strict comparison leaves at least one unit: a
        // cost of 30 passes with 31 left but not with 30.
        if (row->costSuiPian < role->shenqiSuiPian - needSuiPian && row->costJiBan < role->jiban - needJiBan) {
            needSuiPian += row->costSuiPian;
            needJiBan += row->costJiBan;
            ++count;
        }
    }
    return count;
}

// For level 3 with exp 5, a total of 20 and needs of 10, 12 and 15, remaining goes 25, 15, 3: two
// levels are passed and the result is 5.
int32_t ShenQiScreen::PredictLevel(const ShenQiVo& vo, int64_t total) {
    int32_t predicted = vo.level;
    int64_t remaining = int64_t(vo.exp) + total;
    for (int32_t a = vo.level; a < kMaxShenQiLevel; ++a) {
        const StaticShenQiCostExpVo* row = ShenQiTables::CostExp(a);
        if (!row || row->needExp <= 0) break;
        if (remaining >= row->needExp) ++predicted;
        // Subtracted even when the need was not met. That makes remaining negative, and as needs
        // are above 0 here, no later level can count.
        remaining -= row->needExp;
    }
    return std::min(predicted, kMaxShenQiLevel);
}

void ShenQiScreen::YiJian(int32_t templateId) {
    const ShenQiVo* vo = Shown();
    if (!vo) return;
    // LevelUp adds to these totals, so without the reset a second click would start from the first
    // one's costs.
    needJiBan = needSuiPian = 0;
    upLevel1 = LevelUp(1);
    upLevel2 = LevelUp(2);
    upLevel3 = LevelUp(3);
    upLevel4 = LevelUp(4);
    const int64_t total = int64_t(upLevel1) + upLevel2 + upLevel3 + upLevel4;
    if (total < 1) return ScreenKit::Tip("神器当前已不可升级");
    const int32_t predicted = PredictLevel(*vo, total);
    const std::array<int32_t, 4> counts{upLevel1, upLevel2, upLevel3, upLevel4};
    // The id is copied because vo points into the model, which a server message may change while
    // the confirmation is open. The callback likewise holds its own copy of the counts, so it
    // sends what the player was shown.
    const int32_t sqId = vo->id;
    ScreenKit::Confirm("是否消耗" + std::to_string(needJiBan) + "羁绊和" + std::to_string(needSuiPian) + "神器碎片将神器升级至" +
                          std::to_string(predicted) + "级",
                      plat::ObjRef(this), [templateId, sqId, counts] {
                          for (int32_t k = 0; k < 4; ++k) {
                              // A position that gained nothing gets no packet; counts of 2, 0, 1,
                              // 0 send one for position 1 and one for position 3.
                              if (counts[size_t(k)] <= 0) continue;
                              ShenQiPacket pkt(ShenQiPacket::OPERATE_LEVELUP);
                              pkt.heroTemplateId = templateId;
                              pkt.sqId = sqId;
                              pkt.pos = k + 1;
                              pkt.num = counts[size_t(k)];
                              ScreenKit::Send(pkt);
                          }
                      });
}
