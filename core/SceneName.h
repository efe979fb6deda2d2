/*
 * Gathers the scene names as compile-time constants.
 */
#pragma once

// The client's scenes, by the names their scene files carry.
struct SceneName {
    static constexpr const char* StartScene = "StartScene";
    static constexpr const char* RestartScene = "RestartScene";
    static constexpr const char* PreLoadScene = "PreLoadScene";
    static constexpr const char* MainScene = "MainScene";
    static constexpr const char* BattleScene = "BattleScene";
    // The text differs from the constant's name, so use the constant rather than retyping its name
    // as a string.
    static constexpr const char* CreateRoleScene = "CreateRole";
    static constexpr const char* BattleLoadScene = "BattleLoadScene";
    static constexpr const char* MovieScene = "MovieScene";
};
