/*
 * Fills an empty hero model with a sample line-up and then opens one screen chosen by a short
 * code. Show runs Sample on each call and then needs both the hero with index 2 and the main role;
 * without them nothing opens. Most codes open a screen through ScreenKit and hand the sample hero
 * to the component found on it, while the equipment tab is instantiated under the centre node. The
 * result is true only when the expected component was found.
 */
#include "hero/skill/HeroSkillPreview.h"

#include <memory>
#include <string>
#include <vector>

#include "core/DataPool.h"
#include "core/localStorage.h"
#include "platform/device/Folders.h"
#include "equip/model/EquipModel.h"
#include "hero/equiptab/HeroEquipInfoPanel.h"
#include "hero/equiptab/HeroEquipSelectPanel.h"
#include "hero/equiptab/HeroPanelEquipComponent.h"
#include "hero/model/HeroModel.h"
#include "hero/skill/HeroSkillPanel.h"
#include "hero/skill/HeroSkillZhuanJingTaskPanel.h"
#include "hero/skill/SkillUi.h"
#include "hero/skill/SkillZhuanJingModel.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// The defaults give an open, unlocked skill; a skill not yet opened is passed as level -1 with
// open false.
std::shared_ptr<SkillVo> Skill(int id, int level, bool open = true, bool lock = false) {
    auto s = std::make_shared<SkillVo>();
    s->skillId = id, s->skillLevel = level, s->open = open, s->skillLock = lock;
    return s;
}

std::shared_ptr<EquipVo> Piece(int index, int templateId, int streng = 0) {
    auto e = std::make_shared<EquipVo>();
    e->index = index, e->equipTemlateId = templateId, e->strengLevel = streng;
    return e;
}

// Each model is created only where the pool has none, so repeated calls keep what the first one
// set up.
void Sample() {
    DataPool* pool = DataPool::instance;
    if (!pool) return;
    // Without the loading screen the tables are read straight from the shipped folder.
    static std::unique_ptr<StaticDataPool> own;
    // Tables that are already loaded are used as they are. The pool made here is held by a static
    // pointer, so it outlives this call and the screens can go on reading its rows.
    if (StaticDataPool* t = StaticDataPool::instance; !t || !t->hadLoad) {
        const plat::Folders* f = localStorage::folders();
        own = std::make_unique<StaticDataPool>(StaticDataPool::BuiltinTextSource(f ? f->ShippedFolder().string() : "res"));
        std::vector<std::string> urls;
        std::vector<void*> pools;
        // The two lists run in parallel: the table at urls[i] is loaded into pools[i].
        own->CreateData(urls, pools);
        for (size_t i = 0; i < urls.size(); ++i) own->LoadTable(urls[i], pools[i]);
    }
    if (!pool->heroModel) pool->heroModel = MakeOwnedService<HeroModel>();
    if (!pool->equipModel) pool->equipModel = MakeOwnedService<EquipModel>();
    if (!pool->skillZhuanJingModel) pool->skillZhuanJingModel = MakeOwnedService<SkillZhuanJingModel>();
    // Heroes already in the model end the filling here, so their line-up, the gold and the bag are
    // not overwritten by samples.
    if (!pool->heroModel->cells.empty()) return;
    auto hero = std::make_shared<HeroVo>();
    hero->index = 2, hero->templateId = 10001, hero->level = 30, hero->shifalv = 10;
    hero->hp = 5000, hero->attack = 600, hero->skillAttack = 400, hero->defence = 300, hero->skillDefence = 200;
    hero->speed = 120, hero->cri = 5, hero->crikang = 3;
    // The list covers several states for the screens to draw: 1001 to 1003 are open at levels 3, 1
    // and 2, with 1003 also locked, and 102 and 101 are closed.
    hero->skills = {Skill(1001, 3), Skill(1002, 1), Skill(1003, 2, true, true), Skill(102, -1, false), Skill(101, -1, false)};
    hero->equips = {Piece(9001, 30001, 3), Piece(9002, 30002, 1)};
    auto main = std::make_shared<HeroVo>();
    main->index = 1, main->templateId = 80000001, main->level = 30, main->shifalv = 12, main->isMainRole = true;
    main->skills = {Skill(101, 2), Skill(102, 1), Skill(5001, 3)};
    // Skill 101 takes the first of the three places and the others hold 0; its id also has to be
    // in the skills list above.
    main->zhuDongSkills = {101, 0, 0};
    main->beiDongSkills = {0, 0};
    pool->heroModel->cells = {main, hero};
    pool->roleVo.gold = 50000;
    // Twelve pieces get indexes 100 to 111, apart from the worn 9001 and 9002. Template ids repeat
    // after eight and strengthening after three: i = 8 gives index 108, template 30001 and level
    // 2.
    if (pool->equipModel->items.empty())
        for (int i = 0; i < 12; ++i) pool->equipModel->items.push_back(Piece(100 + i, 30001 + i % 8, i % 3));
}

// The panel component of a screen just opened.
template <class P>
P* Opened(plat::GameObject* go) {
    // Null covers both a screen that did not open and one without a P on its object; Show reports
    // either as false.
    return go ? go->GetComponent<P>() : nullptr;
}

} // namespace

bool HeroSkillPreview::Show(const std::string& what) {
    Sample();
    DataPool* pool = DataPool::instance;
    if (!pool || !pool->heroModel || !UIManager::instance) return false;
    auto hero = pool->heroModel->GetHero(2);
    auto main = pool->heroModel->GetMainRole();
    if (!hero || !main) return false;
    if (what == "153" || what == "345") {
        auto* p = Opened<HeroSkillPanel>(ScreenKit::Open(what == "153" ? PANEL_ID::HERO_JINENG_Panel : PANEL_ID::HERO_JINENG_PanelEx));
        // The hero can be handed over only after opening, because the component comes from the
        // opened object.
        if (p) p->Create(hero);
        return p != nullptr;
    }
    if (what == "17") {
        // This screen gets no Create call here, so the hero is set in SkillUi before the screen
        // opens.
        SkillUi::SetPanelHero(main.get());
        return Opened<BasePanel>(ScreenKit::Open(PANEL_ID::MainRoleSkillPanel)) != nullptr;
    }
    if (what == "343") {
        auto* p = Opened<HeroSkillZhuanJingTaskPanel>(ScreenKit::Open(PANEL_ID::HeroSkillZhuanJingTaskPanel));
        // This panel takes the template id of the sample hero, not its line-up index 2.
        if (p) p->Create(10001);
        return p != nullptr;
    }
    if (what == "equip") {
        plat::GameObject* go = PanelLoader::Instantiate("UI/HeroPanel/New/HeroPanelEquipComponent", UIManager::instance->center.Get());
        auto* tab = go ? go->GetComponent<HeroPanelEquipComponent>() : nullptr;
        if (tab) tab->Create(hero, 0);
        return tab != nullptr;
    }
    if (what == "352") {
        auto* p = Opened<HeroEquipInfoPanel>(ScreenKit::Open(PANEL_ID::HeroEquipInfoPanel));
        if (p) p->Create(hero);
        return p != nullptr;
    }
    if (what == "303") {
        auto* p = Opened<HeroEquipSelectPanel>(ScreenKit::Open(PANEL_ID::HeroEquipSelectPanel));
        if (p) p->Create(1, hero, {-290, 340, 0});
        return p != nullptr;
    }
    return false;
}
