/*
 * Shows one hero's skills as stacked rows and pages through the line-up. Create fixes the hero and
 * the page position, then ShowView fetches the current hero data, fills and places the rows, and
 * finishes with ShowZhuanJing for the specialisation part. Hero updates from the server run
 * ShowView again, which stops early when the skills match the last drawing. Paging closes this
 * panel and opens one for the next hero, whose panel id may differ. Tutorial tips advance through
 * events from the skill rows and through paging.
 */
#include "hero/skill/HeroSkillPanel.h"

#include <any>
#include <iterator>
#include <string>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/attr/HeroTables.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroGuideTips.h"
#include "hero/screen/HeroRedPoints.h"
#include "hero/skill/HeroBeiDongSkillBar.h"
#include "hero/skill/HeroSkillBar.h"
#include "hero/skill/HeroSkillTables.h"
#include "hero/skill/HeroSkillZhuanJingBar.h"
#include "hero/skill/HeroSkillZhuanJingTaskPanel.h"
#include "hero/skill/SkillUi.h"
#include "ui/widgets/ScreenKit.h"
#include "hero/skill/SkillZhuanJingModel.h"
#include "hero/view/NowHeroInfo.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

namespace {
// Null while the pool or its model is absent, so callers have to test the result.
SkillZhuanJingModel* ZhuanJing() {
    DataPool* pool = DataPool::instance;
    return pool && pool->skillZhuanJingModel ? &*pool->skillZhuanJingModel : nullptr;
}
} // namespace

void HeroSkillPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtAttackRate", txtAttackRate);
    v.Field("nowHeroInfo", nowHeroInfo);
    v.Field("txtLingQu", txtLingQu);
    v.Field("btnBefore", btnBefore);
    v.Field("btnNext", btnNext);
    v.Field("btnYiJian", btnYiJian);
    v.Field("btnOpenZhuanJing", btnOpenZhuanJing);
    v.Field("ptZhuanJing", ptZhuanJing);
    v.Field("zhudongSkill", zhudongSkill);
    v.Field("juexingSkill", juexingSkill);
    v.Field("beidongSkill0", beidongSkill0);
    v.Field("beidongSkill1", beidongSkill1);
    v.Field("zhuanjingSkill", zhuanjingSkill);
    v.Field("bgTexture", bgTexture);
}

// The extended panel needs both a table entry for the hero and a ZhuanShen of 5 or more; either
// one missing gives the plain panel.
PANEL_ID HeroSkillPanel::PanelFor(const HeroVo& h) {
    return HeroTables::HasZhuanSheng6(h.templateId) && HeroAttrHooks::ZhuanShen() > 4 ? PANEL_ID::HERO_JINENG_PanelEx
                                                                                      : PANEL_ID::HERO_JINENG_Panel;
}

void HeroSkillPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnBefore, &btnNext, &btnYiJian, &btnOpenZhuanJing})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &HeroSkillPanel::BtnClick);
    // Guards against a second subscription; OnDestroyed relies on the same flag and must remove
    // the same three listeners.
    if (EventCenter* ev = EventCenter::instance; ev && !listening_) {
        listening_ = true;
        ev->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroSkillPanel::OnHeroes));
        ev->AddListener(SkillZhuanJingModel::kPd, CallBackFunctionWithObject(this, &HeroSkillPanel::OnZhuanJing));
        ev->AddListener(GameEventTypeDefine::ClickEquipItem, CallBackFunctionWithObject(this, &HeroSkillPanel::OnGuideStep));
    }
    // Opened without a hero (the attribute tab's button): the hero screen's hero.
    if (!hero)
        if (auto h = SkillUi::PanelHero()) Create(h);
}

void HeroSkillPanel::OnDestroyed() {
    if (EventCenter* ev = EventCenter::instance; ev && listening_) {
        ev->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroSkillPanel::OnHeroes));
        ev->RemoveListener(SkillZhuanJingModel::kPd, CallBackFunctionWithObject(this, &HeroSkillPanel::OnZhuanJing));
        ev->RemoveListener(GameEventTypeDefine::ClickEquipItem, CallBackFunctionWithObject(this, &HeroSkillPanel::OnGuideStep));
    }
    listening_ = false;
    // Closing the panel is itself the step that the close tip asks for.
    HeroGuideTips::ClickTip(gameObject(), kCloseTip);
    BasePanel::OnDestroyed();
}

