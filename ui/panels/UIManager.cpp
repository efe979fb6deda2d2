#include "ui/panels/UIManager.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Split.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/ConfirmPanel.h"
#include "ui/panels/GlobalDefine.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/PaoMaDengPanel.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/PanelTemplateTable.h"
#include "ui/panels/TipsPanel.h"

UIManager* UIManager::instance = nullptr;
UIManagerHooks UIManager::hooks;

namespace {

bool ActiveInScene(const plat::Ref<plat::GameObject>& go) { return go && go->activeInHierarchy(); }

PanelPathFacts CurrentFacts() { return UIManager::hooks.facts ? UIManager::hooks.facts() : PanelPathFacts{}; }

} // namespace

UIManager::UIManager() {
    for (int layer = 0; layer < kLayerCount; ++layer) maxDepth[layer] = GlobalDefine::LayerDepthBase(layer);
}

UIManager::~UIManager() {
    if (instance == this) instance = nullptr;
}

void UIManager::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("center", center);
    v.Field("uiCamera", uiCamera);
    v.Field("Camera", Camera);
    v.Field("topLeft", topLeft);
    v.Field("topRight", topRight);
    v.Field("bottomLeft", bottomLeft);
    v.Field("bottomRight", bottomRight);
    v.Field("left", left);
    v.Field("right", right);
    v.Field("top", top);
    v.Field("bottom", bottom);
    v.Field("ifIPhoneX", ifIPhoneX);
}

void UIManager::StartUIManager() {
    instance = this;
    IUIManager::instance = this;
}

void UIManager::OnCreated() { StartUIManager(); }

void UIManager::OnDestroyed() {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &UIManager::DestroyPanel));
    OnDestroyManager();
    RemoveSuccessTipListener();
    if (instance == this) instance = nullptr;
    if (IUIManager::instance == this) IUIManager::instance = nullptr;
}

void UIManager::AddSuccessTipListener() {
    if (EventCenter::instance) EventCenter::instance->AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &UIManager::SuccessTip));
}

void UIManager::RemoveSuccessTipListener() {
    if (EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &UIManager::SuccessTip));
}

// ---- opening and finding

plat::GameObject* UIManager::Create(PANEL_ID panelId, const PanelArgs& args, int layerid) {
    plat::GameObject* go = Create(panelId, layerid);
    BasePanel* panel = go ? go->GetComponent<BasePanel>() : nullptr;
    if (panel) panel->Dispatch("OnArgs", [&] { panel->OnArgs(args); });
    return go;
}

plat::GameObject* UIManager::Create(PANEL_ID panelId, int layerid) {
    const int id = ToInt(panelId);
    if (plat::GameObject* open = GetPanelByIntId(id)) return open;

    const PanelPathFacts facts = CurrentFacts();
    if (hooks.systemOpenRule) {
        if (std::optional<SystemOpenRule> rule = hooks.systemOpenRule(id)) {
            if (rule->zhuansheng != 0 && facts.zhuanshen < rule->zhuansheng) {
                CreateTipsPanel(std::to_string(rule->zhuansheng) + "转后开启");
                return nullptr;
            }
            if (rule->zhuansheng == 0 && facts.openLevel <= rule->openLevel && facts.zhuanshen < 1) {
                std::vector<std::string> parts = plat::Split(hooks.levelName ? hooks.levelName(rule->openLevel) : "", "-");
                if (parts.size() >= 3) {
                    CreateTipsPanel("通关" + parts[1] + "-" + parts[2] + "后解锁");
                } else {
                    plat::Log::Error("UI: panel " + std::to_string(id) + " locked by level " +
                                     std::to_string(rule->openLevel) + ", whose name gives no chapter and stage");
                }
                return nullptr;
            }
        }
    }

    PanelPathChoice choice = PanelTemplateTable::SelectPath(id, facts);
    if (!choice.tip.empty()) {
        CreateTipsPanel(choice.tip);
        return nullptr;
    }
    if (choice.path.empty()) {
        plat::Log::Info("UI: panel " + std::to_string(id) + " has no template");
        return nullptr;
    }
    return Open(id, choice.path, layerid, false);
}

