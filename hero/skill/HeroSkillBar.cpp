/*
 * Draws one skill row and turns its buttons into server requests. Create takes the skill and the
 * hero screen's current hero, and Show derives texts, icon, prices and the red dot from them. The
 * upgrade handlers test level, lock and freshly read gold before they send a packet, and no
 * handler changes the skill itself. A broadcast event can trigger the upgrade to the limit without
 * a tap on the row.
 */
#include "hero/skill/HeroSkillBar.h"

#include <algorithm>
#include <string>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/attr/HeroAttrHooks.h"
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
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticTianFuPool.h"
#include "startup/config/StaticZhuanSheng6Pool.h"
#include "ui/text/AITool.h"

namespace {

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A slot holding 0 is free: {12, 0, 0} gives 1, and a full list gives -1.
int FirstEmpty(const std::vector<int32_t>& slots) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == 0) return int(i);
    return -1;
}

} // namespace

void HeroSkillBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("txtDesc", txtDesc);
    v.Field("txtYingBi", txtYingBi);
    v.Field("txtYiJian", txtYiJian);
    v.Field("txtOpen", txtOpen);
    v.Field("txtJueXing", txtJueXing);
    v.Field("imgIcon", imgIcon);
    v.Field("imgType", imgType);
    v.Field("btnUp", btnUp);
    v.Field("btnYiJian", btnYiJian);
    v.Field("btnBg", btnBg);
    v.Field("yzb", yzb);
    v.Field("redpoint", redpoint);
    v.Field("btnReset", btnReset);
    v.Field("btnLock", btnLock);
}

void HeroSkillBar::Start() {
    EndlessScrollerBar::Start();
    BindTap(this, btnUp.Get(), "ClickUp", &HeroSkillBar::ClickUp);
    BindTap(this, btnYiJian.Get(), "ClickYiJian", &HeroSkillBar::ClickYiJian);
    BindTap(this, btnBg.Get(), "ClickBg", &HeroSkillBar::ClickBg);
    BindTap(this, btnReset.Get(), "ClickReset", &HeroSkillBar::ClickReset);
    if (plat::UISprite* lock = btnLock.Get()) BindTap(this, lock->gameObject(), "ClickLock", &HeroSkillBar::ClickLock);
    // The flag keeps the row to one subscription, and OnDestroyed removes it only if it was added
    // here.
    if (EventCenter* ev = EventCenter::instance; ev && !listening_) {
        listening_ = true;
        ev->AddListener(GameEventTypeDefine::SkillYiJian, CallBackFunctionWithObject(this, &HeroSkillBar::OnSkillYiJian));
    }
}

void HeroSkillBar::OnDestroyed() {
    if (EventCenter* ev = EventCenter::instance; ev && listening_)
        ev->RemoveListener(GameEventTypeDefine::SkillYiJian, CallBackFunctionWithObject(this, &HeroSkillBar::OnSkillYiJian));
    listening_ = false;
    EndlessScrollerBar::OnDestroyed();
}

void HeroSkillBar::Create(const std::any& data) {
    const auto* skill = std::any_cast<std::shared_ptr<SkillVo>>(&data);
    skillVo = skill ? *skill : nullptr;
    // Read at this moment, so a panel has to set its hero before it fills its rows.
    nowHeroVo = SkillUi::PanelHero();
    Show();
}

const StaticSkillVo* HeroSkillBar::Row() const { return skillVo ? HeroTables::Skill(skillVo->skillId) : nullptr; }

// Tells whether the main role has this skill equipped: chufaType 1 is looked up in zhuDongSkills,
// 2 and 4 in beiDongSkills. For other heroes and other types it is false.
bool HeroSkillBar::InSlot() const {
    const StaticSkillVo* row = Row();
    if (!row || !nowHeroVo || !nowHeroVo->isMainRole) return false;
    if (row->chufaType == 1) return Contains(nowHeroVo->zhuDongSkills, skillVo->skillId);
    if (row->chufaType == 2 || row->chufaType == 4) return Contains(nowHeroVo->beiDongSkills, skillVo->skillId);
    return false;
}

