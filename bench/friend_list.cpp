// The friend screen's first tab receiving a pd 1026 of 150 friends and 150 applicants (the route,
// its records, the sort and the redraw of the list), against sorting the same 150 records with a
// plain comparator, in the same run. The list builds only the rows in view, however long it is.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/FeatureRegistry.h"
#include "equip/EquipFeature.h"
#include "hero/HeroFeature.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "social/friend/FriendListPanel.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendVo.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelLoader.h"

#include "PanelScene.h"
#include "RankBoard.h"
#include "social/SocialFeature.h"

namespace {

constexpr int kFriends = 150, kApplicants = 150;

nlohmann::json Role(int i) {
    return {{"templateId", 10001 + i % 5}, {"roleId", "r" + std::to_string(i)}, {"name", "玩家" + std::to_string((i * 37) % 1000)},
            {"level", 20 + i % 40},        {"zhanli", 1000 + i},  {"online", i % 3 == 0},
            {"lastLogoutTime", 0},         {"city", "杭州市"},     {"a", i % 4}};
}

std::string Message() {
    nlohmann::json m = {{"pd", 1026}, {"operate", 1}, {"zengsongTime", 0}, {"lingquTime", 0}, {"qiecuoTime", 0},
                        {"roleList", nlohmann::json::array()}, {"friends", nlohmann::json::array()},
                        {"applyIds", nlohmann::json::array()}};
    for (int i = 0; i < kFriends + kApplicants; ++i) {
        m["roleList"].push_back(Role(i));
        m[i < kFriends ? "friends" : "applyIds"].push_back("r" + std::to_string(i));
    }
    return m.dump();
}

bool PlainOrder(const std::shared_ptr<FriendVo>& a, const std::shared_ptr<FriendVo>& b) {
    if (a->online != b->online) return a->online;
    if (a->zhuanshen != b->zhuanshen) return a->zhuanshen > b->zhuanshen;
    return a->name < b->name;
}

void RegisterScene() {
    RegisterEquipFeature(FeaturePhase::Components);
    RegisterHeroFeature(FeaturePhase::Components);
    RunFeatureRegistrations({{"social", &RegisterSocialFeature}});
}

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    PanelScene scene(&RegisterScene);
    scene.pool->Init();
    scene.pool->roleVo.roleId = "me";
    plat::GameObject* root = scene.rt.Create("UIRoot");
    plat::GameObject* panel = PanelLoader::Instantiate("UI/FriendPanel/FriendPanel", root);
    scene.rt.Frame(0);
    scene.rt.Frame(0);
    FriendListPanel* tab = nullptr;
    for (FriendListPanel* t : root->GetComponentsInChildren<FriendListPanel>(true)) tab = t;
    FriendModel* model = scene.pool->friendModel.get();
    const std::string message = Message();
    scene.pool->AddServerData(message);
    scene.pool->Update();
    scene.rt.Frame(1.0 / 60);
    EndlessScrollView* list = tab ? tab->scroller.Get() : nullptr;
    if (!panel || !model || !list || model->friends.size() != size_t(kFriends) || list->datas.size() != size_t(kFriends)) {
        std::fprintf(stderr, "friend_list: the friends tab did not fill\n");
        return 1;
    }
    std::vector<std::shared_ptr<FriendVo>> records;
    for (const std::string& id : model->friends) records.push_back(model->GetRoleById(id));

    constexpr int kPerRound = 5, kRounds = 15;
    size_t checksum = 0;
    const auto [plain, screen] = MedianRounds(
        kRounds,
        [&] {
            for (int i = 0; i < kPerRound; ++i) {
                std::vector<std::shared_ptr<FriendVo>> copy = records;
                std::stable_sort(copy.begin(), copy.end(), PlainOrder);
                checksum += copy.front()->name.size();
            }
        },
        [&] {
            for (int i = 0; i < kPerRound; ++i) {
                scene.pool->AddServerData(message);
                scene.pool->Update();
                scene.rt.Frame(1.0 / 60);
            }
        });
    const size_t built = list->bars.size();
    std::printf("plain sort of %d records:        %9.1f us\n", kFriends, plain / kPerRound * 1e6);
    std::printf("pd 1026 (%d + %d) and redraw: %9.1f us, %zu rows built for %zu friends\n", kFriends, kApplicants,
                screen / kPerRound * 1e6, built, list->datas.size());
    std::printf("ratio %.1fx (median of %d rounds of %d; checksum %zu)\n", screen / plain, kRounds, kPerRound, checksum);
    // A 1100-pixel list of 110-pixel rows shows about ten; a list that built every row would
    // cost the screen its frame rate at 150 friends.
    if (built == 0 || built > 20) {
        std::fprintf(stderr, "friend_list: %zu rows built, not bounded by the view\n", built);
        return 1;
    }
    return 0;
}
