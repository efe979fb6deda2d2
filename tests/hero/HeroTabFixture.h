#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/templates/TemplateCache.h"
#include "support/ClientGame.h"
#include "support/LogCapture.h"
#include "support/UiDriver.h"
#include "ui/panels/UIManager.h"

class HeroVo;
struct SkillVo;
class StaticDataPool;
struct StaticHeroVo;
struct StaticSkillVo;

// The scene manager of the hero tests, recording every tip.
class HeroTabSceneManager : public UIManager {
public:
    PLAT_COMPONENT(HeroTabSceneManager)
    void CreateTipsPanel(const std::string& desc) override {
        tips.push_back(desc);
        UIManager::CreateTipsPanel(desc);
    }
    std::vector<std::string> tips;
};

// The root object with an open session fake, a real panel manager over the shipped templates,
// a hero model, hand-made tables, and the progress values (idle level, reincarnations,
// awakened templates) the tabs read.
class HeroTabTest : public ::testing::Test, public testsupport::ClientGame {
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
    void AddStubPanel(int id);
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
    std::string LastTip() const { return ui->tips.empty() ? std::string() : ui->tips.back(); }
    bool IsOpen(PANEL_ID id) const { return ui->GetPanelById(id) != nullptr; }
    // Requests sent with that pktId.
    std::vector<nlohmann::json> Sent(int pktId);

    int guaji = 0, zhuanshen = 0;
    std::vector<int> awakened;
    std::map<std::string, std::string> files;
    plat::TemplateCache cache;
    plat::GameObject* center = nullptr;
    HeroTabSceneManager* ui = nullptr;
    testsupport::UiDriver driver;
    std::unique_ptr<StaticDataPool> tables;
    testsupport::LogCapture log;
};
