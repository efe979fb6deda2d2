/*
 * Drives the main role's skill screen from one hero record. Start binds the button, loads the main
 * role, picks page 1 and subscribes to the hero push; page changes and pushes then lead to
 * ShowView, which fetches the record again and redraws dots, slots, rates and list. ShowView also
 * leaves blShengJi behind, the upgrade flags by slot that YiJianShengJi reads to place its
 * effects. The upgrade itself is only requested here, and the new levels show once the hero push
 * arrives.
 */
#include "hero/skill/MainRoleSkillPanel.h"

#include <string>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "hero/attr/HeroTables.h"
#include "hero/model/HeroModel.h"
#include "hero/skill/MainRoleSkill.h"
#include "hero/skill/SkillCostPacket.h"
#include "hero/skill/SkillCostTool.h"
#include "hero/skill/SkillSpendReport.h"
#include "hero/skill/SkillUi.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"

namespace {
// A skill can rise while its level is below both its own maximum and the hero's level. The next
// price is taken before discount and must be strictly below the gold held: a price of 100 needs at
// least 101. A level without a price row counts as not upgradable.
bool Upgradable(const SkillVo& s, const StaticSkillVo& row, const HeroVo& hero) {
    if (s.skillLevel < 0 || s.skillLevel >= row.maxLevel || s.skillLevel >= hero.level) return false;
    const std::optional<int64_t> next = SkillCostTool::NextPrice(row.costId, s.skillLevel);
    return next && *next < SkillCostTool::Gold();
}
} // namespace

void MainRoleSkillPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("zhudong1", zhudong1);
    v.Field("zhudong2", zhudong2);
    v.Field("zhudong3", zhudong3);
    v.Field("beidong1", beidong1);
    v.Field("beidong2", beidong2);
    v.Field("txtAttackRate", txtAttackRate);
    v.Field("txtDefenceRate", txtDefenceRate);
    v.Field("selectGroup", selectGroup);
    v.Field("pts", pts);
    v.Field("yijianPt", yijianPt);
    v.Field("btnYiJian", btnYiJian);
    v.Field("myScroller", myScroller);
}

void MainRoleSkillPanel::Start() {
    BasePanel::Start();
    if (plat::GameObject* b = btnYiJian.Get()) BindClick(b, "BtnClick", &MainRoleSkillPanel::BtnClick);
    DataPool* pool = DataPool::instance;
    if (auto main = pool && pool->heroModel ? pool->heroModel->GetMainRole() : nullptr) Create(main);
    if (SelectGroup* g = selectGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &MainRoleSkillPanel::ChangePage);
        g->SetIndex(1);
    }
    // Called directly as well, so page 1 is drawn even when no selectGroup is bound.
    ChangePage(1);
    // The flag keeps the listener to one registration and tells OnDestroyed whether there is one
    // to remove.
    if (EventCenter* ev = EventCenter::instance; ev && !listening_) {
        listening_ = true;
        ev->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &MainRoleSkillPanel::OnHeroes));
    }
}

void MainRoleSkillPanel::OnDestroyed() {
    if (EventCenter* ev = EventCenter::instance; ev && listening_)
        ev->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &MainRoleSkillPanel::OnHeroes));
    listening_ = false;
    BasePanel::OnDestroyed();
}

void MainRoleSkillPanel::OnHeroes(const EventParam&) { ShowView(); }

void MainRoleSkillPanel::Create(std::shared_ptr<HeroVo> vo) {
    hero = std::move(vo);
    if (hero) SkillUi::SetPanelHero(hero.get());
    ShowView();
}

void MainRoleSkillPanel::ChangePage(int index) {
    // Raised only while ShowView runs, so that a page change does not restore the scroll offset of
    // the page before. A redraw from a push finds it false and keeps the player's place.
    ifScroll = true;
    nowType = index;
    ShowView();
    ifScroll = false;
}

