#pragma once
#include "HubFixture.h"

#include <nlohmann/json.hpp>

// The main scene with a connected session, for the settings panel and its dialogs: panels open
// through the recording manager and run two frames (the rows a panel adds when it starts start
// on the next one), server messages go through the player-data root.
class SettingsTest : public HubTest {
protected:
    SettingsTest();

    void Click(plat::GameObject* go);
};
