#pragma once
#include "HubFixture.h"

#include <nlohmann/json.hpp>

#include <vector>

// The main scene with a connected session, for the settings panel and its dialogs: panels open
// through the recording manager, server messages go through the player-data root.
class SettingsTest : public HubTest {
protected:
    SettingsTest();
    ~SettingsTest() override;

    template <class P>
    P* Open(PANEL_ID id) {
        plat::GameObject* go = ui->Create(id);
        Step();
        Step(); // the rows a panel adds when it starts start on the next frame
        return go ? go->GetComponent<P>() : nullptr;
    }
    void Receive(nlohmann::json msg);
    // The requests of one kind sent since the scene started.
    std::vector<nlohmann::json> Sent(int pktId);
    void Click(plat::GameObject* go);
};
