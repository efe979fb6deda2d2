/*
 * Checks how ActivePool lends out objects built from JSON templates, takes them back and forgets
 * them, and how ResloadPool remembers what it loaded. The fixture writes a template into the
 * shipped directory and starts with an empty pool, so the first GetRes of a path builds an object.
 * The tests then return objects with PutRes and watch which instance the next GetRes gives.
 * Destruction is checked after a frame has run.
 */
#include "startup/ActivePool.h"

#include <gtest/gtest.h>

#include "support/StartupGame.h"
#include "core/GameMain.h"
#include "platform/runtime/GameObject.h"
#include "startup/ResloadPool.h"
#include "support/LogCapture.h"

using plat::GameObject;
using plat::Vec3;

namespace {

class ActivePoolTest : public ::testing::Test {
protected:
    ActivePoolTest() {
        SetTemplate("Boom");
        parent = game.runtime().Create("Stage");
        other = game.runtime().Create("Other");
    }
    // Writes or overwrites the file behind the path Effects/Boom. The root name serves as a
    // marker: it shows which version of the template an object was built from.
    void SetTemplate(const std::string& rootName) {
        testsupport::WriteFile(game.shippedDir() / "Effects/Boom.json",
                               R"({"format":1,"root":{"name":")" + rootName + R"(","children":[{"name":"Spark"}]}})");
    }

    // Declared before the pool, so it is built first and destroyed last; the pool's objects live
    // in this game's runtime.
    testsupport::StartupGame game;
    ActivePool pool;
    GameObject* parent = nullptr;
    GameObject* other = nullptr;
};

TEST_F(ActivePoolTest, ReturnedObjectIsHandedOutAgainActiveUnderTheNewParent) {
    std::vector<GameObject*> seen;
    auto record = [&](GameObject* o, const EventParam&) { seen.push_back(o); };
    GameObject* a = pool.GetRes("Effects/Boom", parent, {1, 2, 3}, {2, 2, 2}, {}, record);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Boom");
    EXPECT_EQ(a->parent(), parent);
    EXPECT_EQ(a->localPosition(), (Vec3{1, 2, 3}));

    pool.PutRes("Effects/Boom", a);
    EXPECT_FALSE(a->activeSelf());
    // A parked object hangs under the game's own object and no longer under the parent it was lent
    // to.
    EXPECT_EQ(a->parent(), game.game().gameObject());

    GameObject* again = pool.GetRes("Effects/Boom", other, {4, 5, 6}, {3, 3, 3}, {}, record);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->parent(), other);
    EXPECT_EQ(again->localPosition(), (Vec3{4, 5, 6}));
    EXPECT_EQ(again->localScale(), (Vec3{3, 3, 3}));
    // The callback ran for the newly built object and again for the reused one.
    EXPECT_EQ(seen, (std::vector<GameObject*>{a, a}));
}

// The order is that of the PutRes calls: a is returned before b, so a is lent again first. A stack
// would give b.
TEST_F(ActivePoolTest, ParkedObjectsComeBackOldestFirst) {
    GameObject* a = pool.GetRes("Effects/Boom", parent, {}, {1, 1, 1});
    GameObject* b = pool.GetRes("Effects/Boom", parent, {}, {1, 1, 1});
    ASSERT_NE(a, b);
    pool.PutRes("Effects/Boom", a);
    pool.PutRes("Effects/Boom", b);
    EXPECT_EQ(pool.GetRes("Effects/Boom", parent, {}, {1, 1, 1}), a);
    EXPECT_EQ(pool.GetRes("Effects/Boom", parent, {}, {1, 1, 1}), b);
}

TEST_F(ActivePoolTest, EmptyPathDestroysAndUnknownPathParks) {
    GameObject* a = pool.GetRes("Effects/Boom", parent, {}, {1, 1, 1});
    plat::ObjRef ref(a);
    pool.PutRes("", a);
    // The frame has to run before the reference is checked for the object's end.
    game.Frame();
    EXPECT_FALSE(ref.Alive());

    GameObject* loose = game.runtime().Create("Loose");
    pool.PutRes("Never/Asked", loose);
    ASSERT_EQ(pool.dicArray.count("Never/Asked"), 1u);
    // No template exists at this path; the parked object is served without one.
    EXPECT_EQ(pool.GetRes("Never/Asked", parent, {}, {1, 1, 1}), loose);
}

TEST_F(ActivePoolTest, ClearingDestroysParkedObjectsAndReloadsTheTemplate) {
    GameObject* a = pool.GetRes("Effects/Boom", parent, {}, {1, 1, 1});
    plat::ObjRef ref(a);
    pool.PutRes("Effects/Boom", a);
    SetTemplate("BoomV2");
    // The pool keeps the template it loaded first...
    GameObject* b = pool.GetRes("Effects/Boom", parent, {}, {1, 1, 1});
    // b took the parked object, so this call has to build a new one, and its name tells which
    // template was used.
    GameObject* c = pool.GetRes("Effects/Boom", parent, {}, {1, 1, 1});
    EXPECT_EQ(c->name(), "Boom");
    // b is the same object as a. It must be parked again, or ClearRes would not reach it and ref
    // would stay alive.
    pool.PutRes("Effects/Boom", b);

    pool.ClearRes();
    game.Frame();
    EXPECT_FALSE(ref.Alive());
    EXPECT_TRUE(pool.dicArray.empty());
    // ...until it is cleared.
    GameObject* fresh = pool.GetRes("Effects/Boom", parent, {}, {1, 1, 1});
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->name(), "BoomV2");
}

TEST_F(ActivePoolTest, MissingTemplateLogsAndCallsBackWithNone) {
    testsupport::LogCapture log;
    bool called = false;
    GameObject* got = pool.GetRes("Effects/Gone", parent, {}, {1, 1, 1}, {}, [&](GameObject* o, const EventParam&) {
        called = true;
        EXPECT_EQ(o, nullptr);
    });
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(called);
    EXPECT_TRUE(log.Contains("Effects/Gone no url res"));
}

TEST(ResloadPoolTest, KeepsBuiltinResourcesByPathIncludingMisses) {
    testsupport::StartupGame game;
    ResloadPool res;
    testsupport::WriteFile(game.shippedDir() / "Config/A.txt", "a");
    ASSERT_NE(res.Load("Config/A"), nullptr);
    EXPECT_EQ(res.Load("Config/B"), nullptr);
    testsupport::WriteFile(game.shippedDir() / "Config/B.txt", "b");
    EXPECT_EQ(res.Load("Config/B"), nullptr); // the miss is kept
    // Clearing drops the remembered miss too, so the file written meanwhile is found.
    res.ClearRes();
    EXPECT_NE(res.Load("Config/B"), nullptr);
}

} // namespace
