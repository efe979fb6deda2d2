/*
 * Shows the rewards of a claimed mail by turning the raw reward string in the pool's tip data into
 * one entry per item kind and passing these to the result bar. The bar stays hidden from
 * SuperAwake until Start fills it, while the text arrives separately through Create.
 */
#include "pvp/planewar/finals/WeiMianZhanEmailRewardPanel.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "core/DataPool.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "platform/text/Split.h"
#include "ui/rewards/BattleResultBar.h"

namespace {
// Accepts the text only if all of it is one number in range: "12" and "-4" pass, while "12a",
// "+5", " 5" and an empty text fail.
bool Number(const std::string& text, int64_t& out) {
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}
} // namespace

void WeiMianZhanEmailRewardPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("battleResultBar", battleResultBar);
}

void WeiMianZhanEmailRewardPanel::SuperAwake() {
    ScreenKit::Show(battleResultBar, false);
    ScreenKit::Text(txtDesc, "");
}

void WeiMianZhanEmailRewardPanel::Create(const std::string& desc) { ScreenKit::Text(txtDesc, desc); }

// For example "3|5|10#3|7|20#1|8|2" gives "3|-3|30" and "1|8|2": both type 3 items get id -3 and
// their counts add up.
std::vector<std::string> WeiMianZhanEmailRewardPanel::Merge(const std::string& rewards) {
    struct Entry {
        int64_t type, id, count;
    };
    std::vector<Entry> entries;
    for (const std::string& item : plat::Split(rewards, "#")) {
        const std::vector<std::string> parts = plat::Split(item, "|");
        if (parts.size() < 3) continue;
        int64_t type = 0, id = 0, count = 0;
        if (!Number(parts[0], type) || !Number(parts[1], id) || !Number(parts[2], count)) {
            plat::Log::Error("support mail reward: not a number in \"" + item + "\", skipped");
            continue;
        }
        // Currencies come as one entry whatever their id, keyed by the negated type.
        if (type == 3 || type == 19) id = -type;
        // This pointer into the vector is used before the next push_back, which could move the
        // entries.
        Entry* same = nullptr;
        for (Entry& e : entries)
            if (e.type == type && e.id == id) same = &e;
        // A server total past the 64-bit range stays at its end instead of wrapping.
        if (!same) entries.push_back({type, id, count});
        else if (__builtin_add_overflow(same->count, count, &same->count)) same->count = count > 0 ? INT64_MAX : INT64_MIN;
    }
    std::vector<std::string> out;
    for (const Entry& e : entries) out.push_back(std::to_string(e.type) + "|" + std::to_string(e.id) + "|" + std::to_string(e.count));
    return out;
}

// The reward string is read here once, so the tip data must be set before the panel starts.
void WeiMianZhanEmailRewardPanel::Start() {
    BasePanel::Start();
    BattleResultBar* bar = battleResultBar.Get();
    if (!bar) return;
    bar->gameObject()->SetActive(true);
    const DataPool* pool = DataPool::instance;
    bar->Create(Merge(pool ? pool->tipData.param2 : std::string()), false);
}
