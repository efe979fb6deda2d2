/*
 * Drives the hero skin screen, its name bars and its pages, and the payment routing, by setting up
 * table rows and hero state and then pressing buttons by hand. A test first fills the tables and
 * the hero, then opens the panel through OpenSkins, and reaches a page through Page, which scrolls
 * to it. Results are read back from three places: the widgets of the page, the tips and
 * confirmations kept by the test UI, and the messages recorded under opcode 268. The state has to
 * be in place before the panel opens, or be followed by a redraw, because the pages show what they
 * read when drawn.
 */
#include "CollectionFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hero/growth/PiFuModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/collection/HeroSkinBar.h"
#include "herocraft/collection/HeroSkinCell.h"
#include "herocraft/collection/HeroSkinPanel.h"
#include "account/sdk/ChongZhiRoute.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticTitlePool.h"
#include "platform/widgets/TextureSizes.h"
#include "support/StartupGame.h"
#include "ui/panels/args/ChongZhiMethodArgs.h"

namespace {

class SkinPanelTest : public CollectionTest {
protected:
    // Two rows for template 20001, skins 1 and 2 at prices 500 and 800. Together with the default
    // look they give pages 0, 1 and 2, so in these tests page i shows skin i.
    SkinPanelTest() {
        AddSkin(20001, 1, 500);
        AddSkin(20001, 2, 800);
    }
    // Create hands the hero over before the frame runs, so the scroller has its pages when this
    // returns. The result is null when the panel did not open.
    HeroSkinPanel* OpenSkins(std::shared_ptr<HeroVo> hero) {
        auto* p = Open<HeroSkinPanel>(PANEL_ID::HeroSkinPanel);
        if (p) p->Create(std::move(hero));
        Frame();
        return p;
    }
    // The scroller is moved and a frame is run before the bar is asked for. The cast gives null
    // for a missing bar or one of another type, so callers check the result before using it.
    HeroSkinCell* Page(HeroSkinPanel* p, int i) {
        p->scroller->MoveToIndex(i);
        Frame();
        return dynamic_cast<HeroSkinCell*>(p->scroller->GetBar(i));
    }
    static bool On(const plat::Ref<plat::GameObject>& g) { return g && g->activeSelf(); }
};

} // namespace

TEST_F(SkinPanelTest, TwoSkinRowsGiveThreePagesAndCentredBars) {
    AddHero(5, 20001);
    HeroSkinPanel* p = OpenSkins(heroes().GetHero(5));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->scroller->datas.size(), 3u);
    ASSERT_EQ(p->bars.size(), 3u);
    // Bars stand 180 apart around 0: with three of them, (i - 1) * 180 gives -180, 0 and 180.
    const float want[] = {-180, 0, 180};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p->bars[i]->gameObject()->localPosition().x, want[i]);
        EXPECT_EQ(p->bars[i]->index, int(i));
    }
    EXPECT_EQ(p->bars[0]->SkinNameLabel->text(), "默认");
    EXPECT_EQ(p->bars[2]->SkinNameLabel->text(), "皮肤2");
}

TEST_F(SkinPanelTest, WornOwnedAndDefaultPagesShowTheirButtons) {
    HeroVo& h = AddHero(5, 20001);
    // Skin 2 is worn and both skins are owned, which gives three different pages: worn (2), owned
    // but not worn (1) and the default (0), which can be put on without being listed as owned.
    h.pifuId = 2;
    pifu().Update(nlohmann::json::parse(R"({"pifus":[{"a":20001,"b":[1,2]}]})"));
    HeroSkinPanel* p = OpenSkins(heroes().GetHero(5));
    ASSERT_TRUE(p);
    HeroSkinCell* def = Page(p, 0);
    ASSERT_TRUE(def);
    EXPECT_TRUE(On(def->btnUse));
    EXPECT_FALSE(On(def->imgUsing));
    HeroSkinCell* two = Page(p, 2);
    ASSERT_TRUE(two);
    EXPECT_TRUE(On(two->imgUsing));
    EXPECT_FALSE(On(two->btnUse));
    HeroSkinCell* one = Page(p, 1);
    ASSERT_TRUE(one);
    EXPECT_TRUE(On(one->btnUse));
    EXPECT_FALSE(On(one->groupBuy));
    EXPECT_TRUE(p->bars[1]->ObjhadGet->activeSelf());

    one->ClickBtn(one->btnUse.Get());
    // Wearing sends operate 2 with the hero's index and the skin's id; the purchase test below
    // expects operate 1 under the same opcode.
    const auto sent = Sent(268);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pifuId"], 1);
    EXPECT_EQ(sent[0]["heroIndex"], 5);
    EXPECT_EQ(sent[0]["operate"], 2);
}

