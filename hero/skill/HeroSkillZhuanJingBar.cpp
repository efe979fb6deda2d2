/*
 * Draws the specialisation row and sends the requests to level it, level it to the maximum or
 * reset it. Create takes the skill from its argument but the hero from SkillUi, looks up both
 * table rows and calls Show. The click handlers work on these stored values and check them again
 * before a packet goes out. They do not change the level themselves, so a new one appears only
 * with another Create or Show. Between Start and OnDestroyed the row also answers the SkillYiJian
 * event.
 */
#include "hero/skill/HeroSkillZhuanJingBar.h"

#include <cstdio>
#include <string>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/attr/HeroTables.h"
#include "hero/model/HeroVo.h"
#include "hero/model/SkillVo.h"
#include "hero/skill/HeroSkillTables.h"
#include "hero/skill/SkillCostPacket.h"
#include "hero/skill/SkillCostTool.h"
#include "hero/skill/SkillSpendReport.h"
#include "hero/skill/SkillUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "hero/skill/SkillZhuanJingModel.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZhuanSheng6Pool.h"
#include "ui/text/AITool.h"

namespace {
// Null until both the pool and the model exist; Active then reports false.
SkillZhuanJingModel* Model() {
    DataPool* pool = DataPool::instance;
    return pool && pool->skillZhuanJingModel ? &*pool->skillZhuanJingModel : nullptr;
}

// Seven significant digits hide float rounding and %g drops trailing zeros: 0.1f * 3 prints as
// "0.3" and 2.0f as "2".
std::string Percent(float p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", double(p));
    return buf;
}
} // namespace

void HeroSkillZhuanJingBar::Fields(plat::FieldVisitor& v) {
    SelfScrollBar::Fields(v);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("txtDesc", txtDesc);
    v.Field("txtYingBi", txtYingBi);
    v.Field("txtYiJian", txtYiJian);
    v.Field("btnUp", btnUp);
    v.Field("btnYiJian", btnYiJian);
    v.Field("btnReset", btnReset);
    v.Field("redpoint", redpoint);
}

void HeroSkillZhuanJingBar::Start() {
    SelfScrollBar::Start();
    BindTap(this, btnUp.Get(), "ClickUp", &HeroSkillZhuanJingBar::ClickUp);
    BindTap(this, btnYiJian.Get(), "ClickYiJian", &HeroSkillZhuanJingBar::ClickYiJian);
    BindTap(this, btnReset.Get(), "ClickReset", &HeroSkillZhuanJingBar::ClickReset);
    // Active is false without a hero, so the button appears here only if Create has already set a
    // hero whose specialisation is active.
    ScreenKit::Show(btnReset, Active());
    // The flag stops a second registration and tells OnDestroyed whether there is a listener to
    // remove.
    if (EventCenter* ev = EventCenter::instance; ev && !listening_) {
        listening_ = true;
        ev->AddListener(GameEventTypeDefine::SkillYiJian,
                        CallBackFunctionWithObject(this, &HeroSkillZhuanJingBar::OnSkillYiJian));
    }
}

void HeroSkillZhuanJingBar::OnDestroyed() {
    // The removal names the same object and method as Start did; a listener left behind would be
    // called on a destroyed row.
    if (EventCenter* ev = EventCenter::instance; ev && listening_)
        ev->RemoveListener(GameEventTypeDefine::SkillYiJian,
                           CallBackFunctionWithObject(this, &HeroSkillZhuanJingBar::OnSkillYiJian));
    listening_ = false;
    SelfScrollBar::OnDestroyed();
}

// Depends on the model listing the hero's template id, not on the level held in skillVo.
bool HeroSkillZhuanJingBar::Active() const {
    const SkillZhuanJingModel* m = Model();
    return nowHeroVo && m && m->HasHero(nowHeroVo->templateId);
}

// A missing skill counts as level -1, the same as a specialisation not yet active.
int32_t HeroSkillZhuanJingBar::Level() const { return skillVo ? skillVo->skillLevel : -1; }

void HeroSkillZhuanJingBar::Create(const EventParam& data) {
    // The pointer form of any_cast gives null for another type instead of throwing. The type must
    // match exactly: a raw SkillVo pointer would not be accepted, and Show would then return
    // without drawing.
    const auto* skill = std::any_cast<std::shared_ptr<SkillVo>>(&data);
    skillVo = skill ? *skill : nullptr;
    // The hero is not part of the argument, so SkillUi must already hold the right one when the
    // row is created.
    nowHeroVo = SkillUi::PanelHero();
    staticHeroVo = nowHeroVo ? HeroTables::Hero(nowHeroVo->templateId) : nullptr;
    staticZhuanSheng6Vo = nowHeroVo ? HeroSkillTables::ZhuanSheng6(nowHeroVo->templateId) : nullptr;
    Show();
}

