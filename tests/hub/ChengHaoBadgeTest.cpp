/*
 * Draws title badges from a small template held in memory and checks the result of Create: the war
 * zone tag, the level text with its background, the depths and the placing of the picture. The
 * template's component entry links each field to a node by path, so its node names and sizes are
 * part of what the tests expect.
 */
#include "SettingsFixture.h"

#include "hub/title/TitleLevelUpComponent.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/PanelLoader.h"

namespace {

class TitleBadgeTest : public SettingsTest {
protected:
    TitleBadgeTest() {
        // The picture is 120 by 40, and the layout test's positions follow from halves of that. It
        // must be registered before Make asks for this path.
        files["UI/Test/Badge"] = R"({"format":1,"root":{"name":"Badge","layer":20,"components":[
            {"type":"UISprite","width":10,"height":10,"depth":1,"atlas":"Common","spriteName":"white"},
            {"type":"TitleLevelUpComponent","container":".:UISprite","textureContainer":"pic:UITexture",
             "imgLevelBg":"level/bg:UISprite","txtLevel":"level/bg/txt:UILabel"}],"children":[
            {"name":"pic","layer":20,"components":[{"type":"UITexture","width":120,"height":40,"depth":2}]},
            {"name":"level","layer":20,"children":[{"name":"bg","layer":20,"pos":[40,6,0],"scale":[2,2,1],
              "components":[{"type":"UISprite","width":30,"height":20,"depth":3,"atlas":"Common","spriteName":"lv"}],
              "children":[{"name":"txt","layer":20,"components":[{"type":"UILabel","text":"","fontSize":16,"depth":4,"width":28,"height":18}]}]}]}]}})";
    }
    TitleLevelUpComponent* Make() {
        plat::GameObject* go = PanelLoader::Instantiate("UI/Test/Badge", root);
        return go ? go->GetComponent<TitleLevelUpComponent>() : nullptr;
    }
    // Gives "(none)" for a badge without a tag as well as for a tag without a sprite.
    static std::string TagSprite(TitleLevelUpComponent* b) {
        plat::GameObject* tag = b->objZhanQu.Get();
        plat::UISprite* s = tag ? tag->GetComponent<plat::UISprite>() : nullptr;
        return s ? s->spriteName() : "(none)";
    }
};

} // namespace

// The hundreds of the id choose the tag: 200113 lies in the second hundred and gets zhanqu2.
// 200450 is past the fourth and keeps the sprite of the tag's template, while 200000 itself, like
// 100096, gets no tag.
TEST_F(TitleBadgeTest, TheWarZoneTagBySeries) {
    struct Case {
        int32_t id;
        std::string sprite;
    } cases[] = {{200001, "zhanqu1"}, {200113, "zhanqu2"}, {200250, "zhanqu3"}, {200305, "zhanqu4"},
                 {200450, "zhanqu1"} /* the template's own */, {100096, "(none)"}, {200000, "(none)"}};
    for (const Case& c : cases) {
        TitleLevelUpComponent* b = Make();
        ASSERT_TRUE(b);
        b->Create(c.id, 4, 3, 0);
        EXPECT_EQ(TagSprite(b), c.sprite) << c.id;
    }
}

TEST_F(TitleBadgeTest, LayoutLevelAndDepths) {
    TitleLevelUpComponent* b = Make();
    ASSERT_TRUE(b);
    // With the bottom pivot the picture is centred across and raised by half its height, 40 / 2 =
    // 20. Level 0 hides the level background, yet the text is still set.
    b->Create(200250, 7, 0, 5); // bottom pivot, level 0
    EXPECT_EQ(b->container->width(), 120);
    EXPECT_EQ(b->container->pivot(), plat::Pivot::Bottom);
    EXPECT_EQ(b->textureContainer->gameObject()->localPosition().x, 0.f);
    EXPECT_EQ(b->textureContainer->gameObject()->localPosition().y, 20.f);
    EXPECT_FALSE(b->imgLevelBg->gameObject()->activeSelf());
    EXPECT_EQ(b->txtLevel->text(), "0");
    EXPECT_EQ(b->textureContainer->depth(), 7);
    plat::GameObject* tag = b->objZhanQu.Get();
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->localPosition().x, -45.f);
    EXPECT_EQ(tag->localPosition().y, 6.f);
    EXPECT_FLOAT_EQ(tag->localScale().x, 1.4f);

    b->Create(200001, 0, 12, 0); // a second drawing replaces the tag
    // The tags are counted only after a frame has passed, so one destroyed by the second drawing
    // is no longer among the children.
    Step();
    EXPECT_TRUE(b->imgLevelBg->gameObject()->activeSelf());
    // Without the bottom pivot the picture's centre lies half its size right and down: 120 / 2 =
    // 60 and -40 / 2 = -20.
    EXPECT_EQ(b->textureContainer->gameObject()->localPosition().x, 60.f);
    EXPECT_EQ(b->textureContainer->gameObject()->localPosition().y, -20.f);
    EXPECT_EQ(TagSprite(b), "zhanqu1");
    size_t tags = 0;
    for (const auto& c : b->imgLevelBg->gameObject()->parent()->children()) tags += c->name() == "ZhanQuTip";
    EXPECT_EQ(tags, 1u);
}