plat::GameObject* UIManager::AddLuaPanel(int panelId, const std::string& path, int layerid) {
    if (plat::GameObject* open = GetPanelByIntId(panelId)) return open;
    return Open(panelId, path, layerid, true);
}

plat::GameObject* UIManager::Open(int panelId, const std::string& path, int layerid, bool scriptPanel) {
    plat::GameObject* parent = center ? center.Get() : gameObject();
    plat::GameObject* go = PanelLoader::Instantiate(path, parent);
    if (!go) {
        plat::Log::Error("UI: panel " + std::to_string(panelId) + " template " + path + " could not be loaded");
        return nullptr;
    }
    BasePanel* panel = go->GetComponent<BasePanel>();
    if (!panel) {
        plat::Log::Error("UI: panel " + std::to_string(panelId) + " template " + path + " has no panel component");
        go->runtime()->Destroy(go);
        return nullptr;
    }
    goList.emplace_back(go);
    nowId = panelId;
    const int layer = layerid == kDefaultLayer ? GlobalDefine::GetLayerIndex(panelId) : layerid;
    panel->nowLayer = layer;
    panel->Dispatch("Show", [panel] { panel->Show(); });
    if (scriptPanel) panel->intPanelId = panelId;
    if (layer >= 0 && layer < kLayerCount) {
        layerObjs[layer].emplace_back(panel);
        maxDepth[layer] = panel->AddDepth(maxDepth[layer] + 50);
    }
    CheckOpenSystem(nowId);
    return go;
}

plat::GameObject* UIManager::GetPanelByIntId(int panelId) const {
    for (const auto& ref : goList) {
        plat::GameObject* go = ref.Get();
        if (!go) continue;
        if (BasePanel* p = go->GetComponent<BasePanel>(); p && p->intPanelId == panelId) return go;
    }
    return nullptr;
}

bool UIManager::IsSameLayer(int id1, int id2) { return GlobalDefine::GetLayer(id1) == GlobalDefine::GetLayer(id2); }

// ---- closing

void UIManager::DestroyInt(int panelId) {
    if (panelId == nowId) nowId = 0;
    plat::GameObject* go = GetPanelByIntId(panelId);
    if (!go) {
        CloseOpenSystem(panelId);
        return;
    }
    BasePanel* panel = go->GetComponent<BasePanel>();
    go->SetName(kClosedName);
    goList.erase(std::find(goList.begin(), goList.end(), plat::Ref<plat::GameObject>(go)));

    const int layer = panel->nowLayer;
    if (layer >= 0 && layer < kLayerCount) {
        auto& list = layerObjs[layer];
        if (auto it = std::find(list.begin(), list.end(), plat::Ref<BasePanel>(panel)); it != list.end()) list.erase(it);
        RecomputeTop(layer);
    }
    panel->Dispatch("RemovePanel", [panel] { panel->RemovePanel(); });

    TimeLine* timeLine = TimeLine::GetInstance();
    if (panel->UseTween() && panel->deleteTime > 0 && timeLine) {
        // It stays on screen for its closing animation only: taps go to what lies beneath.
        for (plat::BoxCollider* box : go->GetComponentsInChildren<plat::BoxCollider>(true)) box->SetEnabled(false);
        timeLine->AddTimeEvent(TimeLineCall(this, &UIManager::DestroyPanel), panel->deleteTime,
                               EventParam(plat::ObjRef(go)), plat::ObjRef(gameObject()));
        panel->Dispatch("DestroyAnimation", [panel] { panel->DestroyAnimation(); });
    } else {
        go->runtime()->Destroy(go);
    }
    CloseOpenSystem(panelId);
}

void UIManager::RecomputeTop(int layer) {
    auto& list = layerObjs[layer];
    // Panels destroyed by other means (a scene change, a panel destroying itself) drop out here.
    list.erase(std::remove_if(list.begin(), list.end(), [](const plat::Ref<BasePanel>& p) { return !p; }), list.end());
    maxDepth[layer] = list.empty() ? GlobalDefine::LayerDepthBase(layer) : list.back()->GetMaxDepth();
}