TEST_F(SkinPanelTest, DiamondPriceIsCheckedThenConfirmedThenBought) {
    AddHero(5, 20001);
    HeroSkinPanel* p = OpenSkins(heroes().GetHero(5));
    HeroSkinCell* one = Page(p, 1);
    ASSERT_TRUE(one);
    EXPECT_TRUE(On(one->groupBuy));
    EXPECT_EQ(one->txtPriceZuanShi->text(), "500");

    // One diamond short of the price of 500: the tip comes at once and no confirmation opens. With
    // exactly 500 the check passes, so the balance may equal the price.
    game().dataPool->roleVo.rmb = 499;
    one->ClickBtn(one->btnBuyZuanShi.Get());
    ASSERT_EQ(ui->tips.size(), 1u);
    EXPECT_EQ(ui->tips[0], "钻石不足");
    EXPECT_TRUE(ui->confirms.empty());

    game().dataPool->roleVo.rmb = 500;
    one->ClickBtn(one->btnBuyZuanShi.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否花费500钻石购买该皮肤");
    // The press on buy only asks. The message goes out after PressOK, so a cancelled question
    // costs nothing.
    EXPECT_TRUE(Sent(268).empty());
    ui->PressOK();
    const auto sent = Sent(268);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 1);
    EXPECT_EQ(sent[0]["pifuId"], 1);
}

TEST_F(SkinPanelTest, ABareRecordFromTheCollectionWearsTheDefaultAndRefusesEveryButton) {
    // This record has a template but is never added to the hero list, so it stands for a hero the
    // player does not have. Its pifuId is left as constructed, and the default page shows as worn.
    auto bare = std::make_shared<HeroVo>();
    bare->templateId = 20001;
    HeroSkinPanel* p = OpenSkins(bare);
    HeroSkinCell* def = Page(p, 0);
    ASSERT_TRUE(def);
    EXPECT_TRUE(On(def->imgUsing));
    HeroSkinCell* one = Page(p, 1);
    // ClickBtn is called directly, so the refusal is tested for all three buttons whether or not
    // the page shows them. Each press adds its own tip, hence three equal entries.
    for (auto* btn : {one->btnUse.Get(), one->btnBuyZuanShi.Get(), one->btnBuyRMB.Get()}) one->ClickBtn(btn);
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"还未拥有该伙伴", "还未拥有该伙伴", "还未拥有该伙伴"}));
    EXPECT_TRUE(Sent(268).empty());
}

TEST_F(SkinPanelTest, AnUnbuyableSkinNamesItsSourceOnlyWhileNoSkinOfTheTemplateIsOwned) {
    // A third row, priced 0 and flagged false, adds page 3, whose label names where the skin comes
    // from.
    AddSkin(20001, 3, 0, false);
    AddHero(5, 20001);
    HeroSkinPanel* p = OpenSkins(heroes().GetHero(5));
    HeroSkinCell* three = Page(p, 3);
    ASSERT_TRUE(three);
    EXPECT_TRUE(three->hdImg->gameObject()->activeSelf());
    EXPECT_EQ(three->hdImg->text(), "亡灵入侵活动获得");
    // Only skin 1 becomes owned, yet the label on skin 3's page goes away: the condition looks at
    // the whole template, not at the skin on the page.
    pifu().Update(nlohmann::json::parse(R"({"pifus":[{"a":20001,"b":[1]}]})"));
    // Show redraws the panel with the new ownership, and the page is fetched again instead of
    // trusting the earlier pointer.
    p->Show(EventParam{});
    three = Page(p, 3);
    EXPECT_FALSE(three->hdImg->gameObject()->activeSelf());
}

