#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Math.h"
#include "ui/panels/BasePanel.h"

class GuideTipPanel;
class MainBtnState;
class TweenOffset;
namespace plat {
class Tween;
class TweenPosition;
class UIDragScrollView;
class UILabel;
class UIPanel;
class UISprite;
} // namespace plat

// The main screen, opened by the main scene's manager for as long as the scene lives. Two views,
// switched by the bottom tab bar: the battle view on entry and the city view, a city map wider
// than the screen that carries the feature buttons. It runs the once-per-login idle screen and
// start-up prompts, the overflow prompts, the intro steps of a new role, achievement pop-ups,
// the refining timer and the payment overlay.
class MainPanel : public BasePanel {
public:
    PLAT_COMPONENT(MainPanel)

    static constexpr const char* splitString = "ABCDE";

    static constexpr float kDragFactor = 1.75f;
    static constexpr float kClipMin = -664.0f;
    static constexpr float kClipMax = 1434.0f;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void RoleInfo(const EventParam& obj = {});
    void ShowGuaJi(const EventParam& obj = {});
    void ShowGuide(const EventParam& obj = {});
    void ShowAchievement(const EventParam& obj = {});
    void ChangePanel(const EventParam& obj);
    void FenJie(const EventParam& obj = {});
    void PaySuccess(const EventParam& obj = {});
    void PayFail(const EventParam& obj = {});
    void GetSuccess(const EventParam& obj = {});
    void RongLian(const EventParam& obj = {});
    void MapTwOnFinish();
    void ClickChongZhi(const EventParam&) {}
    // A channel SDK's logout quits to the restart scene.
    void QuDaoLogout(const EventParam& obj = {});
    void OpenSystem(const EventParam&) {}

    // City view.
    void OpenPanel(plat::GameObject* btn);
    void UpdateBtnState(const EventParam& obj = {});
    void OnBtnDrag(plat::GameObject* dragObj, plat::Vec2 delta);
    void ScrollView(float x, float y);
    void GuideScroll();
    void UpdateTip(const EventParam& obj = {});
    void UpdateLaXiangPt(const EventParam& = {});
    void UpdateBossPt(const EventParam& = {});
    void UpdateFuBenPt(const EventParam& = {});
    void UpdateTeShuFuBenPt(const EventParam& = {});
    void UpdateWuJinPt(const EventParam& = {});
    void UpdateJJCPt(const EventParam& = {});
    void UpdateZhaoHuanPt(const EventParam& = {});
    void UpdateTuJianPt(const EventParam& = {});
    void UpdateTanSuoPt(const EventParam& = {});
    void UpdateShenQiPt(const EventParam& = {});
    void UpdateLianZhiPt(const EventParam& = {});
    void UpdateJueXingPt(const EventParam& = {});
    void UpdateXueZhanPt(const EventParam& = {});
    void UpdateMiGongPt(const EventParam& = {});
    void UpdateZhuZhanPt(const EventParam& = {});
    void UpdateZuDuiPt(const EventParam& = {});
    void UpdateJiaYuanPt(const EventParam& = {});
    void UpdateWeiMianZhanPt(const EventParam& = {});
    void UpdateZhanChangPt(const EventParam& = {});
    void UpdateXinYangShenXiangPt(const EventParam& = {});

    // The plane-war entry: the season's first visit opens the first-visit sign-up panel.
    static void OpenWeiMianZhanBaoMing();
    // Start-up prompts waiting behind the one on screen (see ShowNextPrompt).
    size_t PendingPrompts() const { return prompts_.size(); }

    plat::Ref<plat::GameObject> battleGroup, zhuchengGroup;
    // The holder of the chat strip.
    plat::Ref<plat::GameObject> chatPanel;
    plat::Ref<plat::UIPanel> scroller;
    plat::Ref<TweenOffset> toScroller;
    plat::Ref<plat::TweenPosition> tpScroller;
    plat::Ref<plat::UISprite> btnShop, btnZhaoMu, groupTuJian, btnFuBen, btnHeChengGuan, btnPVP, btnWuJin, btnBoss,
        btnLaXiang, btnSpecialFuBen, btnShenQi, btnJueXing, btnZuDui, btnWeiMianZhan, btnYuanZheng, btnXueZhan,
        btnLianZhi, btnTanSuo, btnZhuZhan, btnJiaYuan, btnZhanChang, btnXinYangShenXiang;
    plat::Ref<plat::GameObject> transWeiMianZhanEft;
    plat::Ref<plat::Tween> mapTw;
    std::vector<plat::Ref<plat::UIDragScrollView>> drags;
    std::vector<plat::Ref<plat::GameObject>> dragObjs;
    // Buttons beyond the 22 of the city map whose clicks reach OpenPanel (the button group's).
    std::vector<plat::Ref<plat::GameObject>> extraBtns;
    plat::Ref<MainBtnState> shopWenZi, jiuguanWenZi, tujianguanWenZi, fubenWenZi, hechengguanWenZi, jjcwenzi,
        wujinwenzi, bosswenzi, laxiangguanwenzi, teshufubenwenzi, yuanzhengwenzi, xuezhanwenzi, shenqiwenzi,
        juexingwenzi, tansuowenzi, lianzhiwenzi, zhuzhanwenzi, zuduiwenzi, jiayuanwenzi, weimianzhanwenzi,
        zhangchangwenzi, xinyangshenxiangwenzi;
    plat::Ref<plat::GameObject> tujianPt, zhaohuanPt, jjcPt, fubenPt, wujinPt, bossPt, teshufubenPt, laxiangPt,
        migongPt, xuezhanPt, tansuoPt, shenqiPt, jueXingPt, lianzhiPt, zhuzhanPt, zuduiPt, jiayuanpt, weimianzhanPt,
        zhanchangPt, xinyangshenxiangPt;
    plat::Color closeColor, openColor;
    plat::Ref<plat::UIPanel> payRect;
    plat::Ref<GuideTipPanel> guideTip15, guideTip35, guideTip36, guideTip37, guideTip38, guideTip39, guideTip40,
        guideTip42, guideTip45, guideTip47, guideTip48, guideTip51, guideTip53, guideTip55, guideTip57, guideTip61,
        guideTip72;
    // The player's name, as each role record brings it.
    plat::Ref<plat::UILabel> txtName;

    bool inMainCityView = false;
    float lastClearAssetTime = 0, lastGCTime = 0;
    bool initYinYue = false;
    bool ifMapTwFinish = false;
    bool showGuide = false;

protected:
    void OnDestroyed() override;

private:
    struct Prompt {
        std::string text;
        std::function<void()> ok;
        std::function<void()> onShow;
    };
    using Handler = void (MainPanel::*)(const EventParam&);
    struct Listener {
        int id;
        Handler handler;
    };
    static const std::vector<Listener>& Listeners();

    void ShowName(const EventParam& obj = {});
    void HidePayRect();
    void ClearOtherPanels();
    void ShowDot(const plat::Ref<plat::GameObject>& dot, bool on);
    void SetBtn(const plat::Ref<plat::UISprite>& btn, const plat::Ref<MainBtnState>& caption, bool open);
    void UpdateWeiMianZhanCaption();
    void OpenZhenYingZhan();
    void OpenJiaYuan();
    void QueuePrompt(std::string text, std::function<void()> ok, std::function<void()> onShow = {});
    void ShowNextPrompt(const EventParam& = {});
    void SetClipX(float offsetX);

    std::deque<Prompt> prompts_;
    bool promptShown_ = false;
    std::string shownText_;
    bool listening_ = false;
};