void UIManager::DestroyPanel(const EventParam& obj) {
    const auto* ref = std::any_cast<plat::ObjRef>(&obj);
    if (!ref) return;
    if (auto* go = static_cast<plat::GameObject*>(ref->Get())) go->runtime()->Destroy(go);
}

void UIManager::ClearMainUpPanel(PANEL_ID keepPanel) {
    const int keep[] = {ToInt(keepPanel), ToInt(PANEL_ID::MainPanel)};
    std::vector<int> ids;
    for (auto it = goList.rbegin(); it != goList.rend(); ++it) {
        plat::GameObject* go = it->Get();
        BasePanel* p = go ? go->GetComponent<BasePanel>() : nullptr;
        if (!p || IsFlyIn(p->intPanelId) || std::find(std::begin(keep), std::end(keep), p->intPanelId) != std::end(keep))
            continue;
        ids.push_back(p->intPanelId);
    }
    for (int id : ids) DestroyInt(id);
}

bool UIManager::DestroyTopPanel() {
    for (int layer = kLayerCount - 1; layer >= 1; --layer) {
        auto& list = layerObjs[layer];
        list.erase(std::remove_if(list.begin(), list.end(), [](const plat::Ref<BasePanel>& p) { return !p; }), list.end());
        // The fly-ins carry prizes and unlocked icons over whatever is in view for a while after it
        // changed, and close by themselves: a press in that time is meant for the screen in view,
        // as it is over the overlays that say so.
        std::vector<plat::Ref<BasePanel>> screens;
        for (const auto& p : list)
            if (!IsFlyIn(p->intPanelId) && !p->backPassesOver) screens.push_back(p);
        if (screens.empty()) continue;
        BasePanel* top = CheckTopPanel(screens);
        if (!top) return false;
        if (top->TapBack()) return true;
        top->Dispatch("ClickCloseBg", [top] { top->ClickCloseBg(nullptr); }, plat::ScriptArg(static_cast<const plat::Object*>(nullptr)));
        return true;
    }
    return false;
}

bool UIManager::IsFlyIn(int panelId) {
    return panelId == ToInt(PANEL_ID::GuideIconFlyPanel) || panelId == ToInt(PANEL_ID::DropItemFlyPanel);
}

BasePanel* UIManager::CheckTopPanel(std::vector<plat::Ref<BasePanel>>& panels) {
    if (panels.empty()) return nullptr;
    BasePanel* last = panels.back().Get();
    if (!last) return nullptr;
    if (ActiveInScene(last->btnCloseBg)) return last;
    for (const auto& bg : last->closeBgs)
        if (ActiveInScene(bg)) return last;
    return nullptr;
}

// ---- per-frame functions

void UIManager::AddUpdate(const UpdateFunction& f) {
    auto e = std::make_shared<UpdateEntry>();
    e->f = f;
    updateList.push_back(std::move(e));
}

void UIManager::RemoveUpdate(const UpdateFunction& f) {
    for (auto it = updateList.begin(); it != updateList.end(); ++it)
        if (!(*it)->removed && (*it)->f == f) {
            (*it)->removed = true;
            updateList.erase(it);
            return;
        }
}

void UIManager::Update() {
    PlaceWaitingTips();
    if (updateList.empty()) return;
    // A snapshot, so that adding or removing during the walk never skips or repeats an entry;
    // the removed flag keeps an entry removed meanwhile from being called.
    const auto snapshot = updateList;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (!(*it)->removed && (*it)->f) (*it)->f();
}

// ---- system-open prompt

