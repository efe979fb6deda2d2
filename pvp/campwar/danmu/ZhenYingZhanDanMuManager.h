#pragma once
#include <deque>
#include <string>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/FieldVisitor.h"

// The feeder of the bullet comments: turns each batch of streak news into texts and releases
// one about every `deltaTime` seconds to every comment view, for as long as its object exists.
class ZhenYingZhanDanMuManager : public plat::Component {
public:
    PLAT_COMPONENT(ZhenYingZhanDanMuManager)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    void ShowDanMu(const EventParam& = {});

    // The ending of a streak's text: a phrase for 3, 5, 7, 10 and 12 wins, else "。".
    static std::string GetLianShengDesc(int num);

    float deltaTime = 1;
    // Never cleared: texts of earlier batches all get their turn, one per release.
    std::deque<std::string> list;
    double nextTime = 0;

private:
    BusListeners listeners_;
};