void HeroSkillPanel::OnHeroes(const EventParam&) { ShowView(); }
void HeroSkillPanel::OnZhuanJing(const EventParam&) { ShowZhuanJing(); }

void HeroSkillPanel::OnGuideStep(const EventParam& p) {
    const int* id = std::any_cast<int>(&p);
    if (!id) return;
    plat::GameObject* me = gameObject();
    if (*id == 96 || *id == 101 || *id == 103 || *id == 105) {
        HeroGuideTips::ClickTip(me, *id);
    } else if (*id == 107) {
        // Shown is asked before step 107 is pressed below, so the close tip can come up only if
        // that step was on display.
        if (HeroGuideTips::Shown(me, 107)) HeroGuideTips::CheckActive(me, kCloseTip);
        HeroGuideTips::ClickTip(me, 107);
    }
}

void HeroSkillPanel::ShowGuideTips() {
    // One step of the skill tutorial at a time: each tip waits until the one before was pressed.
    plat::GameObject* me = gameObject();
    HeroGuideTips::CheckActive(me, kGuideSteps[0]);
    for (size_t i = 1; i < std::size(kGuideSteps); ++i)
        if (HeroGuideTips::Opened(kGuideSteps[i - 1])) HeroGuideTips::CheckActive(me, kGuideSteps[i]);
}

void HeroSkillPanel::Create(std::shared_ptr<HeroVo> vo) {
    if (!vo) return;
    hero = std::move(vo);
    // Has to come before ShowView, because each HeroSkillBar reads the panel hero in its own
    // Create.
    SkillUi::SetPanelHero(hero.get());
    buzhenHero.clear();
    // The paging list is line-up 0 in its own order, without the main role and without indexes
    // that yield no hero.
    if (HeroLineUps* lineUps = HeroLineUps::current)
        for (int32_t index : lineUps->GetZhenRong(0))
            if (auto h = SkillUi::FetchHero(index); h && !h->isMainRole) buzhenHero.push_back(h);
    nowPos = -1; // a panel that filled itself at start may be given another hero
    // In a line-up of A, B and C, hero B gives 1; a hero outside it, such as the main role, keeps
    // -1.
    for (size_t i = 0; i < buzhenHero.size(); ++i)
        if (buzhenHero[i]->index == hero->index) nowPos = int(i);
    // Arrows page from the ends for a hero outside the line-up; with no one to page to, none.
    ScreenKit::Show(btnBefore, !buzhenHero.empty());
    ScreenKit::Show(btnNext, !buzhenHero.empty());
    ShowView();
}

