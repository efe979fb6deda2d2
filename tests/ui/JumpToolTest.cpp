/*
 * Drives JumpTool::Jump with one type after another and compares what it asks for with a table of
 * expected steps. Page changes and lianzhi jumps arrive as events, panel openings through an
 * overridden UIManager::Create. Both routes write to the same vector, so the order between an
 * event and an opening is tested too.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "support/TestGame.h"
#include "ui/panels/JumpTool.h"
#include "ui/panels/UIManager.h"

namespace {

// Records what a jump asks for, in order: "page N", "lianzhi N", "open ID".
class JumpRecorder : public UIManager {
public:
    PLAT_COMPONENT(JumpRecorder)
    plat::GameObject* Create(PANEL_ID panelId, int) override {
        log->push_back("open " + std::to_string(ToInt(panelId)));
        return nullptr;
    }
    std::vector<std::string>* log = nullptr;
};

class JumpToolTest : public ::testing::Test, public testsupport::TestGame {
protected:
    JumpToolTest() {
        manager = runtime().Create("UIRoot")->AddComponent<JumpRecorder>();
        // Create uses this pointer without a check, so it has to be set before the first jump.
        manager->log = &log;
        events.AddListener(GameEventTypeDefine::ChangeMainMenu, CallBackFunctionWithObject(this, &JumpToolTest::OnPage));
        events.AddListener(GameEventTypeDefine::LianZhiPanelJump,
                           CallBackFunctionWithObject(this, &JumpToolTest::OnLianZhi));
    }
    // any_cast throws when the event carries something other than an int, so the payload's type is
    // checked along with its value.
    void OnPage(const EventParam& p) { log.push_back("page " + std::to_string(std::any_cast<int>(p))); }
    void OnLianZhi(const EventParam& p) { log.push_back("lianzhi " + std::to_string(std::any_cast<int>(p))); }
    std::vector<std::string> Jump(int type) {
        // One fixture serves the whole table. Without the clear, type 9 would return "page 4"
        // twice, once left over from type 6.
        log.clear();
        JumpTool::Jump(type);
        return log;
    }

    EventCenter events;
    JumpRecorder* manager = nullptr;
    std::vector<std::string> log;
};

using Steps = std::vector<std::string>;

TEST_F(JumpToolTest, EachDestinationOfTheTable) {
    struct Row {
        std::vector<int> types;
        Steps steps;
    };
    // Vectors compare in order: type 14 has to change the page before it opens 172. The last row
    // lists types that must do nothing, among them -1 and 1000.
    const Row rows[] = {
        {{6, 9, 24, 27, 29, 32}, {"page 4"}},
        {{16, 17, 37, 38, 44, 48, 55, 58}, {"page 2"}},
        {{28, 41}, {"page 3"}},
        {{42, 43}, {"page 5"}},
        {{14}, {"page 3", "open 172"}},
        {{34}, {"page 2", "lianzhi 2"}},
        {{18, 19, 36}, {"open 358"}},
        {{20}, {"open 101"}},
        {{33, 53, 61, 63, 65, 66}, {"open 359"}},
        {{39}, {"open 180"}},
        {{40}, {"open 1055"}},
        {{46, 54}, {"open 216"}},
        {{47}, {"open 364"}},
        {{49}, {"open 1337"}},
        {{50}, {"open 1336"}},
        {{51}, {"open 234"}},
        {{52}, {"open 228"}},
        {{60, 70, 71}, {"open 284"}},
        {{62, 67, 68}, {"open 1045"}},
        {{-1, 0, 5, 10, 13, 15, 21, 23, 35, 45, 59, 64, 69, 72, 1000}, {}},
    };
    for (const Row& row : rows)
        for (int type : row.types) EXPECT_EQ(Jump(type), row.steps) << "type " << type;
}

} // namespace