void HeroSkillBar::Show() {
    const StaticSkillVo* row = Row();
    if (!skillVo || !nowHeroVo || !row) {
        if (skillVo && !row) plat::Log::Error("HeroSkillBar: no skill row " + std::to_string(skillVo->skillId));
        // A row without a skill, hero or table entry hides; the last line of Show turns it on
        // again when it gets usable data.
        gameObject()->SetActive(false);
        return;
    }
    const SkillVo& s = *skillVo;
    const HeroVo& hero = *nowHeroVo;
    const StaticJueXingVo* jx = HeroSkillTables::JueXingSkill(s.skillId);
    const char* jxKind = !jx ? "" : jx->skillType == 3 ? "防御技能" : jx->skillType == 2 ? "被动技能" : jx->skillType == 1 ? "附加技能" : "";
    ScreenKit::Text(txtJueXing, jxKind);
    if (plat::UISprite* lock = btnLock.Get()) lock->SetSpriteName(s.skillLock ? "btn_suo" : "btn_suo2");

    std::string suffix;
    // For the main role the entry's type, 1 to 3, picks the badge: chufaType 1 with type 2 gives
    // "jineng (24)". With chufaType 0 there is no badge, and the type picks an icon suffix
    // instead.
    if (const StaticHeroTianFuVo* t = HeroSkillTables::TianFuBySkill(s.skillId)) {
        std::string badge;
        if (hero.isMainRole) {
            static const char* const active[] = {"jineng (1)", "jineng (24)", "jineng (20)"};
            static const char* const passive[] = {"jineng (22)", "jineng (23)", "jineng (21)"};
            const bool typed = t->type >= 1 && t->type <= 3;
            if (row->chufaType == 1 && typed) badge = active[t->type - 1];
            else if (row->chufaType == 2 && typed) badge = passive[t->type - 1];
            else if (row->chufaType == 0) suffix = t->type == 2 ? "_1" : t->type == 3 ? "_2" : "";
        }
        if (plat::UISprite* b = imgType.Get()) {
            if (!badge.empty()) b->SetSpriteName(badge);
            b->gameObject()->SetActive(!badge.empty());
        }
    }
    ScreenKit::Text(txtName, " " + row->skillName);
    // Other heroes take the icon variant from their own class, replacing any suffix so far. Class
    // 3 gives "_3" here, while type 3 gives "_2" for the main role; a hero without a row counts as
    // class 1 and gets none.
    if (!hero.isMainRole && row->chufaType == 0) {
        const StaticHeroVo* h = HeroTables::Hero(hero.templateId);
        const int cls = h ? h->type : 1;
        suffix = cls == 2 ? "_1" : cls == 3 ? "_3" : "";
    }
    // A skill with an awakening kind uses the plain icon name, whatever was chosen above.
    if (*jxKind) suffix.clear();
    if (plat::UITexture* icon = imgIcon.Get()) {
        std::string tex = ScreenKit::TextureName(ResourceManager::GetSkillIcon(row->icon + suffix));
        // Not every suffixed icon need exist, so the plain one is tried next.
        if (tex.empty()) tex = ScreenKit::TextureName(ResourceManager::GetSkillIcon(row->icon));
        if (tex.empty()) tex = "PicRes/skillIcon/" + row->icon; // the window names what is missing
        icon->SetTexture(tex);
        AITool::SetImgGrey(icon->gameObject(), !s.open);
    }

    const int64_t gold = SkillCostTool::Gold();
    const std::optional<int64_t> next = SkillCostTool::NextPrice(row->costId, s.skillLevel);
    // next stays optional beside nextPrice, because a 0 there can't tell a missing next level from
    // a price.
    nextPrice = next ? SkillCostTool::Discounted(*next) : 0;
    maxPrice = s.open ? SkillCostTool::MaxPrice(row->costId, s.skillLevel, hero.level, gold) : 0;
    ScreenKit::Text(txtYingBi, s.skillLevel < 1 ? "0" : AITool::ZipNumber(nextPrice));
    ScreenKit::Text(txtYiJian, AITool::ZipNumber(maxPrice));
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(s.open ? s.skillLevel : 0));

    float addPercent = 0;
    // The bonus is the table's add times the specialisation level, floored at 0: add 0.5 at level
    // 4 gives 2, while level -1 gives 0.
    if (!hero.isMainRole && row->skillType == 0)
        if (const StaticZhuanSheng6Vo* zs = HeroSkillTables::ZhuanSheng6(hero.templateId))
            addPercent = std::max(0.0f, zs->add * float(hero.zs6SkillLevel));
    ScreenKit::Text(txtDesc, HeroAttrHooks::SkillDesc(*row, s.skillLevel, addPercent));

    ScreenKit::Show(btnUp, s.skillLevel < row->maxLevel);
    ScreenKit::Show(yzb, InSlot());
    bool dot = s.open && !s.skillLock && s.skillLevel >= 0 && s.skillLevel < row->maxLevel && s.skillLevel < hero.level &&
               next && *next < gold;
    // The main role's skills earn a dot only while equipped, except those with mainRoleSkillType
    // 4, which need no slot.
    if (hero.isMainRole) dot = dot && (row->mainRoleSkillType == 4 || InSlot());
    ScreenKit::Show(redpoint, dot);

    std::string open;
    if (!s.open && !hero.isMainRole) {
        static const char* const bonds[] = {"羁绊一开启后开启", "羁绊二开启后开启", "羁绊三开启后开启", "羁绊四开启后开启"};
        // Skills 1 to 4 take the bond texts 0 to 3, so skill 2 reads bonds[1]; skill 0 has none.
        // The match is by pointer, so the row must hold the hero's own SkillVo to get a hint.
        for (size_t i = 1; i < hero.skills.size() && i <= 4; ++i)
            if (hero.skills[i] == skillVo) open = bonds[i - 1];
    }
    ScreenKit::Text(txtOpen, open);
    gameObject()->SetActive(true);
}

