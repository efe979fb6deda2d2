#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "equip/model/EquipHeroSource.h"
#include "platform/templates/TemplateCache.h"
#include "support/ClientGame.h"
#include "support/UiDriver.h"
#include "ui/panels/UIManager.h"
#include "ui/text/EquipVo.h"

class StaticDataPool;
struct StaticEquipVo;
class EquipModel;

// The scene manager of the equipment tests: records every tip.
class EquipSceneManager : public UIManager {
public:
    PLAT_COMPONENT(EquipSceneManager)
    void CreateTipsPanel(const std::string& desc) override { tips.push_back(desc); }
    std::vector<std::string> tips;
};

// The owned heroes as the hero feature would offer them to equipment.
class PanelHeroes : public EquipHeroSource {
public:
    std::vector<Hero> Heroes() const override { return heroes; }
    std::optional<Hero> GetHero(int32_t heroIndex) const override {
        for (const auto& h : heroes)
            if (h.index == heroIndex) return h;
        return std::nullopt;
    }
    std::vector<Hero> heroes;
};

// The root object with the session fake, a real panel manager with the shipped templates, small
// hand-made tables (pieces 1001.. of each colour, prices of 100 gold a level), a role at level
// 50 with plenty of gold and diamonds, and recorders for sounds and spending reports.
class EquipPanelsTest : public ::testing::Test, public testsupport::ClientGame {
protected:
    EquipPanelsTest();
    ~EquipPanelsTest() override;

    // An equipment row; returns it for further edits.
    StaticEquipVo& AddRow(int id, int color, int wareType, int taozhuangId = 0);
    // Price rows for levels [from, to] at `gold` each (refining `rmb` each).
    void AddPrices(int from, int to, int gold, int rmb = 20);
    void ClearPrices();
    // A piece of template `tpl` with two attributes.
    std::shared_ptr<EquipVo> Piece(int index, int tpl, int strengLevel = 0);
    std::shared_ptr<EquipVo> BagPiece(int index, int tpl, int strengLevel = 0);
    EquipHeroSource::Hero& AddHero(int index, std::vector<std::shared_ptr<EquipVo>> worn);

    template <class P>
    P* Open(PANEL_ID id) {
        plat::GameObject* go = ui->Create(id);
        return go ? go->GetComponent<P>() : nullptr;
    }
    // A bare panel at the id's table path (panels of other features these screens open or close).
    void AddStubPanel(int id);
    bool Click(const std::string& path) { return driver.Click(path); }
    std::string Text(const std::string& path) { return driver.LabelText(path); }
    bool Active(const std::string& path);
    // Requests sent with this pktId since the last ClearRequests, parsed.
    std::vector<nlohmann::json> Sent(int pktId);
    std::string LastTip() const { return ui->tips.empty() ? std::string() : ui->tips.back(); }
    void SetGold(long long g);
    void SetLevel(int l);
    void SetRmb(int r);
    EquipModel& Model();

    std::map<std::string, std::string> files;
    plat::TemplateCache cache;
    testsupport::UiDriver driver;
    EquipSceneManager* ui = nullptr;
    std::unique_ptr<StaticDataPool> tables;
    PanelHeroes heroes;
    std::vector<std::string> sounds;
    struct Report {
        std::string trade, coin;
        long long amount, balance;
    };
    std::vector<Report> reports;
    bool discount = false;
    int guajiLevel = 0;
};
