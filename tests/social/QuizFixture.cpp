/*
 * Builds the quiz scene for the tests: data pool, clock, one settings row and a connected session.
 * The constructor has all of this in place before a test body opens a panel. State() then makes a
 * complete pd 1094 for Receive, and Click() runs a frame after the press so that its effects can
 * be checked at once.
 */
#include "QuizFixture.h"

#include <iostream>

#include "core/DataPool.h"
#include "social/SocialFeature.h"
#include "social/quiz/DaTiModel.h"
#include "startup/config/StaticDaTiPool.h"
#include "support/RegisterFeatures.h"

namespace {
void RegisterQuizScene() { testsupport::RegisterFeatures({{"social", &RegisterSocialFeature}}); }
} // namespace

QuizTest::QuizTest() : PanelSceneTest({.registerFeature = &RegisterQuizScene, .openFrames = 2, .templatesAsAssets = true}) {
    DataPool& pool = *game().dataPool;
    pool.datiModel = pool.factories.datiModel();
    pool.SetServerTime(kNow);
    tables.staticDaTiPool = std::make_unique<StaticDaTiPool>();
    // The only row; settings() hands it out by reference, so a test can change a price in place.
    StaticDaTiVo& row = tables.staticDaTiPool->datapool.emplace_back();
    row.goldNum = 100, row.caoyaoNum = 5, row.wujinbiNum = 50, row.jingjibiNum = 20, row.jiBanNum = 10;
    row.freeTime = 5, row.buyTime = 10;
    row.jifen1 = 3, row.jifen2 = 6, row.jifen3 = 9, row.jifen4 = 12, row.jifen5 = 15;
    row.jifenReward1 = row.jifenReward2 = row.jifenReward3 = row.jifenReward4 = row.jifenReward5 = "3|0|10";
    ConnectSession();
}

QuizTest::~QuizTest() {
    // Logged errors are printed just for a failed test, where they may explain the failure.
    if (::testing::Test::HasFailure())
        for (const std::string& e : log.Errors()) std::cerr << "log: " << e << "\n";
}

DaTiModel& QuizTest::model() { return *game().dataPool->datiModel; }

StaticDaTiVo& QuizTest::settings() { return tables.staticDaTiPool->datapool.front(); }

nlohmann::json QuizTest::State(const nlohmann::json& extra) {
    nlohmann::json m = {{"pd", DaTiModel::kPd},          {"canDaTiTimes", 5}, {"buyTimes", 0},     {"totalTime", 61000},
                        {"jifen", 0},          {"datiNum", 0},      {"datiTrueNum", 0},  {"answerStartime", 0},
                        {"content", ""},       {"answer1", ""},     {"answer2", ""},     {"answer3", ""},
                        {"reward1", false},    {"reward2", false},  {"reward3", false},  {"reward4", false},
                        {"reward5", false},    {"startTime", kStart}, {"endTime", kEnd}};
    // Values are overwritten without a type check, so a test can also build a malformed message,
    // such as one with reward1 as the number 1.
    for (auto it = extra.begin(); it != extra.end(); ++it) m[it.key()] = it.value();
    return m;
}

void QuizTest::Click(plat::GameObject* go) {
    testsupport::ClickListener(go);
    Frame();
}