void HeroSkillZhuanJingBar::Show() {
    if (!skillVo || !nowHeroVo || !staticZhuanSheng6Vo) return;
    const int32_t L = Level();
    const int32_t costId = staticZhuanSheng6Vo->costId;
    const int64_t gold = SkillCostTool::Gold();
    ScreenKit::Text(txtName, "专精技能");
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(L < 0 ? 0 : L));
    const std::optional<int64_t> next = SkillCostTool::NextPrice(costId, L);
    // The price is "0" while inactive and also when no next price exists; otherwise it is the
    // discounted one, which ClickUp compares with the gold.
    ScreenKit::Text(txtYingBi, L < 0 || !next ? "0" : AITool::ZipNumber(SkillCostTool::Discounted(*next)));
    for (auto* b : {&btnUp, &btnYiJian})
        if (plat::GameObject* go = b->Get()) AITool::SetImgGrey(go, L < 0);
    // No total for a specialisation not yet active, as for a skill not yet open.
    maxPrice = L < 0 ? 0 : SkillCostTool::MaxPrice(costId, L, nowHeroVo->level, gold);
    ScreenKit::Text(txtYiJian, AITool::ZipNumber(maxPrice));
    // The bonus grows by the same step per level: with add 0.5, level 3 gives 1.5. Level -1 would
    // give a negative value, which the next line turns into 0.
    float p = staticZhuanSheng6Vo->add * float(L);
    if (!(p > 0)) p = 0;
    const std::string name = staticHeroVo ? staticHeroVo->heroName : std::string();
    ScreenKit::Text(txtDesc, name + "的所有被动技能额外提升" + Percent(p) +
                                  "%\n注：升级技能专精后，对应被动技能的数值显示也会同步提升。");
    ScreenKit::Show(redpoint, L >= 0 && L < nowHeroVo->level && next && *next < gold && Active());
}

void HeroSkillZhuanJingBar::ClickUp() {
    if (!nowHeroVo || !staticZhuanSheng6Vo) return;
    if (!Active()) return ScreenKit::Tip("技能还未开启，不能升级");
    // The hero's level is the cap and may be reached but not passed: for a hero of level 30, level
    // 29 can still rise and level 30 is refused.
    if (Level() >= nowHeroVo->level) return ScreenKit::Tip("专精技能不能超过角色等级");
    const std::optional<int64_t> next = SkillCostTool::NextPrice(staticZhuanSheng6Vo->costId, Level());
    if (!next) return ScreenKit::Tip("技能已达最高级");
    const int64_t gold = SkillCostTool::Gold();
    if (gold < SkillCostTool::Discounted(*next)) return ScreenKit::Tip("金币不足");
    SkillCostPacket pkt(nowHeroVo->index, -1, SkillCostPacket::LevelUp);
    ScreenKit::Send(pkt);
    // The gold was read before the packet went out, so the report starts from the balance before
    // this purchase.
    SkillSpendReport::Arm(14, gold);
}

void HeroSkillZhuanJingBar::ClickYiJian() {
    if (!nowHeroVo || !staticZhuanSheng6Vo) return;
    if (!Active()) return ScreenKit::Tip("技能还未开启，不能升级");
    if (Level() >= nowHeroVo->level) return ScreenKit::Tip("专精技能不能超过角色等级");
    const int64_t gold = SkillCostTool::Gold();
    if (gold < SkillCostTool::MaxPrice(staticZhuanSheng6Vo->costId, Level(), nowHeroVo->level, gold))
        return ScreenKit::Tip("金币不足");
    SkillCostPacket pkt(nowHeroVo->index, -1, SkillCostPacket::LevelMax);
    ScreenKit::Send(pkt);
    SkillSpendReport::Arm(14, gold);
}

// The event carries a template id as an int, and a row of another hero ignores it. Unlike
// ClickYiJian this path shows no tips, since the player did not press this row's button, and it
// does not arm the spend report.
void HeroSkillZhuanJingBar::OnSkillYiJian(const EventParam& p) {
    const int* templateId = std::any_cast<int>(&p);
    if (!templateId || !nowHeroVo || !staticZhuanSheng6Vo || *templateId != nowHeroVo->templateId) return;
    // The listener stays registered while the row is hidden, so visibility is tested here to keep
    // a hidden row from spending gold.
    if (!gameObject()->activeInHierarchy() || !Active() || Level() >= nowHeroVo->level) return;
    const int64_t gold = SkillCostTool::Gold();
    if (gold < SkillCostTool::MaxPrice(staticZhuanSheng6Vo->costId, Level(), nowHeroVo->level, gold)) return;
    SkillCostPacket pkt(nowHeroVo->index, -1, SkillCostPacket::LevelMax);
    ScreenKit::Send(pkt);
}

void HeroSkillZhuanJingBar::ClickReset() {
    if (!nowHeroVo) return;
    // Only the index is captured, not the row, so the confirmation can still be answered after the
    // row has been destroyed.
    const int32_t hero = nowHeroVo->index;
    SkillUi::Confirm("重置技能会返还90%的金币，是否确定？", [hero] {
        SkillCostPacket pkt(hero, -1, SkillCostPacket::Reset);
        ScreenKit::Send(pkt);
    });
}
