// The friend screen's first tab receiving a pd 1026 of 150 friends and 150 applicants (the route,
// its records, the sort and the redraw of the list), against sorting the same 150 records with a
// plain comparator, in the same run. The list builds only the rows in view, however long it is.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "social/friend/FriendVo.h"

#include "FriendScene.h"
#include "RankBoard.h"

namespace {

bool PlainOrder(const std::shared_ptr<FriendVo>& a, const std::shared_ptr<FriendVo>& b) {
    if (a->online != b->online) return a->online;
    if (a->zhuanshen != b->zhuanshen) return a->zhuanshen > b->zhuanshen;
    return a->name < b->name;
}

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    FriendScene scene;
    FriendModel* model = scene.pool->friendModel.get();
    EndlessScrollView* list = scene.list;
    if (!scene.Filled()) {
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
            for (int i = 0; i < kPerRound; ++i) scene.Receive();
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
