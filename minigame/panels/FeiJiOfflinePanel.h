#pragma once
#include <cstdint>

#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// The gold earned while away (1919), previewed once when drawn; either button claims it.
class FeiJiOfflinePanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiOfflinePanel)
    static constexpr int64_t kFreeMs = 300000;  // five minutes or less earns nothing
    static constexpr int64_t kCapMs = 86400000; // at most a day counts

    void Fields(plat::FieldVisitor& v) override;
    void ShowView();
    void BtnClick(plat::GameObject* control);
    // The back key presses the close button: it does what a tap on that button does.
    void ClickCloseBg(plat::GameObject* goObj) override;
    // m gold a minute in whole five-minute blocks, m the highest part level; single precision.
    static int32_t OfflineGold(int64_t elapsedMs, int32_t maxLevel);

    plat::Ref<plat::UILabel> txtGold;
    plat::Ref<plat::GameObject> btnGetReward, btnClose;

protected:
    void Start() override;
};
