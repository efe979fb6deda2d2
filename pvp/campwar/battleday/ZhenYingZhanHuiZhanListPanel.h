#pragma once
#include <functional>
#include <string>

#include "core/BusListeners.h"
#include "core/MyDateTime.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class SelfScrollView;
class ZhenYingLogVo;

// What the battle log and the replay list share: the list of the day's fights, redrawn on
// every pd 1125, and the time of the next round during the battle hour. The live board
// underneath plays the records their rows ask for.
class ZhenYingZhanHuiZhanListPanel : public BasePanel {
public:
    PLAT_COMPONENT_BASE(ZhenYingZhanHuiZhanListPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Update() override;
    virtual void ShowView(const EventParam& = {}) = 0;

    plat::Ref<SelfScrollView> scrollView;
    plat::Ref<plat::UILabel> txtCountDown;
    MyDateTime nowDt{0, 8};

protected:
    void Start() override;
    void OnDestroyed() override;

    struct Place {
        int index = 0;
        plat::Vec3 drag{};
    };
    // Empties the list and adds a row of `barPath` for every entry `take` keeps, in list order;
    // answers where the list stood before.
    Place Fill(const char* barPath, const std::function<bool(const ZhenYingLogVo&)>& take);
    void Restore(const Place& at);

private:
    BusListeners listeners_;
};
