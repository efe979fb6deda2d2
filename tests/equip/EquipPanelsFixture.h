#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/FakeEquipHeroes.h"
#include "support/PanelSceneTest.h"
#include "ui/text/EquipVo.h"

struct StaticEquipVo;
class EquipModel;

// The equipment panels' scene with small hand-made tables (pieces 1001.. of each colour, prices
// of 100 gold a level), a role at level 50 with plenty of gold and diamonds, and recorders for
// sounds and spending reports.
class EquipPanelsTest : public testsupport::PanelSceneTest<> {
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

    // A bare panel at the id's table path (panels of other features these screens open or close).
    void AddStubPanel(int id) { StubPanel(id, false); }
    bool Click(const std::string& path) { return driver.Click(path); }
    std::string Text(const std::string& path) { return driver.LabelText(path); }
    bool Active(const std::string& path);
    void SetGold(long long g);
    void SetLevel(int l);
    void SetRmb(int r);
    EquipModel& Model();

    // The owned heroes as the hero feature would offer them to equipment.
    testsupport::FakeEquipHeroes heroes;
    std::vector<std::string> sounds;
    struct Report {
        std::string trade, coin;
        long long amount, balance;
    };
    std::vector<Report> reports;
    bool discount = false;
    int guajiLevel = 0;
};
