#pragma once
#include <string>

#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"

namespace plat {
class GameObject;
}

// One armature of the skeletal player: "FeiJi/Effect/boom" plays the armature "boom" from the
// data "FeiJi/Effect/boom_ske". Data is loaded once per effect name and released when the last
// view of that name is gone (by Destroy or with its parent), so ending one view never drops the
// data another still plays.
class DragonEffectView {
public:
    DragonEffectView(plat::GameObject* parent, const std::string& eftName, plat::Vec3 pos);
    DragonEffectView(const DragonEffectView&) = delete;
    DragonEffectView& operator=(const DragonEffectView&) = delete;

    // Plays `anima` with the play count its data stores; `playTimes` is only remembered.
    void ChangeAnimate(const std::string& anima, float playTimes);
    void Stop();
    // The remembered animation again, from its start.
    void Resume();
    void Destroy();

    plat::GameObject* view() const;
    // Live views of an effect name (their data is loaded while this is above 0).
    static int Users(const std::string& eftName);
    // Effect data loaded since start-up (a run after warm-up loads none).
    static int DataLoads();

    plat::ObjRef armatureComponent; // the armature's object
    std::string eftName;
    std::string nowState;
    float nowPlayTimes = 0;
    bool createdRes = false;
};
