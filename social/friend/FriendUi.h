#pragma once
#include <any>
#include <functional>
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

class FriendModel;

// Small steps the friend screens share.
class FriendUi {
public:
    static void SendFriend(int operate, const std::string& roleId);
    static void Raise(int id, const std::any& arg = {});
    // The remark the device keeps for a friend of this player.
    static std::string BeiZhuKey(const std::string& friendId);
    static std::string BeiZhu(const std::string& friendId);
    static bool InBattle();
    // The game time in seconds.
    static double GameTime();
};
