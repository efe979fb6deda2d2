// The achievement screen: the series of a tab, their progress, expanding one into its steps,
// and where the list rests afterwards.
#include "ShopFixture.h"

#include "core/DataPool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UISprite.h"
#include "shop/achievement/AchievementCell.h"
#include "shop/achievement/AchievementPanel.h"
#include "hub/title/TitleLevelUpComponent.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticWeiMianTitlePool.h"
#include "shop/achievement/AchievementPreviewPanel.h"
#include "shop/achievement/AchievementProgressCell.h"
#include "shop/achievement/AchievementProgressPanel.h"
#include "ui/panels/args/AchievementPreviewArgs.h"
#include "ui/panels/args/AchievementProgressArgs.h"
#include "ui/rewards/DropItem.h"
#include "shop/achievement/AchievementSmallBar.h"
#include "shop/achievement/ChengJiuModel.h"
#include "startup/config/StaticAchievementPool.h"
#include "startup/config/StaticTitlePool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

using nlohmann::json;

// Fixture for the achievement screen over a table of 19 steps in seven series. Tests push progress
// with Receive, open the panel and read its rows through Rows and Cell. A series is its type
// number, a step its row id, so row 10203 is step 3 of series 2. AchievementPopupTest derives from
// this fixture and reuses the same rows.
class AchievementPanelTest : public ShopTest {
protected:
    // The pools must exist before Step runs, because it appends to them. With step in the outer
    // loop the file order is 10101, 10201 ... 10601, 10102, so the rows of one series lie six
    // apart and the panel has to gather them by type rather than rely on neighbours.
    AchievementPanelTest() {
        DataPool& pool = *game().dataPool;
        pool.chengjiuModel = pool.factories.chengjiuModel();
        tables.staticAchievementPool = std::make_unique<StaticAchievementPool>();
        tables.staticTitlePool = std::make_unique<StaticTitlePool>();
        // Tab 1: six series of three steps, the steps of a series apart in the file; the third
        // series grants title 100001. Tab 2: one series.
        for (int step = 1; step <= 3; ++step)
            for (int type = 1; type <= 6; ++type) Step(1, type, step, type == 3 && step == 3 ? 100001 : 0);
        Step(2, 7, 1, 0);
        StaticTitleVo& title = tables.staticTitlePool->datapool.emplace_back();
        title.id = 100001;
        title.icon = "ch_1";
        // NowVo is static and outlives a test, so the constructor and the destructor both clear
        // it. Otherwise an expansion left by one test would carry over into the next.
        AchievementPanel::NowVo = nullptr;
    }
    ~AchievementPanelTest() override { AchievementPanel::NowVo = nullptr; }
    // Appends one row whose numbers follow from its place: type 3, step 2 gives id 10302 and
    // target 20. Step 3 carries two reward entries parted by "#", the others one. A title of 0
    // means that the step grants none.
    void Step(int group, int type, int step, int title) {
        StaticAchievementVo& r = tables.staticAchievementPool->datapool.emplace_back();
        r.id = 10000 + 100 * type + step;
        r.groupId = group;
        r.type = type;
        r.targetNum = 10 * step;
        r.reward = step == 3 ? "3|0|10#1|0|100" : "3|0|5";
        r.name = "成就" + std::to_string(r.id);
        r.desc = "完成" + std::to_string(r.id);
        r.titleId = title;
    }
    // Builds a progress message from pairs of step id and reached number. A later message replaces
    // the earlier list instead of adding to it, so a step left out counts as 0 again.
    static json Progress(const std::vector<std::pair<int, int>>& list) {
        json a = json::array();
        for (auto [id, num] : list) a.push_back({{"id", id}, {"num", num}, {"param", 0}, {"hadGetReward", false}});
        return {{"pd", ChengJiuModel::kPd}, {"als", a}};
    }
    // Runs a frame after opening so that the tests look at a list that has been laid out. Gives
    // null if the panel did not open, which the callers assert on.
    AchievementPanel* OpenScreen() {
        auto* p = Open<AchievementPanel>(PANEL_ID::AchievementPanel);
        if (p) Frame();
        return p;
    }
    // The live rows in list order: "cell TYPE" or "step ID".
    static std::vector<std::string> Rows(AchievementPanel* p) {
        std::vector<std::string> out;
        // The first null bar ends the walk. A bar of neither kind adds no entry, so an index in
        // the result equals a bar index only while the list holds just cells and steps.
        for (int i = 0; auto* bar = p->scroller->GetBar(i); ++i) {
            if (auto* c = dynamic_cast<AchievementCell*>(bar)) out.push_back("cell " + std::to_string(c->staticAchievementVo->type));
            else if (auto* s = dynamic_cast<AchievementSmallBar*>(bar)) out.push_back("step " + std::to_string(s->staticAchievementVo->id));
        }
        return out;
    }
    // Searches by series type because expanding a series shifts the bars after it, so a fixed
    // index would not do. Gives null if no live bar stands for that type.
    static AchievementCell* Cell(AchievementPanel* p, int type) {
        for (int i = 0; auto* bar = p->scroller->GetBar(i); ++i)
            if (auto* c = dynamic_cast<AchievementCell*>(bar); c && c->staticAchievementVo->type == type) return c;
        return nullptr;
    }
    // A reference that holds no object counts as hidden, the same as an inactive one.
    static bool Shown(const plat::Ref<plat::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
};

TEST_F(AchievementPanelTest, TheHeaderCountsCompletedSeriesAndCellsCountReachedSteps) {
    // Series 1 reaches 10, 20 and 30 and is complete. Series 2 has step 1 reached, no entry for
    // step 2, and step 3 at 29 of 30, one short. That makes one complete series of six, and one
    // reached step of three for series 2.
    Receive(Progress({{10101, 10}, {10102, 20}, {10103, 30}, {10201, 10}, {10203, 29}}));
    AchievementPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtAchTitle->text(), "敲头系列");
    EXPECT_EQ(p->txtProgress->text(), "1/6");
    EXPECT_FLOAT_EQ(p->imgProgress->fillAmount(), 1.0f / 6);
    // Both pointers are kept past the second message, so the later checks prove that the same cell
    // objects were redrawn.
    AchievementCell* done = Cell(p, 1);
    AchievementCell* partial = Cell(p, 2);
    ASSERT_TRUE(done && partial);
    EXPECT_EQ(done->txtProgress->text(), "3/3");
    EXPECT_EQ(partial->txtProgress->text(), "1/3");
    EXPECT_FLOAT_EQ(partial->imgProgress->fillAmount(), 1.0f / 3);
    EXPECT_EQ(done->staticAchievementVo->id, 10103) << "a cell stands for its last step";

