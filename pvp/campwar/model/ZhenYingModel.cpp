/*
 * Takes in the camp-war messages, one Update method per message, and keeps the state for the
 * screens to read. Single-object state is either updated in place or replaced, and lists differ
 * too: bouts are merged by rank, while tasks, news and log entries are rebuilt from each message.
 * A message without its array leaves the list as it was; an empty array clears tasks, news and
 * log.
 */
#include "pvp/campwar/model/ZhenYingModel.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "platform/runtime/Log.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingRead.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/ChatModel.h"
#include "ui/panels/UIManager.h"

ZhenYingModel::ZhenYingModel() = default;
ZhenYingModel::~ZhenYingModel() = default;

void ZhenYingModel::UpdateBattle(const nlohmann::json& msg) {
    // A new object keeps battles and results of the last match from showing through where this
    // message lacks a key; whoever holds the old match keeps it unchanged.
    auto fresh = std::make_shared<ZhenYingBattle>();
    fresh->Update(msg);
    zhenYingBattle = std::move(fresh);
}

void ZhenYingModel::UpdateEmail(const nlohmann::json& msg) { zhenYingEmailData.Update(msg); }

void ZhenYingModel::UpdateBiWu(const nlohmann::json& msg) {
    constexpr const char* w = "ZhenYingModel pd 1120";
    int32_t operate = 0;
    ZhenYingRead::Int(msg, "operate", operate, w);
    std::vector<const nlohmann::json*> elements;
    const bool hasList = ZhenYingRead::Objects(msg, "biwuList", elements, w);
    // Operate 1 starts the list over, any other value merges. With bouts 1 to 3 held, an operate 2
    // message carrying only rank 2 changes that bout and leaves 1 and 3.
    if (operate == 1 && hasList) biwuList = {};
    for (const nlohmann::json* e : elements) {
        int32_t rank = 0;
        if (!ZhenYingRead::Int(*e, "i", rank, w)) continue; // no bout number: nothing to merge it by
        ZhenYingBiWuVo* bout = GetBiWuVo(rank);
        // The raw pointer stays good as the list grows, because the vector moves only shared
        // pointers. Update reads "i" again and so sets the rank by which the next lookup finds a
        // new bout.
        if (!bout) bout = biwuList.emplace_back(std::make_shared<ZhenYingBiWuVo>()).get();
        bout->Update(*e);
    }
    ZhenYingRead::Int(msg, "day", day, w);
}

void ZhenYingModel::UpdateData(const nlohmann::json& msg) {
    zhenYingData.Update(msg);
    EnableCampChat();
}

// The camp channel opens while the war runs; the war never closes it again.
void ZhenYingModel::EnableCampChat() const {
    const ZhenYingData& d = zhenYingData;
    DataPool* pool = DataPool::instance;
    // Checked only when war data arrives, so the channel opens with a pd 1121 received between
    // start and end.
    if (d.camp == -1 || !pool || !d.Running(pool->GetServerTime())) return;
    ChatModel* chat = pool->chatModel.get();
    if (!chat) return;
    if (ChatChannelVo* channel = chat->GetChannel(ChatDefine::GetChannelByZhenYingType(d.camp))) channel->enable = true;
}

void ZhenYingModel::UpdateBuZhen(const nlohmann::json& msg) {
    constexpr const char* w = "ZhenYingModel pd 1122";
    using ZhenYingRead::IntList;
    // The keys are grouped by kind: the fields numbered 1 read a, g and d, those numbered 2 read
    // b, h and e, those numbered 3 read c, i and f.
    IntList(msg, "a", duiwu1, w);
    IntList(msg, "b", duiwu2, w);
    IntList(msg, "c", duiwu3, w);
    IntList(msg, "g", id1, w);
    IntList(msg, "h", id2, w);
    IntList(msg, "i", id3, w);
    ZhenYingRead::Int(msg, "d", zl1, w);
    ZhenYingRead::Int(msg, "e", zl2, w);
    ZhenYingRead::Int(msg, "f", zl3, w);
}

void ZhenYingModel::UpdateTask(const nlohmann::json& msg) {
    std::vector<const nlohmann::json*> elements;
    if (!ZhenYingRead::Objects(msg, "als", elements, "ZhenYingModel pd 1123")) return;
    std::vector<std::shared_ptr<ZhenYingTaskVo>> fresh;
    for (const nlohmann::json* e : elements) fresh.emplace_back(std::make_shared<ZhenYingTaskVo>())->Update(*e);
    taskList = std::move(fresh);
}

void ZhenYingModel::UpdateDanMu(const nlohmann::json& msg) {
    std::vector<const nlohmann::json*> elements;
    if (!ZhenYingRead::Objects(msg, "als", elements, "ZhenYingModel pd 1124")) return;
    danmuList.clear();
    UIManager* ui = UIManager::instance;
    for (const nlohmann::json* e : elements) {
        // The reference is good for this pass only, since the next emplace_back may move the
        // vector's storage.
        auto& entry = danmuList.emplace_back(std::make_shared<ZhenYingDanMuVo>());
        entry->Update(*e);
        // The live board shows the news itself; elsewhere a streak reaches the marquee.
        if (entry->zj && ui && !ui->GetPanelById(PANEL_ID::ZhenYingZhanHuiZhanPanel)) ui->CreatePaoMaDengPanel(entry->LianShengText());
    }
}

void ZhenYingModel::UpdateLog(const nlohmann::json& msg) {
    std::vector<const nlohmann::json*> elements;
    if (!ZhenYingRead::Objects(msg, "als", elements, "ZhenYingModel pd 1125")) return;
    logList.clear();
    for (const nlohmann::json* e : elements) logList.emplace_back(std::make_shared<ZhenYingLogVo>())->Update(*e);
}

// Returns null for an unknown rank; UpdateBiWu relies on that to tell a new bout from a known one.
ZhenYingBiWuVo* ZhenYingModel::GetBiWuVo(int32_t rank) const {
    for (const auto& b : biwuList)
        if (b->rank == rank) return b.get();
    return nullptr;
}

// Use the pointer at once and don't store it: the next pd 1123 replaces every task object.
const ZhenYingTaskVo* ZhenYingModel::GetZhenYingTaskVo(int32_t id) const {
    for (const auto& t : taskList)
        if (t->id == id) return t.get();
    return nullptr;
}

void ZhenYingModel::SendStart() {
    GameMain* gm = GameMain::instance;
    if (!gm) return;
    for (int operate : {ZhenYingBiWuPacket::GETZHENYINGDATA, ZhenYingBiWuPacket::GETALLDATA}) {
        ZhenYingBiWuPacket pkt(operate);
        gm->Send(pkt);
    }
}
