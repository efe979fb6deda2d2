/*
 * Feeds reward texts of the form type|id|count to one DropItem and reads back its name, count,
 * frame, icon and sparkle. The fixture builds the item by hand and fills small tables with the
 * rows it looks up. Tests call Create again and again on the same item, as a reused list cell
 * would be, so anything left over from the previous reward makes a later check fail. The last test
 * presses the item and follows which detail panel opens through the manager and the reward hook.
 */
#include "UiFixture.h"

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/rewards/RewardHooks.h"

namespace {

class DropItemTest : public UiTest {
protected:
    DropItemTest() {
        tables.staticItemPool = std::make_unique<StaticItemPool>();
        tables.staticEquipPool = std::make_unique<StaticEquipPool>();
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        StaticItemVo& item = tables.staticItemPool->datapool.emplace_back();
        item.recordId = 4000001;
        item.name = "经验药水";
        item.color = 4;
        // Three colours for three looks: 8 has sparkle and no frame, 5 has both, 4 has a frame and
        // no sparkle.
        for (auto [id, color] : {std::pair{30008, 8}, {30005, 5}, {30004, 4}}) {
            StaticEquipVo& e = tables.staticEquipPool->datapool.emplace_back();
            e.id = id;
            e.color = color;
            e.name = "剑";
        }
        StaticHeroVo& hero = tables.staticHeroPool->datapool.emplace_back();
        hero.templeteId = 20001;
        hero.color = 6;
        hero.heroName = "艾琳";

        plat::GameObject* go = runtime().Create("DropItem1", center);
        // Kept inactive until all parts are wired, so the component first wakes with its
        // references and the template look in place.
        go->SetActive(false);
        item_ = go->AddComponent<DropItem>();
        auto child = [&](const char* name) { return runtime().Create(name, go); };
        item_->icon = plat::Ref<plat::UITexture>(child("icon")->AddComponent<plat::UITexture>());
        item_->txtName = plat::Ref<plat::UILabel>(child("txtName")->AddComponent<plat::UILabel>());
        item_->txtNum = plat::Ref<plat::UILabel>(child("txtNum")->AddComponent<plat::UILabel>());
        item_->txtJie = plat::Ref<plat::UILabel>(child("txtJie")->AddComponent<plat::UILabel>());
        item_->imgColor = plat::Ref<plat::UISprite>(child("imgColor")->AddComponent<plat::UISprite>());
        item_->equipBg = plat::Ref<plat::UISprite>(child("equipBg")->AddComponent<plat::UISprite>());
        item_->groupEft = plat::Ref<plat::GameObject>(child("groupEft"));
        // The template look: this picture, the 80 by 80 size and the name below are what the item
        // must return to for a type without a look of its own.
        item_->icon.Get()->SetTexture("template");
        item_->icon.Get()->SetDimensions(80, 80);
        item_->txtName.Get()->SetText("名字");
        go->SetActive(true);
    }

    // Visibility and text are read apart, because a hidden count still has its text filled in.
    bool NumShown() const { return item_->txtNum.Get()->gameObject()->activeSelf(); }
    std::string Num() const { return item_->txtNum.Get()->text(); }
    std::string Name() const { return item_->txtName.Get()->text(); }
    std::string Frame() const { return item_->equipBg.Get()->spriteName(); }

    // The loader finds nothing for any path, so lookups see just the rows that the tests add
    // themselves.
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    DropItem* item_ = nullptr;
};

} // namespace

TEST_F(DropItemTest, CountersShowLabelCountAndTypeFrame) {
    item_->Create("1|0|2500");
    EXPECT_EQ(Name(), "金币");
    EXPECT_EQ(Num(), "2500");
    EXPECT_EQ(Frame(), "img_public_wpklan"); // rarity 3
    // With two fields the second one serves as count and as id: both read 300.
    item_->Create("3|300");
    EXPECT_EQ(Name(), "钻石");
    EXPECT_EQ(Num(), "300");
    EXPECT_EQ(item_->itemId, 300);
    // A count that is not a number becomes 0, while name and frame still come from the row with
    // this id.
    item_->Create("5|4000001|x");
    EXPECT_EQ(Num(), "0");
    EXPECT_EQ(Name(), "经验药水");
    EXPECT_EQ(Frame(), "img_public_wpkzi");
    // A single number without separators, too large for 32 bits, must also end in a count of 0.
    item_->Create("5000000000");
    EXPECT_EQ(Num(), "0");
}

TEST_F(DropItemTest, CountVisibilityByType) {
    struct Case {
        const char* drop;
        bool shown;
        const char* num;
    };
    // Equipment and heroes hide a count of 1, and equipment shows it again from 2; items and gold
    // show even a 1 or whatever they have. The order matters too: the gold comes last, after drops
    // with other frames, for the frame check after the loop.
    for (const auto& c : {Case{"6|30004|1", false, "1"}, Case{"6|30004|2", true, "2"}, Case{"8|20001|1", false, "1"},
                          Case{"5|4000001|1", true, "1"}, Case{"1|0|5", true, "5"}}) {
        item_->Create(c.drop);
        EXPECT_EQ(NumShown(), c.shown) << c.drop;
        EXPECT_EQ(Num(), c.num) << c.drop;
    }
    EXPECT_EQ(Frame(), "img_public_wpklan"); // the gold after the equipment gets its own frame
}