    // Only 10203 is listed now. Series 2 loses step 1 but gains step 3 and stays at one, while
    // series 1 has no entries left and falls to zero.
    Receive(Progress({{10203, 30}}));
    EXPECT_EQ(partial->txtProgress->text(), "1/3") << "progress redraws the cells in place";
    EXPECT_EQ(done->txtProgress->text(), "0/3");
}

TEST_F(AchievementPanelTest, OnlyASeriesWithATitleShowsItsPictureAndPreview) {
    AchievementPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    // Only row 10303 has a title id. A cell stands for its last step, so series 3 finds the title
    // there, and series 1 has 0 in that place.
    AchievementCell* titled = Cell(p, 3);
    AchievementCell* plain = Cell(p, 1);
    ASSERT_TRUE(titled && plain);
    EXPECT_TRUE(Shown(titled->btnPreview));
    EXPECT_FALSE(Shown(plain->btnPreview));
    EXPECT_FALSE(plain->imgIcon->gameObject()->activeSelf());
    Click(titled->btnPreview.Get());
    EXPECT_EQ(OpenIds().back(), 1191);
    auto* preview = ui->GetPanelById(PANEL_ID::AchievementPreviewPanel)->GetComponent<AchievementPreviewPanel>();
    ASSERT_TRUE(preview && preview->staticVo);
    // The preview receives the title row, not the achievement row: titleId 100001 has been looked
    // up in the title pool.
    EXPECT_EQ(preview->staticVo->id, 100001);
}

