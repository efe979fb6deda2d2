/*
 * Tests squad names and notices before they are sent, returning the tip to show or an empty string
 * for a pass.
 */
#include "squad/panels/ZuDuiNameRule.h"

#include "hub/role/RenameRule.h"
#include "platform/text/Utf.h"

namespace {

// Every code point within U+4E00..U+9FA5, and at least one.
bool Chinese(std::string_view text) {
    if (text.empty()) return false;
    for (size_t pos = 0; pos < text.size();) {
        // Decode moves pos past the character it read, which is why the loop has no step of its
        // own.
        const char32_t c = plat::Utf::Decode(text, pos);
        if (c < 0x4E00 || c > 0x9FA5) return false;
    }
    return true;
}

std::string Banned(std::string_view text) {
    const auto word = RenameRule::Current().FindBanned(text, true);
    return word ? "存在非法字符:" + *word : std::string();
}

} // namespace

bool ZuDuiNameRule::TooLong(std::string_view name) { return plat::Utf::Utf16Length(name) > kMaxName; }

std::string ZuDuiNameRule::CheckName(std::string_view name, int64_t xuejing) {
    if (name.empty()) return "队伍名称不能为空";
    // The order decides the tip: "abcde" breaks both the length and the Chinese rule, and the
    // player is told of the length.
    if (TooLong(name)) return "队伍名称长度不能超过4";
    if (std::string banned = Banned(name); !banned.empty()) return banned;
    if (!Chinese(name)) return "队伍名称只能输入中文";
    if (xuejing < kCost) return "血精不足";
    return {};
}

std::string ZuDuiNameRule::CheckNotice(std::string_view text) {
    if (plat::Utf::Utf16Length(text) > kMaxNotice) return "公告不能超过200字";
    return Banned(text);
}
