#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "shop/payment/PayModel.h"

namespace {

struct NoObject {};
// A pointer reaches a script only as a handle to a plat::Object; it no longer passes as a flag.
static_assert(!std::is_convertible_v<NoObject*, plat::ScriptArg>);
static_assert(std::is_convertible_v<PayModel*, plat::ScriptArg>);
static_assert(std::is_convertible_v<const char*, plat::ScriptArg>);

// A model operation's slot gets the model as its first argument: a handle to that very model,
// not the flag `true` that a pointer used to turn into.
TEST(ModelPatchHookTest, TheSlotGetsTheModelAsAHandle) {
    plat::PatchHooks& hooks = plat::PatchHooks::Shared();
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    plat::ScriptRef globals = env.Globals();
    PayModel pay;
    ActiveXueJingModel windows;
    const struct {
        const char* key;
        const void* model;
        std::function<void()> call;
    } cases[] = {
        {"PayModel.Update", &pay, [&] { pay.Update(nlohmann::json{{"rmb", 99}}); }},
        {"ActiveXueJingModel.Update", &windows, [&] { windows.Update(nlohmann::json{{"startTime", 5}}); }},
        {"ActiveXueJingModel.SendStartPkt", &windows, [&] { windows.SendStartPkt(); }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(env.Run("PatchHook('" + std::string(c.key) + "', function(self) patched, kind = self, type(self) end)",
                            "patch"));
        c.call();
        hooks.Clear(c.key);
        EXPECT_EQ(env.GetField(globals, "kind"), plat::ScriptValue(std::string("userdata"))) << c.key;
        const plat::ScriptValue patched = env.GetField(globals, "patched");
        const auto* handle = std::get_if<plat::ObjRef>(&patched);
        ASSERT_TRUE(handle) << c.key;
        EXPECT_EQ(dynamic_cast<const void*>(handle->Get()), c.model) << c.key << ": the handle is the model's";
        env.SetField(globals, "patched", plat::ScriptValue());
    }
    EXPECT_EQ(pay.rmb, 0) << "the script replaced the body";
    EXPECT_EQ(windows.startTime, 0);
}

} // namespace
