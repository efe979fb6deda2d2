#pragma once
#include <nlohmann/json_fwd.hpp>

#include "core/Hook.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/lineup/BuZhenSubVo.h"

struct AttributeVo;
class HeroVo;

// The player's line-ups as the server pushes them (pd 1047), asked for by system id: 0 the
// campaign, 1 the bosses, 2 to 4 the special dungeons, 6 the endless tower, 7 the arena, 8 the
// two-faced boss, -1 every placed hero together. It also keeps the main line-up's power and
// starts the power-rise panel when that power grows.
class BuZhenVo {
public:
    // The power-rise panel lives in the campaign layer above; it fills these at registration.
    struct Hooks {
        // Opens panel 211 and starts the count-up with the rise; the panel, or none.
        Hook<bool(int32_t rise)> startTotalZhanLi;
        Hook<void(int32_t rise)> addTotal;
        Hook<void(const std::vector<AttributeVo>& atts)> createShuXing;
    };
    static Hooks hooks;

    static constexpr int kSlots = 6;

    BuZhenVo();

    // pd 1047. A push without "buzhen" or "arys", or with a slot that is not a 32-bit integer,
    // throws MessageError and leaves the model as it was.
    void Update(const nlohmann::json& obj);
    // Recomputes the main line-up's power; a rise opens (or adds to) the power-rise panel.
    void UpDateZhanLi();

    int32_t GetZhanLi() const { return zhanli; }
    int GetSysIndex(int sysId) const;
    // The lists handed out are the model's own; a push replaces them with new ones.
    const std::vector<int32_t>& GetIndexZhenRong(int index) const;
    const std::vector<int32_t>& GetZhenRong(int sysId) const;
    int GetHeroPos(int32_t heroIndex, int sysId) const;
    int GetHeroNum() const;
    std::vector<int32_t> GetZhuXianHeros() const;
    bool HadTemplateHero(int32_t heroTemplateId, int buzhenIndex) const;
    // The line-up entry of an id, or none.
    BuZhenSubVo* GetSub(int32_t id);

    // The hero indexes of a list of slots; a list of another length is logged, and slots past
    // six are ignored.
    static std::vector<int32_t> ReadSlots(const nlohmann::json& o, const char* key);

    int32_t nowFuBenIndex = 0;
    int32_t nowWuJinIndex = 6;
    std::string buzhenName;
    BuZhenSubVo::Poses poses;
    int32_t zhanli = 0;
    std::vector<BuZhenSubVo> buzhens;
    std::vector<int32_t> allIndex;
    static const std::vector<int32_t> zhuxianIndexes;
};