void UIManager::CheckOpenSystem(int panelId) {
    if (!hooks.openSystemPrompt) return;
    std::optional<OpenSystemPrompt> row = hooks.openSystemPrompt(panelId);
    if (!row) return;
    if (OpenSystemModel* model = hooks.openSystemModel ? hooks.openSystemModel() : nullptr; model && model->HasOpenId(panelId))
        return;
    if (!row->panelDesc.empty())
        if (plat::GameObject* go = Create(PANEL_ID::OpenTipPanel); go && hooks.fillOpenTip) hooks.fillOpenTip(go, panelId);
    if (!row->dialog.empty())
        if (plat::GameObject* go = Create(PANEL_ID::JuQingDialogPanel); go && hooks.fillJuQingDialog)
            hooks.fillJuQingDialog(go, panelId);
}

void UIManager::CloseOpenSystem(int panelId) {
    // The note panel's own close would otherwise ask to close itself again, without end.
    if (panelId == ToInt(PANEL_ID::OpenTipPanel) || !hooks.openSystemPrompt) return;
    std::optional<OpenSystemPrompt> row = hooks.openSystemPrompt(panelId);
    if (!row || row->panelDesc.empty()) return;
    if (OpenSystemModel* model = hooks.openSystemModel ? hooks.openSystemModel() : nullptr; model && model->HasOpenId(panelId))
        return;
    Destroy(PANEL_ID::OpenTipPanel);
}

bool UIManager::MaxUpPanel(PANEL_ID /*panelId*/) {
    for (int layer = 1; layer <= 5; ++layer)
        for (const auto& p : layerObjs[layer]) {
            const int id = p ? ToInt(p->panelId) : 0;
            if (id >= 3005 && id <= 3008) return false;
        }
    return true;
}

// ---- dialogs, tips, marquee

void UIManager::CreateConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK,
                                   const EventParam& paramOK, const CallBackFunctionWithObject& Cancel,
                                   const EventParam& paramCancel, const std::string& strTitle,
                                   const std::string& strOK, const std::string& strCancel) {
    int layer = kDefaultLayer;
    if (confirmOnTop) {
        // On the top layer, stacked above whatever is there: a full-screen mask of a lower layer
        // (the opening comic, a guide) would otherwise cover the dialog and take its taps. A
        // dialog open lower down gives way to the question, as an open dialog is refilled.
        layer = kLayerCount - 1;
        if (plat::GameObject* open = GetPanelById(PANEL_ID::ConfirmPanel))
            if (BasePanel* p = open->GetComponent<BasePanel>(); p && p->nowLayer != layer) Destroy(PANEL_ID::ConfirmPanel);
    }
    plat::GameObject* go = Create(PANEL_ID::ConfirmPanel, layer);
    ConfirmPanel* dialog = go ? go->GetComponent<ConfirmPanel>() : nullptr;
    if (!dialog) {
        plat::Log::Error("UI: no confirm dialog for \"" + desc + "\"");
        return;
    }
    nowConfirmPanel = dialog;
    dialog->Create(desc, OK, paramOK, Cancel, paramCancel, strTitle, strOK, strCancel);
}

void UIManager::CreateTopConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK,
                                      const EventParam& paramOK, const CallBackFunctionWithObject& Cancel,
                                      const EventParam& paramCancel, const std::string& strTitle,
                                      const std::string& strOK, const std::string& strCancel) {
    // Through the overridable dialog, so that a scene's own version still runs; the base opens it
    // on the top layer while this is set.
    confirmOnTop = true;
    CreateConfirmPanel(desc, OK, paramOK, Cancel, paramCancel, strTitle, strOK, strCancel);
    confirmOnTop = false;
}

bool UIManager::HasConfirmPanel() {
    ConfirmPanel* dialog = nowConfirmPanel.Get();
    return dialog && GetPanelById(PANEL_ID::ConfirmPanel) == dialog->gameObject();
}

void UIManager::PressConfirmCancel() {
    if (HasConfirmPanel()) nowConfirmPanel->BtnClick(nowConfirmPanel->btnCancel.Get());
}

void UIManager::CreateTipsPanel(const std::string& desc) {
    if (plat::Ref<TipsPanel> tip = NewWaitingTip(desc)) askedTips.push_back(tip);
}