void MainRoleSkillPanel::ShowView() {
    // Emptied before the hero check, so flags of an earlier draw cannot outlive a missing hero.
    blShengJi.clear();
    if (!hero) return;
    // The model may hold a newer record under the same index; if it has none, the one already held
    // stays in use.
    if (auto fresh = SkillUi::FetchHero(hero->index)) hero = fresh;
    // The UI data takes a raw pointer, so it has to be set again whenever hero may have been
    // replaced.
    SkillUi::SetPanelHero(hero.get());
    const HeroVo& h = *hero;
    for (auto& p : pts) ScreenKit::Show(p, false);
    // Types count from 1 and pts from 0, so type 4 lights pts[3]; a type outside the list lights
    // nothing.
    auto dot = [this](int type) {
        if (type >= 1 && size_t(type) <= pts.size()) ScreenKit::Show(pts[size_t(type - 1)], true);
    };
    bool anyDot = false;
    auto slots = [&](const std::vector<int32_t>& ids, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            // One flag is pushed per slot before any skip, so the vector ends with five entries,
            // active 0 to 2 and passive 3 to 4, the order of the slots array in YiJianShengJi.
            blShengJi.push_back(false);
            const int32_t id = i < ids.size() ? ids[i] : 0;
            auto s = id >= 1 ? SkillUi::FindSkill(h, id) : nullptr;
            const StaticSkillVo* row = s ? HeroTables::Skill(s->skillId) : nullptr;
            if (!s || !row || s->skillLock || !Upgradable(*s, *row, h)) continue;
            dot(row->mainRoleSkillType);
            anyDot = true;
            blShengJi.back() = true;
        }
    };
    slots(h.zhuDongSkills, 3);
    slots(h.beiDongSkills, 2);
    ScreenKit::Show(yijianPt, anyDot);
    // Open skills of type 4 can light their tab's dot without being slotted; they do not set
    // anyDot, so the dot on the upgrade-all button speaks for the five slots alone.
    for (const auto& s : h.skills)
        if (s && s->open)
            if (const StaticSkillVo* row = HeroTables::Skill(s->skillId); row && row->mainRoleSkillType == 4 && Upgradable(*s, *row, h))
                dot(4);

    const std::shared_ptr<HeroVo> me = hero;
    // The index advances past an unbound widget too, so the remaining ones keep their own
    // positions in the hero's list.
    int i = 0;
    for (auto* w : {&zhudong1, &zhudong2, &zhudong3})
        if (MainRoleSkill* m = w->Get()) m->Create(1, i++, me);
        else ++i;
    i = 0;
    for (auto* w : {&beidong1, &beidong2})
        if (MainRoleSkill* m = w->Get()) m->Create(2, i++, me);
        else ++i;

    // The hero's shifalv plus the rate of each skill found in the list: shifalv 10 with skills at
    // 30 and 20 gives "60%". Empty slots and ids without a skill or row add nothing.
    auto rate = [&h](const std::vector<int32_t>& ids) {
        int64_t r = h.shifalv;
        for (int32_t id : ids) {
            if (id <= 0) continue;
            auto s = SkillUi::FindSkill(h, id);
            const StaticSkillVo* row = s ? HeroTables::Skill(id) : nullptr;
            if (row) r += int64_t(row->skillCastRate) + int64_t(row->grow_skillCastRate) * s->skillLevel;
        }
        return std::to_string(r) + "%";
    };
    ScreenKit::Text(txtAttackRate, rate(h.zhuDongSkills));
    ScreenKit::Text(txtDefenceRate, rate(h.beiDongSkills));

    EndlessScrollView* list = myScroller.Get();
    if (!list) return;
    // Read before Remove, since the list is rebuilt from nothing and the offset is put back after
    // Init.
    const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
    list->Remove();
    const char* path = nowType == 4 ? "UI/SkillPanel/HeroBeiDongSkillBar" : "UI/SkillPanel/HeroSkillBar";
    int rows = 0;
    for (const auto& s : h.skills) {
        if (!s || !s->open) continue;
        const StaticSkillVo* row = HeroTables::Skill(s->skillId);
        if (!row || row->mainRoleSkillType != nowType) continue;
        list->AddChild(path, std::any(s));
        ++rows;
    }
    list->Init();
    if (rows > 0 && !ifScroll) list->MoveToOffset(offset);
}

void MainRoleSkillPanel::BtnClick(plat::GameObject* btn) {
    if (!btn || btn != btnYiJian.Get() || !hero) return;
    // The confirm can outlive this panel, so the callback checks the reference before it touches
    // the panel.
    plat::ObjRef self(this);
    SkillUi::Confirm("是否一键升级所有技能？", [this, self] {
        if (self.Alive()) YiJianShengJi();
    });
}

void MainRoleSkillPanel::YiJianShengJi() {
    if (!hero) return;
    // Skill 0 and position -1, as the request is for the whole hero and names no single skill or
    // slot.
    SkillCostPacket pkt(hero->index, 0, SkillCostPacket::LevelMax_All, -1);
    ScreenKit::Send(pkt);
    const plat::Ref<MainRoleSkill>* slots[] = {&zhudong1, &zhudong2, &zhudong3, &beidong1, &beidong2};
    // Bounded by the flags as well as by five, because blShengJi is empty until ShowView has run
    // with a hero.
    for (size_t i = 0; i < blShengJi.size() && i < 5; ++i)
        if (blShengJi[i])
            if (MainRoleSkill* m = slots[i]->Get()) SkillUi::PlayUpgradeEffect(m->gameObject(), {0, 0, 0});
    ScreenKit::Sound("45_SkillYiJianLevelUp");
    lastGold = SkillCostTool::Gold();
    // 14 is the pktId of SkillCostPacket; the report waits for a hero push carrying it as rId and
    // compares the gold then with this amount.
    SkillSpendReport::Arm(14, lastGold);
}
