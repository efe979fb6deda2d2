#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "startup/config/StaticHeroHeChengPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
class HeroIcon;
class TweenController;

// The synthesis hall (panel 1048): bond value and blood essence, or a synthesis ticket, make a
// hero; the server keeps the featured hero, the history and the success value. The hall checks
// the costs, sends, and plays the result: the new-hero pop-up for a top grade, the failure
// pop-up otherwise.
class HeroHeChengPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroHeChengPanel)

    static constexpr int32_t kTicket = 4300028;

    void Fields(plat::FieldVisitor& v) override;

    void ShowView(const EventParam& = {});
    void ShowItem(const EventParam& = {});
    void OnResult(const EventParam& = {});
    void OnPicked(const EventParam& e);
    void OnPnClose(const EventParam& e);
    void BtnClick(plat::GameObject* btn);
    void ShowResult();

    // "D天H小时" to the first day of the next month at 00:00, UTC+8.
    static std::string TimeLeft(int64_t serverTimeMs);

    plat::Ref<plat::GameObject> btnChoose, btnRule, btnInfo, btnReset, btnHeCheng, btnTiQu, btnTuiJian;
    plat::Ref<plat::GameObject> tsHero, tsLiHui, groupHero, groupLiHui, PleaseWait, tsResultEffect;
    std::vector<plat::Ref<HeroIcon>> heroIcons;
    plat::Ref<plat::UILabel> txtName, txtName1, txtNowName, txtGaiLv, txtJiBan, txtXueJing, txtItemNum, txtTime;
    plat::Ref<TweenController> tcResult;

    int32_t lastHeroId = 0;
    bool blInit = true;
    StaticHeroVo heroVo;
    float showResultTime = 2.2f;
    StaticHeroHeChengVo staticHeroHeChengVo;
    bool waiting = false;      // a synthesis is in flight
    bool spendPending = false; // its costs are reported when its hero arrives

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void SetWaiting(bool on);
    void ShowGaiLv();
    void WatchDog();
    bool started_ = false;
};
