#pragma once
#include <cstdint>
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class Tween;
class UILabel;
class UITexture;
} // namespace plat
class BattlePanel;
class HeroIcon;
class SelectGroup;
class TweenController;
class MoNiZhanModel;

// The simulated battle (panel 1142): two camps of enemy heroes, the stake and the support,
// insurance, the start of the match, its replay inside the screen, and the ways to the
// support record and the rules.
class MoNiZhanPanel : public BasePanel {
public:
    PLAT_COMPONENT(MoNiZhanPanel)
    static constexpr const char* kBattleView = "UI/BattlePanel/BattlePanel";
    static constexpr const char* kHeroView = "UI/BattlePanel/SpineActiveView";
    static constexpr const char* kEnterEffect = "Effects/MoNiZhan/MoNiZhan";
    static constexpr int kBaoXianPrice = 50;

    // Last stake chosen in this process: 0 for 50, 1 for 100, 2 for 150.
    static int lastChoose;
    // The next redraw also refreshes the support, stake and insurance parts.
    static bool ifShuaXin;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView(const EventParam& = {});
    void ShowRedPoint();
    void ShowHeros();
    void BtnClick(plat::GameObject* btn);
    void IconClick(plat::GameObject* icon);
    void OnSelect(int value);
    // Sends the start of the supported match.
    void StartBattle();
    // The reminder's insurance went out: the match starts once the server shows uses bought.
    void StartAfterBaoXian() { waitBaoXian = true; }

    void OnModel(const EventParam& = {});
    void OnResult(const EventParam& = {});
    void OnBattle(const EventParam& = {});
    void OnRound(const EventParam& text);
    void OnPanelClose(const EventParam& closed);

    std::vector<plat::Ref<HeroIcon>> heroList1, heroList2;
    std::vector<plat::Ref<plat::GameObject>> group1, group2;
    plat::Ref<plat::GameObject> Heros, herosGroup, objOutOfTime;
    plat::Ref<plat::UITexture> map;
    plat::Ref<TweenController> tc;
    plat::Ref<plat::GameObject> btnZhiChi1, btnZhiChi2, btnYiZhiChi1, btnYiZhiChi2;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::GameObject> btnStart, btnBuyBaoXian, btnLog, btnInfo, btnSkip;
    plat::Ref<plat::UILabel> txtTime, txtBaoXianTime;
    plat::Ref<plat::GameObject> pt;
    plat::Ref<plat::GameObject> ChatPanel, btnChat, btnCloseChat;
    plat::Ref<plat::Tween> tw1, tw2;
    plat::Ref<plat::GameObject> battleContainer, groupRound;

    bool open = false;
    bool isStartBattle = false;
    bool waitBaoXian = false;
    plat::Ref<BattlePanel> battlePanel;
    std::vector<int32_t> lastHero1, lastHero2;

protected:
    void OnDestroyed() override;

private:
    void Support(int camp);
    void BuyBaoXian();
    void ShowCamp(const std::vector<int32_t>& ids, std::vector<plat::Ref<HeroIcon>>& icons,
                  std::vector<plat::Ref<plat::GameObject>>& slots, bool mirrored);
    void EndBattle();
    void ShowChat();
    BusListeners listeners_;
};
