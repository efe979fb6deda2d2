#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

// The skins the player owns of one hero template; a skin is owned once for every hero of it.
struct PiFuVo {
    int32_t heroId = 0;          // hero template
    std::vector<int32_t> pifus;  // owned skin ids of that template

    bool Has(int32_t pifuId) const;
};

// The owned skins (pd 1098), one record per template, in order of arrival. Records are added
// and updated, never removed: a template the message leaves out keeps what it had.
class PiFuModel {
public:
    std::vector<std::shared_ptr<PiFuVo>> pifus;

    // pd 1098 {"pifus": [{"a" template, "b" [skin ids]}]}: each element's list replaces the
    // template's. An element that is not well formed is logged and skipped; the others apply.
    void Update(const nlohmann::json& obj);
    std::shared_ptr<PiFuVo> GetPiFu(int32_t heroId) const;
    // The ownership test every screen uses: the template's record holds the skin.
    bool Owns(int32_t heroId, int32_t pifuId) const;
};
