/*
 * Connects a session, starts the scene, then drops the start-up requests before tests run.
 */
#include "SettingsFixture.h"

SettingsTest::SettingsTest() {
    scene_.openFrames = 2;
    Connect();
    session().AcceptOpen();
    Step();
    StartScene();
    session().ClearRequests();
}

void SettingsTest::Click(plat::GameObject* go) {
    testsupport::ClickListener(go);
    Step();
}