void HeroSkillBar::PlayUpgrade() {
    ScreenKit::Sound("12_SkillUpgrade");
    // The effect goes under the icon's parent at the icon's local position, so it sits on the icon
    // without being its child.
    if (plat::UITexture* icon = imgIcon.Get())
        SkillUi::PlayUpgradeEffect(icon->gameObject()->parent(), icon->gameObject()->localPosition());
}

void HeroSkillBar::ClickUp() {
    const StaticSkillVo* row = Row();
    if (!row || !nowHeroVo || !skillVo->open || skillVo->skillLevel < 1) return; // the button takes no clicks
    const SkillVo& s = *skillVo;
    if (s.skillLevel < 0) return ScreenKit::Tip("技能还未开启，不能升级");
    const std::optional<int64_t> next = SkillCostTool::NextPrice(row->costId, s.skillLevel);
    // A skill can't pass its hero: at hero level 30 it stops at 30 even with a maxLevel of 100. A
    // missing next price counts as the limit too.
    if (s.skillLevel >= row->maxLevel || s.skillLevel >= nowHeroVo->level || !next) return ScreenKit::Tip("技能已达最高级");
    if (s.skillLock) return ScreenKit::Tip("技能强化上锁中");
    const int64_t gold = SkillCostTool::Gold();
    if (gold < SkillCostTool::Discounted(*next)) return ScreenKit::Tip("金币不足");
    SkillCostPacket pkt(nowHeroVo->index, s.skillId, SkillCostPacket::LevelUp);
    ScreenKit::Send(pkt);
    // Passes the gold as read before the packet went out.
    SkillSpendReport::Arm(14, gold);
    PlayUpgrade();
}

