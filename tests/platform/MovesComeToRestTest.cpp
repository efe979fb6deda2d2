#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UISprite.h"

using namespace plat;

// What the watcher of the screen learns each frame of an object drawn by the panels that moves
// in one frame and not in the next, and of those it is not told about.
TEST(MovesComeToRestTest, AnObjectDrawnByThePanelsThatStopsMovingIsToldOnce) {
    struct Case {
        std::string what;
        bool drawn, unwatched, movesAgain, destroyed;
        bool told;
    } cases[] = {
        {"drawn, moved once", true, false, false, false, true},
        {"drawn, moving on", true, false, true, false, false},
        {"drawn by no panel", false, false, false, false, false},
        {"floating, unwatched", true, true, false, false, false},
        {"destroyed after its move", true, false, false, true, false},
        {"destroyed as it moves on", true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime rt;
        GameObject* go = rt.Create("go");
        if (c.drawn) rt.Create("face", go)->AddComponent<UISprite>()->SetDimensions(10, 10);
        go->SetMovesUnwatched(c.unwatched);
        GameObject::SomeCameToRest(); // what came before this case
        GameObject::SomeCameToRest();
        go->SetLocalPosition({1, 0, 0});
        go->SetLocalPosition({2, 0, 0}); // one move a frame however many sets
        EXPECT_FALSE(GameObject::SomeCameToRest()) << "moving in the frame it moved";
        if (c.movesAgain) go->SetLocalScale({2, 2, 1});
        if (c.destroyed) {
            rt.Destroy(go);
            rt.Frame(1.0 / 60); // gone at the frame's end
        }
        EXPECT_EQ(GameObject::SomeCameToRest(), c.told);
        if (c.movesAgain && !c.destroyed) go->SetLocalScale({3, 3, 1});
        EXPECT_FALSE(GameObject::SomeCameToRest()) << "told again";
    }
}

// An object that carries a widget keeps being watched under a parent it is moved to: the parent
// moving it by code is told when it stops.
TEST(MovesComeToRestTest, AMovedUnderParentIsWatchedThroughIt) {
    Runtime rt;
    GameObject* holder = rt.Create("holder");
    GameObject* go = rt.Create("go");
    rt.Create("face", go)->AddComponent<UISprite>()->SetDimensions(10, 10);
    go->SetParent(holder);
    GameObject::SomeCameToRest();
    holder->SetLocalPosition({1, 0, 0});
    EXPECT_FALSE(GameObject::SomeCameToRest());
    EXPECT_TRUE(GameObject::SomeCameToRest());
}
