#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "support/PanelSceneTest.h"

class ActiveXueJingModel;
class BuyVo;
class RankModel;

// The shop layer on the shared scene: its models made, the gold price table and hero rows by
// hand, confirm dialogs answered by the test, a connected session whose requests tests read.
class ShopTest : public testsupport::PanelSceneTest<> {
protected:
    ShopTest();
    ~ShopTest() override;

    ActiveXueJingModel& windows();
    BuyVo& buys();
    RankModel& ranks();
    void Now(int64_t ms);
    void Diamonds(int n);
    void Click(plat::GameObject* go);
    void AddGoldRows(int n);
    void AddHero(int templateId);
    // A pd 1084 with every key "a".."v" and the rate-up pair at 0, then `edit`.
    static nlohmann::json Windows(const nlohmann::json& edit = nlohmann::json::object());
};
