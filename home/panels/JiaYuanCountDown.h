#pragma once
#include <cstdint>
#include <climits>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class JiaYuanModel;

// A countdown on the home screen, always of the player's own home: 1 the house partners' first
// 12 hours, 2 the first ripe field, 3 the monument's next day once today's taps are used, 4 the
// pet's next day once fed.
class JiaYuanCountDown : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanCountDown)
    static constexpr int64_t kNone = INT64_MAX;
    static constexpr int64_t kHalfDay = 43'200'000;

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});
    // The end the widget counts to at `now`, kNone when it shows nothing.
    static int64_t EndTime(int type, const JiaYuanModel& own, int64_t now);
    // 00:00 of the day after `now`'s day in UTC+8, in ms since the epoch.
    static int64_t NextMidnight(int64_t now);
    // Hours within the day, minutes and seconds: "1:30:00".
    static std::string Text(int32_t seconds);

    plat::Ref<plat::GameObject> container;
    plat::Ref<plat::UILabel> txtCountDown;
    plat::Ref<plat::UISprite> imgIcon;
    int64_t endTime = kNone;
    int32_t time = 0;
    bool ifUpdate = false;
    int type = 0;

protected:
    void OnCreated() override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void Stop();
    BusListeners listeners_;
};
