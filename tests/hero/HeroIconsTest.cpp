/*
 * Checks the widgets that draw a hero: the icon, the full plate with its figure, the star badge
 * and the light plate. The fixture writes small JSON prefabs into the file map, pushes three
 * heroes and registers the info panel; each test then makes a widget from a prefab, feeds it a
 * record and reads back its labels, sprites and active flags. Child names in the prefabs must
 * match the references in the component entries. Later steps in a test reuse the same widget, so
 * they also check that old state is replaced.
 */
#include "HeroFixture.h"

#include "core/Tools.h"
#include "hero/info/HeroInfoPanel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/HeroStarComponent.h"
#include "hero/view/NowHeroInfo.h"
#include "hero/view/SimpleHeroInfo.h"
#include "hero/view/SpineHeroView.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticHeroPool.h"

namespace {

// Builds one child object with a single 40 by 20 component; x moves it sideways, which only the
// plate's grade letter uses.
std::string Node(const std::string& name, const std::string& type, int x = 0) {
    return R"({ "name": ")" + name + R"(", "pos": [)" + std::to_string(x) + R"(, 0, 0], "components": [ { "type": ")" + type +
           R"(", "width": 40, "height": 20 } ] })";
}

// Five sprites named s0 to s4, the names kStarRefs lists. The comma goes before each item but the
// first, so the result can be set straight into a children array.
std::string Stars() {
    std::string s;
    for (int i = 0; i < 5; ++i) s += (i ? "," : "") + Node("s" + std::to_string(i), "UISprite");
    return s;
}

const std::string kStarRefs = R"(["s0", "s1", "s2", "s3", "s4"])";

class HeroIconsTest : public HeroTest {
protected:
    HeroIconsTest() {
        stage = runtime().Create("Stage", root);
        stage->AddComponent<plat::UIPanel>();
        files["Test/HeroIcon"] = R"({ "format": 1, "root": { "name": "HeroIcon", "layer": 20, "components": [
            { "type": "UISprite", "width": 100, "height": 100 }, { "type": "BoxCollider", "size": [100, 100, 0] },
            { "type": "HeroIcon", "iconBg": ".:UISprite", "icon": "icon:UITexture", "imgColor": "imgColor:UISprite",
              "txtLevel": "txtLevel:UILabel", "txtJie": "txtJie:UILabel", "txtName": "txtName:UILabel",
              "imgType": "imgType:UISprite", "xxs": )" + kStarRefs + R"( } ],
            "children": [ )" + Node("icon", "UITexture") + "," + Node("imgColor", "UISprite") + "," +
                                 Node("txtLevel", "UILabel") + "," + Node("txtJie", "UILabel") + "," +
                                 Node("txtName", "UILabel") + "," + Node("imgType", "UISprite") + "," + Stars() + " ] } }";
        files["Test/Plate"] = R"({ "format": 1, "root": { "name": "Plate", "components": [
            { "type": "NowHeroInfo", "txtName": "txtName:UILabel", "xx": )" + kStarRefs + R"(, "txtJie": "txtJie:UILabel",
              "txtLevel": "txtLevel:UILabel", "imgColor": "imgColor:UISprite", "imgNameBg": "imgNameBg:UISprite",
              "imgType": "imgType:UISprite", "txtXingXing": "txtXingXing:UILabel", "txtDingWei": "txtDingWei:UILabel",
              "heroViewParent": "fig", "nameCenter": false } ],
            "children": [ )" + Node("txtName", "UILabel") + "," + Node("txtJie", "UILabel") + "," +
                              Node("txtLevel", "UILabel") + "," + Node("imgColor", "UISprite", -100) + "," +
                              Node("imgNameBg", "UISprite") + "," + Node("imgType", "UISprite") + "," +
                              Node("txtXingXing", "UILabel") + "," + Node("txtDingWei", "UILabel") + "," +
                              R"({ "name": "fig" },)" + Stars() + " ] } }";
        files["UI/HeroTuJianPanel/HeroInfoPanel"] = R"({ "format": 1, "root": { "name": "HeroInfoPanel", "components": [
            { "type": "UIPanel" }, { "type": "HeroInfoPanel", "panelIdString": "HeroInfoPanel", "useTween": false } ] } })";
        files["UI/FriendPanel/FriendInfoPanel/FriendInfoPanel"] = R"({ "format": 1, "root": { "name": "FriendInfoPanel", "components": [
            { "type": "UIPanel" }, { "type": "BasePanel", "panelIdString": "FriendInfoPanel", "useTween": false } ] } })";
        pool->roleVo.roleName = "沙盒勇者";
        // Hero 2 carries the edge cases: seven stars for five star objects, and skin 2, whose
        // figure and icon come from another template. Hero 3 keeps the default record.
        PushHeroes({Hero(1, 80000001, {{"star", 5}}), Hero(2, 10001, {{"star", 7}, {"nowPiFu", 2}}), Hero(3, 10002)});
        // The panel's prefab names this component type, so it is registered before a test can open
        // the panel.
        plat::ComponentRegistry::Global().Register<HeroInfoPanel>();
    }
    // The hero the info panel shows, if it is open.
    int InfoShown() {
        // Gives 0 when the panel is closed, lacks the component or holds no hero, so a comparison
        // with a real template id fails cleanly in each case.
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::HeroInfoPanel);
        auto* info = go ? go->GetComponent<HeroInfoPanel>() : nullptr;
        return info && info->nowHero ? info->nowHero->templeteId : 0;
    }
    template <class T>
    T* Make(const std::string& path, plat::GameObject* parent = nullptr) {
        plat::GameObject* go = Tools::CreateSceneObject(path, parent ? parent : stage, {}, {1, 1, 1});
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // Callers assert on the returned pointer, which is also null if the component is missing.
        EXPECT_NE(go, nullptr) << path;
        return go ? go->GetComponent<T>() : nullptr;
    }
    static int Shown(const std::vector<plat::Ref<plat::GameObject>>& stars) {
        int n = 0;
        // Looks at each star's own flag, so a hidden parent does not change the count.
        for (const auto& s : stars) n += s->activeSelf() ? 1 : 0;
        return n;
    }
    plat::GameObject* stage = nullptr;
};

} // namespace

