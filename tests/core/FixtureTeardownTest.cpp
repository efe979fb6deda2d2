// The shared fixtures end the way the client does: the world goes before the services installed
// for it, so a save made by a destroy step reaches the store in a test as it does in the client.
#include <gtest/gtest.h>

#include <string>

#include "core/localStorage.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "support/ClientGame.h"
#include "support/StartupGame.h"

namespace {

class SavesWhenDestroyed : public plat::Component {
public:
    PLAT_COMPONENT(SavesWhenDestroyed)
    void OnDestroyed() override {
        localStorage::setItem("savedAtTeardown", "yes");
        *readBack = localStorage::getItem("savedAtTeardown");
    }
    std::string* readBack = nullptr;
};

// What the destroy step of an object still alive at the fixture's end read back of its save.
template <class Fixture>
std::string ReadBackAtTeardown() {
    std::string readBack = "destroy step never ran";
    {
        Fixture game;
        game.runtime().Create("Saver")->template AddComponent<SavesWhenDestroyed>()->readBack = &readBack;
        game.Frame();
    }
    return readBack;
}

TEST(FixtureTeardown, ObjectsStillAliveAtTheEndSaveIntoTheStore) {
    EXPECT_EQ(ReadBackAtTeardown<testsupport::ClientGame>(), "yes");
    EXPECT_EQ(ReadBackAtTeardown<testsupport::StartupGame>(), "yes");
}

} // namespace
