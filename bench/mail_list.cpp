// The mailbox screen receiving a pd 1050 of 1,000 mails: the player-data root, the model's
// upserts and the list's redraw, against parsing the same text alone, in the same run. Then the
// cost of one upsert in a mailbox of 1,000 mails against one of 100, which the id index keeps
// flat (target <= 1.5x).
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/runtime/Log.h"
#include "social/mail/EmailModel.h"
#include "social/mail/EmailPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

#include "PanelScene.h"
#include "RankBoard.h"
#include "ScreenTiming.h"
#include "core/FeatureRegistry.h"
#include "social/SocialFeature.h"

namespace {

nlohmann::json Mails(int n) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < n; ++i)
        list.push_back({{"a", i + 1}, {"b", 1}, {"c", "邮件" + std::to_string(i)}, {"d", "正文正文正文"},
                        {"e", i % 3 ? "" : "1|0|100#3|0|10"}, {"f", int64_t(1700000000000) + i * 1000},
                        {"g", i % 2 == 0}, {"h", i % 4 ? "" : "GM"}, {"i", i % 5 == 0}});
    return list;
}

std::string Message(int n) { return nlohmann::json{{"pd", 1050}, {"operate", 1}, {"emails", Mails(n)}}.dump(); }

// Seconds for one upsert of a known mail into a mailbox of `n` mails (median of rounds).
double UpsertSeconds(int n) {
    EmailModel model;
    const nlohmann::json all = {{"operate", 1}, {"emails", Mails(n)}};
    model.Update(all);
    const nlohmann::json one = {{"operate", 1}, {"emails", nlohmann::json::array({Mails(n).back()})}};
    constexpr int kPerRound = 2000, kRounds = 15;
    const auto [unused, round] = MedianRounds(kRounds, [] {}, [&] {
        for (int i = 0; i < kPerRound; ++i) model.Update(one);
    });
    (void)unused;
    return model.cells.size() == size_t(n) ? round / kPerRound : -1;
}

struct MailScene : PanelScene {
    EmailPanel* panel = nullptr;
    MailScene() : PanelScene([] { RunFeatureRegistrations({{"social", &RegisterSocialFeature}}); }) {
        pool->emailModel = pool->factories.emailModel ? pool->factories.emailModel() : nullptr;
        plat::GameObject* root = rt.Create("UIRoot");
        UIManager* ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        plat::GameObject* go = ui->Create(PANEL_ID::EMAILPANEL);
        panel = go ? go->GetComponent<EmailPanel>() : nullptr;
        rt.Frame(0);
        rt.Frame(0);
    }
    ~MailScene() {
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
};

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    const double small = UpsertSeconds(100), large = UpsertSeconds(1000);
    if (small <= 0 || large <= 0) {
        std::fprintf(stderr, "mail_list: the mailbox did not take the mails\n");
        return 1;
    }
    std::printf("one upsert: %.2f us at 100 mails, %.2f us at 1,000 (ratio %.2fx; target <= 1.5x)\n", small * 1e6,
                large * 1e6, large / small);
    MailScene scene;
    if (!scene.panel || !scene.pool->emailModel || !scene.panel->myScroller) {
        std::fprintf(stderr, "mail_list: the mailbox did not open\n");
        return 1;
    }
    return ScreenTiming("mail_list", "mailbox", Message(1000), *scene.pool, *scene.panel->myScroller, 1000);
}
