#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "support/PanelSceneTest.h"

class XueZhanModel;
class XueZhanEmailModel;

// The blood arena on the shared scene: both bracket models and the mailbox made by the
// registered factories, the shipped stake table, the server clock set in UTC+8 calendar terms
// (a week of March 2024: Monday the 11th to Sunday the 17th), and a connected session.
class XueZhanTest : public testsupport::PanelSceneTest<> {
protected:
    XueZhanTest();
    ~XueZhanTest() override;

    XueZhanModel& own();
    XueZhanModel& all();
    XueZhanEmailModel& mails();
    // Server-clock ms of a day of that week (11 Monday .. 17 Sunday) at a UTC+8 time.
    static int64_t March(int day, int h = 0, int mi = 0, int s = 0);
    void Now(int64_t ms);
    // A bout with both sides filled; `edit` overrides keys.
    static nlohmann::json Bout(int32_t index, const nlohmann::json& edit = nlohmann::json::object());
    // A mail with every key.
    static nlohmann::json Mail(int32_t id, const std::string& reward, bool claimed, const std::string& text = "t");
    void Click(plat::GameObject* go);
    // An object under the scene's UI root (UIRoot/Center/...).
    plat::GameObject* Find(const std::string& path) { return driver.Find("UIRoot/Center/" + path); }
    bool Active(const std::string& path);
    std::string Text(const std::string& path);

    int guaji = 450;
    int reborn = 0;
};
