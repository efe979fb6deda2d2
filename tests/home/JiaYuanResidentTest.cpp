/*
 * Tests the resident cells, the small figures standing in the house and the yard, which one
 * component draws in both places. A home message lists who lives where, a panel fills its cells
 * from it, and a cell then decides by working time, by ownership and by whose home it is whether a
 * tap collects, speaks or does nothing. Heroes are set up by template number, and the requests
 * name them by their index in the store, 11 for template 1. The last test checks the draw order of
 * whole screens instead of single cells.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ResidentFixture.h"
#include "home/house/JiaYuanHousePanel.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/JiaYuanPanel.h"
#include "home/residents/JiaYuanHeroCell.h"
#include "home/residents/JiaYuanHeroTalkController.h"
#include "hero/model/HeroVo.h"
#include "platform/render/DrawOrder.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/Widget.h"
#include "squad/assist/ZhuZhanModel.h"
#include "startup/config/StaticHeroPool.h"

using json = nlohmann::json;

class JiaYuanResidentTest : public ResidentTest {};

TEST_F(JiaYuanResidentTest, AResidentIsReadyOnlyPastTwelveHoursAndATapCollectsIt) {
    OwnHero(1);
    SelfTalk(1, "好困啊");
    struct Case {
        int64_t worked;
        bool ready;
    } cases[] = {{11 * kHour, false}, {13 * kHour, true}};
    // Requests are not cleared between the cases, so each compares with the count taken just
    // before its tap.
    for (const Case& c : cases) {
        Receive(Home({{"v", {Resident(1, kNow - c.worked)}}}));
        JiaYuanHousePanel* house = OpenHouse();
        JiaYuanHeroCell* cell = Cell(house, 0);
        ASSERT_NE(cell, nullptr);
        const int64_t start = cell->huobanVo->startTime;
        // Twelve hours exactly is not enough; one millisecond more is. The start is read from the
        // cell itself, so the check follows the value the cell works with.
        EXPECT_FALSE(cell->Ready(start + 12 * kHour));
        EXPECT_TRUE(cell->Ready(start + 12 * kHour + 1));
        EXPECT_EQ(cell->imgTip.Get()->activeSelf(), c.ready) << c.worked;
        const size_t before = Sent(290).size();
        Click(cell->gameObject());
        if (c.ready) {
            ASSERT_EQ(Sent(290).size(), before + 1);
            // Operation 17 collects from one resident, named by its store index; 19 on the home
            // screen collects from the whole house.
            EXPECT_EQ(Sent(290).back()["operate"], 17);
            EXPECT_EQ(Sent(290).back()["index"], 11);
        } else {
            EXPECT_EQ(Sent(290).size(), before);
            // A resident that is not ready answers with its own line instead of a request.
            EXPECT_EQ(Bubble(cell), "好困啊");
        }
        ui->Destroy(PANEL_ID::JiaYuanHousePanel);
        Frame();
    }
}

TEST_F(JiaYuanResidentTest, InAVisitedHouseAReadyResidentDoesNothingAndAnotherSpeaks) {
    SelfTalk(2, "你好");
    Receive(Home());
    // Resident 1 is past twelve hours and resident 2 is not. Collecting belongs to the owner, so
    // the ready one shows no marker and takes no action, while the other still speaks.
    Receive(Other({{"v", {Resident(1, kNow - 13 * kHour), Resident(2, kNow - kHour)}}}));
    JiaYuanHousePanel* house = OpenHouse(1);
    Click(Cell(house, 0)->gameObject());
    EXPECT_TRUE(Sent(290).empty());
    EXPECT_FALSE(Cell(house, 0)->imgTip.Get()->activeSelf());
    Click(Cell(house, 1)->gameObject());
    EXPECT_EQ(Bubble(Cell(house, 1)), "你好");
    // The house's own buttons are hidden from a visitor.
    EXPECT_FALSE(house->groupBtns.Get()->activeSelf());
}

TEST_F(JiaYuanResidentTest, WhileAHeroSpeaksANotReadyResidentStaysQuiet) {
    OwnHero(1);
    SelfTalk(1, "好困啊");
    Receive(Home({{"v", {Resident(1, kNow - kHour)}}}));
    JiaYuanHousePanel* house = OpenHouse();
    // Set by hand to stand for a conversation in progress; while it is set, the resident's line is
    // held back so that two bubbles do not talk at once.
    house->talkController.Get()->talking = true;
    Click(Cell(house, 0)->gameObject());
    EXPECT_EQ(Bubble(Cell(house, 0)), "");
}

TEST_F(JiaYuanResidentTest, AHeroWithoutLinesOfItsOwnStaysSilent) {
    OwnHero(1);
    // No line was registered for this hero, and a tap must then leave the bubble empty.
    Receive(Home({{"v", {Resident(1, kNow - kHour)}}}));
    JiaYuanHousePanel* house = OpenHouse();
    Click(Cell(house, 0)->gameObject());
    EXPECT_EQ(Bubble(Cell(house, 0)), "");
}

TEST_F(JiaYuanResidentTest, TheSpeedUpCardCapsAtADayAndNamesTheResident) {
    struct Case {
        int64_t worked;
        // Thirty hours are shown as the 24-hour limit with no minutes left over. In the second
        // case 1 hour, 5 minutes and 59 seconds lose their seconds and are not rounded up to 6
        // minutes.
        std::string shown;
    } cases[] = {{30 * kHour, "24时0分"}, {kHour + 5 * 60'000 + 59'000, "1时5分"}};
    for (const Case& c : cases)
        EXPECT_EQ(JiaYuanHeroCell::SpeedUpText(kNow - c.worked, kNow),
                  "目前伙伴已入住" + c.shown + "是否使用后宫经验卡立即增加12小时？（超过24小时将被浪费）");
    OwnHero(1);
    // One card in the bag, and the resident's speed-up button is on show below.
    SpeedUpCards(1);
    Receive(Home({{"v", {Resident(1, kNow - kHour)}}}));
    JiaYuanHousePanel* house = OpenHouse();
    JiaYuanHeroCell* cell = Cell(house, 0);
    ASSERT_TRUE(cell->btnAddSpeed.Get()->activeSelf());
    Click(cell->btnAddSpeed.Get());
    ui->PressOK();
    ASSERT_EQ(Sent(290).size(), 1u);
    EXPECT_EQ(Sent(290)[0]["operate"], 20);
    EXPECT_EQ(Sent(290)[0]["buildType"], 1);
    // The resident is named by its store index in param, because index is taken by the item used.
    EXPECT_EQ(Sent(290)[0]["param"], 11);
    EXPECT_EQ(Sent(290)[0]["index"], 4200002);
}

TEST_F(JiaYuanResidentTest, AHeroTheStoreNoLongerHasShowsNobodyUnlessItIsLentOut) {
    // The message names a resident whose hero was never given to the player, so the cell finds no
    // template, stays empty and turns its collider off.
    Receive(Home({{"v", {Resident(1, kNow - kHour)}}}));
    JiaYuanHousePanel* house = OpenHouse();
    EXPECT_EQ(Cell(house, 0)->staticHeroVo, nullptr);
    EXPECT_FALSE(Cell(house, 0)->boxCollider.Get()->enabled());
    ui->Destroy(PANEL_ID::JiaYuanHousePanel);
    Frame();
    // Hero 11 lent out as an assistant: only the assist records hold it.
    auto vo = std::make_shared<HeroVo>();
    // Must equal the index the home message gives its resident, because that is how the hero is
    // found again.
    vo->index = 11;
    vo->templateId = 1;
    ZhuZhanVo assist;
    // The assist record holds the hero twice: its index in the position list and the hero itself
    // in heros.
    assist.posHeroIndexs[0] = 11;
    assist.heros.push_back(vo);
    game().dataPool->zhuzhanModel = MakeOwnedService<ZhuZhanModel>();
    game().dataPool->zhuzhanModel->zuzhanHeros.push_back(assist);
    // The same home message is still in the model; the new panel looks the hero up again and now
    // finds it among the assistants.
    house = OpenHouse();
    ASSERT_NE(Cell(house, 0)->staticHeroVo, nullptr);
    EXPECT_TRUE(Cell(house, 0)->boxCollider.Get()->enabled());
}

TEST_F(JiaYuanResidentTest, ThePetAtHomeTakesNoTapsAndCastsNoShadow) {
    // Named and back from its outing, so the pet stands in the yard.
    Receive(Home({{"s", kNow - 1}, {"r", 1}}));
    plat::GameObject* go = ui->Create(PANEL_ID::JiaYuanPanel);
    auto* home = go->GetComponent<JiaYuanPanel>();
    home->Create(0);
    Frame();
    Frame();
    auto* pet = home->chongwuCell.Get()->GetComponent<JiaYuanHeroCell>();
    ASSERT_NE(pet, nullptr);
    ASSERT_TRUE(pet->huobanVo.has_value());
    // The pet shares the residents' cell, and -2 marks it apart from a hero, whose index here is a
    // positive number.
    EXPECT_EQ(pet->huobanVo->hbIndex, -2);
    EXPECT_FALSE(pet->boxCollider.Get()->enabled());
    EXPECT_FALSE(pet->objShadow.Get()->gameObject()->activeSelf());
}

TEST_F(JiaYuanResidentTest, TheYardsResidentsFillTheirBuildingsCells) {
    OwnHero(1);
    OwnHero(2);
    // Hero 12 has place 1 at the monument but is expected in that building's first cell: cells
    // fill from the front, not by place.
    Receive(Home({{"v", {Partner(2, 0, 11, kNow, 1), Partner(3, 1, 12, kNow, 2)}}}));
    plat::GameObject* go = ui->Create(PANEL_ID::JiaYuanPanel);
    auto* home = go->GetComponent<JiaYuanPanel>();
    home->Create(0);
    Frame();
    Frame();
    auto cell = [&](const plat::Ref<plat::GameObject>& r) { return r.Get()->GetComponent<JiaYuanHeroCell>(); };
    ASSERT_NE(cell(home->nongtianHero0)->staticHeroVo, nullptr);
    EXPECT_EQ(cell(home->nongtianHero0)->staticHeroVo->templeteId, 1);
    EXPECT_EQ(cell(home->nongtianHero1)->staticHeroVo, nullptr);
    ASSERT_NE(cell(home->feiqiuHero0)->staticHeroVo, nullptr);
    EXPECT_EQ(cell(home->feiqiuHero0)->staticHeroVo->templeteId, 2);
    EXPECT_EQ(cell(home->chongwuHero0)->staticHeroVo, nullptr);
}

// Every figure of a home screen, the stock figure and the residents of the yard or the house, is
// drawn under the screen's texts and controls: the buildings and their names, the monument, the
// stock figure's name, the fields, the decoration's grid and pieces, the countdowns and each
// resident's marker, speed-up button and bubble.
TEST_F(JiaYuanResidentTest, TheFiguresDrawUnderTheScreensTextsAndControls) {
    OwnHero(1);
    OwnHero(2);
    const std::vector<std::string> residents = {"nongtianHero0", "nongtianHero1", "feiqiuHero0", "feiqiuHero1",
                                                "chongwuHero0", "chongwuHero1", "chongwuCell"};
    const std::vector<std::string> cellParts = {"imgTip", "btnAddSpeed", "talk"};
    std::vector<std::string> yardFigures = {"tsFeiQiu"}, yardParts = {"btnHouse", "btnMonument", "txtFeiQiu", "btnFarm", "btnPet",
                                                                       "nongTian0", "nongTian3", "zhuangBan", "zhuangBan/stage",
                                                                       "JiaYuanCountDownFeiQiu"};
    for (const std::string& r : residents) {
        // The figure sits in its own child, tsHero, beside the marker, button and bubble that must
        // be drawn above it.
        yardFigures.push_back(r + "/tsHero");
        for (const std::string& part : cellParts) yardParts.push_back(r + "/" + part);
    }
    // The yard's lists are written without their common parent, which is put in front here once
    // both are complete.
    for (std::vector<std::string>* list : {&yardFigures, &yardParts})
        for (std::string& path : *list) path = "scrollView/softClip/" + path;
    std::vector<std::string> houseFigures, houseParts;
    // The house has six cells, and their parts are checked whether or not somebody lives there.
    for (int i = 0; i < 6; ++i) {
        const std::string cell = "room/groupHero/hero" + std::to_string(i);
        houseFigures.push_back(cell + "/tsHero");
        for (const std::string& part : cellParts) houseParts.push_back(cell + "/" + part);
    }
    struct Case {
        const char* screen;
        PANEL_ID id;
        // A function, so that a screen's home message arrives and its panel opens only when its
        // turn comes, after the previous screen is gone.
        std::function<plat::Component*()> open;
        std::vector<std::string> figures, parts;
    } cases[] = {
        {"own yard", PANEL_ID::JiaYuanPanel,
         [&]() -> plat::Component* {
             Receive(Home({{"v", {Partner(2, 0, 11, kNow, 1), Partner(3, 1, 12, kNow, 2)}}}));
             auto* home = ui->Create(PANEL_ID::JiaYuanPanel)->GetComponent<JiaYuanPanel>();
             home->Create(0);
             return home;
         },
         yardFigures, yardParts},
        {"visited yard", PANEL_ID::JiaYuanPanel1,
         [&]() -> plat::Component* {
             Receive(Other({{"v", {Partner(2, 0, 11, kNow, 1)}}}));
             auto* home = ui->Create(PANEL_ID::JiaYuanPanel1)->GetComponent<JiaYuanPanel>();
             home->Create(1);
             return home;
         },
         yardFigures, yardParts},
        {"house", PANEL_ID::JiaYuanHousePanel,
         [&]() -> plat::Component* {
             // One resident is ready and one has just begun, so both states of a cell are on the
             // screen.
             Receive(Home({{"v", {Resident(1, kNow - 13 * kHour), Resident(2, kNow)}}}));
             return OpenHouse();
         },
         houseFigures, houseParts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        plat::Component* screen = c.open();
        ASSERT_NE(screen, nullptr);
        // Every part shown, as each is at some time.
        for (const std::string& part : c.parts) At(screen, part)->SetActive(true);
        // Lets the parts just switched on settle before their panels and draw order are read.
        Frame();
        int checked = 0;
        for (const std::string& part : c.parts)
            for (const plat::Widget* w : At(screen, part)->GetComponentsInChildren<plat::Widget>()) {
                // A widget without a panel is not drawn, and comparing its order would prove
                // nothing.
                ASSERT_NE(w->panel(), nullptr) << part;
                ++checked;
                // Every figure is compared with every widget, not just with those of its own cell,
                // since a neighbour's figure could cover them too.
                for (const std::string& figure : c.figures)
                    EXPECT_FALSE(plat::DrawnOver(runtime(), *At(screen, figure), *w)) << w->gameObject()->Path() << " under " << figure;
            }
        // Guards against an empty pass: if the paths led to objects without widgets, the loops
        // above would check nothing and still succeed.
        EXPECT_GT(checked, int(c.parts.size()));
        ui->Destroy(c.id);
        Frame();
    }
}
