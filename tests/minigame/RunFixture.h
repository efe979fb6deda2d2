#pragma once
#include <string>
#include <vector>

#include "MiniGameFixture.h"
#include "startup/ActivePool.h"

class FeiJiBattlePanel;
class FeiJiBattleRole;
class FeiJiRocket;
namespace plat {
class GameObject;
}

// The run stage (1916) under the main panel, as the mini-game's entry opens them, on a hand
// clock whose frames are one fixed step (0.02 s) each, with a seeded random source and small
// run tables: the level and scenery tables hold one empty band 0..100000 unless a test sets
// rows; obstacle 7 (fuel 1000, speed 300, gold 5, animated), scenery 3 (sprite) and 200
// (texture); pickups 1 coins (10), 2 fuel (30 %), 3 boost, 4 formation 1 (width 200),
// 5 magnet, 6 obstacles-to-gold (into 1); boxes at 1000 and 3000.
class RunTest : public MiniGameTest {
protected:
    static constexpr double kStep = 0.02;

    RunTest();
    ~RunTest() override;

    void Levels(const std::vector<std::string>& rows);
    // A frame of one fixed step.
    void Tick(int frames = 1);
    void TouchDown(float x = 360);
    void TouchUp();
    // Touch, then steps until the rocket is at the take-off line (the first flying step run).
    void FlyOff();
    float RocketY() const;
    FeiJiRocket& rocketOf() const;
    // Live roles of a kind.
    template <class T>
    std::vector<T*> Live() const;
    int Parked(const std::string& path) const;

    ActivePool activePool;  // the root object's, which the test scene does not make
    FeiJiBattlePanel* run = nullptr;
    std::vector<std::string> results;  // "distance|cans|boosts" per results panel opened
    std::vector<int> tips;
};
