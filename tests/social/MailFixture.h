#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/PanelSceneTest.h"

class EmailCell;
class EmailModel;

// The mailbox on the shared scene: its model made, a connected session, the server clock at
// 2024-03-06 (UTC+8).
class MailTest : public testsupport::PanelSceneTest<> {
protected:
    // 2024-03-05 09:07:02 in UTC+8.
    static constexpr int64_t kTime = 1709600822000;

    MailTest();
    ~MailTest() override;

    EmailModel& model();
    // One mail element of pd 1050.
    static nlohmann::json Mail(int id, const std::string& reward = "", bool claimed = false, bool read = false,
                               int64_t sendTime = kTime, int type = 1, const std::string& title = "t");
    void Mails(int operate, const nlohmann::json& emails);
    // The live rows of the open mailbox, in list order.
    std::vector<EmailCell*> Rows();
    void Click(plat::GameObject* go);
};
