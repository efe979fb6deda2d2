#pragma once
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/CallBack.h"
#include "core/IUIManager.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/TipBand.h"
#include "ui/panels/UIManagerHooks.h"

namespace plat {
class UIPanel;
}
class BasePanel;
class PanelArgs;
class ConfirmPanel;
class TipsPanel;
struct SuccessTipMessage;

// The panel manager of the current scene: opens, finds, stacks and closes panels by id on the
// seven layers, and shows the common dialogs, tips, marquee and the result messages. Each scene
// brings a subclass on its UI root object; `instance` is the current one (and the core's
// IUIManager::instance).
class UIManager : public plat::Component, public IUIManager {
public:
    PLAT_COMPONENT(UIManager)

    using UpdateFunction = CallFunction;
    static constexpr int kDefaultLayer = -99999;
    static constexpr int kLayerCount = 7;

    static UIManager* instance;
    static UIManagerHooks hooks;

    UIManager();
    ~UIManager() override;
    void Fields(plat::FieldVisitor& v) override;

    virtual void StartUIManager();

    // Opening and finding. Create returns the open panel when the id is open already, and none
    // when the id is locked, has no template, or its template cannot be loaded.
    virtual plat::GameObject* Create(PANEL_ID panelId, int layerid = kDefaultLayer);
    // The same, then the panel reads `args` in its opening step (BasePanel::OnArgs): another
    // feature opens a screen with what it shows without including the screen's class.
    plat::GameObject* Create(PANEL_ID panelId, const PanelArgs& args, int layerid = kDefaultLayer);
    plat::GameObject* AddLuaPanel(int panelId, const std::string& path, int layerid = kDefaultLayer);
    plat::GameObject* GetPanelById(PANEL_ID panelId) const { return GetPanelByIntId(ToInt(panelId)); }
    plat::GameObject* GetPanelByIntId(int panelId) const;
    bool HadOpenPanel(int panelId) const { return GetPanelByIntId(panelId) != nullptr; }
    int NowPanelId() const { return nowId; }
    static bool IsSameLayer(int id1, int id2);

    // Closing, with the panel's closing animation.
    virtual void Destroy(PANEL_ID panelId) { DestroyInt(ToInt(panelId)); }
    virtual void DestroyInt(int panelId);
    void ClearMainUpPanel(PANEL_ID keepPanel = PANEL_ID::NONE);
    // The back key: closes the top panel through its close background (or taps its back button,
    // BasePanel::TapBack); false when it has none. The fly-ins and the overlays that let the key
    // pass (BasePanel::backPassesOver) are passed over.
    bool DestroyTopPanel() override;
    // The two layers of flying prizes and icons, which no page switch or back press closes.
    static bool IsFlyIn(int panelId);
    // The delayed destruction of a closed panel (argument: its ObjRef).
    void DestroyPanel(const EventParam& obj);

    // Per-frame functions for scripts, called last to first.
    void AddUpdate(const UpdateFunction& f);
    void RemoveUpdate(const UpdateFunction& f);

    // The system-open prompt on opening and closing a panel.
    void CheckOpenSystem(int panelId);
    void CloseOpenSystem(int panelId);
    // False while a guide overlay (3005 to 3008) is open in layers 1 to 5.
    bool MaxUpPanel(PANEL_ID panelId);

