#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

class ZuDuiModel;
struct StaticHeroVo;

// Small steps the squad screens share.
class SquadUi {
public:
    // A chat request (channel, text, receiver name: empty unless private). The squads' invites
    // go out as chat messages of their own, past the chat's input checks.
    static void SendChat(int32_t chanel, const std::string& msg, const std::string& target);
    // A server time in UTC+8: "Y年M月D日" + `between` + hour ":" minute, two digits each when `pad`.
    static std::string Date(int64_t ms, const std::string& between, bool pad);
    // The hero table's row of a template; none when the table lacks it.
    static const StaticHeroVo* HeroRow(int32_t templateId);
    // A whole decimal number; false for an empty text, other characters or one out of range.
    static bool Number(const std::string& text, int64_t& out);
};
