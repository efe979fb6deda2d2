/*
 * Names the animation states as the strings that BattleHeroCell plays on its figure.
 */
#pragma once

// The animation states of a hero figure.
struct StateDefine {
    // These are character pointers, so two of them are compared by content, not with ==.
    static constexpr const char* Attack01 = "Attack01";
    static constexpr const char* Attack02 = "Attack02";
    static constexpr const char* BeAttack = "BeAttack";
    static constexpr const char* Dead = "Dead";
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Run = "Run";
    static constexpr const char* Walk = "Walk";
};