    // Common dialogs, tips, marquee, reconnect indicator.
    virtual void CreateConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK,
                                    const EventParam& paramOK = {}, const CallBackFunctionWithObject& Cancel = {},
                                    const EventParam& paramCancel = {}, const std::string& strTitle = "提示",
                                    const std::string& strOK = "确认", const std::string& strCancel = "取消") override;
    void CreateTopConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK, const EventParam& paramOK,
                               const CallBackFunctionWithObject& Cancel, const EventParam& paramCancel,
                               const std::string& strTitle, const std::string& strOK,
                               const std::string& strCancel) override;
    // A tip that answers a tap (a message, a refusal, what a claim brought): it rises as soon as
    // the panels are at rest, in a band of the screen in view clear of its texts, controls and
    // pictures (TipBand) and of the other answers still rising, where unasked tips make way for
    // it, or once such a band clears; on a screen with no band it rises less, or stands, in a
    // strip that holds it, and on a screen with no room at all it rises at once in the shared
    // slots, 50 apart from 200 down. A text or control coming to stand under it takes it back.
    virtual void CreateTipsPanel(const std::string& desc);
    // Tips that arrive unasked (the rewards of a fight, an idle wave or a result message): they
    // wait while a panel opens or closes or the screen in view leaves them no room, then rise
    // together in a band clear of its texts and controls (TipBand), one group at a time. A tip
    // that something still comes to stand under is taken back to wait again. At most
    // kMaxWaitingTips wait; more push out the oldest.
    void CreateRewardTips(const std::vector<std::string>& lines);
    static constexpr std::size_t kMaxWaitingTips = 6;
    // A tip that has waited this long (seconds of game time) on a screen with no band for it
    // rises in the shared slots all the same.
    static constexpr double kLongestWait = 2.0;
    // After a change in view the screen is measured again each frame until nothing in it moves,
    // for this many frames at most.
    static constexpr int kSettleFrames = 30;
    // What floating tips pass over, never keep clear of: tips, a panel closed and on its way out,
    // and the fly-ins.
    static bool TipPassesOver(const plat::GameObject& go);
    // Whether the object or one above it is passed over by floating tips.
    static bool PassedOver(const plat::GameObject* go);
    // The name a closed panel takes for its closing animation.
    static constexpr const char* kClosedName = "noneedpanel";
    virtual void CreatePaoMaDengPanel(const std::string& desc);
    void RemovePaoMaDeng();
    void AddRelinkPanel() override;
    void RemoveRelinkPanel() override;
    virtual plat::GameObject* CreateRoleUpPanel();
    void ClearTipIndex(const EventParam& = {});
    // The confirm dialog while it is open, and its Cancel button (the back key's last resort).
    bool HasConfirmPanel() override;
    void PressConfirmCancel() override;

    // Scene references; the manager places everything under `center`.
    plat::Ref<plat::GameObject> center;
    plat::Ref<plat::GameObject> uiCamera, Camera, topLeft, topRight, bottomLeft, bottomRight, left, right, top,
        bottom;
    bool ifIPhoneX = false;

    std::vector<plat::Ref<plat::GameObject>> goList; // open panels, in order of opening
    int nowId = 0;
    int tipIndex = 0;
    std::array<std::vector<plat::Ref<BasePanel>>, kLayerCount> layerObjs;
    std::array<int, kLayerCount> maxDepth{};
    plat::Ref<plat::GameObject> relinkPanel;
    std::string levelUpReward;
    std::vector<std::string> paoMaDengList;
    plat::Ref<ConfirmPanel> nowConfirmPanel;
    bool confirmOnTop = false; // set while CreateTopConfirmPanel fills the dialog

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;
    virtual void OnDestroyManager() {}
    // Listener of message 1004; the scene managers add it when they start.
    void SuccessTip(const EventParam& obj);
    void AddSuccessTipListener();
    void RemoveSuccessTipListener();

private:
    struct UpdateEntry {
        UpdateFunction f;
        bool removed = false;
    };

    plat::GameObject* Open(int panelId, const std::string& path, int layerid, bool scriptPanel);
    BasePanel* CheckTopPanel(std::vector<plat::Ref<BasePanel>>& panels);
    void RecomputeTop(int layer);
    void ShowPaoMaDeng();
    void PlaceWaitingTips();
    plat::Ref<TipsPanel> NewWaitingTip(const std::string& desc);
    void PlaceInSharedSlot(TipsPanel& tip);
    // The tips of `rising` over any of `cover` (where they are, or their whole way on) go back to
    // the front of `waiting`.
    void TakeBack(std::vector<plat::Ref<TipsPanel>>& rising, std::vector<plat::Ref<TipsPanel>>& waiting,
                  const std::vector<plat::Rect>& cover, bool wholeWay);
    bool PanelsMoving() const;
    // A panel in view as last seen: where it stands, its clip and its alpha.
    struct PanelMark {
        const plat::UIPanel* panel = nullptr;
        plat::Vec3 at;
        plat::Rect clip;
        float alpha = 1;
    };
    static PanelMark Mark(const plat::UIPanel& panel);
    // Whether what is in view changed since the frame before: a widget shown, hidden or moved to
    // another panel, a text or a size changed, a panel opened, closed, moved, scrolled, resized
    // or faded (the tips' own panels aside).
    bool ViewChanged();
    // Whether the screen as last measured has a band for one tip of this one's size, rising at
    // least `minRise`.
    bool BandOnScreen(const std::vector<TipBand::Kept>& blocked, const TipsPanel& tip, float minRise);
    void TipLevelUp();
    void HandleSuccess(const SuccessTipMessage& m);
    void HandleGetReward(const SuccessTipMessage& m);
    void HandleGroup(const SuccessTipMessage& m);
    void OpenRewardPanel();
    void OpenLightPanel(const std::string& rewards);
    void ShowRewardTips(const std::string& rewards);
    void ForceOutQuit(const EventParam&);

    std::vector<std::shared_ptr<UpdateEntry>> updateList;
    std::vector<plat::Ref<TipsPanel>> waitingTips, risingTips; // unasked
    std::vector<plat::Ref<TipsPanel>> askedTips, askedRising;  // answering a tap
    std::vector<plat::Ref<TipsPanel>> sharedTips;              // answering a tap where no band was
    // The texts and controls in view at the measure before, while reward tips wait or rise
    // (compared, never followed).
    std::vector<TipBand::Kept> tipViewBefore;
    std::vector<TipBand::Kept> tipBlocked; // what stood still in view at the last measure
    std::vector<PanelMark> panelMarks;
    std::uint64_t viewGeneration = 0;
    int settleFrames = 0;
    long measuredFrame = -2;     // the frame of the last measure
    bool panelsWereMoving = false;
    int measures = 0;
    // The last band asked for (the measure, the tip's size, its least rise) and the answer.
    std::tuple<int, int, int, float> bandAsked{-1, 0, 0, 0};
    bool bandFree = false;
    bool placeAgain = false; // panels were moving when tips were to be placed
};
