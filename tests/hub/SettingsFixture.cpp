#include "SettingsFixture.h"

#include "core/DataPool.h"
#include "platform/widgets/UIEventListener.h"
#include "support/StartupGame.h"

SettingsTest::SettingsTest() {
    testsupport::ResetLoader(&folders()); // list rows load through the asset loader
    Connect();
    session().AcceptOpen();
    Step();
    StartScene();
    session().ClearRequests();
}

void SettingsTest::Receive(nlohmann::json msg) {
    pool().AddServerData(msg.dump());
    Step();
}

std::vector<nlohmann::json> SettingsTest::Sent(int pktId) {
    std::vector<nlohmann::json> out;
    for (const auto& r : session().RequestJson())
        if (r.value("pktId", 0) == pktId) out.push_back(r);
    return out;
}

void SettingsTest::Click(plat::GameObject* go) {
    ASSERT_TRUE(go);
    auto* l = plat::UIEventListener::Get(go);
    ASSERT_TRUE(l->onClick);
    l->onClick(go);
    Step();
}

SettingsTest::~SettingsTest() { testsupport::ResetLoader(nullptr); }
