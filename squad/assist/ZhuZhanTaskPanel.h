/*
 * Keeps a copy of the assist record with its static row and the slot whose task is shown. Open
 * creates the panel and passes its arguments to Create; after that, bus messages drive ShowView.
 */
#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "squad/assist/ZhuZhanVo.h"
#include "ui/panels/BasePanel.h"

class HeroIcon;
class ZhuanShengTaskBar;
struct StaticZhuZhanVo;

// The task that opens one locked slot of an ordinary main hero (337).
class ZhuZhanTaskPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhuZhanTaskPanel)

    static void Open(const ZhuZhanVo& vo, const StaticZhuZhanVo* row, int32_t pos);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const ZhuZhanVo& vo, const StaticZhuZhanVo* row, int32_t pos);
    // The unused parameter lets it serve as a bus callback, and its default lets Create call it
    // plainly.
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    void StartTask();

    ZhuZhanVo zhuZhanVo;
    const StaticZhuZhanVo* staticZhuZhanVo = nullptr;
    // Slots 2 to 4 have a task; slot 1 has none.
    int32_t pos = 2;
    plat::Ref<ZhuanShengTaskBar> taskBar;
    std::vector<plat::Ref<HeroIcon>> heroIcons;
    plat::Ref<plat::UILabel> txtAddSS, txtAddSSS, txtAddZhuanShu, txtTitle;
    plat::Ref<plat::GameObject> btnStart, btnGiveup, btnFinish;

private:
    bool OwnTaskRuns() const;
    BusListeners listeners_;
};