void UIManager::PlaceInSharedSlot(TipsPanel& tip) {
    tip.PlaceAt({0, float(200 - 50 * tipIndex), 0}, TipBand::kRise);
    tipIndex += 1;
    if (tipIndex > 5) tipIndex = 0;
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &UIManager::ClearTipIndex), 2.0f, {}, plat::ObjRef(gameObject()));
}

void UIManager::ClearTipIndex(const EventParam&) { tipIndex = std::max(0, tipIndex - 1); }

plat::Ref<TipsPanel> UIManager::NewWaitingTip(const std::string& desc) {
    plat::GameObject* go = PanelLoader::Instantiate("UI/PublicPanel/TipsPanel", center ? center.Get() : gameObject());
    TipsPanel* tip = go ? go->GetComponent<TipsPanel>() : nullptr;
    if (!tip) {
        plat::Log::Error("UI: tip not shown: " + desc);
        if (go) go->runtime()->Destroy(go);
        return {};
    }
    tip->Create(desc);
    // Held back unstarted: its life and its rise begin when it is placed.
    go->SetActive(false);
    tip->waitingSince = go->runtime()->clock().unscaledTime;
    // A tip's coming changes nothing in view (its panel is not watched): it is placed by the
    // band last measured, unless the screen changed since.
    placeAgain = true;
    return plat::Ref<TipsPanel>(tip);
}

void UIManager::CreateRewardTips(const std::vector<std::string>& lines) {
    for (const std::string& desc : lines)
        if (plat::Ref<TipsPanel> tip = NewWaitingTip(desc)) waitingTips.push_back(tip);
    while (waitingTips.size() > kMaxWaitingTips) {
        if (TipsPanel* old = waitingTips.front().Get()) old->gameObject()->runtime()->Destroy(old->gameObject());
        waitingTips.erase(waitingTips.begin());
    }
}

bool UIManager::PanelsMoving() const {
    const plat::GameObject* parent = center ? center.Get() : gameObject();
    if (!parent) return false;
    // A closed panel shows its closing animation under its new name until it goes.
    for (const auto& child : parent->children())
        if (child->name() == kClosedName && !child->IsDestroying() && child->activeInHierarchy()) return true;
    // Any one-off tween of a panel in view: its opening, a result's title popping in, its buttons
    // sliding up. Those a panel plays itself are not among its opening tweens, and the band
    // found while they play is not the one they leave. The tips' own and the fly-ins' cross the
    // screen and hold nothing back.
    const plat::Runtime* rt = parent->runtime();
    for (const plat::Tween* t : plat::Tween::Playing()) {
        const plat::GameObject* go = t->gameObject();
        if (t->style != plat::TweenStyle::Once || !go || go->runtime() != rt) continue;
        if (go->GetComponentInParent<BasePanel>() && !PassedOver(go)) return true;
    }
    return false;
}

bool UIManager::TipPassesOver(const plat::GameObject& go) {
    if (go.GetComponent<TipsPanel>()) return true;
    const BasePanel* panel = go.GetComponent<BasePanel>();
    // A closed panel stays in view for its closing animation only; the fly-ins cross the screen.
    return panel && (go.name() == kClosedName || IsFlyIn(panel->intPanelId));
}

bool UIManager::PassedOver(const plat::GameObject* go) {
    for (; go; go = go->parent())
        if (TipPassesOver(*go)) return true;
    return false;
}

void UIManager::TakeBack(std::vector<plat::Ref<TipsPanel>>& rising, std::vector<plat::Ref<TipsPanel>>& waiting,
                         const std::vector<plat::Rect>& cover, bool wholeWay) {
    std::vector<plat::Ref<TipsPanel>> back;
    for (auto it = rising.begin(); it != rising.end();) {
        TipsPanel* tip = it->Get();
        const plat::Rect at = wholeWay ? tip->Path() : tip->spBg ? tip->spBg->WorldRect() : plat::Rect{};
        if (std::none_of(cover.begin(), cover.end(), [&](const plat::Rect& r) { return at.Overlaps(r); })) {
            ++it;
            continue;
        }
        const std::string desc = tip->txtDesc ? tip->txtDesc->text() : std::string();
        tip->gameObject()->runtime()->Destroy(tip->gameObject());
        it = rising.erase(it);
        if (plat::Ref<TipsPanel> again = NewWaitingTip(desc)) back.push_back(again);
    }
    waiting.insert(waiting.begin(), back.begin(), back.end());
}

