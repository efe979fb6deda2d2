#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/PanelSceneTest.h"

class HeroVo;
struct SkillVo;
struct StaticHeroVo;
struct StaticSkillVo;

// The hero tabs' scene with a hero model, hand-made tables, and the progress values (idle level,
// reincarnations, awakened templates) the tabs read; tips are shown as well as recorded, and
// confirm dialogs are the real ones.
class HeroTabTest : public testsupport::PanelSceneTest<> {
protected:
    HeroTabTest();
    ~HeroTabTest() override;

    StaticHeroVo& AddHero(int templateId, int color = 5, int type = 1);
    StaticSkillVo& AddSkill(int id, int costId = 0, int maxLevel = 100);
    void AddCost(int costId, int level, int price);
    void AddJueXing(int heroId, int skillId = 0);
    void AddShenQi(int heroId, int skillId = 0);
    // A hero of the model.
    std::shared_ptr<HeroVo> OwnHero(int index, int templateId);
    static std::shared_ptr<SkillVo> Skill(int id, int level, bool open = true, bool lock = false);
    // A bare panel template at the id's table path.
    void AddStubPanel(int id) { StubPanel(id); }
    plat::GameObject* Instantiate(const std::string& path);
    // Opens a panel and runs its start step; a failure to load names the logged errors.
    template <class P>
    P* OpenPanel(PANEL_ID id) {
        plat::GameObject* go = ui->Create(id);
        Frame();
        if (!go)
            for (const auto& e : log.Errors()) ADD_FAILURE() << e;
        return go ? go->GetComponent<P>() : nullptr;
    }

    int guaji = 0, zhuanshen = 0;
    std::vector<int> awakened;
};
