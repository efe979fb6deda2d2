#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Hook.h"

namespace {

struct PanelHooks {
    Hook<std::string(int id, const std::string& name)> label;
    Hook<void(std::function<void()> done)> open;
    static PanelHooks hooks;
};
PanelHooks PanelHooks::hooks;

bool FilledByRef(const std::function<std::string(int, const std::string&)>& f) { return bool(f); }
bool FilledByValue(std::function<std::string(int, const std::string&)> f) { return bool(f); }

// Outside a registration run a Hook is used exactly as the std::function slot it replaces.
TEST(Hook, ActsAsAStdFunctionAtTheCallSites) {
    PanelHooks& h = PanelHooks::hooks;
    h = {};
    EXPECT_FALSE(h.label);
    EXPECT_THROW(h.label(1, "x"), std::bad_function_call);
    // Handing an empty slot to a std::function leaves that empty too (it must not wrap the Hook).
    EXPECT_FALSE(FilledByRef(h.label));
    EXPECT_FALSE(FilledByValue(h.label));
    const std::function<std::string(int, const std::string&)> taken = h.label;
    EXPECT_FALSE(taken);
    EXPECT_FALSE(Hook<void()>(std::function<void()>()));
    EXPECT_FALSE(Hook<void()>(static_cast<void (*)()>(nullptr)));

    h.label = [](int id, const std::string& name) { return name + std::to_string(id); };
    ASSERT_TRUE(h.label);
    EXPECT_EQ(h.label(3, "hero"), "hero3");
    EXPECT_TRUE(FilledByRef(h.label));
    EXPECT_TRUE(FilledByValue(h.label));
    bool done = false;
    h.open = [](std::function<void()> then) { then(); };
    h.open([&] { done = true; });
    EXPECT_TRUE(done);

    // A fixture saves the struct, resets it and puts it back.
    const PanelHooks saved = h;
    h = {};
    EXPECT_FALSE(h.label);
    EXPECT_FALSE(h.open);
    h = saved;
    EXPECT_EQ(h.label(4, "a"), "a4");
    Hook<std::string(int, const std::string&)> copy = h.label;
    h.label = nullptr;
    EXPECT_FALSE(h.label);
    EXPECT_EQ(copy(5, "b"), "b5");
    h.label = {};
    EXPECT_FALSE(h.label);
    h = {};
}

} // namespace
