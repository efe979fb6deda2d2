/*
 * Merges server messages into the title state and looks up ownership and levels by title id.
 * Update appends new ids, then overwrites the worn id and those counters the message carries;
 * GetLevel turns an id into a series and a slot. Both reach the counters through Series, so its
 * order fixes what a key and an id mean.
 */
#include "hub/title/ChengHaoModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {

// Returns false without touching out when the key is absent, so a partial message keeps the
// earlier value.
bool ReadInt(const nlohmann::json& obj, const std::string& key, int32_t& out) {
    const auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (!it->is_number_integer()) {
        plat::Log::Error("pd 1086: \"" + key + "\" is not an integer");
        return false;
    }
    if (!plat::AsInt32(*it, out)) {
        plat::Log::Error("pd 1086: \"" + key + "\" is out of range");
        return false;
    }
    return true;
}

} // namespace

// Gives pointers into this model, so writes through them land in the counters; an unknown series
// yields seven null pointers, which a caller must not dereference.
std::array<int32_t*, 7> ChengHaoModel::Series(int s) {
    switch (s) {
    case 1: return {&chWMZ_1, &chWMZ_2, &chWMZ_3, &chWMZ_4_16, &chWMZ_17_32, &chWMZ_JunTuan, &chWMZ_TianXuan};
    case 2: return {&chWMZ2_1, &chWMZ2_2, &chWMZ2_3, &chWMZ2_4_16, &chWMZ2_17_32, &chWMZ2_JunTuan, &chWMZ2_TianXuan};
    case 3: return {&chWMZ3_1, &chWMZ3_2, &chWMZ3_3, &chWMZ3_4_16, &chWMZ3_17_32, &chWMZ3_JunTuan, &chWMZ3_TianXuan};
    case 4: return {&chWMZ4_1, &chWMZ4_2, &chWMZ4_3, &chWMZ4_4_16, &chWMZ4_17_32, &chWMZ4_JunTuan, &chWMZ4_TianXuan};
    default: return {};
    }
}

void ChengHaoModel::Update(const nlohmann::json& obj) {
    if (!obj.is_object()) return;
    if (const auto als = obj.find("als"); als != obj.end()) {
        if (!als->is_array()) {
            plat::Log::Error("pd 1086: \"als\" is not a list");
        } else {
            for (const auto& v : *als) {
                int32_t id = 0;
                if (!plat::AsInt32(v, id)) {
                    plat::Log::Error("pd 1086: an entry of \"als\" is not a title id");
                    continue;
                }
                // Appended once: a repeated id keeps the place of its first arrival.
                if (!Owns(id)) chIds.push_back(id);
            }
        }
    }
    ReadInt(obj, "nowUseId", nowUseId);
    static const char* const kKeys = "abcdefg";
    const auto readSeries = [&](int s) {
        const auto c = Series(s);
        const std::string suffix = s == 1 ? "" : std::to_string(s);
        for (int k = 0; k < 7; ++k) ReadInt(obj, std::string(1, kKeys[k]) + suffix, *c[k]);
    };
    // Without "a" no counter is read, and without "a2" series 2 to 4 keep their values.
    if (!obj.contains("a")) return;
    readSeries(1);
    if (!obj.contains("a2")) return;
    for (int s = 2; s <= 4; ++s) readSeries(s);
}

int32_t ChengHaoModel::GetLevel(int32_t id) const {
    // Widened to 64 bits so that a very negative id cannot overflow. Example: 200113 gives rel
    // 113, series 2, offset 13 and k 0, which is chWMZ2_1.
    const int64_t rel = int64_t(id) - 200000;
    if (rel < 0) return 0;
    const int64_t s = rel / 100 + 1;
    const int64_t off = rel % 100;
    if (s > 4 || off < 1 || off > 13) return 0;
    // Offsets 7..1 and 13..8 map to the counters "a".."g" (13 and 7 are "a", 1 is "g").
    const int64_t k = off >= 8 ? 13 - off : 7 - off;
    return *const_cast<ChengHaoModel*>(this)->Series(int(s))[size_t(k)];
}

bool ChengHaoModel::Owns(int32_t id) const { return IndexOf(id) >= 0; }

int ChengHaoModel::IndexOf(int32_t id) const {
    const auto it = std::find(chIds.begin(), chIds.end(), id);
    return it == chIds.end() ? -1 : int(it - chIds.begin());
}
