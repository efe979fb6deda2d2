#pragma once
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <vector>

// The player's titles as the server last sent them (pd 1086): the owned ids, the worn one and
// the level counters of the plane-war ranking titles. The server owns title state, so nothing
// here ever drops an owned id.
class ChengHaoModel {
public:

    std::vector<int32_t> chIds; // in order of arrival
    int32_t nowUseId = 0;       // 0: none worn

    // Series 1 ("a" .. "g").
    int32_t chWMZ_1 = 0, chWMZ_2 = 0, chWMZ_3 = 0, chWMZ_4_16 = 0, chWMZ_17_32 = 0, chWMZ_JunTuan = 0,
            chWMZ_TianXuan = 0;
    // Series 2 to 4 ("a2" .. "g4").
    int32_t chWMZ2_1 = 0, chWMZ2_2 = 0, chWMZ2_3 = 0, chWMZ2_4_16 = 0, chWMZ2_17_32 = 0, chWMZ2_JunTuan = 0,
            chWMZ2_TianXuan = 0;
    int32_t chWMZ3_1 = 0, chWMZ3_2 = 0, chWMZ3_3 = 0, chWMZ3_4_16 = 0, chWMZ3_17_32 = 0, chWMZ3_JunTuan = 0,
            chWMZ3_TianXuan = 0;
    int32_t chWMZ4_1 = 0, chWMZ4_2 = 0, chWMZ4_3 = 0, chWMZ4_4_16 = 0, chWMZ4_17_32 = 0, chWMZ4_JunTuan = 0,
            chWMZ4_TianXuan = 0;

    // A value of the wrong type is logged and skipped; the rest of the message still applies.
    void Update(const nlohmann::json& obj);
    // The level counter of a plane-war title id; 0 for any other id.
    int32_t GetLevel(int32_t id) const;
    bool Owns(int32_t id) const;
    // Position of the id's first arrival; -1 when not owned.
    int IndexOf(int32_t id) const;

private:
    // The seven counters of a series (1 to 4), in key order "a" .. "g"; empty for another.
    std::array<int32_t*, 7> Series(int s);
};
