#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class GuideTipPanel;
class WuJingModel;
struct StaticZhuanShenVo;

// The endless tower (358): the floors around the highest cleared, the sweep, the buff popup,
// the tower's line-up, shop and ranking, and the continuous challenge, whose next attack this
// screen sends when a tower battle's result closes.
class WuJinPanel : public BasePanel {
public:
    PLAT_COMPONENT(WuJinPanel)
    static constexpr const char* kBarLeft = "UI/WuJinPanel/WuJinBarLeft";
    static constexpr const char* kBarRight = "UI/WuJinPanel/WuJinBarRight";
    static constexpr int kBuZhenSystem = 6;
    static constexpr int kShopTab = 3;
    static constexpr int kRankTab = 2;

    // The buff in force when the last attack went; the battle viewer shows it.
    static int32_t LastBuff;
    // An attack from the floor detail is on its way; cleared when the battle viewer starts.
    static bool Attacking;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Draw(const EventParam& = {});
    void BtnClick(plat::GameObject* go);
    void StartLianXu();
    void UpdateLianXu(const EventParam& p);

    // True (both tips shown) once today's 300 challenges of the same floor are used.
    static bool DailyLimitReached();
    // Sends a challenge of the next floor and reports quest `quest` to the analytics.
    static void SendAttack(int32_t quest);
    // Battles of a continuous challenge; -1 (logged) for a reborn player without a rebirth row.
    static int LianXuCount(int32_t attackTime, int guajiLevel, int zhuanshen, const StaticZhuanShenVo* row);

    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::UILabel> txtSaoDang, txtBuff;
    plat::Ref<plat::GameObject> btnSaoDang, saodangPt, btnBuZhen, btnShop, btnRank, btnBuff, groupBuff,
        btnLianXuTiaoZhan, btnLianXuTiaoZhanCancel;
    plat::Ref<GuideTipPanel> guideTip128;
    bool ifScroll = true;

private:
    void ConfirmSaoDang(const EventParam&);
    void OnUpdateWuJing(const EventParam&);
    BusListeners listeners_;
};