TEST_F(AchievementPanelTest, PressingACellExpandsItsStepsAndPressingAgainCollapses) {
    Receive(Progress({{10102, 4}}));
    AchievementPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    Click(Cell(p, 1)->gameObject());
    Frame();
    std::vector<std::string> rows = Rows(p);
    // Cuts the list after the first cell below the expansion. If fewer rows were live, resize
    // would pad with empty strings and the comparison would fail instead of reading past the end.
    rows.resize(5);
    EXPECT_EQ(rows, (std::vector<std::string>{"cell 1", "step 10101", "step 10102", "step 10103", "cell 2"}));
    auto* step = dynamic_cast<AchievementSmallBar*>(p->scroller->GetBar(1));
    ASSERT_TRUE(step);
    // Step 10101 has no entry in the message and is written as 0 of its target 10, while 10102
    // shows the 4 it was sent.
    EXPECT_EQ(step->txtDesc->text(), "完成10101（0 / 10）");
    EXPECT_FALSE(Shown(step->imgWanCheng));
    auto* second = dynamic_cast<AchievementSmallBar*>(p->scroller->GetBar(2));
    EXPECT_EQ(second->txtDesc->text(), "完成10102（4 / 20）");
    // No frame and no new lookup follow: the bar already held must show its completed mark as soon
    // as the message has been handled.
    Receive(Progress({{10101, 10}}));
    EXPECT_TRUE(Shown(step->imgWanCheng));

    Click(Cell(p, 2)->gameObject());
    Frame();
    // Row 1 is cell 2 again only if the three steps of series 1 are gone, so one series is
    // expanded at a time.
    EXPECT_EQ(Rows(p)[1], "cell 2") << "another cell takes the expansion";
    EXPECT_EQ(Rows(p)[2], "step 10201");
    Click(Cell(p, 2)->gameObject());
    Frame();
    EXPECT_EQ(Rows(p)[2], "cell 3");
}

TEST_F(AchievementPanelTest, ExpandingTheLastSeriesScrollsToTheEndAndAMiddleOneKeepsTheOffset) {
    AchievementPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    EndlessScrollView* list = p->scroller.Get();
    // ShowAchievement is called directly with the row of the series, so no click is involved.
    // Expanding series 2 first gives an offset that is not the end of the list.
    p->ShowAchievement(EventParam(Cell(p, 2)->staticAchievementVo));
    Frame();
    const plat::Vec2 before = list->panel->clipOffset();
    EXPECT_FALSE(list->CheckEnd());
    const StaticAchievementVo* last = nullptr;
    // Steps were appended in rising order, so the last match is 10603, the row that a cell of
    // series 6 would stand for. Reading it from the table does not depend on that cell being live.
    for (const auto& r : tables.staticAchievementPool->datapool)
        if (r.type == 6) last = &r;
    p->ShowAchievement(EventParam(last));
    Frame();
    EXPECT_TRUE(list->CheckEnd());
    // Counted from 0, so the sixth series has index 5.
    EXPECT_EQ(p->lastIndex, 5);
    // Puts the view back where it was with series 2 open. Expanding series 2 now also collapses
    // series 6, and the offset must come through both changes unchanged.
    list->MoveToOffset(before);
    const StaticAchievementVo* middle = Cell(p, 2)->staticAchievementVo;
    p->ShowAchievement(EventParam(middle));
    Frame();
    EXPECT_EQ(list->panel->clipOffset().y, before.y);
}

TEST_F(AchievementPanelTest, ATabStartsCollapsedAndAnUnknownTabKeepsTheTitle) {
    AchievementPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    Click(Cell(p, 1)->gameObject());
    // The click left series 1 expanded. Changing the tab has to drop that selection, since its row
    // belongs to tab 1.
    p->ChangePage(2);
    EXPECT_EQ(AchievementPanel::NowVo, nullptr);
    EXPECT_EQ(p->txtAchTitle->text(), "非酋系列");
    EXPECT_EQ(p->txtProgress->text(), "0/1");
    // No row has group 8. The count becomes 0/0 and the bar must come out as 0, not as the result
    // of a division by zero, while the title text stays that of tab 2.
    p->ChangePage(8);
    EXPECT_EQ(p->txtAchTitle->text(), "非酋系列");
    EXPECT_EQ(p->txtProgress->text(), "0/0");
    EXPECT_FLOAT_EQ(p->imgProgress->fillAmount(), 0.0f);
}

} // namespace

