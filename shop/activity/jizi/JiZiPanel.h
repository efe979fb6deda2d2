#pragma once
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class TweenScale;
class UILabel;
} // namespace plat

// The word-collect event's entry screen (panel 1150): the period, the fragment and word
// counts, the four sub-panels and a red dot on each of the three that can be acted on.
class JiZiPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiZiPanel)
    static constexpr int32_t kHeChengDot = 100; // the dot needs more than this

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});
    void UpdateRedPoint(const EventParam& = {});
    void BtnClick(plat::GameObject* button);
    // "2026年1月1日-2026年1月7日" of a window; its end day is the day before `endMs`.
    static std::string PeriodText(int64_t startMs, int64_t endMs);

    plat::Ref<plat::TweenScale> tsInfo2;
    plat::Ref<plat::GameObject> btnInfo2, btnCloseInfo2, btnDuiHuan, btnHeCheng, btnTask, btnRule;
    plat::Ref<plat::UILabel> txtSuiPian, txtEndTime;
    std::vector<plat::Ref<plat::UILabel>> txtWords;
    plat::Ref<plat::GameObject> duiHuanPt, heChengPt, taskPt;
    int32_t suiPian = 0;
    int32_t words[4] = {0, 0, 0, 0};

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