namespace {

// The size of the largest of a group of tips.
std::pair<float, float> TipSize(const std::vector<plat::Ref<TipsPanel>>& tips) {
    float width = 0, height = 0;
    for (const auto& t : tips)
        if (plat::UISprite* bg = t->spBg.Get()) {
            width = std::max(width, float(bg->width()));
            height = std::max(height, float(bg->height()));
        }
    return {width, height};
}

// As many of `tips` as fit among `taken`, shown and moved to `rising`; false when none fits.
bool PlaceInBand(std::vector<plat::Ref<TipsPanel>>& tips, std::vector<plat::Ref<TipsPanel>>& rising,
                 const std::vector<TipBand::Kept>& taken, float minRise = TipBand::kMinRise) {
    const auto [width, height] = TipSize(tips);
    const std::optional<TipBand::Placement> at = TipBand::Find(taken, width, height, int(tips.size()), minRise);
    if (!at) return false;
    for (int i = 0; i < at->count; ++i) {
        TipsPanel* tip = tips[std::size_t(i)].Get();
        tip->PlaceAt({at->x, at->top - TipBand::kStep * float(i), 0}, at->rise);
        rising.emplace_back(tip);
    }
    tips.erase(tips.begin(), tips.begin() + at->count);
    return true;
}

} // namespace

UIManager::PanelMark UIManager::Mark(const plat::UIPanel& panel) {
    return {&panel, panel.gameObject()->TransformPoint({0, 0, 0}), panel.hasClipping() ? panel.WorldClipRect() : plat::Rect{},
            panel.alpha()};
}

bool UIManager::ViewChanged() {
    const std::uint64_t generation = plat::UIPanel::ViewGeneration();
    if (generation != viewGeneration) {
        // Widgets shown or hidden, panels opened or closed: the panels to watch are taken anew,
        // leaving out the tips', which move all the time they rise.
        viewGeneration = generation;
        panelMarks.clear();
        std::vector<plat::UIPanel*> panels;
        plat::UIPanel::CollectPanels(*gameObject()->runtime(), panels);
        for (const plat::UIPanel* p : panels)
            if (!PassedOver(p->gameObject())) panelMarks.push_back(Mark(*p));
        return true;
    }
    bool changed = false;
    for (PanelMark& m : panelMarks) {
        const PanelMark now = Mark(*m.panel);
        if (now.at == m.at && now.clip == m.clip && now.alpha == m.alpha) continue;
        m = now;
        changed = true;
    }
    return changed;
}

bool UIManager::BandOnScreen(const std::vector<TipBand::Kept>& blocked, const TipsPanel& tip, float minRise) {
    const plat::UISprite* bg = tip.spBg.Get();
    if (!bg) return false;
    const std::tuple<int, int, int, float> asked{measures, bg->width(), bg->height(), minRise};
    if (asked != bandAsked) {
        bandAsked = asked;
        bandFree = TipBand::Find(blocked, float(bg->width()), float(bg->height()), 1, minRise).has_value();
    }
    return bandFree;
}

