#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/Hook.h"

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/HeroPanelArgs.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
class Widget;
} // namespace plat
class EndlessScrollView;
class HeroPanelShuXingComponent;
class HeroPanelTiShengComponent;
class HeroVo;
class SelectGroup;
struct StaticHeroVo;

// The hero screen (panel -99): one owned hero at a time with its plate, lock and figure strip,
// paging through the heroes of one line-up, and three tabs (attributes, growth, equipment). The
// opener opens the panel by id with a HeroPanelArgs, which reaches Create; paging calls Create
// again on the open screen.
class HeroPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroPanel)

    static constexpr int kTabShuXing = 0, kTabTiSheng = 1, kTabEquip = 2;
    static constexpr const char* kShuXingTemplate = "UI/HeroPanel/New/HeroPanelShuXingComponent";
    static constexpr const char* kTiShengTemplate = "UI/HeroPanel/New/HeroPanelTiShengComponent";
    static constexpr const char* kEquipTemplate = "UI/HeroPanel/New/HeroPanelEquipComponent";
    static constexpr const char* kTitleBadgeFolder = "PicRes/chengjiu/LevelUpChengJiu/";

    // The equipment tab's own code, which comes with the equipment screens.
    struct EquipTabHooks {
        Hook<void(plat::GameObject* component, const std::shared_ptr<HeroVo>& hero, int depth)> create;
    };
    static EquipTabHooks equipTab;

    void Fields(plat::FieldVisitor& v) override;

    // buzhenPos -1 shows the hero without paging; otherwise the screen pages through the heroes
    // of line-up buzhenIndex. ifBuzhen: opened from a line-up screen (the close background works).
    void Create(std::shared_ptr<HeroVo> nowHero, int buzhenPos, bool ifBuzhen, int buzhenIndex);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const HeroPanelArgs& record);
    void OnSelect(int index);
    void ShowHero();
    void UpdateRedPoint();
    void ClosePanel() override;

    // Template parts.
    plat::Ref<plat::GameObject> groupHero, groupMain;
    plat::Ref<plat::UILabel> txtName, txtNameMain, txtJie;
    plat::Ref<plat::UISprite> imgColor, imgNameBg, imgLock, imgJueXing;
    std::vector<plat::Ref<plat::UISprite>> xxs;
    plat::Ref<plat::Widget> titleContainer;
    plat::Ref<plat::UITexture> imgChengHao, imgBg;
    plat::Ref<plat::GameObject> btnLeft, btnRight;
    plat::Ref<EndlessScrollView> heroViewScroll;
    plat::Ref<plat::GameObject> tsCenter, tsTab;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::GameObject> shuXingPt, tiShengPt, zhuangBeiPt;
    std::vector<plat::Ref<plat::GameObject>> fullScreenTs;

    // State.
    std::shared_ptr<HeroVo> nowHero;
    int32_t nowHeroIndex = 0;
    const StaticHeroVo* staticHero = nullptr;
    int nowSelectTab = 0;
    std::vector<std::shared_ptr<HeroVo>> buzhenHero;
    int buzhenIndex = 0;
    int buzhenPos = -1;
    int nowPos = -1;
    bool ifBuzhen = false;
    int lastHeroTempelateId = -1;
    int lastPiFu = -1;
    std::function<void()> endCall;
    plat::Ref<HeroPanelShuXingComponent> shuXingComponent;
    plat::Ref<HeroPanelTiShengComponent> tiShengComponent;
    plat::Ref<plat::GameObject> shuXingObj, tiShengObj, equipComponent;
    bool blTianFu = false, blJiNengMain = false, blJiNengHero = false, blShenQiMain = false, blShenQiHero = false,
         blDanYaoMain = false, blDanYaoHero = false, blZhuanSheng = false, blJueXing = false, blJinJie = false,
         blJiBan = false, blZhuZhan = false, blLeYuan = false;

protected:
    void SuperAwake() override;
    void Start() override;
    void Remove() override;

private:
    void ShowBuZhen();
    void ShowStatic();
    void ShowMain();
    void ShowChengHao();
    void ShowJueXing();
    void ShowGuideTip();
    void ShowEquipEnable();
    void Page(int step);
    void ShowOther(const std::shared_ptr<HeroVo>& hero);
    bool IsMainRole() const;
    plat::GameObject* MakeTab(const char* path);

    void BtnLeft(plat::GameObject*);
    void BtnRight(plat::GameObject*);
    void BtnLock(plat::GameObject*);
    void BtnChengHao(plat::GameObject*);
    void OnSelectDisable(int index);
    void OnSpringFinished(const EventParam&);
    void OnHeroPush(const EventParam&);
    void OnRoleInfo(const EventParam&);
    void OnFuben(const EventParam&);
    void OnZhuanShen(const EventParam&);
    void OnJueXing(const EventParam&);
    void OnDotEvent(const EventParam&);
    void OnTitle(const EventParam&);
    void OnChangeHeroView(const EventParam&);
    void OnHeroRemoved(const EventParam&);

    bool listening_ = false;
};
