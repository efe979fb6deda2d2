#include "CampaignFixture.h"

#include <map>
#include <string>
#include <vector>

#include "battle/replay/BattlePanel.h"
#include "campaign/level/GameLevelBtnFit.h"
#include "campaign/level/GameLevelPanel.h"
#include "campaign/story/StoryViewer.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"
#include "support/ShownRect.h"

namespace {

using testsupport::ShownRect;

bool Overlap(const plat::Rect& a, const plat::Rect& b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.xMax() && b.x < a.xMax() &&
           a.y < b.yMax() && b.y < a.yMax();
}

// The campaign page with the chapter strip where the main screen puts it (at the page's
// chapter anchor, in its story node), every button of the folding column shown.
class CampaignPageLayoutTest : public CampaignFixture {
protected:
    CampaignPageLayoutTest() { plat::ComponentRegistry::Global().Register<StoryViewer>(); }
    void SetUp() override {
        PushFuben(10);
        screen = OpenScreen();
        ASSERT_NE(screen, nullptr);
        page = screen->gameObject();
        plat::GameObject* node = page->Find("storyViewer");
        ASSERT_NE(node, nullptr);
        if (!node->Find("StoryViewer")) {
            plat::GameObject* strip = cache.Instantiate(runtime(), StoryViewer::kTemplate, node);
            ASSERT_NE(strip, nullptr);
            strip->SetLocalPosition(page->Find("hud/chapterAnchor")->localPosition());
        }
        auto* fit = page->Find("hud/btnsView/fitClip/btnFit")->GetComponent<GameLevelBtnFit>();
        for (const char* b : {"btnActive15", "btnShouChong", "btnXinShouJingYan", "btnMengXinGongLve", "btnLunTan"})
            page->Find(std::string("hud/btnsView/fitClip/btnFit/") + b)->SetActive(true);
        fit->Fit();
        Frame();
        strip = page->Find("storyViewer/StoryViewer")->GetComponent<StoryViewer>();
    }
    plat::Rect At(const std::string& path) {
        plat::GameObject* go = page->Find(path);
        EXPECT_NE(go, nullptr) << path;
        const plat::Widget* w = go ? go->GetComponent<plat::Widget>() : nullptr;
        return w && go->activeInHierarchy() ? ShownRect(*w) : plat::Rect{};
    }
    plat::Rect Full(const std::string& path) { return page->Find(path)->GetComponent<plat::Widget>()->WorldRect(); }
    int DepthOf(const std::string& path) { return page->Find(path)->GetComponent<plat::UIPanel>()->depth(); }

    GameLevelPanel* screen = nullptr;
    plat::GameObject* page = nullptr;
    StoryViewer* strip = nullptr;
};

} // namespace

// The top of the page: the chapter title clear of the income strip, the left column's round
// buttons and the weakening badge; the folding column's buttons either whole or not drawn at
// all (the folded ones wait beyond the column's clip, none cut at the screen's edge).
TEST_F(CampaignPageLayoutTest, TheTopRowAndTheFoldingColumnDoNotOverlap) {
    const plat::Rect title = At("storyViewer/StoryViewer/groupGuanQiaName");
    ASSERT_GT(title.width, 0);
    for (const char* other : {"hud/notchfield/incomeBg", "hud/btnsView/container/btnBattleSpeed",
                              "hud/btnsView/container/btnShiFaLv100", "hud/btnsView/btnKaTuBuff"})
        EXPECT_FALSE(Overlap(title, At(other))) << other;
    int whole = 0;
    for (const char* b : {"btnActive15", "btnShouChong", "btnXinShouJingYan", "btnMengXinGongLve", "btnLunTan"}) {
        const std::string path = std::string("hud/btnsView/fitClip/btnFit/") + b;
        const plat::Rect shown = At(path), full = Full(path);
        EXPECT_TRUE(shown.width == 0 || (shown.width == full.width && shown.height == full.height)) << b;
        EXPECT_LE(shown.xMax(), 360) << b;
        whole += shown.width > 0;
    }
    EXPECT_EQ(whole, 1); // folded: the first one only
}

// The chapter description starts closed (none of it drawn); opened, it shows whole, clear of
// the folding column and the round buttons, above the map's and the replay's figures.
TEST_F(CampaignPageLayoutTest, TheChapterDescriptionStartsClosedAndOpensAboveTheFigures) {
    EXPECT_FALSE(strip->open);
    EXPECT_EQ(At("storyViewer/StoryViewer/desc").width, 0);
    strip->BtnClick(strip->groupGuanQiaName.Get());
    for (int i = 0; i < 30; ++i) Frame();
    const plat::Rect desc = At("storyViewer/StoryViewer/desc"), full = Full("storyViewer/StoryViewer/desc");
    EXPECT_EQ(desc.height, full.height);
    EXPECT_EQ(desc.width, full.width);
    for (const char* other : {"hud/btnsView/fitClip/btnFit/groupBtns/btnOpen", "hud/btnsView/fitClip/btnFit/btnShouChong",
                              "hud/btnsView/container/btnBattleSpeed", "hud/btnsView/container/btnShiFaLv100"})
        EXPECT_FALSE(Overlap(desc, At(other))) << other;
    const int strip = DepthOf("storyViewer/StoryViewer");
    EXPECT_GT(strip, DepthOf("map"));
    EXPECT_GT(strip, DepthOf("hud"));
    // A campaign fight replayed in the page: its figures, plates and numbers stay under the box.
    std::map<std::string, int> depths;
    BattlePanel::onStep = [&](const std::string&) {
        for (const plat::UIPanel* p : page->Find("battlePanelTs")->GetComponentsInChildren<plat::UIPanel>(true))
            depths[p->gameObject()->Path()] = p->depth();
    };
    Push(Record(1, 1));
    Frame();
    BattlePanel::onStep = {};
    EXPECT_GT(depths.size(), 2u);
    for (const auto& [path, depth] : depths) EXPECT_GT(strip, depth) << path;
}
