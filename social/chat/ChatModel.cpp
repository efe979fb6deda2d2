/*
 * Sorts incoming chat messages into channel lists and keeps what the chat needs around them. Live
 * messages and those reloaded from the device both go through Update, which parses, filters,
 * stores and, for some senders, queues a flash. ShuaGuang then runs from the frame list and raises
 * an event for each queued message every five seconds. The two flash lists run in parallel by
 * index, so every change has to touch both.
 */
#include "social/chat/ChatModel.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/FrameCenterManager.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/MsgReader.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "social/chat/ChatBlackList.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/ChatPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/text/EquipVo.h"

namespace {
// Reads zero while no runtime exists.
double Now() {
    plat::Runtime* rt = plat::Runtime::Current();
    return rt ? rt->clock().time : 0.0;
}
} // namespace

float ChatModel::LastSpeakTime = 0;

ChatModel::ChatModel() {
    AddChannel(ChatDefine::WORLD, true, true);
    AddChannel(ChatDefine::PRIVATE, true, true);
    AddChannel(ChatDefine::GROUP_CHANEL, true, true);
    AddChannel(ChatDefine::GROUPYQ_CHANEL, true, true);
    // The first flag lets a channel take messages from other servers; this one stores only those
    // with serverId 0.
    AddChannel(ChatDefine::XueZhan, false, true);
    // Relies on the camp channels being numbered without gaps, 6 to 9. They start with enable off.
    for (int c = ChatDefine::ZHENYING_RENZU; c <= ChatDefine::ZHENYING_WANGLINGZU; ++c) AddChannel(c, true, false);
}

ChatModel::~ChatModel() {
    // The frame list outlives the player data: the tick must not run on a dropped model.
    if (flashRegistered_ && FrameCenterManager::instance)
        FrameCenterManager::instance->RemoveListener(flashOwner_, CallFunction(this, &ChatModel::ShuaGuang));
}

void ChatModel::AddChannel(int channelType, bool kuafu, bool enable) {
    ChatChannelVo c;
    c.channelType = channelType;
    c.kuafu = kuafu;
    c.enable = enable;
    channels.push_back(std::move(c));
}

// Points into the channels vector, so a later AddChannel can invalidate the result. Null for an
// unknown number.
ChatChannelVo* ChatModel::GetChannel(int channelType) {
    for (ChatChannelVo& c : channels)
        if (c.channelType == channelType) return &c;
    return nullptr;
}

void ChatModel::Update(const nlohmann::json& obj) {
    auto vo = std::make_shared<ChatVo>();
    // Throws before anything is changed, so a malformed message leaves the model as it was.
    vo->Update(obj);
    // Subscribes at the first message that finds both managers present, and tries again at the
    // next one otherwise. The owner is kept because removal needs the same one.
    if (!flashRegistered_ && FrameCenterManager::instance && GameMain::instance) {
        flashOwner_ = plat::ObjRef(GameMain::instance->gameObject());
        FrameCenterManager::instance->AddListener(flashOwner_, CallFunction(this, &ChatModel::ShuaGuang));
        flashRegistered_ = true;
    }
    const DataPool* pool = DataPool::instance;
    // A blocked message leaves no trace: it is not stored, counted or made nowChat.
    if (pool && pool->uiData && ChatBlackList::Blocks(pool->uiData->blackList, *vo)) return;
    // Links and squad invites only work on their own server.
    if (vo->serverId != 0 && (vo->msgType == ChatDefine::MSG_TYPE_EQUIP || vo->msg.find("groupyaoqing") != std::string::npos))
        return;
    ChatChannelVo* channel = GetChannel(vo->chanel);
    bool stored = false;
    if (channel && (channel->kuafu || vo->serverId == 0)) {
        channel->list.push_back(vo);
        while (channel->list.size() > ChatChannelVo::kMaxList) {
            // The flash list shares ownership, so a message trimmed from its channel would
            // otherwise go on flashing.
            RemoveFlash(channel->list.front());
            channel->list.pop_front();
        }
        if (vo->chanel == ChatDefine::PRIVATE) {
            // Keeps the raw message rather than the parsed one, so InitPivateChat can replay it
            // through Update.
            privateJson.push_back(obj.dump());
            if (privateJson.size() > kMaxPrivate) privateJson.erase(privateJson.begin());
        }
        // Counts everything ever stored, so it keeps rising after the list has reached its limit.
        channel->chatSum += 1;
        stored = true;
    }
    // Set even when the channel did not store the message.
    nowChat = vo;
    // Only stored messages flash: a dropped one would never leave the list.
    if (stored && (vo->zhuansheng == 1 || vo->zhuansheng == 2)) {
        shuaguangList.push_back(vo);
        // Starting the clock at arrival puts the first flash five seconds later.
        shuaguangTmList.push_back(Now());
    }
}

