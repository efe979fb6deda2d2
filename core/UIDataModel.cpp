/*
 * Gives each new screen state its own serial and empty line-up slots, and reads the role's
 * preferences from localStorage under keys that begin with the role id.
 */
#include "core/UIDataModel.h"

#include <charconv>

#include "core/localStorage.h"
#include "platform/runtime/Log.h"

namespace {
// Incremented before use, so the first model gets 1 and no model starts out with 0.
uint64_t nextSerial = 0;
} // namespace

UIDataModel::UIDataModel() : serial(++nextSerial) {
    for (int i = 0; i <= 5; ++i) {
        xuezhanShouFaData.Set(i, nullptr);
        yuanzhengBuZhenData.Set(i, nullptr);
        zhanChangBuZhenData[i] = nullptr;
    }
    for (int i = 0; i <= 4; ++i) {
        xuezhanQianPaiData.Set(i, nullptr);
        xuezhanHouPaiData.Set(i, nullptr);
    }
}

int UIDataModel::GetNowBattleSpeed(const std::string& roleId) {
    const std::string key = roleId + "nowBattleSpeed";
    const std::string text = localStorage::getItem(key);
    int speed = 1;
    if (!text.empty()) {
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), speed);
        // The whole text must be a number. For "2x" from_chars has already stored 2, which is why
        // speed is set back to 1.
        if (ec != std::errc() || end != text.data() + text.size()) {
            plat::Log::Error("Preference " + key + " is no number: " + text);
            speed = 1;
        }
    }
    nowBattleSpeed = speed;
    return speed;
}

void UIDataModel::GetSetting(const std::string& roleId) {
    // Only emptiness counts: any stored text, even "1", turns the switch off.
    showSkillEft = localStorage::getItem(roleId + "#showSkillEft").empty();
    showSkillYinXiao = localStorage::getItem(roleId + "#showSkillYinXiao").empty();
}
