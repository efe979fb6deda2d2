/*
 * Drives the equipment detail and compare panels as they open for a saved configuration rather
 * than for the bag. One piece, index 91, sits both in configuration 4 and on hero 8, so the
 * heroIndex of a request shows which of the two it was built from. Taking off and replacing must
 * raise the EquipConfig event, whose pieces are collected in moved, and must send no 214 request.
 */
#include "EquipPanelsFixture.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "equip/info/EquipConfigInfoOnePanel.h"
#include "equip/info/EquipConfigInfoTwoPanel.h"
#include "equip/model/EquipModel.h"
#include "equip/save/EquipSaveModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipStrengPool.h"

namespace {
const std::string kOne = "UIRoot/Center/EquipConfigInfoOnePanel/Window/buttons/";
const std::string kTwo = "UIRoot/Center/EquipConfigInfoTwoPanel/Window/";

class EquipInfoConfigTest : public EquipPanelsTest {
protected:
    EquipInfoConfigTest() {
        AddRow(6001, 5, 2);
        AddPrices(1, 60, 100);
        saved = Piece(91, 6001, 2);
        save = std::make_shared<EquipSaveVo>();
        save->index = 4;
        save->equips = {saved};
        game().dataPool->equipSaveModel->cells = {save};
        AddHero(8, {saved}); // the configuration's hero wears it
        EventCenter::instance->AddListener(GameEventTypeDefine::EquipConfig,
                                           CallBackFunctionWithObject(this, &EquipInfoConfigTest::OnConfig));
    }
    // The listener holds a pointer to this fixture, while the event centre is reached through a
    // static instance, so it has to be removed here, with the same object and method that were
    // added.
    ~EquipInfoConfigTest() override {
        EventCenter::instance->RemoveListener(GameEventTypeDefine::EquipConfig,
                                              CallBackFunctionWithObject(this, &EquipInfoConfigTest::OnConfig));
    }
    // The pointer form of any_cast yields null for another payload type, so such an event is
    // ignored instead of throwing.
    void OnConfig(const EventParam& p) {
        if (auto* vo = std::any_cast<std::shared_ptr<EquipVo>>(&p)) moved.push_back((*vo)->index);
    }
    std::shared_ptr<EquipVo> saved;
    std::shared_ptr<EquipSaveVo> save;
    std::vector<int> moved;
};

TEST_F(EquipInfoConfigTest, WardrobeDetailNamesTheWearerAndOnlyTellsTheEditor) {
    auto* p = Open<EquipConfigInfoOnePanel>(PANEL_ID::EquipConfigInfoOnePanel);
    ASSERT_TRUE(p);
    p->Create(save, saved);
    Frame();
    EXPECT_FALSE(Active(kOne + "btnLock"));
    EXPECT_FALSE(Active(kOne + "btnQiangHuaLock"));
    EXPECT_TRUE(Active(kOne + "btnXieXia"));
    EXPECT_FALSE(Active(kOne + "btnZb"));
    ASSERT_TRUE(Click(kOne + "btnStreng"));
    ASSERT_TRUE(Click(kOne + "btnChat"));
    EXPECT_EQ(Sent(106)[0]["heroIndex"], 8); // the wearer
    EXPECT_EQ(Sent(241)[0]["heroIndex"], 4); // the configuration
    EXPECT_TRUE(sounds.empty());
    ASSERT_TRUE(Click(kOne + "btnXieXia"));
    EXPECT_EQ(moved, std::vector<int>{91});
    EXPECT_TRUE(Sent(214).empty());
}

TEST_F(EquipInfoConfigTest, WardrobeCompareReplacesThroughTheEditor) {
    auto bag = BagPiece(92, 6001, 0);
    auto* p = Open<EquipConfigInfoTwoPanel>(PANEL_ID::EquipConfigInfoTwoPanel);
    ASSERT_TRUE(p);
    p->Create(save, saved, bag);
    Frame();
    EXPECT_FALSE(Active(kTwo + "buttons1/btnLock1"));
    EXPECT_TRUE(Active(kTwo + "buttons2/btnLock2"));
    discount = true;
    // The discount is switched on after the panel was drawn; this message gives the open panel the
    // occasion to read it again and show the sale group.
    game().dataPool->UpdateModels(R"({"pd":1097,"a":0})");
    EXPECT_TRUE(Active(kTwo + "buttons2/groupSale1"));
    ASSERT_TRUE(Click(kTwo + "buttons1/btnStreng1"));
    EXPECT_EQ(Sent(106)[0]["heroIndex"], 8);
    ASSERT_TRUE(Click(kTwo + "btnZb"));
    // The bag piece 92 is reported, not the saved piece 91 that it replaces.
    EXPECT_EQ(moved, std::vector<int>{92});
    EXPECT_TRUE(Sent(214).empty());
    Advance(1);
    EXPECT_FALSE(ui->HadOpenPanel(1053));
}

} // namespace