// The reached-step pop-up and the title preview.
class AchievementPopupTest : public AchievementPanelTest {
protected:
    // The base constructor has already run, so front() is title 100001. It gets two attributes
    // before the second row is added. Title 100002 has no attributes, and no achievement row
    // grants it, which the preview test relies on.
    AchievementPopupTest() {
        StaticTitleVo& title = tables.staticTitlePool->datapool.front();
        title.att = {AttributeVo{1, 10}, AttributeVo{2, 5}};
        title.desc = "称号说明";
        StaticTitleVo& loose = tables.staticTitlePool->datapool.emplace_back();
        loose.id = 100002;
        loose.icon = "ch_2";
    }
    // Open yields the typed panel but takes no step id, so a second Create on the same panel id
    // hands over the record. The pointer from Open is the one returned, and a test may call this
    // again for another step.
    AchievementProgressPanel* Reached(int id) {
        auto* p = Open<AchievementProgressPanel>(PANEL_ID::AchievementProgressPanel);
        // The main screen's record, read by the open pop-up.
        if (p) ui->Create(PANEL_ID::AchievementProgressPanel, AchievementProgressArgs{id});
        return p;
    }
    static std::string Text(const plat::Ref<plat::UILabel>& l) { return l ? l->text() : "<none>"; }
    // Collects the texts of the active labels in slot order. This overload hides the base class's
    // Shown for game objects, so tests of this class ask activeSelf directly.
    static std::vector<std::string> Shown(const std::vector<plat::Ref<plat::UILabel>>& values) {
        std::vector<std::string> out;
        for (const auto& v : values)
            if (v && v->gameObject()->activeSelf()) out.push_back(v->text());
        return out;
    }
};

TEST_F(AchievementPopupTest, AStepWithANextStepShowsTheNextAndFinalStepsOnOneProgressFigure) {
    // Both bars use the number of the next step, 10302: 12 of its target 20 gives 0.6, and 12 of
    // the final target 30 gives 0.4. Step 10303 has no entry of its own.
    Receive(Progress({{10301, 10}, {10302, 12}}));
    AchievementProgressPanel* p = Reached(10301);
    ASSERT_TRUE(p);
    AchievementProgressCell* c = p->progressCell0.Get();
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_FALSE(p->progressCell1->gameObject()->activeSelf());
    EXPECT_EQ(Text(c->txtAchievement), "成就10301");
    EXPECT_EQ(Text(c->txtNextAchievement), "成就10302");
    EXPECT_EQ(Text(c->txtFinalAchievement), "成就10303");
    EXPECT_EQ(Text(c->txtProgress), "12/20");
    EXPECT_EQ(Text(c->txtFinalProgress), "12/30");
    EXPECT_FLOAT_EQ(c->imgProgress->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(c->imgFinalProgress->fillAmount(), 0.4f);
    // The printed width is cut to a whole number before 62 is added; rounding it instead could
    // make this differ by one.
    EXPECT_EQ(c->titleBg1->width(), int(c->txtAchievement->printedSize().x) + 62);
    EXPECT_EQ(Shown(c->attValues), (std::vector<std::string>{"+10", "+5"})) << "the series' title, one slot left hidden";

    // A next step the player has no entry for reads 0 on both bars.
    AchievementProgressPanel* fresh = Reached(10101);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(Text(fresh->progressCell0->txtProgress), "0/20");
    EXPECT_EQ(Text(fresh->progressCell0->txtFinalProgress), "0/30");
}

TEST_F(AchievementPopupTest, TheLastStepAnnouncesTheTitleAndCentresItsRewards) {
    // The reward is rewritten before the pop-up opens, so that the cell builds its four icons from
    // the new text.
    for (StaticAchievementVo& r : tables.staticAchievementPool->datapool)
        if (r.id == 10303) r.reward = "3|0|1#3|0|2#3|0|3#3|0|4";
    AchievementProgressPanel* p = Reached(10303);
    ASSERT_TRUE(p);
    AchievementProgressCell* c = p->progressCell1.Get();
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_FALSE(p->progressCell0->gameObject()->activeSelf());
    EXPECT_EQ(Text(c->txtNextAchievement), "获得称号");
    ASSERT_EQ(c->items.size(), 4u);
    // Positions placed evenly around 0 cancel out: at a spacing of 100 they would be -150, -50, 50
    // and 150. The tolerance allows for rounding.
    float sum = 0;
    for (const auto& item : c->items) sum += item->gameObject()->localPosition().x;
    EXPECT_NEAR(sum, 0, 0.5f) << "four icons centred in a row";
}

TEST_F(AchievementPopupTest, PreviewShowsWhereATitleIsObtainedAndOpensFromTheTitleScreen) {
    game().dataPool->roleVo.roleName = "玩家一";
    // As the title screen's preview button opens it.
    ASSERT_TRUE(ui->Create(PANEL_ID::AchievementPreviewPanel, AchievementPreviewArgs{&tables.staticTitlePool->datapool[0]}));
    Frame();
    auto* preview = ui->GetPanelById(PANEL_ID::AchievementPreviewPanel)->GetComponent<AchievementPreviewPanel>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->staticVo->id, 100001);
    // The text is the description of the one achievement row whose title id is 100001, so the
    // preview searches from the title back to the step.
    EXPECT_EQ(Text(preview->txtGetWay), "完成10303");
    EXPECT_EQ(Text(preview->txtDesc), "称号说明");
    EXPECT_EQ(Text(preview->txtName), "玩家一");
    // The name starts where the icon ends: its x is the icon's x plus the icon's width.
    EXPECT_FLOAT_EQ(preview->txtName->gameObject()->localPosition().x,
                    preview->titleIcon->gameObject()->localPosition().x + float(preview->titleIcon->width()));
    EXPECT_EQ(Shown(preview->attValues), (std::vector<std::string>{"+10", "+5"}));

    // Reuses the open panel for a title that no achievement grants. The source falls back to a
    // general text, and the two attribute labels of the first title must be hidden again.
    preview->Create(&tables.staticTitlePool->datapool[1]);
    EXPECT_EQ(Text(preview->txtGetWay), "相关系统或者活动获得");
    EXPECT_TRUE(Shown(preview->attValues).empty());
}

