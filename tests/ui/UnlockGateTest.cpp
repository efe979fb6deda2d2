/*
 * Checks the gate UIManager::Create puts before a panel: the rule for its id is compared with the
 * player's facts, and a locked panel returns null, usually with a tip. The fixture feeds rule,
 * facts and level names through the manager's static hooks, so a test changes a member and creates
 * again. The last test covers the note that announces a newly opened feature.
 */
#include "UiFixture.h"

#include "ui/panels/OpenSystemModel.h"

class UnlockGateTest : public UiTest {
protected:
    UnlockGateTest() {
        AddPanel(ToInt(PANEL_ID::ShopPanel), false);
        AddPanel(ToInt(PANEL_ID::OpenTipPanel), false);
        // The hooks capture `this` and read the members at each call, so they hold only as long as
        // the fixture lives.
        UIManager::hooks.facts = [this] { return facts; };
        UIManager::hooks.systemOpenRule = [this](int id) -> std::optional<SystemOpenRule> {
            // Other ids have no rule, so the tests' rule gates the shop panel alone.
            if (id == ToInt(PANEL_ID::ShopPanel)) return rule;
            return std::nullopt;
        };
        UIManager::hooks.levelName = [](int level) { return level == 21 ? std::string("关卡-1-21") : std::string("坏"); };
    }
    PanelPathFacts facts;
    SystemOpenRule rule;
};

TEST_F(UnlockGateTest, LevelRuleBlocksAtTheLevelAndOpensOneLater) {
    rule = {0, 21};
    // The level must be passed, not just reached: 21 against a rule of 21 stays locked and 22
    // opens. The tip takes 1-21 from the level name 关卡-1-21.
    facts.openLevel = 21;
    EXPECT_EQ(ui->Create(PANEL_ID::ShopPanel), nullptr);
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"通关1-21后解锁"}));
    EXPECT_TRUE(ui->goList.empty());

    facts.openLevel = 22;
    EXPECT_NE(ui->Create(PANEL_ID::ShopPanel), nullptr);
    ui->DestroyInt(ToInt(PANEL_ID::ShopPanel));

    facts = {.zhuanshen = 1, .openLevel = 1}; // any rebirth opens level rules
    EXPECT_NE(ui->Create(PANEL_ID::ShopPanel), nullptr);
}

TEST_F(UnlockGateTest, RebirthRuleNeedsThatManyRebirths) {
    // Unlike a level, the rebirth count is met by equality: 1 of 2 is locked, 2 of 2 opens.
    rule = {2, 0};
    facts.zhuanshen = 1;
    EXPECT_EQ(ui->Create(PANEL_ID::ShopPanel), nullptr);
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"2转后开启"}));
    facts.zhuanshen = 2;
    EXPECT_NE(ui->Create(PANEL_ID::ShopPanel), nullptr);
}

TEST_F(UnlockGateTest, LevelRuleWithABadLevelNameStaysLockedWithoutATip) {
    // The name hook answers 坏 for level 5, which has no stage part to put in a tip.
    rule = {0, 5};
    facts.openLevel = 3;
    EXPECT_EQ(ui->Create(PANEL_ID::ShopPanel), nullptr);
    EXPECT_TRUE(ui->tips.empty());
}

TEST_F(UnlockGateTest, OpenPromptShowsOnceAndClosesWithTheFeature) {
    facts.openLevel = 1; // past the default rule
    OpenSystemModel model;
    std::vector<int> filled;
    // The hooks refer to the locals `model` and `filled`, so nothing may call them after this test
    // ends.
    UIManager::hooks.openSystemModel = [&model] { return &model; };
    UIManager::hooks.openSystemPrompt = [](int id) -> std::optional<OpenSystemPrompt> {
        if (id == ToInt(PANEL_ID::ShopPanel)) return OpenSystemPrompt{"商店开启了", {}};
        return std::nullopt;
    };
    UIManager::hooks.fillOpenTip = [&filled](plat::GameObject*, int id) { filled.push_back(id); };

    ui->Create(PANEL_ID::ShopPanel);
    EXPECT_EQ(OpenIds(), (std::vector<int>{364, 1020}));
    // The tip is filled with the id of the feature that opened, 364, not with its own id, 1020.
    EXPECT_EQ(filled, (std::vector<int>{364}));
    ui->Destroy(PANEL_ID::ShopPanel);
    EXPECT_TRUE(OpenIds().empty());

    model.openIds.push_back(364); // announced: the note no longer comes
    ui->Create(PANEL_ID::ShopPanel);
    EXPECT_EQ(OpenIds(), (std::vector<int>{364}));
}