TEST_F(HeroIconsTest, IconsShowOwnedAndLightRecords) {
    HeroIcon* icon = Make<HeroIcon>("Test/HeroIcon");
    ASSERT_TRUE(icon);
    // Seven stars on five star objects: five shown; the skin's portrait, the base hero's info.
    icon->CreateHeroVo(model().GetHero(2));
    EXPECT_EQ(Shown(icon->xxs), 5);
    EXPECT_EQ(icon->txtLevel->text(), "Lv.10");
    // Traced through the tables: nowPiFu 2 of hero 10001 gives template 10009, whose row has the
    // icon hero_10009. The skin row's own icon, pifu_10001_2, is not the one used.
    EXPECT_EQ(icon->icon->texture(), "PicRes/heroIcon/hero_10009");
    EXPECT_EQ(icon->imgColor->spriteName(), "ss");
    Step();
    ASSERT_TRUE(driver.Click(icon->gameObject()->Path()));
    EXPECT_EQ(InfoShown(), 10001);
    // Closed before the main role's click, so that the later check for an open panel can't be met
    // by this one.
    ui->Destroy(PANEL_ID::HeroInfoPanel);
    Step();

    // The main role: level and rank, no grade letter; a click opens nothing.
    icon->CreateHeroVo(model().GetHero(1));
    EXPECT_FALSE(icon->imgColor->gameObject()->activeSelf());
    EXPECT_TRUE(icon->txtLevel->gameObject()->activeSelf());
    EXPECT_EQ(icon->txtJie->text(), "+1");
    ASSERT_TRUE(driver.Click(icon->gameObject()->Path()));
    EXPECT_FALSE(ui->HadOpenPanel(ToInt(PANEL_ID::HeroInfoPanel)));

    // A light record wins over the owned one; a template-only one shows no stars nor level.
    auto light = std::make_shared<SimpleHeroVo>();
    // Star and rank stay at their defaults, hence no stars and a rank of +0 below. The icon still
    // holds the main role from the step before, which this record has to displace.
    light->templateId = 10002;
    icon->CreateRankIcon(light);
    EXPECT_EQ(Shown(icon->xxs), 0);
    EXPECT_FALSE(icon->txtLevel->gameObject()->activeSelf());
    EXPECT_EQ(icon->txtJie->text(), "+0");
    EXPECT_EQ(icon->icon->texture(), "PicRes/heroIcon/hero_10002");
    // Null hides the whole icon, and the next valid record has to switch it on again.
    icon->CreateRankIcon(nullptr);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    icon->CreateRankIcon(light);
    EXPECT_TRUE(icon->gameObject()->activeSelf());

    // A record whose template has no row: grade letter and portrait hidden.
    light->templateId = 55555;
    icon->CreateRankIcon(light);
    EXPECT_FALSE(icon->icon->gameObject()->activeSelf());
    EXPECT_FALSE(icon->imgColor->gameObject()->activeSelf());
}

