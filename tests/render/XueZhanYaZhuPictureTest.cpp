/*
 * Fills two small tables, opens the betting panel through the scene's ui, hands it a bout parsed
 * from JSON together with a model, and takes a picture once it has been stepped for a while. The
 * fixture's constructor does the registering and the table rows, so both are in place before the
 * test creates the panel. The test body itself asserts only that the panel object exists.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PictureScene.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticXueZhanYaZhuPool.h"
#include "support/RegisterFeatures.h"

namespace {

// The knockout bet popup filled with a staked bout and drawn off screen (a picture with
// SCREEN_SHOTS=DIR): every drawn thing stays on the portrait screen.
class XueZhanYaZhuPictureTest : public PictureScene {
protected:
    XueZhanYaZhuPictureTest() {
        RegisterHeroFeature(FeaturePhase::Components);
        testsupport::RegisterFeatures(ClientLayer::pvp());
        model.xueZhanType = 1;
        model.winIds = {"r1", "r1", "r1"};
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        // The bout below uses the ids 11 to 14, and each gets a name and an icon here. The 0 in
        // its qp1 list has no row.
        for (int id : {11, 12, 13, 14}) {
            StaticHeroVo& r = tables.staticHeroPool->datapool.emplace_back();
            r.templeteId = id;
            r.heroName = "英雄" + std::to_string(id);
            r.icon = "icon" + std::to_string(id);
        }
        tables.staticXueZhanYaZhuPool = std::make_unique<StaticXueZhanYaZhuPool>();
        StaticXueZhanYaZhuVo& row = tables.staticXueZhanYaZhuPool->datapool.emplace_back();
        // The rank equals the 16 passed to the panel's Create, and price2 equals the 200 in the
        // bout's ya2.
        row.rank = 16, row.price1 = 100, row.price2 = 200, row.price3 = 300;
    }

    XueZhanModel model; // not the player data's: the popup takes it for the all-server bracket
};

TEST_F(XueZhanYaZhuPictureTest, AStakedBoutStaysOnTheScreen) {
    auto bout = std::make_shared<XueZhanBiWuVo>();
    // The two sides are uneven: zr1 holds five ids with 11 twice, zr2 only three.
    bout->Update(nlohmann::json{{"a", "r1"}, {"c", "卫冕的冠军"}, {"d", 11}, {"e", "r2"}, {"g", "挑战者"}, {"h", 12}, {"i", 3},
                                {"ya2", 200}, {"zr1", {11, 12, 13, 14, 11}}, {"qp1", {12, 0}}, {"hp1", {13}}, {"zl1", 1234567},
                                {"zr2", {14, 13, 12}}, {"qp2", {11}}, {"hp2", {12, 14}}, {"zl2", 998877}, {"zhuanshen1", 3}});
    plat::GameObject* go = ui->Create(PANEL_ID::XueZhanYaZhuPanel);
    ASSERT_NE(go, nullptr);
    Step();
    // The panel has been stepped once before it is filled, and is stepped again before the event,
    // so the event meets a panel that already holds its bout.
    go->GetComponent<XueZhanYaZhuPanel>()->Create(bout, 16, &model);
    Step();
    events.CallEvent(XueZhanModel::kPdQuanMing, {});
    for (int i = 0; i < 30; ++i) Step();
    Shot("xuezhan_yazhu_1043");
}

} // namespace
