#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The records of a battlefield run. The event copy's records are the same shapes under their
// own names (its hero and buff ids name rows of its own tables).

struct ZhanChangHeroVo {
    int32_t templateId = 0;
    bool juexing = false;
};
struct KuangYeZhanChangHeroVo : ZhanChangHeroVo {};

struct ZhanChangBuffVo {
    int32_t id = 0;
    int32_t level = 0; // times taken
};
struct KuangYeZhanChangBuffVo : ZhanChangBuffVo {};

namespace zhanchang {
// Typed reads shared by both modes' records; each throws MessageError naming the key.
std::vector<int32_t> IntList(const nlohmann::json& msg, const char* key);
std::vector<bool> BoolList(const nlohmann::json& msg, const char* key);
// One entry per distinct id, in order of first appearance, levelled by its count.
template <class Buff>
std::vector<Buff> Levels(const std::vector<int32_t>& ids) {
    std::vector<Buff> out;
    for (int32_t id : ids) {
        Buff* found = nullptr;
        for (Buff& b : out)
            if (b.id == id) found = &b;
        if (!found) {
            found = &out.emplace_back();
            found->id = id;
        }
        ++found->level;
    }
    return out;
}
// The "heros" array: template id "a", awakened "b".
template <class Hero>
std::vector<std::shared_ptr<Hero>> Heros(const nlohmann::json& msg, const char* key);
} // namespace zhanchang

// A player as the battlefield shows it.
class ZhanChangRoleVo {
public:
    virtual ~ZhanChangRoleVo() = default;
    // Without "a" nothing changes; otherwise "a" to "f".
    virtual void Update(const nlohmann::json& msg);

    int32_t templateId = 0;
    std::string roleId;
    std::string roleName;
    int32_t serverId = 0;
    int32_t level = 0;
    int32_t zhuanshen = 0;
};
class KuangYeZhanChangRoleVo : public ZhanChangRoleVo {};

// A player with a fighting line-up: the next opponent.
template <class Hero, class Buff, class Base>
class ZhanChangBattleRoleVoT : public Base {
public:
    // The line-up "g" is kept as sent (never padded); an object without "a" leaves six zeros.
    void Update(const nlohmann::json& msg) override;
    const Hero* GetHero(int32_t templateId) const {
        for (const auto& h : heros)
            if (h && h->templateId == templateId) return h.get();
        return nullptr;
    }

    std::vector<int32_t> buzhen = std::vector<int32_t>(6, 0);
    std::vector<std::shared_ptr<Hero>> heros;
    std::vector<int32_t> buffs;
    std::vector<Buff> buffVos;
};
class ZhanChangBattleRoleVo : public ZhanChangBattleRoleVoT<ZhanChangHeroVo, ZhanChangBuffVo, ZhanChangRoleVo> {};
class KuangYeZhanChangBattleRoleVo
    : public ZhanChangBattleRoleVoT<KuangYeZhanChangHeroVo, KuangYeZhanChangBuffVo, KuangYeZhanChangRoleVo> {};
