/*
 * Draws one bond of a hero and starts a story on a click. Create stores the position, the hero's
 * index and a callback; Show then redraws from the current hero data, also whenever ShowJiBanEft
 * is fired. Click chooses between replaying and opening, OpenStory hides groupCell while the story
 * runs, and ShowGroup brings it back and reports a newly opened bond through cb.
 */
#include "herocraft/bond/JiBanCell.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroModel.h"
#include "herocraft/bond/HeroJiBanJuQingPanel.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

// The level is the number of open bonds, so level 1 gives the price of bond 2. The 0 for other
// levels is no price: callers have to test the level themselves, as any bond value would cover it.
int32_t JiBanCell::NextCost(const StaticHeroVo& row, int32_t level) {
    switch (level) {
    case 0: return row.jiban1;
    case 1: return row.jiban2;
    case 2: return row.jiban3;
    case 3: return row.jiban4;
    default: return 0;
    }
}

void JiBanCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("btns", btns);
    v.Field("bg", bg);
    v.Field("kejihuo", kejihuo);
    v.Field("groupCell", groupCell);
    v.Field("txtAttribute", txtAttribute);
    v.Field("skill", skill);
}

void JiBanCell::Start() {
    started_ = true;
    for (auto& b : btns)
        if (plat::GameObject* go = b.Get())
            BindTap(this, go, "Click", &JiBanCell::Click);
    if (EventCenter* bus = EventCenter::instance)
        bus->AddListener(GameEventTypeDefine::ShowJiBanEft, CallBackFunctionWithObject(this, &JiBanCell::Show));
}

void JiBanCell::OnDestroyed() {
    if (started_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(GameEventTypeDefine::ShowJiBanEft,
                                              CallBackFunctionWithObject(this, &JiBanCell::Show));
}

// Fetched by index each time, so a cell never holds on to a hero that was removed; null then.
HeroVo* JiBanCell::Hero() const {
    const HeroModel* m = GrowthHeroes::Model();
    return m ? m->GetHero(nowHeroIndex).get() : nullptr;
}

void JiBanCell::Create(int p, int32_t heroIndex, std::function<void(int)> callBack) {
    pos = p;
    nowHeroIndex = heroIndex;
    cb = std::move(callBack);
    Show();
}

void JiBanCell::Show(const EventParam&) {
    const HeroVo* h = Hero();
    const StaticHeroVo* row = h ? GrowthHeroes::Row(h->templateId) : nullptr;
    // A cell that has not been through Create still has pos 0 and ignores the event here; the
    // range also guards the table lookup below.
    if (!h || !row || pos < 1 || pos > kBonds) return;
    const int32_t level = h->jibanLevel;
    const int32_t cost = NextCost(*row, level);
    ScreenKit::Show(kejihuo, false);

    std::string skillName;
    // Indexed by pos itself, not pos - 1: bond 1 shows skills[1], and entry 0 appears in no bond
    // cell. A missing skill leaves the name empty, which clears the old text.
    if (size_t(pos) < h->skills.size() && h->skills[size_t(pos)])
        if (const StaticDataPool* t = StaticDataPool::instance; t && t->staticSkillPool)
            if (const StaticSkillVo* s = t->staticSkillPool->GetStaticDataVo(h->skills[size_t(pos)]->skillId))
                skillName = s->skillName;
    ScreenKit::Text(skill, skillName);

    plat::UILabel* att = txtAttribute.Get();
    if (level < pos) {
        const int64_t jiban = DataPool::instance ? DataPool::instance->roleVo.jiban : 0;
        // Only the next bond can be marked, and only if it is affordable: at level 1 that is cell
        // 2, while cells 3 and 4 stay unmarked.
        ScreenKit::Show(kejihuo, pos == level + 1 && jiban >= cost);
        if (plat::UISprite* b = bg.Get()) b->SetColor(plat::Color::Black());
        if (att) att->SetColor(plat::Color::FromBytes(137, 137, 137));
    } else {
        if (plat::UISprite* b = bg.Get()) b->SetColor(plat::Color::White());
        if (att) att->SetColor(plat::Color::FromBytes(100, 228, 255));
    }
    // The table has three entries for bonds 1 to 3. Bond 4 combines two lists instead, so the
    // kBonds test also keeps the index in range.
    const std::vector<AttributeVo>* lists[] = {&row->att1, &row->att2, &row->att3};
    ScreenKit::Text(txtAttribute, pos < kBonds ? AITool::GetAttribute(*lists[pos - 1], true)
                                              : AITool::GetAttributeAdd(row->att4, row->zhujueAtt, true));
}

void JiBanCell::Click(plat::GameObject*) {
    const HeroVo* h = Hero();
    const StaticHeroVo* row = h ? GrowthHeroes::Row(h->templateId) : nullptr;
    if (!h || !row) return;
    const int32_t level = h->jibanLevel;
    // An open bond replays its own story and no cost is checked.
    if (level >= pos) return OpenStory(pos, true);
    // A locked cell always means the next bond, whichever was clicked.
    if (level >= kBonds) return;
    const int64_t jiban = DataPool::instance ? DataPool::instance->roleVo.jiban : 0;
    if (jiban < NextCost(*row, level)) return ScreenKit::Tip("羁绊值不足");
    // At level 1 a click on cell 4 therefore opens the story of bond 2, priced by jiban2.
    OpenStory(level + 1, false);
}

void JiBanCell::OpenStory(int bond, bool replay) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::HERO_JiBan_JUQING_PANEL);
    auto* story = go ? go->GetComponent<HeroJiBanJuQingPanel>() : nullptr;
    if (!story) return;
    plat::Ref<JiBanCell> self(this);
    story->Create(nowHeroIndex, bond, [self](bool showEft) {
        if (JiBanCell* c = self.Get()) c->ShowGroup(showEft);
    }, replay);
    // Hidden only once the story panel is there, because its callback is what shows the group
    // again.
    ScreenKit::Show(groupCell, false);
}

void JiBanCell::ShowGroup(bool showEft) {
    ScreenKit::Show(groupCell, true);
    const HeroVo* h = Hero();
    // The group returns in every case, but sound and callback need a story that opened a bond and
    // a hero level equal to this cell's pos.
    if (!showEft || !h || h->jibanLevel != pos) return;
    ScreenKit::Sound("21_OpenJiBanSuccess");
    if (UIManager::instance && UIManager::instance->GetPanelById(PANEL_ID::HERO_JIBAN_Panel) && cb) cb(pos);
}
