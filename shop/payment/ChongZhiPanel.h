#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

class ChongZhiBar;

// The recharge screen (118): the products 11 to 16, the three cards' and the cumulative
// rewards' buttons with their dots, and the players' chat group. On the iOS store build a
// 20-second hold of the month-card button opens the check for orders paid but not credited.
class ChongZhiPanel : public BasePanel {
public:
    PLAT_COMPONENT(ChongZhiPanel)
    static constexpr float kHoldSeconds = 20.0f;

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});
    void ClickBtn(plat::GameObject* button);
    void BtnPress(plat::GameObject* button, bool pressed);
    void FinishAllPayment(const EventParam& = {});

    std::vector<plat::Ref<ChongZhiBar>> chongZhiBars;
    plat::Ref<plat::GameObject> btnYueKa, btnJiKa, btnZsKa, btnLeiChong, btnQQ;
    plat::Ref<plat::GameObject> yuekaPt, jikaPt, zskaPt, leichongPt;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
