/*
 * Checks role names against a banned-word set, a character whitelist and fixed limits. The
 * constructor stores the words and the length of the longest in code points, which bounds the
 * substring search in FindBanned. The two Check methods run the rules in a set order and return
 * the tip of the first one broken. Current keeps one shared rule object built from the loaded
 * tables.
 */
#include "hub/role/RenameRule.h"

#include <algorithm>

#include <memory>

#include "platform/text/Utf.h"
#include "startup/config/StaticDataPool.h"

namespace {

// Byte offsets of every code-point start, plus the end.
std::vector<std::size_t> Starts(std::string_view text) {
    // A one-byte letter followed by a three-byte ideograph gives 0, 1, 4. The loop ends because
    // Decode moves pos forward.
    std::vector<std::size_t> starts;
    std::size_t pos = 0;
    while (pos < text.size()) {
        starts.push_back(pos);
        plat::Utf::Decode(text, pos);
    }
    starts.push_back(text.size());
    return starts;
}

// The end offset is in the list too, so an empty text gives one entry and a count of 0.
std::size_t CodePoints(std::string_view text) { return Starts(text).size() - 1; }

} // namespace

RenameRule::RenameRule(const std::vector<std::string>& bannedWords) {
    for (const std::string& w : bannedWords) {
        if (w.empty()) continue; // an empty entry would ban every name
        words_.insert(w);
        longest_ = std::max(longest_, CodePoints(w));
    }
}

std::optional<std::string> RenameRule::FindBanned(std::string_view text, bool longestFirst) const {
    if (words_.empty()) return std::nullopt;
    const std::vector<std::size_t> starts = Starts(text);
    const std::size_t n = starts.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        // Near the end the window shrinks so that starts[i + len] stays inside the list: with
        // longest_ 3, n 5 and i 4, only length 1 is tried.
        const std::size_t most = std::min(longest_, n - i);
        for (std::size_t step = 0; step < most; ++step) {
            // For most = 3 the lengths run 3, 2, 1 with longestFirst and 1, 2, 3 without.
            const std::size_t len = longestFirst ? most - step : step + 1;
            const std::string_view key = text.substr(starts[i], starts[i + len] - starts[i]);
            if (words_.find(key) != words_.end()) return std::string(key);
        }
    }
    return std::nullopt;
}

bool RenameRule::MatchesPattern(std::string_view text) {
    if (text.empty()) return false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = plat::Utf::Decode(text, pos);
        const bool ok = (c >= U'\u4E00' && c <= U'\u9FA5') || c == U'_' || (c >= U'a' && c <= U'z') ||
                        (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
        if (!ok) return false;
    }
    return true;
}

std::string RenameRule::CheckBeforeConfirm(std::string_view text) const {
    if (text.empty()) return "用户名不能为空";
    if (auto w = FindBanned(text)) return "存在敏感字符:" + *w;
    if (!MatchesPattern(text)) return "昵称只能输入中文、英文、数字以及下划线";
    return {};
}

std::string RenameRule::CheckOnConfirm(std::string_view text, long long diamonds) const {
    if (diamonds < kPrice) return "钻石不足";
    if (text.empty()) return "用户名不能为空";
    // Six common ideographs take six units and pass, though they fill 18 bytes of UTF-8.
    if (plat::Utf::Utf16Length(text) > kMaxLength) return "用户名长度不能超过6";
    if (text.find("系统") != std::string_view::npos) return "用户名不允许存在[系统]";
    if (text.find("GM") != std::string_view::npos) return "用户名不允许存在[GM]";
    if (text.find("官方") != std::string_view::npos) return "用户名不允许存在[官方]";
    if (text.find(' ') != std::string_view::npos) return "用户名不允许存在空格";
    if (auto w = FindBanned(text)) return "存在敏感字符:" + *w;
    return {};
}

const RenameRule& RenameRule::Current() {
    static const std::vector<std::string> kNone;
    static const std::vector<std::string>* source = nullptr;
    static std::size_t size = 0;
    static std::unique_ptr<RenameRule> rule;
    const std::vector<std::string>* list = StaticDataPool::instance ? &StaticDataPool::instance->pbzList : &kNone;
    // The cached rule is keyed by the list's address and size. A rebuild destroys the old object,
    // so callers should use the returned reference at once and not keep it.
    if (!rule || list != source || list->size() != size) {
        rule = std::make_unique<RenameRule>(*list);
        source = list;
        size = list->size();
    }
    return *rule;
}
