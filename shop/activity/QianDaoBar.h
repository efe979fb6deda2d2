#pragma once
#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

// One day of the seven-day sign-in: taken, claimable today, or still to come. Days are taken in
// order, at most one a day; the icon previews the day's reward.
class QianDaoBar : public plat::Component {
public:
    PLAT_COMPONENT(QianDaoBar)

    void Fields(plat::FieldVisitor& v) override;
    void Show(const EventParam& = {});
    void ClickBtn(plat::GameObject* clicked);
    // The reward each day's icon previews: a hero (days 1 and 2) or a piece of equipment.
    static void Preview(int32_t day);

    plat::Ref<plat::GameObject> icon, ylq, lq, dlq;
    int32_t day = 0;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    bool Claimable() const;
    // A refusal of the sign-in lets its button take presses again.
    void OnResult(const EventParam&);
    BusListeners listeners_;
};
