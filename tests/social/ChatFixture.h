#pragma once
#include <nlohmann/json.hpp>

#include <string>

#include "support/PanelSceneTest.h"

class ChatModel;
class ChatPanel;

// The chat on the shared scene: its model made, the player named "Me" on server 12 of login
// "abc", emoji [生气] (locked, 40x40) and [微笑] (free), equipment row 30001, a connected
// session. Strips are placed under the scene's centre as a holding screen would.
class ChatTest : public testsupport::PanelSceneTest<> {
protected:
    ChatTest();
    ~ChatTest() override;

    ChatModel& model();
    // A pd 1005 from `name` on `channel`; `extra` overrides keys.
    static nlohmann::json Msg(const std::string& name, const std::string& text, int channel = 1,
                              const nlohmann::json& extra = nlohmann::json::object());
    ChatPanel* Strip();
    void Click(plat::GameObject* go);
    void Now(int64_t ms);
};
