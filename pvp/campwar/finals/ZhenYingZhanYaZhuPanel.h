#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "pvp/finals/YaZhuPanelBase.h"
#include "pvp/finals/YaZhuSquads.h"

class HeroStarComponent;
class ZhenYingBiWuVo;
struct StaticZhenYingZhanYaZhuVo;

// The bet popup of one finals bout (panel 1132): both players with their three squads, the
// bet window's countdown, the three stakes in the bout's currency and the two support buttons.
class ZhenYingZhanYaZhuPanel : public YaZhuPanelBase {
public:
    PLAT_COMPONENT(ZhenYingZhanYaZhuPanel)

    // The stake position chosen last in any popup (0 price1, 1 price2, 2 price3); kept while
    // the client runs.
    static int lastChoose;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // Called by the board's row right after opening the popup.
    void Create(const ZhenYingBiWuVo& bout);
    using BasePanel::Show;
    void Show(const EventParam&);
    void radioChangeHandler(int value);

    // The bout is looked up by number at each use, so a replaced bout list never leaves the
    // popup holding a dead record.
    ZhenYingBiWuVo* Bout() const;
    bool WindowOpen() const;

    int32_t rank = 0;
    const StaticZhenYingZhanYaZhuVo* staticZhenYingZhanYaZhuVo = nullptr;
    int32_t resourceType = 0;

    YaZhuSquads squads;
    plat::Ref<HeroStarComponent> heroStar1, heroStar2;
    plat::Ref<plat::UISprite> btnSupport0, btnSupport1;
    std::vector<plat::Ref<plat::UITexture>> spriteLst;

protected:
    plat::GameObject* SupportButton(int side) const override;
    void Support(int side) override;
    void Bet(int side, int32_t stake) override;

private:
    void ShowSupport(const ZhenYingBiWuVo& vo);
    void ReportSpend();
    // A bet sent and not yet seen on the bout: its spend is reported once the bout shows it,
    // and a refusal (which shows nothing) reports nothing.
    struct Pending {
        int32_t stake = 0;
        int32_t balance = 0; // after the stake
    } pending_;
};
