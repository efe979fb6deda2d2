#pragma once
#include <string>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class Tween;
}

// The wax dungeon (1337): the day's monster modifier, the attempts, one row per trial tier (one
// of them expanded with its fight buttons), the sweep, the attempt purchase and a sliding info
// group. Every pd 1093 and every expand or collapse rebuilds the rows.
class LaXiangFuBenPanel : public BasePanel {
public:
    PLAT_COMPONENT(LaXiangFuBenPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    using BasePanel::Show;
    void Show(const EventParam&);
    void ClickBtn(plat::GameObject* btn);
    void OnMoveEnd1();
    void OnMoveEnd0();

    // The day's monster modifier; the argument is ignored, the weekday decides.
    static std::string GetDesc(int = 0);
    static int Week();
    // The purchase of up to 3 - buyTime attempts at 50 diamonds, one request per attempt.
    static void OpenBuy(bool withSound);
    static void OnBuyConfirm(int n, bool withSound);
    // The fight request of a level; the battle screen titles the replay by its tier.
    static void SendFight(int tier, int level);

    // The expanded tier, -1 for none; kept while the program runs.
    static inline int NowType = -1;

    plat::Ref<plat::GameObject> btnInfo, scroller, btnSaoDang, btnJia, groupInfo;
    plat::Ref<plat::UILabel> txtTime, imgAdd;
    plat::Ref<plat::Tween> tw;

    static constexpr const char* kBarTemplate = "UI/LaXiangGuanPanel/LaXiangFuBenBar";
    static constexpr const char* kOpenBarTemplate = "UI/LaXiangGuanPanel/LaXiangFuBenDifficultBar";

protected:
    void OnDestroyed() override;

private:
    void SaoDang();
    BusListeners listeners_;
};
