#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class DropItem;
class LaXiangChouJiangCell;
class SelfCheckBox;

// The wax lottery (1339): the board's slots, the wax coins, the draw (the rest of the board,
// at least 500 coins) and the board reset (4000 coins). A single prize shows in the overlay,
// several in the reward panel (1345), which after the first reincarnation can keep drawing.
class LaXiangChouJiangPanel : public BasePanel {
public:
    PLAT_COMPONENT(LaXiangChouJiangPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    using BasePanel::Show;
    void Show(const EventParam&);
    void ShowEft(const EventParam& = {});
    void ClickBtn(plat::GameObject* btn);
    void SelfCheckBoxCallBack(int);
    void OnResetConfirm();
    // The draw: op 5, its coin spend reported on the answering pd 1092.
    static void SendChouJiang();
    // The continuous-drawing choice, per server and login name.
    static std::string CheckKey();

    plat::Ref<plat::GameObject> btnReset, btnOne, groupYiJiHuo, imgTxtlaxiang, lianXuContainer;
    plat::Ref<plat::UILabel> txtCoin;
    plat::Ref<plat::UITexture> imgHero, imgHeroName;
    plat::Ref<DropItem> dropIcon;
    plat::Ref<SelfCheckBox> selfCheckBox;
    std::vector<plat::Ref<LaXiangChouJiangCell>> cells;

    bool IsCheckLaXiangChouJiangPanel = false;
    int pos = 0;
    int64_t lastLaXiang = 0;
    bool shuaxin = true;

protected:
    void OnDestroyed() override;

private:
    void HideYiJiHuo();
    BusListeners listeners_;
};
