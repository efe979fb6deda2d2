/*
 * Drives script-backed list rows through their life: created, clicked, rebound, updated and
 * destroyed. The fixture writes a row script and a template into the game's shipped folder, then
 * builds a clipped vertical list that the tests fill with AddChild and Init. The script appends
 * each of its steps to the global string rowSteps, while a bus listener copies that string
 * whenever a row click is raised. Comparing the two shows what ran and in which order, so tests
 * clear rowSteps between phases to look at one phase alone.
 */
#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "support/LogCapture.h"
#include "support/StartupGame.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelLoader.h"
#include "ui/script/LuaEndlessScrollBar.h"
#include "ui/script/ScriptCallTool.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

using testsupport::WriteFile;

namespace {

// create keeps its argument in shown, which is how ondestroy can later name the value the row was
// last bound to.
constexpr const char* kRowScript = R"(
local function note(s) _G.rowSteps = _G.rowSteps .. s .. ';' end
function awake() note('awake ' .. label.name) end
function start() note('start') end
function create(data) shown = data; note('create ' .. tostring(data) .. ' at ' .. self.index) end
function btnclick(go) note('click ' .. go.name) end
function ondestroy() note('ondestroy ' .. tostring(shown)) end
)";

// A vertical list of 200 x 300 whose rows (100 x 100) run the script at "Lua/Row" (or at the
// url given to RowTemplate), with their child "Label" injected as "label".
class LuaEndlessScrollBarTest : public ::testing::Test {
protected:
    LuaEndlessScrollBarTest() {
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        WriteFile(game.shippedDir() / "Lua/Row.txt", kRowScript);
        RowTemplate("Rows/Lua", "Lua/Row");
        // note concatenates onto rowSteps, so it must be a string before the first row awakes; a
        // nil there would raise a Lua error.
        Lua().Run("rowSteps = ''", "reset");

        plat::GameObject* go = game.runtime().Create("List");
        auto* panel = go->AddComponent<plat::UIPanel>();
        panel->SetClipping(plat::Clipping::Clip);
        panel->SetBaseClipRegion({0, 0, 200, 300});
        go->AddComponent<plat::UIScrollView>()->movement = plat::ScrollMovement::Vertical;
        game.runtime().Create("Anchor", go);
        list = go->AddComponent<EndlessScrollView>();
        EventCenter::instance->AddListener(GameEventTypeDefine::SCROLL_BAR_CLICK, clickListener);
    }
    // The listener captures this fixture, so it has to leave the bus before the members go. The
    // destructor body runs while game is still alive, and the instance check covers a bus that is
    // already gone.
    ~LuaEndlessScrollBarTest() override {
        if (EventCenter::instance) EventCenter::instance->RemoveListener(GameEventTypeDefine::SCROLL_BAR_CLICK, clickListener);
    }

    // luaTextUrl is spliced into the JSON unescaped, so it must hold no quotes or backslashes.
    void RowTemplate(const std::string& path, const std::string& luaTextUrl) {
        WriteFile(game.shippedDir() / (path + ".json"), R"({ "format": 1, "root": { "name": "Lua", "layer": 20,
            "components": [ { "type": "UISprite", "width": 100, "height": 100 },
              { "type": "LuaEndlessScrollBar", "widget": ".:UISprite", "luaTextUrl": ")" + luaTextUrl + R"(",
                "injections": [ { "name": "label", "value": "Label" } ] } ],
            "children": [ { "name": "Label" } ] } })");
    }
    static plat::ScriptEnv& Lua() { return ScriptCallTool::getLuaEnv(); }
    // std::get throws if rowSteps holds anything but a string.
    static std::string Steps() { return std::get<std::string>(Lua().GetField(Lua().Globals(), "rowSteps")); }
    // Calls the row's click handler directly, without pointer input or hit testing, so index must
    // name a row that exists now.
    void Click(int index) {
        plat::GameObject* row = list->GetBar(index)->gameObject();
        plat::UIEventListener::Get(row)->onClick(row);
    }

    testsupport::StartupGame game;
    EndlessScrollView* list = nullptr;
    // Each row click raised on the bus, with the script's steps as they stood at that moment.
    std::vector<std::string> raised;
    CallBackFunctionWithObject clickListener = CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam& p) {
        // The pointer form of any_cast gives null for another payload type, so an unexpected event
        // is recorded as "?" instead of throwing.
        const auto* ref = std::any_cast<plat::ObjRef>(&p);
        auto* go = ref ? dynamic_cast<plat::GameObject*>(ref->Get()) : nullptr;
        raised.push_back((go ? go->name() : std::string("?")) + " | " + Steps());
    });
};