TEST_F(SkinPanelTest, RealMoneyRouteByPlatform) {
    StaticChongZhiVo& product = tables.staticChongZhiPool->datapool.emplace_back();
    product.id = 31;
    product.rmb = 30;
    product.desc = "皮肤礼包";
    game().dataPool->staticServerListVo.serverId = 7;
    std::string handed;
    // The shop's payment-method panel, kept as what it is opened with.
    ArgsStub(ToInt(PANEL_ID::ChongZhiMethodPanel), false);
    // Records the ext string only for the payment-method panel; for other panel ids the pointer is
    // null and handed keeps its value.
    testsupport::ArgsStubPanel::onArgs = [&](int id, const PanelArgs& args) {
        if (const auto* a = id == ToInt(PANEL_ID::ChongZhiMethodPanel) ? args.As<ChongZhiMethodArgs>("ChongZhiMethodPanel") : nullptr)
            handed = a->ext;
    };

    EXPECT_FALSE(ChongZhiRoute::Pay(31, "皮肤")); // no platform user id: nothing
    game().dataPool->roleVo.platUserId = "u1";
    game().platId = PlatDefine::Plat_NONE;
    EXPECT_TRUE(ChongZhiRoute::Pay(31, "皮肤"));
    // The string joins user id, product id, price and server id with ABCDE between them: u1, 31,
    // 30 and 7.
    EXPECT_EQ(handed, "u1ABCDE31ABCDE30ABCDE7");

    // Cleared so that the empty check below can't be met or spoiled by what the previous call
    // left.
    handed.clear();
    game().platId = PlatDefine::Plat_360;
    EXPECT_FALSE(ChongZhiRoute::Pay(31, "皮肤"));
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(ChongZhiRoute::Pay(99, "皮肤")); // no product row
}

// The title picture takes its own size before the player's name is placed after it.
TEST_F(SkinPanelTest, TheChatPreviewPlacesTheNameAfterTheTitleAtItsOwnWidth) {
    StaticTitleVo& title = tables.staticTitlePool->datapool.emplace_back();
    title.id = 100001;
    title.icon = "ch_77";
    // Ties the title to the first skin row, the one the constructor added for skin 1, which is why
    // page 1 is examined.
    tables.staticPiFuPool->datapool[0].chenghaoId = title.id;
    // The length 29 is passed because the data holds zero bytes, at which a plain C string would
    // end. It counts 8 signature bytes, 4 of length, 4 of type and the 13 header bytes, with 0xc8
    // = 200 as width and 0x28 = 40 as height.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\xc8\0\0\0\x28\x08\x06\0\0\0", 29); // 200 x 40
    // The table says ch_77 while the bundle and its asset are named ch_771, the name the widget
    // must end up with.
    testsupport::WriteBundle(dataDir() / "AssetBundle/picres/chengjiu/ch_771.ab", {{"ch_771", plat::AssetKind::Texture, png}});
    game().dataPool->roleVo.roleName = "玩家";
    AddHero(5, 20001);
    HeroSkinPanel* p = OpenSkins(heroes().GetHero(5));
    ASSERT_TRUE(p);
    HeroSkinCell* page = Page(p, 1);
    ASSERT_TRUE(page && page->imgTitleHe && page->txtHeName);
    ASSERT_EQ(page->imgTitleHe->texture(), "ch_771");
    EXPECT_EQ(page->imgTitleHe->width(), 200);
    EXPECT_EQ(page->imgTitleHe->height(), 40);
    // The name starts where the title ends: its x is the title's x plus the picture's 200.
    EXPECT_EQ(page->txtHeName->gameObject()->localPosition().x, page->imgTitleHe->gameObject()->localPosition().x + 200);
    EXPECT_EQ(page->txtHeName->text(), "玩家");
    plat::TextureSizes::Clear();
}

// A title table cell naming something that is no picture (here a text of the same name) leaves
// the title without a picture rather than handing the widget a name it cannot draw.
TEST_F(SkinPanelTest, ATitleNamingAnAssetOfAnotherKindShowsNoPicture) {
    StaticTitleVo& title = tables.staticTitlePool->datapool.emplace_back();
    title.id = 100001;
    title.icon = "ch_77";
    tables.staticPiFuPool->datapool[0].chenghaoId = title.id;
    // Same path and asset name as in the test above, but of kind Text, so a lookup by name alone
    // would succeed and only the kind tells them apart.
    testsupport::WriteBundle(dataDir() / "AssetBundle/picres/chengjiu/ch_771.ab", {{"ch_771", plat::AssetKind::Text, "ch_771"}});
    AddHero(5, 20001);
    HeroSkinPanel* p = OpenSkins(heroes().GetHero(5));
    ASSERT_TRUE(p);
    HeroSkinCell* page = Page(p, 1);
    ASSERT_TRUE(page && page->imgTitleHe);
    EXPECT_EQ(page->imgTitleHe->texture(), "");
    plat::TextureSizes::Clear();
}
