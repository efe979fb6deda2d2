/*
 * Reads the settings file once and serves typed values from it. Each top-level value is kept as
 * JSON text in values_, and a getter parses that text again and checks its type before using it.
 * Getters and Set first go through EnsureLoaded, so an explicit Load or LoadText beforehand
 * decides which file or text counts.
 */
#include "core/GameSettings.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"

GameSettings& GameSettings::Instance() {
    static GameSettings settings;
    return settings;
}

std::filesystem::path GameSettings::DefaultFile() {
    // A variable that is set but empty counts as unset, so the next location is tried.
    if (const char* res = std::getenv("CLIENT_RES_DIR"); res && *res) return std::filesystem::path(res) / kFileName;
    if (const char* src = std::getenv("CLIENT_SOURCE_DIR"); src && *src)
        return std::filesystem::path(src) / "res" / kFileName;
    return std::filesystem::path("res") / kFileName;
}

bool GameSettings::Load(const std::filesystem::path& file) {
    // Set before the file is opened, so a failed load is not retried and logged again by every
    // getter.
    loaded_ = true;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        values_.clear();
        plat::Log::Error("Settings file missing: " + file.string());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), file.string());
}

bool GameSettings::LoadText(std::string_view text, std::string_view origin) {
    loaded_ = true;
    // Cleared before parsing, so bad text leaves no values from an earlier load.
    values_.clear();
    plat::JsonError error;
    auto tree = plat::JsonParse(text, &error);
    if (!tree || !tree->is_object()) {
        plat::Log::Error("Settings file unreadable: " + std::string(origin) + ": " +
                         (tree ? std::string("not an object") : error.Text()));
        return false;
    }
    // dump() keeps the JSON type: the string "5" is stored with its quotes and GetInt refuses it.
    for (auto it = tree->begin(); it != tree->end(); ++it) values_[it.key()] = it.value().dump();
    return true;
}

void GameSettings::EnsureLoaded() {
    if (!loaded_) Load(DefaultFile());
}

std::string GameSettings::GetString(std::string_view key, std::string_view fallback) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto v = plat::JsonParse(it->second); v && v->is_string()) return v->get<std::string>();
    return std::string(fallback);
}

bool GameSettings::GetBool(std::string_view key, bool fallback) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto v = plat::JsonParse(it->second); v && v->is_boolean()) return v->get<bool>();
    return fallback;
}

int GameSettings::GetInt(std::string_view key, int fallback) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto v = plat::JsonParse(it->second); v && v->is_number_integer()) {
            const auto n = v->get<long long>();
            // 3000000000 is a whole number but exceeds INT_MAX, so the fallback is returned rather
            // than a truncated value.
            if (n >= INT_MIN && n <= INT_MAX) return int(n);
        }
    return fallback;
}

void GameSettings::Set(std::string_view key, std::string_view jsonValue) {
    // Loading first matters: a later lazy load would clear the value set here.
    EnsureLoaded();
    values_[std::string(key)] = std::string(jsonValue);
}
