#include <cstdint>
#include <functional>

#include "WidgetFixture.h"

using namespace plat;

// What watches the screen reads the panels' change count instead of the widgets: each kind of
// change of what a watched panel draws counts, and none of a panel left unwatched (a tip that
// floats and moves all the time) does.
TEST_F(WidgetTest, ThePanelsCountTheChangesOfWhatWatchedPanelsDraw) {
    UIPanel* tips = Panel(root, "Tip", 10);
    tips->SetWatched(false);
    UILabel* shown = Label(root, "shown", "一");
    UILabel* floating = Label(tips->gameObject(), "floating", "一");
    const auto counted = [](const std::function<void()>& change) {
        const std::uint64_t before = UIPanel::ViewGeneration();
        change();
        return UIPanel::ViewGeneration() != before;
    };
    struct Case {
        const char* what;
        std::function<void(UILabel*)> change;
    };
    const Case cases[] = {
        {"text", [](UILabel* l) { l->SetText("二二"); }},
        {"size", [](UILabel* l) { l->SetDimensions(300, 40); }},
        {"hidden", [](UILabel* l) { l->gameObject()->SetActive(false); }},
        {"shown again", [](UILabel* l) { l->gameObject()->SetActive(true); }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(counted([&] { c.change(shown); })) << c.what;
        EXPECT_FALSE(counted([&] { c.change(floating); })) << c.what << " of an unwatched panel";
    }
    EXPECT_FALSE(counted([&] { tips->gameObject()->SetActive(false); })) << "an unwatched panel hidden";
    EXPECT_FALSE(counted([&] { runtime().Destroy(tips->gameObject()); Frame(0.02); })) << "an unwatched panel gone";
    EXPECT_TRUE(counted([&] { Panel(root, "Popup", 20); })) << "a watched panel come";
}