void HeroSkillBar::ClickYiJian() {
    const StaticSkillVo* row = Row();
    if (!row || !nowHeroVo || !skillVo->open || skillVo->skillLevel < 1) return;
    const SkillVo& s = *skillVo;
    if (s.skillLevel >= row->maxLevel || s.skillLevel >= nowHeroVo->level) return ScreenKit::Tip("技能已达最高级");
    if (s.skillLock) return ScreenKit::Tip("技能强化上锁中");
    const int64_t gold = SkillCostTool::Gold();
    // Worked out afresh, since maxPrice is only as recent as the last Show.
    const int64_t total = SkillCostTool::MaxPrice(row->costId, s.skillLevel, nowHeroVo->level, gold);
    if (gold < total) return ScreenKit::Tip("金币不足");
    SkillCostPacket pkt(nowHeroVo->index, s.skillId, SkillCostPacket::LevelMax);
    ScreenKit::Send(pkt);
    SkillSpendReport::Arm(14, gold);
    PlayUpgrade();
    // HeroSkillPanel listens for these ids and marks the matching tutorial tips as pressed; the
    // main role's rows send none.
    if (!nowHeroVo->isMainRole)
        if (EventCenter* ev = EventCenter::instance)
            for (int tip : {96, 101, 103, 105, 107}) ev->CallEvent(GameEventTypeDefine::ClickEquipItem, EventParam(tip));
}

void HeroSkillBar::OnSkillYiJian(const EventParam& p) {
    const int* templateId = std::any_cast<int>(&p);
    if (!templateId || !nowHeroVo || *templateId != nowHeroVo->templateId) return; // another screen's payload
    // Each listening row receives the event, hidden ones included, so this keeps rows that are not
    // on display from sending a request.
    if (!gameObject()->activeInHierarchy()) return;
    const StaticSkillVo* row = Row();
    if (!row || !skillVo->open) return;
    const SkillVo& s = *skillVo;
    if (s.skillLevel < 0 || s.skillLock || s.skillLevel >= row->maxLevel || s.skillLevel >= nowHeroVo->level) return;
    // Gives up silently, unlike ClickYiJian: one press can reach several rows, and each would
    // raise its own tip.
    if (SkillCostTool::MaxPrice(row->costId, s.skillLevel, nowHeroVo->level, SkillCostTool::Gold()) > SkillCostTool::Gold())
        return;
    ScreenKit::Sound("12_SkillUpgrade");
    SkillCostPacket pkt(nowHeroVo->index, s.skillId, SkillCostPacket::LevelMax);
    ScreenKit::Send(pkt);
}

// Asks the server to put the skill into the first free slot of its kind. A skill already equipped,
// or at level 0 or below, is ignored.
void HeroSkillBar::ClickBg() {
    const StaticSkillVo* row = Row();
    if (!row || !nowHeroVo || !nowHeroVo->isMainRole) return;
    if (InSlot() || skillVo->skillLevel <= 0) return;
    int pos = -1;
    if (row->chufaType == 1) {
        pos = FirstEmpty(nowHeroVo->zhuDongSkills);
        if (pos < 0) return ScreenKit::Tip("主动技能槽已满，请先移除一个主动技能");
    } else if (row->chufaType == 2 || row->chufaType == 4) {
        pos = FirstEmpty(nowHeroVo->beiDongSkills);
        if (pos < 0) return ScreenKit::Tip("防御技能槽已满，请先移除一个防御技能");
    } else {
        return;
    }
    // The position is zero-based: with slots {5, 0} the request carries 1.
    SkillCostPacket pkt(nowHeroVo->index, skillVo->skillId, SkillCostPacket::UP, pos);
    ScreenKit::Send(pkt);
}

void HeroSkillBar::ClickLock() {
    if (!skillVo || !nowHeroVo) return;
    SkillCostPacket pkt(nowHeroVo->index, skillVo->skillId, SkillCostPacket::Lock);
    ScreenKit::Send(pkt);
    // The flag still describes the state before the server's answer, so a set lock means this tap
    // unlocks.
    ScreenKit::Tip(skillVo->skillLock ? "解锁成功" : "上锁成功");
}

void HeroSkillBar::ClickReset() {
    if (!skillVo || !nowHeroVo) return;
    // Copied by value, because the player may confirm after this row has been destroyed or given
    // another skill; the lambda touches no member.
    const int32_t hero = nowHeroVo->index, skill = skillVo->skillId;
    SkillUi::Confirm("重置技能会返还90%的金币，是否确定？", [hero, skill] {
        SkillCostPacket pkt(hero, skill, SkillCostPacket::Reset);
        ScreenKit::Send(pkt);
    });
}
