#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// The build's settings file (res/settings.json): keys and switches that must never be literals
// in the code. Read once, on first use; a missing or malformed file is logged and every value
// reads as its fallback.
class GameSettings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    static GameSettings& Instance();

    // Replaces what was read before. False (logged) when the file is missing or not a JSON object.
    bool Load(const std::filesystem::path& file);
    bool LoadText(std::string_view text, std::string_view origin = "settings");

    std::string GetString(std::string_view key, std::string_view fallback = {});
    bool GetBool(std::string_view key, bool fallback = false);
    // A whole number that fits an int; anything else reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0);
    // For tests and tools: one value, as JSON text ("true", "\"abc\"").
    void Set(std::string_view key, std::string_view jsonValue);

    // The file the build ships: $CLIENT_RES_DIR/settings.json, else res/settings.json below
    // $CLIENT_SOURCE_DIR, else below the working folder.
    static std::filesystem::path DefaultFile();

private:
    void EnsureLoaded();
    bool loaded_ = false;
    std::map<std::string, std::string, std::less<>> values_; // key -> JSON text
};