void HeroSkillPanel::ShowView() {
    if (!hero) return;
    // Looks the hero up again by index, so a replaced hero object is picked up; if none is found,
    // the held one stays.
    if (auto fresh = SkillUi::FetchHero(hero->index)) hero = fresh;
    SkillUi::SetPanelHero(hero.get());
    const HeroVo& h = *hero;
    const StaticHeroVo* row = HeroTables::Hero(h.templateId);
    if (plat::UITexture* bg = bgTexture.Get(); bg && row)
        bg->SetTexture(HeroZhongZu::GetZhongZuBg(HeroZhongZu::BgRace(h.templateId, row->zhongzu)));
    ShowGuideTips();
    if (NowHeroInfo* plate = nowHeroInfo.Get()) plate->Create(hero);

    // The first drawing goes through because the counter is still 0. Later ones are compared with
    // the last drawn skills by id, level and lock, and by specialisation level, so an unrelated
    // hero update doesn't refill the rows.
    if (drawings++ > 0 && h.skills.size() == nowSkills.size() && h.zs6SkillLevel == nowZS6Level) {
        bool same = true;
        for (size_t i = 0; i < nowSkills.size() && same; ++i) {
            const SkillVo* s = h.skills[i].get();
            // An empty skill entry never counts as the same, so a hero that has one is redrawn
            // each time.
            same = s && s->skillId == nowSkills[i].skillId && s->skillLevel == nowSkills[i].skillLevel &&
                   s->skillLock == nowSkills[i].skillLock;
        }
        if (same) return;
    }
    nowSkills.clear();
    // Stores copies, not pointers: a skill changed in place would otherwise change the snapshot
    // too, and the difference would go unnoticed.
    for (const auto& s : h.skills) nowSkills.push_back(s ? *s : SkillVo{});
    nowZS6Level = h.zs6SkillLevel;

    // Indexes past the end give null, which hides the row: with three skills, skill(3) and
    // skill(4) leave both halves of the second pair hidden.
    auto skill = [&h](size_t i) { return i < h.skills.size() ? h.skills[i] : nullptr; };
    // The order of insertion is the order on screen from top to bottom, and the layout loop below
    // depends on it.
    showBars.clear();
    if (HeroSkillBar* z = zhudongSkill.Get()) {
        z->Create(std::any(skill(0)));
        showBars.push_back(z->gameObject());
    }
    for (auto* b : {&beidongSkill0, &beidongSkill1}) ScreenKit::Show(*b, false);
    if (h.skills.size() > 1) {
        if (HeroBeiDongSkillBar* b = beidongSkill0.Get())
            b->Create(EventParam(std::vector<std::shared_ptr<SkillVo>>{skill(1), skill(2)}));
        if (HeroBeiDongSkillBar* b = beidongSkill1.Get())
            b->Create(EventParam(std::vector<std::shared_ptr<SkillVo>>{skill(3), skill(4)}));
        for (auto* b : {&beidongSkill0, &beidongSkill1}) ScreenKit::Show(*b, true);
    }
    const StaticJueXingVo* jx = HeroTables::JueXing(h.templateId);
    if (HeroSkillBar* j = juexingSkill.Get()) {
        if (jx && HeroAttrHooks::IsJueXing(h.templateId)) {
            // This row is drawn from a SkillVo made here: open, with the awakening table's skill
            // id and the level of skill 0, so the two levels rise together.
            juexingVo_ = std::make_shared<SkillVo>();
            juexingVo_->open = true;
            juexingVo_->skillId = jx->skillId;
            juexingVo_->skillLevel = skill(0) ? skill(0)->skillLevel : 0;
            j->Create(std::any(juexingVo_));
            showBars.push_back(j->gameObject());
        } else {
            j->gameObject()->SetActive(false);
        }
    }
    // Added only now so that the pairs come below the awakening row, although they were filled
    // before it.
    if (h.skills.size() > 1)
        for (auto* b : {&beidongSkill0, &beidongSkill1})
            if (HeroBeiDongSkillBar* bar = b->Get()) showBars.push_back(bar->gameObject());
    // Rows lie edge to edge, so a missing awakening row leaves no gap.
    for (size_t i = 1; i < showBars.size(); ++i) {
        plat::GameObject* prev = showBars[i - 1];
        const auto* wp = prev->GetComponent<plat::Widget>();
        const auto* wc = showBars[i]->GetComponent<plat::Widget>();
        // Top pivots give y = previous y - previous height; other pivots keep the edges touching.
        const float below = wp ? plat::PivotOffset(wp->pivot()).y * float(wp->height()) : 0.0f;
        const float above = wc ? (1.0f - plat::PivotOffset(wc->pivot()).y) * float(wc->height()) : 0.0f;
        plat::Vec3 p = showBars[i]->localPosition();
        // With centre pivots, a previous row at y 0 and height 100 and a next row of height 60,
        // the result is 0 - 50 - 30 = -80. Each row builds on the position just given to the one
        // before, so the loop must run from the top.
        p.y = prev->localPosition().y - below - above;
        showBars[i]->SetLocalPosition(p);
    }

    int64_t rate = h.shifalv;
    for (const auto& s : h.skills)
        if (s)
            if (const StaticSkillVo* r = HeroTables::Skill(s->skillId))
                rate += int64_t(r->skillCastRate) + int64_t(r->grow_skillCastRate) * s->skillLevel;
    ScreenKit::Text(txtAttackRate, std::to_string(rate) + "%");
    ShowZhuanJing();
}

