#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class YuanZhengEventBar;
class YuanZhengHeroCell;

// The maze hub (284): coins, attempts, chest progress, the line-up strip, three lines of nodes
// (the current one lowest) and the buttons to every other maze screen.
class YuanZhengPanel : public BasePanel {
public:
    PLAT_COMPONENT(YuanZhengPanel)
    // The shop's maze-coin tab.
    static constexpr int kShopTab = 6;
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    using BasePanel::Show;
    void Show(const EventParam&);
    void InitEventBar();
    void UpdateEventBar(const EventParam& = {});
    void BtnClick(plat::GameObject* go);
    // The local setting that hides the tray hint once the tray has been pressed.
    static std::string TrayKey();

    plat::Ref<YuanZhengEventBar> eventBar0, eventBar1, eventBar2, eventBar3;
    plat::Ref<plat::TweenPosition> tp0, tp1, tp2, tp3, buttonTp;
    plat::Ref<plat::TweenScale> ts0, ts1, ts2, ts3;
    std::vector<plat::Ref<YuanZhengHeroCell>> heros;
    plat::Ref<plat::UILabel> txtCoin, txtTime, txtStep;
    plat::Ref<plat::GameObject> groupStart, startPt, peizhiPt, buzhenPt, boxPt, jiantouPt, jiantouPt1, imgBox, eftBox;
    plat::Ref<plat::GameObject> btnSaoDang0, btnSaoDang1, btnjiantoushang, btnjiantouxia, btnBack0;
    plat::Ref<plat::GameObject> btnConfig, btnStart, btnBuZhen, btnBuff, btnReward, btnInfo, btnInfo0, btnShop, btnBox,
        btnButtons;
    plat::Vec3 from{}, to{};
    bool ifUp = false;
    bool firstInit = true;

    static bool SaoDangOpen();

private:
    void StartRun();
    void Sweep();
    void Chest();
    void Tray();
    BusListeners listeners_;
};
