#pragma once
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "core/MyDateTime.h"
#include "platform/widgets/UILabel.h"
#include "pvp/campwar/battleday/ZhenYingZhanReplayChain.h"
#include "ui/panels/BasePanel.h"

class SelfCheckBox;
class ZhenYingZhanZhunBeiJuDianCell;

// The live board of a battle day: both roads with their strongholds, the score splits per road
// and in total, the player's own figures and rank, the next round's time in the battle hour,
// the camp's chat and the bullet comments with their switch.
class ZhenYingZhanHuiZhanPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhenYingZhanHuiZhanPanel)
    using CellRef = plat::Ref<ZhenYingZhanZhunBeiJuDianCell>;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    void ShowView(const EventParam& = {});
    void ShowRank(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    void OnDanMuSwitch(int);

    // The setting that switches the comments, per account; anything but "false" means on.
    static std::string DanMuKey();
    // The next round's time at a UTC+8 hour and minute; empty when none is shown.
    static std::string CountDownText(int hour, int minute);

    plat::Ref<plat::UILabel> txtZhenYing1, txtZhenYing2, txtShiLi1, txtShiLi2, txtJiFen1, txtJiFen2, txtR1JiFen1, txtR1JiFen2,
        txtR2JiFen1, txtR2JiFen2, txtRank, txtMyJiFen, txtWinNum, txtLoseNum, txtLianSheng, txtCountDown;
    plat::Ref<plat::GameObject> btnRank, btnVideo, btnLog, objDanMuContainer, chatPanel;
    plat::Ref<SelfCheckBox> checkDanMu;
    std::vector<CellRef> cells1_1, cells1_2, cells2_1, cells2_2;
    MyDateTime nowDt{0, 8};
    // Plays every match record that arrives while the board is open; it ends with the board.
    ZhenYingZhanReplayChain chain;

private:
    BusListeners listeners_;
};
