#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "herocraft/recruit/ZhaoMuPrice.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class AudioSource;
class SkeletonPlayer;
class UILabel;
class Widget;
} // namespace plat
class GuideTipPanel;
class TweenController;
struct StaticChouJiangVo;

// The recruitment screen (panel 101): a single pull, free again after a server-kept time; a ten
// pull paid by a ticket or diamonds; a hundred pull of ten ten-pull requests. It checks the price
// before it sends, holds the new-hero pop-ups while a pull plays, plays the summoning and opens
// the matching result (102, 104, 105).
class ZhaoMuPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhaoMuPanel)

    static constexpr float kResultDelay = 4.9f;
    static constexpr float kSkipDelay = 2.0f;

    void Fields(plat::FieldVisitor& v) override;

    void ShowPrices(const EventParam& = {});
    void ShowItems(const EventParam& = {});
    void OnResult(const EventParam& = {});
    void OnOpenBtns(const EventParam& = {});
    void OnStart100(const EventParam& = {});
    void OnGuidePnClose(const EventParam& e);
    void BtnClick(plat::GameObject* btn);
    void Start100();
    // A ten pull sent from the ten result's again button: answered here like one of this
    // screen's own. `cost` is what it reported to pay (0 for a ticket).
    void PullAgain(int32_t cost);
    void OpenTenResult();
    void OpenHundredResult();

    plat::Ref<plat::GameObject> btnInfo, btnOneRmb, btnTenRmb, btn100, btnSkip, objXueJingUp;
    plat::Ref<plat::UILabel> txtOneRmb, txtTenRmb, txtItemNum, txtXueJing, txtXueJingTime, txtZuanShi, txt100Item;
    plat::Ref<plat::GameObject> imgMianFei, imgTip, txtGengXin, groupSale;
    plat::Ref<plat::Widget> imgZuanShi, img100Item, container;
    plat::Ref<plat::SkeletonPlayer> anim;
    plat::Ref<plat::GameObject> tsEft;
    plat::Ref<TweenController> tc;
    plat::Ref<GuideTipPanel> guideTip22, guideTip65, guideTip117;

    bool ifClick = false;
    bool zhaoMu100 = false;
    int rewardNum = 0;
    std::string rewardStr;
    std::string shilianDrop;
    std::vector<StaticHeroVo> resultHeros;
    int price = 0;
    int costItemNum = 0;
    bool PlayGuideAudio = false;
    plat::Ref<plat::AudioSource> yinxiaoSource;

    // Requests of this screen still waiting for their answer, and what each reports once its
    // result is in (nothing for a free pull or a ticket).
    struct Spend {
        std::string item;
        int32_t cost = 0;
    };
    int pending = 0;
    std::deque<Spend> spends;

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    static const StaticChouJiangVo* Row(int id);
    bool TicketShown() const;
    void Send(int32_t kind, const Spend& spend, bool hold);
    void Answered(bool report);
    void Release(bool timedOut);
    void Summon();
    void Schedule(int key, float delay, void (ZhaoMuPanel::*fn)());
    void Cancel(int key);
    void ShowSkip();
    void WatchDog();
    void EndSummon();
    bool started_ = false;
};
