#pragma once

// Points of a derived attribute that one point of a primary attribute gives. Single precision,
// because the hero attribute code multiplies in float with them.
struct AttributeConfig {
    static constexpr float TIZI = 34.0f;     // constitution -> life
    static constexpr float LILIANG = 5.7f;   // strength -> physical attack
    static constexpr float ZHILI = 5.7f;     // intelligence -> magic attack
    static constexpr float RENXING = 2.86f;  // toughness -> physical defence
    static constexpr float MINGJIE = 0.3f;   // agility -> speed
    // magic defence per point of each primary attribute
    static constexpr float skillDefence_LILIANG = 0.25f;
    static constexpr float skillDefence_TIZI = 0.2f;
    static constexpr float skillDefence_ZHILI = 0.5f;
    static constexpr float skillDefence_RENXING = 0.2f;
};
