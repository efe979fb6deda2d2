/*
 * Prepares the shared scene for the mailbox tests and gives them mail messages to send and rows to
 * read. The constructor makes the model through the pool's factory and sets the server clock
 * before it connects the session, so both are in place when messages start to arrive. Mails feeds
 * the model through the message path, and Rows reads the outcome from the scene.
 */
#include "MailFixture.h"

#include <algorithm>
#include <iostream>

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "platform/templates/ComponentRegistry.h"
#include "social/SocialFeature.h"
#include "social/mail/EmailCell.h"
#include "social/mail/EmailModel.h"
#include "support/RegisterFeatures.h"

namespace {
void RegisterMailScene() { testsupport::RegisterFeatures({{"social", &RegisterSocialFeature}}); }
} // namespace

MailTest::MailTest() : PanelSceneTest({.registerFeature = &RegisterMailScene, .openFrames = 2, .templatesAsAssets = true}) {
    DataPool& pool = *game().dataPool;
    pool.emailModel = pool.factories.emailModel();
    // One day in milliseconds past the default send time, so mails made a few seconds after kTime
    // are not dated in the future either.
    pool.SetServerTime(kTime + 86400000);
    ConnectSession();
}

MailTest::~MailTest() {
    if (::testing::Test::HasFailure())
        for (const std::string& e : log.Errors()) std::cerr << "log: " << e << "\n";
}

EmailModel& MailTest::model() { return *game().dataPool->emailModel; }

nlohmann::json MailTest::Mail(int id, const std::string& reward, bool claimed, bool read, int64_t sendTime, int type,
                              const std::string& title) {
    // The body is built from the id, so Mail(7) reads 正文7 and a test can tell whose text is shown.
    return {{"a", id}, {"b", type}, {"c", title}, {"d", "正文" + std::to_string(id)}, {"e", reward},
            {"f", sendTime}, {"g", claimed}, {"h", "GM"}, {"i", read}};
}

void MailTest::Mails(int operate, const nlohmann::json& emails) {
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_EMAIL}, {"operate", operate}, {"emails", emails}});
}

std::vector<EmailCell*> MailTest::Rows() {
    std::vector<EmailCell*> rows;
    // The path follows the object names of the scene. When the mailbox is not open nothing is
    // found, and the result is empty.
    plat::GameObject* anchor = driver.Find("UIRoot/Center/EmailPanel/Window/myScroller/Anchor");
    if (!anchor) return rows;
    for (const auto& child : anchor->children())
        if (auto* row = child->GetComponent<EmailCell>(); row && child->activeSelf()) rows.push_back(row);
    // The order of the children need not be the order of the list, so the row's index decides.
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->index < b->index; });
    return rows;
}

void MailTest::Click(plat::GameObject* go) {
    testsupport::ClickListener(go);
    Frame();
}
