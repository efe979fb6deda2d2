#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

// Lenient reads of the blood-arena messages: a key of the wrong type is logged with the pd and
// keeps the value held, a missing key keeps it silently, so one bad key never costs the player
// the rest of the bracket.
struct XueZhanRead {
    const nlohmann::json& msg;
    int pd;

    void Int(const char* key, int32_t& out) const;
    void Flag(const char* key, bool& out) const;
    void Text(const char* key, std::string& out) const;
    // A new list of the array's integers; an element of another type is logged and skipped.
    void Ints(const char* key, std::vector<int32_t>& out) const;
    void Texts(const char* key, std::vector<std::string>& out) const;
    // The array under `key`, or nullptr (logged when the key holds something else).
    const nlohmann::json* Array(const char* key) const;
    bool Has(const char* key) const;
    void Bad(const std::string& what, const nlohmann::json& value) const;
};
