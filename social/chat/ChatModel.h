#pragma once
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Object.h"
#include "social/chat/ChatChannelVo.h"
#include "social/chat/GongGaoVo.h"

class EquipVo;

// The chat's player data: the nine channels' last messages, the announcements, the private
// messages the device keeps between logins, the piece behind the last clicked link and the
// messages whose sender's rebirth badge flashes.
class ChatModel {
public:
    static constexpr int kPd = 1005;
    static constexpr int kGongGaoPd = 1058;
    static constexpr int kEquipPd = 1078;
    static constexpr size_t kMaxPrivate = 50;
    static constexpr double kFlashSeconds = 5.0;

    ChatModel();
    ~ChatModel();
    ChatModel(const ChatModel&) = delete;
    ChatModel& operator=(const ChatModel&) = delete;

    void AddChannel(int channelType, bool kuafu, bool enable);
    ChatChannelVo* GetChannel(int channelType);
    // pd 1005; throws MessageError on a message of the wrong shape.
    void Update(const nlohmann::json& obj);
    void UpdateGongGao(const nlohmann::json& obj);
    void UpdateEquipInfo(const nlohmann::json& obj);
    // The private messages the device kept, through Update's filters.
    void InitPivateChat();
    // Writes privateJson to the device keys (index 0 the oldest).
    void StorePivateChat() const;
    void Clear();
    void ShuaGuang();

    // The game time of the player's last chat message, one for the whole client: every strip
    // and the squads' invites wait after it.
    static float LastSpeakTime;

    // abc12privateChat0: login name, own server id, "privateChat", index.
    static std::string PrivateKey(size_t index);

    std::vector<ChatChannelVo> channels;
    std::vector<GongGaoVo> gongGao;
    std::shared_ptr<ChatVo> nowChat;
    std::vector<std::string> privateJson; // message texts, oldest first
    std::shared_ptr<EquipVo> equipVo;
    std::vector<std::shared_ptr<ChatVo>> shuaguangList;
    std::vector<double> shuaguangTmList;

private:
    void RemoveFlash(const std::shared_ptr<ChatVo>& vo);
    plat::ObjRef flashOwner_;
    bool flashRegistered_ = false;
};
