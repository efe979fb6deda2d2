#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/YueKaArgs.h"

namespace plat {
class UILabel;
class Widget;
} // namespace plat

// The card panel (1063): one card (types 1 month, 2 quarter, 3 permanent) or all three (0),
// each with its buy or renew button and days left, and one button that claims every claimable
// daily card reward at once.
class YueKaPanel : public BasePanel {
public:
    PLAT_COMPONENT(YueKaPanel)
    static constexpr const char* kClaimedToday = "今日已领取";
    static constexpr const char* kNoCard = "尚未签订契约";

    void Fields(plat::FieldVisitor& v) override;
    void Create(int nowType);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const YueKaArgs& record);
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* button);
    // Whether a type shows the card (1 month, 2 quarter, 3 permanent).
    bool Shows(int card) const { return nowType == 0 || nowType == card; }

    plat::Ref<plat::Widget> container, groupYueKa, groupJiKa, groupZsKa;
    plat::Ref<plat::UILabel> btnQianDing0, btnQianDing1, btnQianDing2, txtTimeYueKa, txtTimeJiKa;
    plat::Ref<plat::GameObject> btnYongJiuShengXiao, btnYiJianLingQu, btnYiLingQu, lingQuPt, tsBtn;
    int64_t yuekaTm = 0, jikaTm = 0; // seconds left (kept, not shown)
    int nowType = 0;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    // The cards a claim-all press claims, in order: month, quarter, permanent.
    bool Claimable(int card) const;
    // A refusal of a claim lets the claim-all button take presses again.
    void OnResult(const EventParam&);
    BusListeners listeners_;
};
