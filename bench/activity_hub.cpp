// A burst of 1000 messages of the activity hub's pds (payment, activity windows, 15-day event,
// returning player) drained with the hub's tab shown, against the same burst with the hub
// absent, in the same run. The hub redraws both rows and its dots on each, so the ratio says
// what a shown hub costs the drain.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "campaign/dungeon/RiChangPanel.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/activity/ActiveTotalPanel.h"
#include "ui/panels/UIManager.h"

#include "PanelScene.h"
#include "RankBoard.h"
#include "support/RegisterFeatures.h"

namespace {

// Milliseconds. The pool's server time and the dates in the messages derive from this one value,
// so the windows stand the same way to the clock on any day the benchmark runs.
constexpr int64_t kNow = 1'700'000'000'000;
constexpr int kBurst = 1000, kRounds = 9;

// PanelScene calls this before it makes its pool, which is why main can take the models from the
// pool's factories afterwards.
void Register() {
    RegisterHeroFeature(FeaturePhase::Components);
    RunFeatureRegistrations(testsupport::Join({ClientLayer::campaign(), ClientLayer::shop()}));
}

// Four different messages, repeated in turn. After the first four the burst brings no new values,
// so the rounds do the same work again and again.
std::vector<std::string> Burst() {
    using nlohmann::json;
    json pay = {{"pd", 1054}, {"pays", json::array()}, {"payTimes", json::array()}, {"rmb", 30}, {"lastQianDao", 0},
                {"lastQianDaoDay", 3}, {"leijiXiaoFeiReward", json::array()}, {"yuekaEndTime", kNow}};
    for (const char* k : {"vipLevel", "zuanshi", "linkLoginTime", "jikaEndTime", "zskaEndTime"}) pay[k] = 0;
    for (const char* k : {"leijiChongReward", "vipReward", "danChongReward", "chengzhangReward"}) pay[k] = json::array();
    for (const char* k : {"rewardShouChong", "yuekaGet", "jikaGet", "zskaGet", "isdanchong", "danchongGet", "qiandaoReward",
                          "linkLoginReward", "jijin", "jijinGet", "share", "chengzhangjihua"})
        pay[k] = false;
    json windows = {{"pd", 1084}, {"startTime", kNow - 86'400'000}, {"endTime", kNow + 86'400'000}};
    // Letters with an odd character code (a, c, e) get a time one second before kNow, the others
    // (b, d, f) one a day after it, so past and future times alternate through the message.
    for (char c = 'a'; c <= 'z'; ++c) windows[std::string(1, c)] = c % 2 ? kNow - 1000 : kNow + 86'400'000;
    json als = json::array();
    for (int i = 0; i < 20; ++i) als.push_back({{"id", 15001 + i}, {"num", i}, {"param", 0}, {"hadGetReward", false}});
    // 172,800,000 ms is two days, so with the start counted as day 1 kNow falls on day 3, which
    // matches nowDay.
    const json fifteen = {{"pd", 1082}, {"startTime", kNow - 172'800'000}, {"nowTime", kNow}, {"nowDay", 3}, {"als", als}};
    const json laoqu = {{"pd", 1111}, {"a", 3}, {"b", false}, {"c", true}, {"d", true}, {"e", 20}};
    const std::string texts[] = {pay.dump(), windows.dump(), fifteen.dump(), laoqu.dump()};
    std::vector<std::string> out;
    // i % 4 gives each of the four texts 250 places in the burst of 1000.
    for (int i = 0; i < kBurst; ++i) out.push_back(texts[i % 4]);
    return out;
}

// Returns the median seconds for one burst. The timed stretch holds the AddServerData calls and a
// single Update but no runtime frame, so the cost of a frame is not in the result. With nine
// rounds the sorted index is 9 / 2 = 4, the middle one, and a single slow round does not shift it.
double Drain(PanelScene& s, const std::vector<std::string>& burst) {
    std::vector<double> rounds;
    for (int r = 0; r < kRounds; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const std::string& m : burst) s.pool->AddServerData(m);
        s.pool->Update();
        rounds.push_back(Seconds(std::chrono::steady_clock::now() - t0));
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    PanelScene scene(&Register, true);
    DataPool& pool = *scene.pool;
    // These models come from factories that Register's features put in, and they exist before the
    // panel is created and the first message arrives.
    pool.payModel = pool.factories.payModel();
    pool.activeXueJingModel = pool.factories.activeXueJingModel();
    pool.active15Model = pool.factories.active15Model();
    pool.laoquVo = pool.factories.laoquVo();
    pool.SetServerTime(kNow);
    plat::GameObject* root = scene.rt.Create("UIRoot");
    UIManager* ui = root->AddComponent<UIManager>();
    ui->center = scene.rt.Create("Center", root);
    plat::GameObject* go = ui->Create(PANEL_ID::RiChangPanel);
    scene.rt.Frame(0);
    scene.rt.Frame(0);
    // Each step yields null when the one before it did. The test below checks hub first, so tab is
    // not dereferenced when it is null, and the run ends with 1 instead of printing a ratio for a
    // hub that was not on screen.
    RiChangPanel* daily = go ? go->GetComponent<RiChangPanel>() : nullptr;
    plat::GameObject* tab = daily ? daily->ActivePanelObj.Get() : nullptr;
    ActiveTotalPanel* hub = tab ? tab->GetComponent<ActiveTotalPanel>() : nullptr;
    if (!hub || !tab->activeInHierarchy()) {
        std::fprintf(stderr, "activity_hub: the daily panel did not show its activity tab\n");
        return 1;
    }
    const std::vector<std::string> burst = Burst();
    const double shown = Drain(scene, burst);
    // Read now, because hub belongs to the panel that the next line destroys.
    const size_t listed = hub->activeBtnLst.size();
    ui->Destroy(PANEL_ID::RiChangPanel);
    // Gives the runtime a frame after the destroy and before the second measurement. The pool and
    // its models stay the same, so the two drains differ by the panel.
    scene.rt.Frame(0);
    const double absent = Drain(scene, burst);
    std::printf("burst of %d messages (1054, 1084, 1082, 1111), median of %d rounds\n", kBurst, kRounds);
    std::printf("hub shown (%zu buttons): %8.2f ms\n", listed, shown * 1e3);
    std::printf("hub absent:            %8.2f ms\n", absent * 1e3);
    // For example, 30 ms shown against 20 ms absent prints 1.50x.
    std::printf("ratio %.2fx\n", shown / absent);
    return 0;
}