TEST_F(HeroIconsTest, PlatesFollowThePushButKeepAFriendsHero) {
    NowHeroInfo* plate = Make<NowHeroInfo>("Test/Plate");
    ASSERT_TRUE(plate);
    plate->Create(model().GetHero(2));
    Step();
    EXPECT_EQ(Shown(plate->xx), 5);
    // The star objects stop at five, so the label carries the full count.
    EXPECT_EQ(plate->txtXingXing->text(), "x7");
    // The name comes from the base hero even though the figure below is the skin's; row 10009 has
    // a longer name.
    EXPECT_EQ(plate->txtName->text(), "青岚");
    // The letter sits at -100 and the name's node starts at 0, so -80 shows that the name was
    // placed relative to the letter.
    EXPECT_EQ(plate->txtName->gameObject()->localPosition().x, -100 + 20);
    ASSERT_TRUE(plate->heroView);
    EXPECT_EQ(plate->heroView->resName, "hero_10009");
    // Kept to compare identity: the level push must leave this very object in place, not build an
    // equal one.
    SpineHeroView* figure = plate->heroView.Get();
    // A level rise keeps the figure; a skin change replaces it.
    PushHeroes({Hero(2, 10001, {{"star", 7}, {"nowPiFu", 2}, {"level", 30}})}, 110);
    EXPECT_EQ(plate->txtLevel->text(), "Lv.30");
    EXPECT_EQ(plate->heroView.Get(), figure);
    // Level and stars repeat the previous push, so the skin is the only change that can cause the
    // new figure.
    PushHeroes({Hero(2, 10001, {{"star", 7}, {"level", 30}, {"nowPiFu", 0}})}, 268);
    EXPECT_EQ(plate->heroView->resName, "hero_10001");

    // Inside the friend panel the plate keeps the record it was given.
    ASSERT_TRUE(ui->Create(PANEL_ID::FriendInfoPanel));
    // A copy, so that setting level 77 leaves the model's hero 3 alone. It still has that hero's
    // identity, which makes the push below a real candidate for replacing it.
    auto friendHero = std::make_shared<HeroVo>(*model().GetHero(3));
    friendHero->level = 77;
    plate->Create(friendHero);
    PushHeroes({Hero(3, 10002, {{"level", 12}})}, 110);
    EXPECT_EQ(plate->txtLevel->text(), "Lv.77");
    ui->Destroy(PANEL_ID::FriendInfoPanel);
    Step();
    // With the friend panel gone, the same plate follows pushes again. Level 13 differs from the
    // earlier 12, so a late effect of that push can't pass for this one.
    PushHeroes({Hero(3, 10002, {{"level", 13}})}, 110);
    EXPECT_EQ(plate->txtLevel->text(), "Lv.13");

    // The main role: role name, no grade letter, no rank, no role label, no stars.
    plate->Create(model().GetHero(1));
    // The name is the roleName set in the fixture, not the table's name for 80000001. This hero
    // was pushed with five stars, so the zero count below means they are held back, not absent.
    EXPECT_EQ(plate->txtName->text(), "沙盒勇者");
    EXPECT_FALSE(plate->imgColor->gameObject()->activeSelf());
    EXPECT_FALSE(plate->txtJie->gameObject()->activeSelf());
    EXPECT_FALSE(plate->txtDingWei->gameObject()->activeSelf());
    EXPECT_FALSE(plate->txtXingXing->gameObject()->activeSelf());
    EXPECT_EQ(Shown(plate->xx), 0);
}