// Compares pointers, not contents, so an equal text from the same sender keeps its own flash. Does
// nothing for a message that is not queued.
void ChatModel::RemoveFlash(const std::shared_ptr<ChatVo>& vo) {
    for (size_t i = 0; i < shuaguangList.size(); ++i) {
        if (shuaguangList[i] != vo) continue;
        shuaguangList.erase(shuaguangList.begin() + long(i));
        shuaguangTmList.erase(shuaguangTmList.begin() + long(i));
        return;
    }
}

void ChatModel::UpdateGongGao(const nlohmann::json& obj) {
    const MsgReader r(obj);
    GongGaoVo g;
    g.ggType = r.Int32("a");
    g.msg1 = r.OptString("b").value_or("");
    g.msg2 = r.OptString("c").value_or("");
    gongGao.push_back(g);
    // Only the first text is shown; the second is just kept in the list.
    if (UIManager::instance) UIManager::instance->CreatePaoMaDengPanel(g.msg1);
}

void ChatModel::UpdateEquipInfo(const nlohmann::json& obj) {
    if (!obj.is_object() || !obj.contains("a") || !obj["a"].is_object()) MsgReader::Fail("a", "an object");
    auto vo = std::make_shared<EquipVo>();
    std::string why;
    if (!vo->Update(obj["a"], why)) throw MessageError("\"a\": " + why);
    // Replaced only after the new piece has parsed, so a failed message keeps the previous one.
    equipVo = std::move(vo);
}

std::string ChatModel::PrivateKey(size_t index) {
    const GameMain* g = GameMain::instance;
    // Login name and server keep accounts on one device apart. Storing and loading must both
    // happen with the same login set, or they use different keys.
    const std::string prefix = g ? g->loginName + std::to_string(g->serverVo.serverId) : std::string();
    return prefix + "privateChat" + std::to_string(index);
}

void ChatModel::InitPivateChat() {
    for (size_t i = 0; i < kMaxPrivate; ++i) {
        const std::string text = localStorage::getItem(PrivateKey(i));
        if (text.empty()) continue;
        try {
            // Update also appends to privateJson, so this loop rebuilds that list, oldest first,
            // without the messages the filters now refuse.
            Update(nlohmann::json::parse(text));
        } catch (const std::exception& e) {
            // A damaged key must not cost the others.
            plat::Log::Error("chat: stored private message " + std::to_string(i) + " skipped: " + e.what());
        }
    }
    // Counts the reloaded messages as already read.
    if (const ChatChannelVo* p = GetChannel(ChatDefine::PRIVATE)) ChatPanel::lastReadPrivateMsg = p->chatSum;
}

void ChatModel::StorePivateChat() const {
    for (size_t i = 0; i < privateJson.size(); ++i) localStorage::setItem(PrivateKey(i), privateJson[i]);
}

// Empties no list: it adds a welcome line to the world channel and makes it nowChat, without
// raising chatSum.
void ChatModel::Clear() {
    auto vo = std::make_shared<ChatVo>();
    vo->roleName = ChatDefine::kSystemName;
    vo->chanel = ChatDefine::WORLD;
    vo->msg = "欢迎来到游戏世界";
    if (ChatChannelVo* w = GetChannel(ChatDefine::WORLD)) w->list.push_back(vo);
    nowChat = vo;
}

void ChatModel::ShuaGuang() {
    const double now = Now();
    for (size_t i = 0; i < shuaguangList.size() && i < shuaguangTmList.size(); ++i) {
        if (now - shuaguangTmList[i] <= kFlashSeconds) continue;
        // Restarts from now, so a long pause gives one flash, not several. Queued at 12.0 and
        // raised at 17.02, a message is next due after 22.02. Written before the event, while the
        // index is still valid.
        shuaguangTmList[i] = now;
        std::shared_ptr<ChatVo> vo = shuaguangList[i]; // a listener may change the list
        // Listeners receive a std::shared_ptr<ChatVo> and must cast to exactly that type.
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowZhuanShengEft, vo);
    }
}