TEST_F(DropItemTest, EquipmentFramesAndSparkle) {
    // The order makes each step undo something: colour 5 has to switch the frame back on that
    // colour 8 hid, and colour 4 has to switch the sparkle off.
    item_->Create("6|30008|1");
    EXPECT_FALSE(item_->equipBg.Get()->enabled());
    EXPECT_TRUE(item_->groupEft.Get()->activeSelf());
    item_->Create("6|30005|1");
    EXPECT_TRUE(item_->equipBg.Get()->enabled());
    EXPECT_EQ(Frame(), "img_public_wpkcheng");
    EXPECT_TRUE(item_->groupEft.Get()->activeSelf());
    item_->Create("6|30004|1");
    EXPECT_TRUE(item_->equipBg.Get()->enabled());
    EXPECT_FALSE(item_->groupEft.Get()->activeSelf());
    EXPECT_EQ(item_->txtJie.Get()->text(), "R.0");
}

TEST_F(DropItemTest, HeroLetterSoundAndReusedLook) {
    item_->Create("8|20001|1");
    // Colour 6 of the hero row decides both the letter shown and the sound name.
    EXPECT_EQ(item_->imgColor.Get()->spriteName(), "sss");
    EXPECT_TRUE(item_->imgColor.Get()->gameObject()->activeSelf());
    EXPECT_EQ(item_->audioName, "31_ObtainSSS");
    EXPECT_EQ(Name(), "艾琳");
    // A type without a look of its own gets the template's picture, size and name back.
    item_->Create("9|0|3");
    EXPECT_EQ(Name(), "名字");
    EXPECT_EQ(item_->icon.Get()->texture(), "template");
    EXPECT_EQ(item_->icon.Get()->width(), 80);
    EXPECT_FALSE(item_->imgColor.Get()->gameObject()->activeSelf());
    // An empty reward hides the whole item, not just its parts.
    item_->Create("");
    EXPECT_FALSE(item_->gameObject()->activeSelf());
}

TEST_F(DropItemTest, TitlesFollowTheCamp) {
    // The second argument is the camp: the same type 145 gives a different icon for camp 1 and
    // camp 2.
    EXPECT_EQ(DropItem::PublicIconName(145, 1), "icon_wmch_10");
    EXPECT_EQ(DropItem::PublicIconName(145, 2), "icon_wmch_09");
    EXPECT_EQ(DropItem::PublicIconName(347, 0), "icon_wmch_14");
    EXPECT_EQ(DropItem::PublicIconName(1, 0), "jinbibi01");
    // A type without a public icon gives an empty name.
    EXPECT_EQ(DropItem::PublicIconName(48, 1), "");
    item_->Create("145|0|1");
    EXPECT_EQ(Name(), "称号");
    EXPECT_EQ(Frame(), "img_public_wpkbai");
    item_->Create("45|0|1");
    EXPECT_EQ(Frame(), "img_public_wpklan");
    EXPECT_TRUE(DropItem::GetLaXiangIdList(4000036));
    // The sum is 4100000. This id and 4000035, one below the accepted 4000036, are both outside
    // the list.
    EXPECT_FALSE(DropItem::GetLaXiangIdList(4000036 + 99964));
    EXPECT_FALSE(DropItem::GetLaXiangIdList(4000035));
}

TEST_F(DropItemTest, PressOpensTheDetailThatFitsTheType) {
    // The manager has to know these ids before a press can open them.
    for (int id : {2003, 2004, 2005, 2006, 2009}) AddPanel(id);
    StaticItemVo& box = tables.staticItemPool->datapool.emplace_back();
    box.recordId = 4000002;
    // Having rewards of its own is what sends this item to panel 2006 instead of 2003, where the
    // plain item goes.
    box.rewards = {"1|0|1", "3|0|1"};
    StaticHeroVo& role = tables.staticHeroPool->datapool.emplace_back();
    // This hero has a row and still opens nothing, so the empty result is not a failed lookup.
    // Item 999 below is the opposite case, an id with no row at all.
    role.templeteId = 81000043;
    std::vector<std::string> filled;
    // Stands in for filling the panel and notes the panel id with the reward text it was given.
    RewardHooks::hooks.fillDetail = [&](plat::GameObject*, int id, const std::string& drop) {
        filled.push_back(std::to_string(id) + ":" + drop);
    };
    struct Case {
        const char* drop;
        int panel; // 0: nothing opens
    };
    for (const auto& c : {Case{"5|4000001|1", 2003}, Case{"5|4000002|1", 2006}, Case{"6|30004|1", 2005},
                          Case{"8|20001|1", 2009}, Case{"8|81000043|1", 0}, Case{"1|0|5", 2004},
                          Case{"5|999|1", 0}}) {
        filled.clear();
        item_->Create(c.drop);
        item_->BtnClick(nullptr);
        if (c.panel == 0) {
            EXPECT_TRUE(filled.empty()) << c.drop;
            continue;
        }
        EXPECT_TRUE(ui->HadOpenPanel(c.panel)) << c.drop;
        // Comparing the whole list also proves that the hook ran exactly once, with the text
        // unchanged.
        EXPECT_EQ(filled, std::vector<std::string>{std::to_string(c.panel) + ":" + c.drop});
        // Closes the panel and lets the close time pass, so the next case starts without it.
        ui->DestroyInt(c.panel);
        AdvanceTime(1);
    }
}
