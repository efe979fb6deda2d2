/*
 * Declares a panel that joins widget references, filled in through Fields, to a small paging
 * state: nowIndex, lastIndex, spring, battled and ifStart. Several handlers take an EventParam so
 * they can serve as bus callbacks. The BusListeners member holds the panel's subscriptions.
 */
#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
// A forward declaration is enough here because the header holds these types just inside plat::Ref;
// code that calls their methods needs the full headers.
class SelectGroup;
class WeiMianZhanXuanBaBox;

// The selection board: a pager of the ten listed opponents, today's and the season's score,
// the day's challenges and three daily boxes. It shows what the model holds and follows 1134.
class WeiMianZhanXuanBaPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanXuanBaPanel)
    static constexpr const char* kBar = "UI/WeiMianZhanPanel/WeiMianZhanXuanBaPanel/WeiMianZhanXuanBaBar";
    static constexpr int kPerDay = 20;
    static constexpr float kSpring = 0.3f;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    // The defaulted event lets one method serve both as a bus callback and as a plain call without
    // arguments. OnPanelClose has no default, so its caller must pass the event.
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    void SpringOnStarted(const EventParam& = {});
    void SpringOnFinished(const EventParam& = {});
    void SelectBig(int index);
    void BattleData(const EventParam& = {});
    void OnPanelClose(const EventParam& closed);

    plat::Ref<plat::GameObject> boxLeft, boxRight, boxTiaoZhan, btnRank, btnRankBenFu, btnTip, btnVS;
    plat::Ref<plat::UILabel> txtChallengeTime, txtChallengeTime1, txtTodayJiFen, txtJiFen, txtProgress;
    plat::Ref<plat::UISprite> imgProgress;
    plat::Ref<EndlessScrollView> scrollView;
    std::vector<plat::Ref<WeiMianZhanXuanBaBox>> boxes;
    plat::Ref<SelectGroup> selectGroupsmall, selectGroupBig;
    std::vector<plat::Ref<plat::GameObject>> objYiTiaoZhan;
    int pageDis = 560;

    bool spring = false;
    int nowIndex = 0;
    int lastIndex = 0;
    bool battled = false;
    bool ifStart = true;

private:
    int Last() const;
    void Arrows();
    BusListeners listeners_;
};
