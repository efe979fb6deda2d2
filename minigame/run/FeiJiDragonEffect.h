#pragma once
#include <memory>
#include <string>

#include "core/CallBack.h"
#include "minigame/run/DragonEffectView.h"

// An animated effect of the run. With playTimes the effect ends itself after that many seconds
// of game time; the pending end is bound to the parent, so it is dropped when the parent goes
// first (taking the view with it). Owners keep the shared pointer; a self-ending effect nobody
// keeps lives on in its pending call.
class FeiJiDragonEffect : public std::enable_shared_from_this<FeiJiDragonEffect> {
public:
    static std::shared_ptr<FeiJiDragonEffect> Create(const std::string& eftName, plat::GameObject* parent,
                                                     plat::Vec3 pos, float playTimes);

    FeiJiDragonEffect(const std::string& eftName, plat::GameObject* parent, plat::Vec3 pos);
    // Cancels the pending self-end, then ends the view.
    void Destroy(const EventParam& = {});
    bool ActiveSelf() const;
    void SetActive(bool isActive);
    void SetEffectScale(float scaleX, float scaleY);

    DragonEffectView eftView;

private:
    TimeLineCall EndCall();
};