TEST_F(LuaEndlessScrollBarTest, RowsRunTheirScriptAfterEachStepOfTheRowBase) {
    list->AddChild("Rows/Lua", 7);
    list->AddChild("Rows/Lua", std::string("eight"));
    list->Init();
    EXPECT_EQ(Steps(), "awake Label;create 7 at 0;awake Label;create eight at 1;");
    // awake and create have run by the end of Init, but start waits for the next frame, after both
    // rows are bound.
    game.Frame();
    EXPECT_EQ(Steps(), "awake Label;create 7 at 0;awake Label;create eight at 1;start;start;");

    // The row base raises the row click first, then the script hears of it.
    Lua().Run("rowSteps = ''", "reset");
    Click(1);
    ASSERT_EQ(raised.size(), 1u);
    // Nothing follows the bar because rowSteps was still empty when the bus event arrived, which
    // proves the event comes before the script's btnclick.
    EXPECT_EQ(raised[0], "1: Lua | ");
    EXPECT_EQ(Steps(), "click 1: Lua;");

    // Reused objects are bound again through create only.
    Lua().Run("rowSteps = ''", "reset");
    list->Remove();
    list->AddChild("Rows/Lua", 9);
    list->Init();
    // No awake or start appears, so per-item setup in a row script belongs in create. Two rows
    // were parked and one is taken back, leaving the other parked with 7 or "eight".
    EXPECT_EQ(Steps(), "create 9 at 0;");

    Lua().Run("rowSteps = ''", "reset");
    game.runtime().Destroy(list->gameObject());
    game.Frame();
    // The parked row goes too, still holding what it showed last.
    const std::string steps = Steps();
    EXPECT_NE(steps.find("ondestroy 9;"), std::string::npos) << steps;
    // Neither which parked row was reused nor the order of destruction is fixed: two possible
    // leftovers times two orders gives these four strings.
    EXPECT_TRUE(steps == "ondestroy 9;ondestroy 7;" || steps == "ondestroy 9;ondestroy eight;" ||
                steps == "ondestroy 7;ondestroy 9;" || steps == "ondestroy eight;ondestroy 9;")
        << steps;
}

TEST_F(LuaEndlessScrollBarTest, RowsCallUpdateEveryFrameUntilDestroyed) {
    WriteFile(game.shippedDir() / "Lua/Ticking.txt",
              "function update() _G.rowSteps = _G.rowSteps .. 'update ' .. self.index .. ';' end");
    RowTemplate("Rows/Ticking", "Lua/Ticking");
    list->AddChild("Rows/Ticking", 1);
    list->Init();
    game.Frame();
    game.Frame();
    // One update per frame, beginning with the first frame after Init. This script defines no
    // other hook, so the rest are optional.
    EXPECT_EQ(Steps(), "update 0;update 0;");
    game.runtime().Destroy(list->gameObject());
    game.Frame();
    game.Frame();
    EXPECT_EQ(Steps(), "update 0;update 0;");
}

TEST_F(LuaEndlessScrollBarTest, ARowWithoutItsScriptStillActsAsARow) {
    RowTemplate("Rows/NoScript", "Lua/Nowhere");
    // The capture must exist before Init, since binding the row is what logs the missing script.
    testsupport::LogCapture log;
    list->AddChild("Rows/NoScript", 1);
    list->Init();
    game.Frame();
    auto* row = dynamic_cast<LuaEndlessScrollBar*>(list->GetBar(0));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->bindResult.ok);
    EXPECT_TRUE(log.Contains("no script text at Lua/Nowhere"));
    Click(0);
    EXPECT_EQ(raised.size(), 1u);
    // The click reached the bus through the row base alone; with no script bound, no step is
    // noted.
    EXPECT_EQ(Steps(), "");
}

TEST_F(LuaEndlessScrollBarTest, DataTheScriptCannotReadArrivesAsNilAndIsLogged) {
    // A type local to this test, so the script side can have no conversion for it. create still
    // runs, and tostring(nil) puts "nil" in the step.
    struct Opaque {};
    testsupport::LogCapture log;
    list->AddChild("Rows/Lua", Opaque{});
    list->Init();
    EXPECT_EQ(Steps(), "awake Label;create nil at 0;");
    EXPECT_TRUE(log.Contains("cannot reach the script"));
}

} // namespace