TEST_F(AchievementPopupTest, APlaneWarTitleWithoutALevelRowIsStillDrawnAsABadgeOfItsOwnIcon) {
    // The component type has to be registered and the badge file present before the preview is
    // created, since the badge is built from that file by type name.
    plat::ComponentRegistry::Global().Register<TitleLevelUpComponent>();
    files["PicRes/chengjiu/LevelUpChengJiu/wm_own1"] = R"({ "format": 1, "root": { "name": "Badge", "components": [
        { "type": "UIWidget", "width": 180, "height": 60 },
        { "type": "TitleLevelUpComponent", "container": ".:UIWidget" } ] } })";
    StaticTitleVo& war = tables.staticTitlePool->datapool.emplace_back();
    war.id = 200001;
    war.groupId = 12;
    // The badge file stored above is named after this icon with a 1 added.
    war.icon = "wm_own";
    war.duihuakuangIconZX = "zx_own";
    // The pool exists but holds no rows, so the title finds no level entry and the icon fields of
    // its own row have to serve.
    tables.staticWeiMianTitlePool = std::make_unique<StaticWeiMianTitlePool>();
    ui->Create(PANEL_ID::AchievementPreviewPanel, AchievementPreviewArgs{&war});
    Frame();
    auto* preview = ui->GetPanelById(PANEL_ID::AchievementPreviewPanel)->GetComponent<AchievementPreviewPanel>();
    ASSERT_TRUE(preview);
    plat::GameObject* icon = preview->titleIcon->gameObject();
    ASSERT_EQ(icon->childCount(), 1u);
    auto* badge = icon->GetChild(0)->GetComponent<TitleLevelUpComponent>();
    ASSERT_TRUE(badge);
    EXPECT_EQ(preview->titleIcon->texture(), "") << "the badge replaces the picture";
    EXPECT_EQ(preview->titleIcon->width(), badge->container->width()) << "sized to the badge";
    EXPECT_EQ(preview->imgBarZX->spriteName(), "zx_own") << "its own frames";
}