void UIManager::PlaceWaitingTips() {
    const auto gone = [](const plat::Ref<TipsPanel>& t) { return !t || t->gameObject()->IsDestroying(); };
    const std::size_t risingBefore = risingTips.size() + askedRising.size();
    for (auto* list : {&waitingTips, &risingTips, &askedTips, &askedRising, &sharedTips})
        list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
    // A tip that ended its rise leaves its way to the next group.
    if (risingTips.size() + askedRising.size() != risingBefore) placeAgain = true;
    if (waitingTips.empty() && risingTips.empty() && askedTips.empty() && askedRising.empty() && sharedTips.empty()) {
        tipViewBefore.clear();
        tipBlocked.clear();
        viewGeneration = 0; // measured afresh when tips come again
        return;
    }
    // The screen is measured when what is in view changes, frame after frame until what stands
    // still in it stays the same (for kSettleFrames at most), and not again until the next change.
    if (ViewChanged()) settleFrames = kSettleFrames;
    // While a tip rises in a band the screen is measured in the frames where a panel moves and
    // where something drawn by the panels came to rest: what slides, pops or flies in without a
    // change the panels see (a result's title, a tab sliding in, a rocket stopping) must still
    // take the tip back as it comes to stand on its way. A screen at rest is not walked again
    // for the frames of the rise, nor for a button that only breathes in place or figures that
    // keep walking; it is measured once more where the panels came to rest.
    const bool moving = PanelsMoving();
    const bool rising = !risingTips.empty() || !askedRising.empty();
    const bool cameToRest = plat::GameObject::SomeCameToRest();
    if (rising && (moving || cameToRest)) settleFrames = std::max(settleFrames, 1);
    if (!moving && panelsWereMoving) settleFrames = std::max(settleFrames, 1);
    panelsWereMoving = moving;
    bool measured = false, stillKnown = false;
    if (settleFrames > 0) {
        const plat::Runtime& rt = *gameObject()->runtime();
        std::vector<TipBand::Kept> now = TipBand::InView(rt, &UIManager::TipPassesOver);
        // What stands still is told by the frame before: after frames unmeasured, all that is
        // in view counts as standing, the moving too, until the next frame tells them apart.
        stillKnown = measuredFrame + 1 == rt.clock().frameCount;
        if (!stillKnown) {
            tipViewBefore = now;
            settleFrames = std::max(settleFrames, 2);
        }
        measuredFrame = rt.clock().frameCount;
        std::vector<TipBand::Kept> still = TipBand::Still(now, tipViewBefore);
        // Settled once what stands still is what stood still the frame before (whatever keeps
        // moving, a walking figure, stays out).
        const bool settled = still.size() == tipBlocked.size() && TipBand::Still(still, tipBlocked).size() == still.size();
        tipBlocked = std::move(still);
        settleFrames = settled ? 0 : settleFrames - 1;
        measured = true;
        ++measures;
        tipViewBefore = std::move(now);
    }
    plat::GameObject* parent = center ? center.Get() : gameObject();

    if (stillKnown) {
        // A text or control that came to stand on the way of a tip rising in a band (a result
        // showing its buttons, a bar coming back, a pop-up opening) takes the tip back; it waits
        // for room again, first in line. Seen once, as it comes, it is kept clear of the rest of
        // the tip's way. Not on a measure that cannot yet tell what stands from what passes by
        // (a figure walking under the tip).
        std::vector<plat::Rect> shown;
        for (const TipBand::Kept& k : tipBlocked) shown.push_back(k.rect);
        TakeBack(risingTips, waitingTips, shown, true);
        TakeBack(askedRising, askedTips, shown, true);
    }
    if (waitingTips.empty() && askedTips.empty()) return;
    // Only once the panels have come to rest: a screen opening with the tips (a result, a reward
    // pop-up) is measured where it stops, not on its way in.
    const double clock = gameObject()->runtime()->clock().unscaledTime;
    const auto waitedLong = [clock](const std::vector<plat::Ref<TipsPanel>>& l) {
        return !l.empty() && clock - l.front()->waitingSince >= kLongestWait;
    };
    const bool again = placeAgain;
    const bool overdue = waitedLong(askedTips) || waitedLong(waitingTips);
    if (!measured && !again && !overdue) return;
    // A screen that never stops moving holds them back no longer than kLongestWait.
    placeAgain = moving;
    if (placeAgain && !overdue) return;
    // Bands are found in screen space and the tips placed under `center`.
    const plat::Vec3 origin = parent->TransformPoint({0, 0, 0});
    const auto local = [&origin](plat::Rect r) { return plat::Rect{r.x - origin.x, r.y - origin.y, r.width, r.height}; };
    std::vector<TipBand::Kept> blocked = tipBlocked;
    for (TipBand::Kept& k : blocked) k.rect = local(k.rect);

    // A tip that has waited kLongestWait on a screen with no band for it still shows: it rises in
    // the shared slots, so that the player learns what it says.
    // An answer may rise less, or not at all; an unasked tip needs a band it rises kMinRise in.
    for (auto* list : {&askedTips, &waitingTips})
        while (waitedLong(*list) && !BandOnScreen(blocked, *list->front(), list == &askedTips ? 0 : TipBand::kMinRise)) {
            list->front()->waitedOut = true;
            PlaceInSharedSlot(*list->front());
            sharedTips.push_back(list->front());
            list->erase(list->begin());
        }
    // The bands are sought again only when something changed.
    if ((waitingTips.empty() && askedTips.empty()) || (!measured && !again)) return;

    // Tips on their way keep the rest of their way: a group placed now rises clear of them.
    std::vector<TipBand::Kept> taken = blocked;
    for (const auto* list : {&askedRising, &sharedTips})
        for (const auto& t : *list) taken.push_back({local(t->Path()), t->gameObject()});

    if (!askedTips.empty()) {
        // What answers a tap goes first and at once: in a band clear of the other answers, where
        // the unasked make way for it; on a screen with no band, rising less, or not at all, in a
        // strip that holds it; in the shared slots on a screen with no room at all.
        const auto [width, height] = TipSize(askedTips);
        const std::optional<TipBand::Placement> any = TipBand::Find(blocked, width, height, 1, 0);
        const float minRise = any && any->rise >= TipBand::kMinRise ? TipBand::kMinRise : 0;
        if (!any) {
            for (const auto& t : askedTips) {
                PlaceInSharedSlot(*t);
                sharedTips.push_back(t);
            }
            askedTips.clear();
        } else if (PlaceInBand(askedTips, askedRising, taken, minRise)) {
            std::vector<plat::Rect> answers;
            for (const auto& t : askedRising) answers.push_back(t->Path());
            TakeBack(risingTips, waitingTips, answers, true);
        }
        return;
    }
    // The unasked, one group at a time, where the screen has a band.
    if (risingTips.empty() && BandOnScreen(blocked, *waitingTips.front(), TipBand::kMinRise)) PlaceInBand(waitingTips, risingTips, taken);
}

