#pragma once
#include <array>
#include <optional>
#include <vector>

#include "core/BusListeners.h"
#include "home/model/HuoBanVo.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/JiaYuanArgs.h"

class JiaYuanModel;
class JiaYuanZhuangBanStage;
class SpineHeroView;
struct StaticJiaYuanChongWuVo;
struct StaticJiaYuanFeiQiuVo;
struct StaticJiaYuanZhuWuVo;

// The screen of one home: the yard with the house, fields, monument and its summoned figure, the
// pet, the decoration stage and the buttons to every other home panel. The own home is panel
// 1106 (Create(0)); a visited home is panel 1114 (Create(1)), read-only but for a like and the
// items left in it.
class JiaYuanPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanPanel)
    static constexpr const char* kExtraMap = "UI/JiaYuanPanel/JiaYuanMap2";
    static constexpr const char* kFigure = "UI/BattlePanel/SpineActiveView";
    static constexpr int32_t kStockFigure = 80000001;
    static constexpr int64_t kHalfDay = 43200000;
    static constexpr int64_t kDay = 86400000;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ClosePanel() override;

    void Create(int type);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const JiaYuanArgs& record);
    void ShowView(const EventParam& = {});
    void UpdateRoleVo(const EventParam& = {});
    void ShowLog();
    void SaveReadLog();
    void InitMap();
    void KuoJian();
    void ShowHero(const EventParam& = {});
    void FullScreen();
    void FullScreenOff();
    void ChangeAnim(const EventParam& = {});
    void OnCloseZhuangBanMenu();
    void BtnClick(plat::GameObject* btn);

    // The shown home: the visited one for type 1, else the own one; none without player data.
    JiaYuanModel* NowModel() const;

    // The harvest-all and collect-all texts for the own home at `now`; empty when nothing is
    // ripe or ready.
    static std::string HarvestAllText(const JiaYuanModel& m, int64_t now);
    static std::string CollectAllText(const JiaYuanModel& m, int64_t now);
    static bool HasRipeField(const JiaYuanModel& m, int64_t now);
    static bool HasReadyHouseWorker(const JiaYuanModel& m, int64_t now);

    int type = 0;
    const StaticJiaYuanZhuWuVo* staticZhuWuVo = nullptr;
    const StaticJiaYuanFeiQiuVo* staticFeiQiuVo = nullptr;
    const StaticJiaYuanChongWuVo* staticChongWuVo = nullptr;
    bool blTsNongTian = false, blTsZhuWu = false, blTsChongWu = false, blFeiQiu = false;
    plat::Ref<SpineHeroView> heroView;
    int lastKuoJian = -1;
    bool ifAddMap = false;
    plat::Ref<plat::GameObject> scrollViewTrans;
    // The partners the resident cells show, in the order nongtianHero0/1, feiqiuHero0/1,
    // chongwuHero0/1; an empty place has none.
    std::array<std::optional<HuoBanVo>, 6> heroPicks;

    // View parts.
    plat::Ref<plat::GameObject> bg, mapContainer, groupNormal, zhuangBanMenu, notchField;
    plat::Ref<plat::UIPanel> scrollView, softClip;
    plat::Ref<JiaYuanZhuangBanStage> zhuangBan;
    plat::Ref<plat::GameObject> btnHouse, btnPet, btnFarm, btnMonument, btnShop, btnZhuangBan, btnBaiFang, btnDialog,
        btnWork, btnStreet, btnDianZan, btnYiDianZan, btnFullScreen, btnFullScreenOff, btnHide, btnShow, btnKuoJian,
        btnHuDong, workPts;
    std::vector<plat::Ref<plat::BoxCollider>> boxes;
    plat::Ref<plat::UITexture> imgHouse, imgMonument;
    plat::Ref<plat::UILabel> txtDianZan, txtExp, txtGold, txtRmb, txtFeiQiu, txtName;
    plat::Ref<plat::GameObject> tsFeiQiu;
    plat::Ref<plat::BoxCollider> boxFeiQiu;
    std::vector<plat::Ref<plat::GameObject>> nongTianCell;
    plat::Ref<plat::GameObject> chongwuCell, nongtianHero0, nongtianHero1, feiqiuHero0, feiqiuHero1, chongwuHero0,
        chongwuHero1, talkController;
    std::vector<plat::Ref<plat::Tween>> tsNongTian, tsZhuWu, tsChongWu, twsFeiQiu;
    plat::Ref<plat::GameObject> JiaYuanCountDownZhuWu, JiaYuanCountDownNongTian, JiaYuanCountDownFeiQiu,
        JiaYuanCountDownChongWu;

protected:
    void OnDestroyed() override;
    void OnApplicationQuit() override;

private:
    void Pulse(std::vector<plat::Ref<plat::Tween>>& tweens, bool& flag, bool on, bool stopAllowed = true);
    void ShowFigure(const JiaYuanModel& m);
    void ShowLikes(const JiaYuanModel& m);
    void SetBoxes(bool on);
    void ShowPetCell(const JiaYuanModel& m);
    void ShowButtons(bool on);
    void TapFigure();
    void BackToIdle(const EventParam& = {});
    void OpenHouse();
    std::vector<HuoBanVo> Workers() const; // the own partners of kinds 2 to 4, for ShowHero
    BusListeners listeners_;
    plat::Ref<plat::GameObject> extraMap_;
    std::vector<HuoBanVo> shownWorkers_;
    bool started_ = false;
    bool created_ = false;
    bool heroesShown_ = false;
};
