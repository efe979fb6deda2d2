/*
 * Runs Lua chunks against the startup classes to check what scripts can see and call: an object
 * pool, the resource cache, the map data names and a container filled from a template. C++ values
 * reach a chunk as globals, and the chunk returns one string that the test compares. The script
 * environment is shared rather than owned by the fixture, and the bindings are installed in the
 * constructor before a test body runs.
 */
#include "startup/StartupScripts.h"

#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/script/ScriptEnv.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "startup/ObjectContainer.h"
#include "startup/ResloadPool.h"
#include "startup/StartupServices.h"
#include "support/LogCapture.h"
#include "support/StartupGame.h"

namespace {

class PoolScriptsTest : public ::testing::Test {
protected:
    PoolScriptsTest() { BindStartupScripts(); }

    // The text the chunk returns; a failed run is a test failure.
    std::string Text(const char* script) {
        // "PoolScript" is the chunk name, which Lua puts in front of its error messages. A run
        // that fails or returns something other than a string yields "<no text>", so the
        // comparison in the caller fails as well.
        plat::ScriptResult r = lua.Run(script, "PoolScript");
        EXPECT_TRUE(r.ok) << r.error;
        const auto* text = std::get_if<std::string>(&r.value);
        return text ? *text : "<no text>";
    }

    testsupport::StartupGame game;
    plat::ScriptEnv& lua = plat::ScriptEnv::Shared();
};

TEST_F(PoolScriptsTest, AScriptsResPoolHandsBackThePushedObjectsLastFirstAndCountsEveryMiss) {
    lua.SetField(lua.Globals(), "icon", plat::ObjRef(game.runtime().Create("Icon")));
    // The script stores text for each object because nil can't be kept in a list and table.concat
    // rejects userdata and booleans. The three pushed objects come back as 7, coin, Icon, and the
    // next take gives nil. The index ends at 3: two takes from an empty pool plus the direct
    // NewObject call. The second pool still reads 0, so the count belongs to one pool.
    EXPECT_EQ(Text(R"(
        local pool = ResPool.New()
        local seen = {}
        local function take()
          local o = pool:GetObject()
          seen[#seen + 1] = o == nil and "nil" or type(o) == "userdata" and o.name or tostring(o)
        end
        take()
        pool:PushObject(icon)
        pool:PushObject("coin")
        pool:PushObject(7)
        take() take() take() take()
        pool:NewObject()
        pool:PushObject(true)
        pool:Clear() -- keeps the stack: the pool has nothing of its own to drop
        take()
        local other = ResPool.New()
        return table.concat(seen, ",") .. "|" .. pool.index .. "|" .. other.index
    )"), "nil,7,coin,Icon,nil,true|3|0");

    testsupport::LogCapture log;
    plat::ScriptResult refused = lua.Run("local pool = ResPool.New()\npool:PushObject({})", "PoolScript");
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("PoolScript:2:"), std::string::npos) << refused.error;
}

TEST_F(PoolScriptsTest, ScriptsLoadBuiltinResourcesThroughTheKeptCacheAndReadTheMapDataNames) {
    ResloadPool res;
    testsupport::WriteFile(game.shippedDir() / "Config/A.txt", "a");
    // Paths are given without the ".txt" ending. Config/B doesn't exist yet, and its nil result is
    // stored like a found resource; creating the file later changes nothing until ClearRes empties
    // the cache.
    EXPECT_EQ(Text(R"(
        local r = ResloadPool.instance
        return r:Load("Config/A") .. "," .. tostring(r:Load("Config/B"))
    )"), "a,nil");
    testsupport::WriteFile(game.shippedDir() / "Config/B.txt", "b");
    EXPECT_EQ(Text("return tostring(ResloadPool.instance:Load('Config/B'))"), "nil"); // the miss is kept
    EXPECT_EQ(Text("ResloadPool.instance:ClearRes() return ResloadPool.instance:Load('Config/B')"), "b");

    EXPECT_EQ(Text("local m = MapDataString return m.strMapRoad .. m.strRoadPointData .. m.strBuildData .. "
                   "m.strBuildRectData"),
              "地图寻路数据路点数据初始建筑数据初始建筑区域数据");
}

TEST_F(PoolScriptsTest, ATemplateFillsAnObjectContainerThatItsScriptReads) {
    plat::ComponentRegistry registry;
    // The component types have to be registered before Instantiate, which meets "ObjectContainer"
    // only as a name in the JSON.
    RegisterStartupComponents(registry);
    plat::TemplateCache cache(
        [](const std::string&) -> std::optional<std::string> {
            // The loader returns this same text for whatever name it is asked for. One entry names
            // an asset by path, the other refers to the child object "Glow" by name.
            return R"({"format":1,"root":{"name":"Holder","components":[{"type":"ObjectContainer","objs":[
                {"asset":"UI/PublicPanel/ItemEft/ZuanShiIcon"},{"obj":"Glow"}]}],"children":[{"name":"Glow"}]}})";
        },
        registry);
    plat::GameObject* holder = cache.Instantiate(game.runtime(), "Holder", nullptr);
    ASSERT_NE(holder, nullptr);
    auto* container = holder->GetComponent<ObjectContainer>();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->objs.size(), 2u);
    // The reference must lead to the child of this very instance, not merely to an object with the
    // same name.
    EXPECT_EQ(container->objs[1].obj.Get(), holder->Find("Glow"));

    lua.SetField(lua.Globals(), "container", plat::ObjRef(container));
    // Lua lists start at 1, so o[2] is objs[1]. Its asset is an empty string rather than nil,
    // which is why the expected text ends right after the comma.
    EXPECT_EQ(Text("local o = container.objs return o[1].asset .. ',' .. o[2].obj.name .. ',' .. tostring(o[2].asset)"),
              "UI/PublicPanel/ItemEft/ZuanShiIcon,Glow,");
}

} // namespace