void UIManager::CreatePaoMaDengPanel(const std::string& desc) {
    paoMaDengList.push_back(desc);
    if (paoMaDengList.size() == 1) ShowPaoMaDeng();
}

void UIManager::ShowPaoMaDeng() {
    if (paoMaDengList.empty()) return;
    plat::GameObject* go = PanelLoader::Instantiate("UI/PublicPanel/PaoMaDengPanel", center ? center.Get() : gameObject());
    PaoMaDengPanel* strip = go ? go->GetComponent<PaoMaDengPanel>() : nullptr;
    if (!strip) {
        plat::Log::Error("UI: marquee not shown: " + paoMaDengList.front());
        return;
    }
    strip->Create(paoMaDengList.front(), CallFunction(this, &UIManager::ShowPaoMaDeng));
}

void UIManager::RemovePaoMaDeng() {
    if (!paoMaDengList.empty()) paoMaDengList.erase(paoMaDengList.begin());
}

void UIManager::AddRelinkPanel() {
    if (relinkPanel) return;
    relinkPanel = Create(PANEL_ID::ReLinkPanel);
}

void UIManager::RemoveRelinkPanel() {
    if (!relinkPanel) return;
    Destroy(PANEL_ID::ReLinkPanel);
    relinkPanel = {};
}

plat::GameObject* UIManager::CreateRoleUpPanel() {
    return PanelLoader::Instantiate("UI/RoleInfoPanel/RoleUpPanel", center ? center.Get() : gameObject());
}