TEST_F(HeroIconsTest, BadgePicksItsArtByPlaceAndReplaysLowCounts) {
    files["Test/Badge"] = R"({ "format": 1, "root": { "name": "Badge", "components": [ { "type": "HeroStarComponent" } ] } })";
    for (const char* e : {"Effects/zhuansheng/2ZD", "Effects/zhuansheng/3ZX"})
        files[e] = R"({ "format": 1, "root": { "name": "eft", "components": [ { "type": "UISprite" } ] } })";
    // Both badges come from one prefab; the first hangs under a node named HeroPanel, the second
    // directly under the stage. The first then gets the texture with the D suffix, the second the
    // plain one.
    plat::GameObject* screen = runtime().Create("HeroPanel", stage);
    HeroStarComponent* inScreen = Make<HeroStarComponent>("Test/Badge", screen);
    HeroStarComponent* elsewhere = Make<HeroStarComponent>("Test/Badge");
    ASSERT_TRUE(inScreen && elsewhere);
    inScreen->Create(2);
    ASSERT_TRUE(inScreen->tex && inScreen->eft);
    EXPECT_EQ(inScreen->tex->texture(), "PicRes/ZhuanSheng/2ZD");
    EXPECT_EQ(inScreen->eft->depth(), 33);
    elsewhere->Create(3);
    EXPECT_EQ(elsewhere->tex->texture(), "PicRes/ZhuanSheng/3Z");
    // Handles, not addresses: a remade effect may take the freed one's address.
    const plat::ObjRef first(inScreen->eft.Get());
    const plat::ObjRef once(elsewhere->eft.Get());
    // Long enough for the badge with count 2 to replace its effect, while the one with count 3
    // must still have its first.
    AdvanceTime(5.1);
    EXPECT_FALSE(plat::ObjRef(inScreen->eft.Get()) == first); // made again
    EXPECT_TRUE(inScreen->eft);
    EXPECT_TRUE(plat::ObjRef(elsewhere->eft.Get()) == once);
    EXPECT_TRUE(once.Alive());
    // Zero clears the badge: after a frame no child is left. The time line is shared, so an empty
    // queue shows that neither badge leaves a delayed call behind.
    inScreen->Create(0);
    Step();
    EXPECT_EQ(inScreen->gameObject()->childCount(), 0u);
    EXPECT_EQ(timeLine.PendingCount(), 0u);
}

TEST_F(HeroIconsTest, LightPlateShowsItsGivenRow) {
    files["Test/LightPlate"] = R"({ "format": 1, "root": { "name": "LightPlate", "components": [
        { "type": "SimpleHeroInfo", "txtName": "txtName:UILabel", "txtJie": "txtJie:UILabel", "imgColor": "imgColor:UISprite",
          "xx": )" + kStarRefs + R"(, "heroViewParent": "fig" } ],
        "children": [ )" + Node("txtName", "UILabel") + "," + Node("txtJie", "UILabel") + "," + Node("imgColor", "UISprite") +
                               R"(, { "name": "fig" }, )" + Stars() + " ] } }";
    SimpleHeroInfo* plate = Make<SimpleHeroInfo>("Test/LightPlate");
    ASSERT_TRUE(plate);
    auto vo = std::make_shared<SimpleHeroVo>();
    vo->templateId = 10003;
    vo->star = 2;
    vo->pinjie = 3;
    // The caller passes the table row along with the record, so both must be for the same
    // template.
    plate->Create(vo, tables.staticHeroPool->GetStaticDataVo(10003));
    EXPECT_EQ(plate->txtName->text(), "墨川");
    EXPECT_EQ(plate->txtJie->text(), "+3");
    EXPECT_EQ(Shown(plate->xx), 2);
    ASSERT_TRUE(plate->heroView);
    // The record is reused with rank 3 still set, so the hidden rank label comes from the main
    // role's template and not from an empty rank.
    vo->templateId = 80000001;
    plate->Create(vo, tables.staticHeroPool->GetStaticDataVo(80000001));
    EXPECT_EQ(plate->txtName->text(), "沙盒勇者");
    EXPECT_FALSE(plate->txtJie->gameObject()->activeSelf());
}
