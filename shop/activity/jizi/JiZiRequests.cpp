/*
 * Sends the event's state request and, once the event is over, the hand-in of what is left. The
 * hand-in counts the bag first and leaves the list in the model, where JiZiHuiShouPanel picks it
 * up.
 */
#include "shop/activity/jizi/JiZiRequests.h"

#include <string>

#include "core/DataPool.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "ui/widgets/ScreenKit.h"
#include "shop/activity/jizi/JiZiItems.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "shop/activity/jizi/JiZiPacket.h"

namespace JiZiRequests {

void SendAllData() {
    JiZiPacket pkt(JiZiPacket::ALL_DATA);
    ScreenKit::Send(pkt);
}

void SendJiZiGuiQiPacket() {
    DataPool* pool = DataPool::instance;
    const ActiveXueJingModel* w = pool ? pool->activeXueJingModel.get() : nullptr;
    // An end time equal to the server's time still counts as running.
    if (!w || !(w->jiziEndTime < pool->GetServerTime())) return;
    const int32_t order[] = {JiZiItems::kSuiPian, JiZiItems::kWords[0], JiZiItems::kWords[1], JiZiItems::kWords[2],
                             JiZiItems::kWords[3]};
    int64_t total = 0;
    std::string drops;
    for (int32_t id : order) {
        const int32_t n = JiZiItems::Count(id);
        total += n;
        if (!drops.empty()) drops += "#";
        // With 30 fragments and no first word the string starts "5|4500005|30#5|4500001|0"; zero
        // counts stay in, and the notice leaves them out.
        drops += "5|" + std::to_string(id) + "|" + std::to_string(n);
    }
    if (total < 1) return;
    JiZiPacket pkt(JiZiPacket::HUISHOU);
    ScreenKit::Send(pkt);
    // The packet itself lists no items; this string serves the notice.
    if (JiZiModel* m = JiZiModel::Current()) m->huishouItemStr = drops;
}

} // namespace JiZiRequests
