/*
 * Checks the screen that lists recruit odds by grade: rows go into the table first, then the panel
 * opens and its bars are read back for titles, sums and layout. Grades run from 5 down to 1, so
 * the bar at position i has colour 5 - i. A second test covers the parsing and formatting of
 * rates, on which the sums rest.
 */
#include "RecruitFixture.h"

#include "herocraft/recruit/BoxShowBar.h"
#include "herocraft/recruit/BoxShowCell.h"
#include "herocraft/recruit/BoxShowPanel.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticBoxShowPool.h"

namespace {

class BoxShowTest : public RecruitTest {
protected:
    // Each show row gets a hero template with the same id and colour.
    void Row(int32_t id, int color, const std::string& rate) {
        AddTemplate(id, color);
        StaticBoxShowVo& r = tables.staticBoxShowPool->datapool.emplace_back();
        r.id = id;
        r.color = color;
        r.rate = rate;
    }
    std::vector<BoxShowBar*> Bars(BoxShowPanel* p) {
        std::vector<BoxShowBar*> out;
        // Children without a bar component are skipped; the rest keep their child order.
        for (const auto& c : p->container->gameObject()->children())
            if (auto* b = c->GetComponent<BoxShowBar>()) out.push_back(b);
        return out;
    }
};

TEST_F(BoxShowTest, GradesFromHighestWithTotalsAndHeights) {
    for (int i = 0; i < 5; ++i) Row(40001 + i, 4, "1.0%");
    Row(40010, 3, "0.5%");
    Row(40011, 3, "1.2%");
    auto* p = Open<BoxShowPanel>(PANEL_ID::BoxShowPanel);
    Frame();
    ASSERT_TRUE(p);
    const std::vector<BoxShowBar*> bars = Bars(p);
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[0]->color, 5);
    // A grade without rows: its title, 0.0% and the head alone.
    EXPECT_EQ(bars[0]->txtDesc->text(), "总体SS抽取概率");
    EXPECT_EQ(bars[0]->txtSum->text(), "0.0%");
    const int head = bars[0]->container0->height();
    EXPECT_EQ(bars[0]->widThis->height(), head);
    // Five rows: three lines, a cell area of 348, the last line one cell.
    EXPECT_EQ(bars[1]->container->height(), 348);
    EXPECT_EQ(bars[1]->widThis->height(), head + 348);
    EXPECT_EQ(bars[1]->txtSum->text(), "5.0%");
    const auto& cells = bars[1]->container->gameObject()->children();
    ASSERT_EQ(cells.size(), 5u);
    // Two cells stand side by side, so the fourth is the right one of line two and the fifth opens
    // line three, two steps of 110 down.
    EXPECT_EQ(cells[3]->localPosition().x, 275);
    EXPECT_EQ(cells[4]->localPosition().y, -220);
    // The bar above has no rows and is only a head tall, so this one starts right below it.
    EXPECT_EQ(bars[1]->gameObject()->localPosition().y, -head);
    // Rates add up as numbers; the cells show them as written.
    EXPECT_EQ(bars[2]->txtSum->text(), "1.7%");
    EXPECT_EQ(bars[2]->container->gameObject()->children()[0]->GetComponent<BoxShowCell>()->txtRate->text(), "0.5%");
    EXPECT_EQ(bars[4]->txtDesc->text(), "总体C抽取概率");
    int total = 0;
    // The bars stack without gaps: their heights add up to the container's.
    for (auto* b : bars) total += b->widThis->height();
    EXPECT_EQ(p->container->height(), total);
}

TEST_F(BoxShowTest, RatesReadWithoutTheLocaleAndABadOneCountsZero) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    const Case cases[] = {{"1.5%", true, 1.5f}, {"30%", true, 30}, {"0.25", true, 0.25f},
                          {"1,5%", false, 0}, {"abc", false, 0}, {"", false, 0}, {"%", false, 0}};
    for (const Case& c : cases) {
        // Starting at -1 shows that a failed parse writes 0 and does not leave the value alone.
        float v = -1;
        EXPECT_EQ(BoxShowBar::ParseRate(c.text, v), c.ok) << c.text;
        EXPECT_FLOAT_EQ(v, c.value) << c.text;
    }
    Row(40020, 2, "2.5%");
    Row(40021, 2, "x%");
    auto* p = Open<BoxShowPanel>(PANEL_ID::BoxShowPanel);
    Frame();
    // Position 3 is colour 2. The unreadable rate adds 0, so the sum stays 2.5.
    EXPECT_EQ(Bars(p)[3]->txtSum->text(), "2.5%");
    EXPECT_EQ(BoxShowBar::FormatSum(0.05f), "0.1%");
}

} // namespace
