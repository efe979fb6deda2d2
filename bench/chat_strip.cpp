// Three chat strips (the main screen, the big chat and a third holder) showing a world channel
// of 50 messages, receiving one pd 1005 per frame, against frames without messages, in the same
// run. Each message is measured once for its row size, however many strips show it.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatPanel.h"
#include "social/chat/CreateChatStrip.h"
#include "startup/config/StaticBiaoQingPool.h"
#include "ui/lists/EndlessScrollView.h"

#include "PanelScene.h"
#include "RankBoard.h"
#include "core/FeatureRegistry.h"
#include "social/SocialFeature.h"

namespace {

// Every third message is short and carries the emoticon marker; the others are long. Message 3
// comes from sender 3 with the short text, and message 8 from sender 1 with the long one.
std::string Line(int i) {
    const std::string text = i % 3 == 0 ? "第" + std::to_string(i) + "条消息[生气]" : "一条比较长的聊天消息，用来占满二十个字的一行还多一些" + std::to_string(i);
    return nlohmann::json{{"pd", 1005}, {"a", "玩家" + std::to_string(i % 7)}, {"b", text}, {"c", 1}, {"d", 0}, {"e", 0},
                          {"f", 0},     {"g", 10001}, {"h", nullptr}, {"i", std::to_string(i)}, {"j", i % 4}}
        .dump();
}

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    PanelScene scene([] { RunFeatureRegistrations({{"social", &RegisterSocialFeature}}); });
    scene.tables.staticBiaoQingPool = std::make_unique<StaticBiaoQingPool>();
    StaticBiaoQingVo& angry = scene.tables.staticBiaoQingPool->datapool.emplace_back();
    // The chatString must equal the marker in Line's short messages, or no row of the table would
    // match it.
    angry.id = 3, angry.chatString = "[生气]", angry.icon = "bq_angry", angry.width = 40, angry.height = 40;
    scene.pool->Init();
    // The channel is filled before any strip exists, so the strips open on 50 stored messages.
    for (int i = 0; i < 50; ++i) scene.pool->AddServerData(Line(i));
    scene.pool->Update();
    plat::GameObject* root = scene.rt.Create("UIRoot");
    std::vector<ChatPanel*> strips;
    for (int s = 0; s < 3; ++s)
        if (plat::GameObject* go = CreateChatStrip(scene.rt.Create("holder" + std::to_string(s), root)))
            strips.push_back(go->GetComponent<ChatPanel>());
    scene.rt.Frame(0);
    scene.rt.Frame(0);
    ChatModel* model = scene.pool->chatModel.get();
    // The count is tested first, so strips[0] is not read from an empty vector. A strip that could
    // not be created was skipped above and shows up here as a count below three.
    if (strips.size() != 3 || !model || strips[0]->myScroller->datas.size() != 50) {
        std::fprintf(stderr, "chat_strip: the strips did not fill\n");
        return 1;
    }
    constexpr int kPerRound = 40, kRounds = 15;
    // Runs on across all rounds, so every message sent has a new number and the texts do not
    // repeat.
    int next = 50;
    // Both rounds draw 40 frames of the same length, so their ratio is the cost of the messages
    // alone. The results are seconds per round: 0.004 s over 40 frames prints as 100 us.
    const auto [idle, busy] = MedianRounds(
        kRounds,
        [&] {
            for (int i = 0; i < kPerRound; ++i) scene.rt.Frame(1.0 / 60);
        },
        [&] {
            for (int i = 0; i < kPerRound; ++i) {
                scene.pool->AddServerData(Line(next++));
                scene.pool->Update();
                scene.rt.Frame(1.0 / 60);
            }
        });
    size_t unmeasured = 0;
    // A barType still at -1 marks a message no strip has measured, and each one adds 1. Any such
    // message makes the run exit with 1, since the timing would have left out work it claims to
    // cover.
    for (const auto& vo : model->GetChannel(1)->list) unmeasured += vo->barType == -1;
    std::printf("frame without messages:   %8.1f us\n", idle / kPerRound * 1e6);
    std::printf("frame with one pd 1005:   %8.1f us (three strips of %zu rows)\n", busy / kPerRound * 1e6,
                strips[0]->myScroller->datas.size());
    std::printf("ratio %.2fx (median of %d rounds of %d)\n", busy / idle, kRounds, kPerRound);
    if (unmeasured != 0) {
        std::fprintf(stderr, "chat_strip: %zu stored messages never measured\n", unmeasured);
        return 1;
    }
    return 0;
}