void HeroSkillPanel::ShowZhuanJing() {
    // A panel whose template has no such button skips the whole specialisation part.
    if (!btnOpenZhuanJing.Get() || !hero) return;
    // Below 6 the button is only greyed; BtnClick answers a press with a tip.
    AITool::SetImgGrey(btnOpenZhuanJing.Get(), HeroAttrHooks::ZhuanShen() < 6);
    const SkillZhuanJingModel* m = ZhuanJing();
    const bool active = m && m->HasHero(hero->templateId);
    // The bar takes a SkillVo, so the state is packed into one: id -1, open when the
    // specialisation is active, and its level, or -1 when it is not.
    auto vo = std::make_shared<SkillVo>();
    vo->skillId = -1;
    vo->open = active;
    vo->skillLevel = active ? hero->zs6SkillLevel : -1;
    ScreenKit::Show(btnOpenZhuanJing, !active);
    // The label tells apart a hero whose task is running, the one the model names, from a hero
    // whose task can still be taken.
    if (!active) ScreenKit::Text(txtLingQu, m && m->heroId == hero->templateId ? "任务中" : "领取任务");
    if (HeroSkillZhuanJingBar* bar = zhuanjingSkill.Get()) bar->Create(EventParam(vo));
    ScreenKit::Show(ptZhuanJing, HeroRedPoints::Ask(HeroRedPoints::hooks.skillZhuanJing, *hero));
}

void HeroSkillPanel::BtnClick(plat::GameObject* btn) {
    if (!btn || !hero) return;
    if (btn == btnBefore.Get()) return Page(-1);
    if (btn == btnNext.Get()) return Page(1);
    if (btn == btnYiJian.Get()) {
        // The skill rows do the work: each compares the template id with its own hero and sends
        // its own request. They read the payload with any_cast<int>, so it must be exactly an int.
        if (EventCenter* ev = EventCenter::instance) ev->CallEvent(GameEventTypeDefine::SkillYiJian, EventParam(int(hero->templateId)));
        return;
    }
    if (btn == btnOpenZhuanJing.Get()) {
        if (HeroAttrHooks::ZhuanShen() < 6) return ScreenKit::Tip("6转开启被动技能专精");
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::HeroSkillZhuanJingTaskPanel);
        if (auto* p = go ? go->GetComponent<HeroSkillZhuanJingTaskPanel>() : nullptr) p->Create(hero->templateId);
    }
}

// Opens the panel of the neighbouring hero and wraps at both ends. With three heroes, back from 0
// goes to 2 and forward from 2 goes to 0; from -1, back gives 2 and forward gives 0.
void HeroSkillPanel::Page(int step) {
    if (buzhenHero.empty()) return;
    const int last = int(buzhenHero.size()) - 1;
    int target;
    if (step < 0) target = nowPos <= 0 || nowPos > last ? last : nowPos - 1;
    else target = nowPos < 0 || nowPos >= last ? 0 : nowPos + 1;
    // Held in a local, since buzhenHero belongs to the panel that is about to be destroyed.
    std::shared_ptr<HeroVo> next = buzhenHero[size_t(target)];
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    // The paging steps of the tutorial are pressed by paging, on the screen that showed them.
    for (int id : {97, 102, 104, 106}) HeroGuideTips::ClickTip(gameObject(), id);
    useTween = false; // gone at once, not after its closing move
    // From here on the code works with locals and the new panel, not with this panel's members.
    ui->DestroyInt(intPanelId);
    plat::GameObject* go = ScreenKit::Open(PanelFor(*next));
    auto* panel = go ? go->GetComponent<HeroSkillPanel>() : nullptr;
    if (!panel) return;
    panel->useTween = false;
    // The opening moves are run to their end and switched off, so the new panel stands in place at
    // once, as if only its content had changed.
    for (auto& t : panel->tweens)
        if (plat::Tween* tw = t.Get()) {
            tw->Finish();
            tw->SetEnabled(false);
        }
    // Sets the paged hero over any that the panel took from the hero screen in Start; if Start
    // comes later, it finds a hero and leaves it.
    panel->Create(next);
}
