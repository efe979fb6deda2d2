#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "core/MyDateTime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class HeroIcon;
class HeroStarComponent;
class SelectBtn;
class SelectGroup;
class ZhenYingBiWuVo;
struct StaticZhenYingZhanYaZhuVo;

// The bet popup of one finals bout (panel 1132): both players with their three squads, the
// bet window's countdown, the three stakes in the bout's currency and the two support buttons.
class ZhenYingZhanYaZhuPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhenYingZhanYaZhuPanel)
    static constexpr int kXueJing = 19, kRmb = 3;

    // The stake position chosen last in any popup (0 price1, 1 price2, 2 price3); kept while
    // the client runs.
    static int lastChoose;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void DestroyAnimation() override;

    // Called by the board's row right after opening the popup.
    void Create(const ZhenYingBiWuVo& bout);
    void Show(const EventParam& = {});
    void BtnClick(plat::GameObject* obj);
    void radioChangeHandler(int value);

    // The bout is looked up by number at each use, so a replaced bout list never leaves the
    // popup holding a dead record.
    ZhenYingBiWuVo* Bout() const;
    bool WindowOpen() const;

    int32_t rank = 0;
    const StaticZhenYingZhanYaZhuVo* staticZhenYingZhanYaZhuVo = nullptr;
    int32_t resourceType = 0;
    int64_t targetStartSec = 0, targetEndSec = 0;
    MyDateTime tempTime{0, 0};
    bool ifUpdate = false;

    plat::Ref<plat::UITexture> icon0, icon1;
    plat::Ref<plat::UILabel> txtName0, txtName1;
    plat::Ref<plat::UILabel> txtZhanLi1a, txtZhanLi1b, txtZhanLi1c, txtZhanLi2a, txtZhanLi2b, txtZhanLi2c;
    std::vector<plat::Ref<HeroIcon>> heroIconLst1a, heroIconLst1b, heroIconLst1c, heroIconLst2a, heroIconLst2b,
        heroIconLst2c;
    plat::Ref<HeroStarComponent> heroStar1, heroStar2;
    plat::Ref<plat::UISprite> btnSupport0, btnSupport1;
    plat::Ref<SelectGroup> radioGroup;
    plat::Ref<SelectBtn> s0, s1, s2;
    plat::Ref<plat::UILabel> txtPrice0, txtPrice1, txtPrice2, txtCountDown, imgTimeBg;
    std::vector<plat::Ref<plat::UITexture>> spriteLst;

protected:
    void OnDestroyed() override;

private:
    int32_t Price(int k) const;
    SelectBtn* Stake(int k) const;
    void Support(int side);
    void Confirm(int side, int32_t stake);
    void ShowSupport(const ZhenYingBiWuVo& vo);
    void ReportSpend();
    // A bet sent and not yet seen on the bout: its spend is reported once the bout shows it,
    // and a refusal (which shows nothing) reports nothing.
    struct Pending {
        int32_t stake = 0;
        int32_t balance = 0; // after the stake
    } pending_;
    BusListeners listeners_;
};
