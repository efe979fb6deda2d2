/*
 * Pins the panel id table and the layer arithmetic built on it. Names must convert to fixed
 * numbers and back, and each number must fall in one of seven layers, so adding, removing or
 * moving an id means updating the counts here.
 */
#include <gtest/gtest.h>

#include <set>

#include "ui/panels/GlobalDefine.h"
#include "ui/panels/PANEL_ID.h"

TEST(PanelIdTest, MembersAreUniqueAscendingAndCountedPerLayer) {
    const auto& all = AllPanelIds();
    ASSERT_EQ(all.size(), 524u);
    std::set<std::string_view> names;
    int perLayer[7] = {};
    for (size_t i = 0; i < all.size(); ++i) {
        if (i > 0) {
            // Strictly ascending neighbours also rule out duplicate values; the set of names does
            // the same for names.
            EXPECT_LT(all[i - 1].first, all[i].first);
        }
        names.insert(all[i].second);
        std::string_view n = all[i].second;
        // NONE and the START_ markers are not counted as panels: the expected counts add up to
        // 516, leaving 8 of the 524 entries skipped here.
        if (n == "NONE" || n.starts_with("START_")) continue;
        ++perLayer[GlobalDefine::GetLayerIndex(all[i].first)];
    }
    EXPECT_EQ(names.size(), 524u);
    const int expected[7] = {4, 264, 217, 11, 14, 3, 3};
    for (int layer = 0; layer < 7; ++layer) EXPECT_EQ(perLayer[layer], expected[layer]) << layer;
}

TEST(PanelIdTest, NamesMapToValuesExactly) {
    EXPECT_EQ(PanelIdFromName("ConfirmPanel"), PANEL_ID::ConfirmPanel);
    EXPECT_EQ(ToInt(PANEL_ID::ConfirmPanel), 1054);
    EXPECT_EQ(PanelIdFromName("HERO_JINENG_Panel"), static_cast<PANEL_ID>(153));
    EXPECT_EQ(PanelIdFromName("MainPanel"), static_cast<PANEL_ID>(-96));
    EXPECT_EQ(PanelIdFromName("KuangYeZhanChangNextBattlePanel1"), static_cast<PANEL_ID>(419));
    EXPECT_EQ(ToInt(PANEL_ID::START_6_LAYER), 5000);
    EXPECT_EQ(ToInt(PANEL_ID::CheckPaymentConfirmPanel), 5003);
    // Case-sensitive: template data spells the names exactly.
    EXPECT_FALSE(PanelIdFromName("confirmpanel").has_value());
    EXPECT_FALSE(PanelIdFromName("").has_value());
    EXPECT_EQ(PanelIdName(3011), "ReLinkPanel");
    // A number without a member gives an empty name, while an unknown name gives no value at all.
    EXPECT_EQ(PanelIdName(3), "");
}

TEST(PanelIdTest, LayerIndexAndBandFloorCases) {
    struct Case { int id, layerIndex, layer; };
    // The cases sit on both sides of the band edges: -2 is in layer 0 but -1 in layer 1, and 999
    // is in layer 1 but 1000 in layer 2. The last band has no upper end, so 99999 still lands in
    // layer 6.
    const Case cases[] = {
        {-100, 0, 1}, {-99, 0, 1}, {-2, 0, 1}, {-1, 1, 1}, {0, 1, 1}, {421, 1, 1}, {999, 1, 1},
        {1000, 2, 1000}, {1054, 2, 1000}, {2012, 3, 2000}, {3014, 4, 3000}, {4003, 5, 4000},
        {5000, 6, 5000}, {5003, 6, 5000}, {99999, 6, 5000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalDefine::GetLayerIndex(c.id), c.layerIndex) << c.id;
        EXPECT_EQ(GlobalDefine::GetLayer(c.id), c.layer) << c.id;
    }
    EXPECT_EQ(GlobalDefine::LayerDepthBase(0), -5000);
    EXPECT_EQ(GlobalDefine::LayerDepthBase(6), 25000);
}
