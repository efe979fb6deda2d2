#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/CallBack.h"
#include "battle/lineup/BuZhenOrder.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/BuZhenArgs.h"

class BuZhenCell;
class BuZhenGuide;
class BuZhenInfoCell;
class BuZhenSave;
class EndlessScrollView;
class GuideTipPanel;
class HeroVo;
class NowHeroInfo;
struct StaticHeroVo;

// The line-up editor (panels -97 for the campaign and 365 for the other modes): six slots on a
// stage, the heroes outside the line-up in rows of four, and placing by tap or moving by drag.
// Every change is one request; the editor redraws only when the server's push comes back.
class BuZhenPanel : public BasePanel, public BuZhenOrder {
public:
    PLAT_COMPONENT(BuZhenPanel)

    static constexpr float kDropRadius = 75;

    // The system and the line-up being edited; they keep their values after the panel closes.
    static int32_t buzhenSysId;
    static int32_t buzhenIndex;

    void Fields(plat::FieldVisitor& v) override;
    void SuperAwake() override {}

    void Create(int systemId);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const BuZhenArgs& record);
    void OnSaveSelect(int index);
    void UpdateUpHero();
    void UpdateHero();
    void UpdateGuiteTip();
    // The filter tabs: built afresh with tab -1 chosen; choosing a tab rebuilds the list from its top.
    void ShowPosBar();
    void SpringOnFinished(int pos);
    // While the strip scrolls, the tab nearest the marker is chosen.
    void OnClicpMove();
    void Reset();

    static std::shared_ptr<HeroVo> FindHero(int32_t index);
    static const StaticHeroVo* Row(int32_t templateId);
    static void PlaySound(const std::string& name);
    static void OpenHero(const std::shared_ptr<HeroVo>& hero, int slot, int sysId);
    static std::string SysTitle(int sysId);
    static int CampaignLevel();
    static int RebirthCount();
    // The assist-hero markers of a hero template, from three rebirths on: the group shows only
    // when an assist hero is found.
    static void DrawZhuZhan(int32_t templateId, plat::GameObject* group, const std::vector<plat::Ref<plat::UISprite>>& markers);

    std::vector<plat::Ref<plat::UISprite>> imgZhuZhan;
    plat::Ref<plat::GameObject> groupZhuZhan;
    plat::Ref<plat::GameObject> stageUp;
    plat::Ref<plat::GameObject> stageDown;
    plat::Ref<plat::UILabel> imgSys;
    plat::Ref<NowHeroInfo> nowSelectHero;
    plat::Ref<plat::GameObject> groupSelect; // holds the selected hero's details
    plat::Ref<plat::UILabel> txtSelectName;
    plat::Ref<EndlessScrollView> myscroller;
    plat::Ref<EndlessScrollView> tabScrollView;
    plat::Ref<plat::GameObject> groupTab;
    plat::Ref<plat::GameObject> tsSelect;
    std::vector<plat::Ref<BuZhenCell>> heroCells;
    std::vector<plat::Ref<BuZhenInfoCell>> infoCells;
    std::vector<plat::Ref<plat::GameObject>> shangzhenEft;
    // Button tips 34, 78 and 86 over the hero list: a tap on any card presses them.
    plat::Ref<GuideTipPanel> guideTip34, guideTip78, guideTip86;
    plat::Ref<BuZhenGuide> buzhenGuide;
    plat::Ref<BuZhenSave> buzhenSave;
    int32_t nowSortPos = -1;
    float nowPos_y = 0;
    bool moveToTop = false;
    int32_t lastHeroNum = 0;
    // The rows the list was last built from (for tests and the benchmark).
    std::vector<std::vector<std::shared_ptr<HeroVo>>> rows;

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;

private:
    void OnBuZhen(const EventParam&);
    void OnHeroes(const EventParam&);
    void OnHeroRemoved(const EventParam&);
    void OnClickTip(const EventParam& tipId);
    void OnShangZhen(const EventParam&);
    void OnMove(const EventParam&);
    void OnClickStage(const EventParam&);
    void OnTab(const EventParam& position);
    // The position of a tab along the strip's axis.
    float TabPos(plat::GameObject* tab) const;
    void HideOtherBtns(BuZhenCell* keep);
    void ClickStageUp(plat::GameObject*);
    void ClickStageDown(plat::GameObject*);
    bool started_ = false;
    bool buildingTabs_ = false;
};
