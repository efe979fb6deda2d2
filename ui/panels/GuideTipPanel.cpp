/*
 * Carries a tutorial tip from its rule check through an optional fly-in to the press that ends it.
 * CheckActive asks the installed rule and then shows the tip, hides it, or leaves it hidden and
 * listening for panel closes; ShowAnim ends that wait and ClickTip ends a shown tip. What was
 * pressed or flown in is kept in the shared OpenSystemModel lists, so separate tips with the same
 * id agree. The static functions find or make a tip at another screen's anchor and drive these
 * same methods.
 */
#include "ui/panels/GuideTipPanel.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGuideTipPool.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/UIManager.h"

std::function<bool(const GuideTipPanel&)> GuideTipPanel::checkRule;
std::function<void(int)> GuideTipPanel::sendTip;
std::function<void(plat::GameObject*, const StaticGuideTipVo&)> GuideTipPanel::flyIn;

namespace {

OpenSystemModel* Model() { return DataPool::instance ? DataPool::instance->openSystemModel.get() : nullptr; }

bool Holds(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// The screens whose closing may let a waiting tip fly in.
bool FlyTrigger(int panelId) {
    return panelId == ToInt(PANEL_ID::BattleResultPanel) || panelId == ToInt(PANEL_ID::JUQING_GUOGUAN) ||
           panelId == ToInt(PANEL_ID::JuQingDialogPanel);
}

} // namespace

void GuideTipPanel::Fields(plat::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("active", active);
    v.Field("txtDesc", txtDesc);
}

void GuideTipPanel::OnCreated() {
    // Created by its first showing, the tip must not hide itself again.
    if (!active && gameObject()) gameObject()->SetActive(false);
    if (const StaticGuideTipVo* row = Row(); row && txtDesc) txtDesc->SetText(row->desc);
}

void GuideTipPanel::OnDestroyed() {
    ListenClose(false);
    // The timer is matched by this object and key 1, the pair ScheduleAudio uses, so an empty
    // callback is enough to remove it.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall::Keyed(this, 1, {}));
}

// Looked up each time: a tip can outlive a reload of the tables, and its row with them.
const StaticGuideTipVo* GuideTipPanel::Row() {
    const StaticDataPool* tables = StaticDataPool::instance;
    vo = tables && tables->staticGuideTipPool ? tables->staticGuideTipPool->GetStaticDataVo(id) : nullptr;
    return vo;
}

// Gives 0 without a pool or an installed hook. Callers need a row level strictly below this, so a
// row of level 0 or more then neither flies in nor takes a press.
int GuideTipPanel::IdleLevel() const {
    const DataPool* pool = DataPool::instance;
    return pool && pool->hooks.guajiLevel ? pool->hooks.guajiLevel() : 0;
}

void GuideTipPanel::Create(int tipId) {
    id = tipId;
    vo = nullptr;
    if (const StaticGuideTipVo* row = Row(); row && txtDesc) txtDesc->SetText(row->desc);
}

void GuideTipPanel::SetShown(bool shown) {
    active = shown;
    if (gameObject()) gameObject()->SetActive(shown);
}

bool GuideTipPanel::CheckActive() {
    // Any earlier wait is dropped first, so a tip that is now refused or shown at once does not
    // stay registered; only the fly-in branch below listens again.
    ListenClose(false);
    const StaticGuideTipVo* row = Row();
    if (!row) {
        SetShown(false);
        return false;
    }
    if (txtDesc) txtDesc->SetText(row->desc);
    if (!checkRule || !checkRule(*this)) {
        SetShown(false);
        return false;
    }
    const OpenSystemModel* model = Model();
    // A row with flyId 0 shows at once, and so does one whose fly-in already ran. A row with flyId
    // 3 whose id is not in openBtnsFirstId has to wait.
    if (row->flyId < 1 || (model && Holds(model->openBtnsFirstId, row->id))) {
        SetShown(true);
        // playedAudio is not set here but in PlayAudio, once the object is found visible, so a tip
        // hidden before the timer fires can still speak at a later showing.
        if (!playedAudio && !row->audio.empty()) ScheduleAudio(row->audio);
    } else {
        // Not done through SetShown, because a waiting tip counts as active while its object is
        // hidden. That is why ClickTip tests activeSelf as well as `active`.
        if (gameObject()) gameObject()->SetActive(false);
        ListenClose(true);
    }
    active = true;
    return true;
}

void GuideTipPanel::ListenClose(bool on) {
    // listening_ mirrors the registration, so asking twice for the same state does nothing, and
    // without an event center the flag stays as it was.
    if (on == listening_ || !EventCenter::instance) return;
    const CallBackFunctionWithObject cb(this, &GuideTipPanel::ShowAnim);
    if (on) EventCenter::instance->AddListener(GameEventTypeDefine::PnClose, cb);
    else EventCenter::instance->RemoveListener(GameEventTypeDefine::PnClose, cb);
    listening_ = on;
}

void GuideTipPanel::ShowAnim(const EventParam& obj) {
    // The event has to carry an ObjRef to the closed panel's object; with another payload, or a
    // panel that is no trigger, the tip goes on waiting.
    const auto* ref = std::any_cast<plat::ObjRef>(&obj);
    auto* closed = ref ? dynamic_cast<plat::GameObject*>(ref->Get()) : nullptr;
    const BasePanel* panel = closed ? closed->GetComponent<BasePanel>() : nullptr;
    if (!panel || !FlyTrigger(ToInt(panel->panelId))) return;
    const StaticGuideTipVo* row = Row();
    OpenSystemModel* model = Model();
    // These returns keep the listener, so a later close tries again. The level test is strict: a
    // row of level 20 flies in from idle level 21 on.
    if (!row || !model || Holds(model->openBtns, row->id) || row->level >= IdleLevel() || row->flyId <= 0 ||
        Holds(model->openBtnsFirstId, row->id))
        return;
    UIManager* ui = UIManager::instance;
    if (ui && (ui->HadOpenPanel(ToInt(PANEL_ID::JuQingDialogPanel)) || ui->HadOpenPanel(ToInt(PANEL_ID::JUQING_GUOGUAN)) ||
               ui->HadOpenPanel(ToInt(PANEL_ID::BattleResultPanel))))
        return;
    if (!playedAudio && !row->audio.empty()) {
        playedAudio = true;
        // The 0.01 second delay lets SetShown below run first; PlayAudio refuses a hidden object.
        ScheduleAudio(row->audio);
    }
    SetShown(true);
    // From now on CheckActive takes its direct branch for this id and shows the tip without a
    // second fly-in.
    model->openBtnsFirstId.push_back(row->id);
    ListenClose(false);
    plat::GameObject* fly = ui ? ui->Create(PANEL_ID::GuideIconFlyPanel) : nullptr;
    if (fly && flyIn) flyIn(fly, *row);
}

void GuideTipPanel::ClickTip() {
    const StaticGuideTipVo* row = Row();
    OpenSystemModel* model = Model();
    if (!row || !active || !gameObject() || !gameObject()->activeSelf() || row->level >= IdleLevel()) return;
    if (model && Holds(model->openBtns, id)) return;
    // Must come before SetShown(false), since PlayAudio stays silent on an inactive object.
    if (!row->audio2.empty()) PlayAudio(row->audio2);
    if (model) model->openBtns.push_back(id);
    // With repeatLevel 0 the press is reported at once; otherwise the id is only put in
    // openBtnsTemp, and held there once.
    if (row->repeatLevel == 0) {
        if (sendTip) sendTip(id);
    } else if (model && !Holds(model->openBtnsTemp, id)) {
        model->openBtnsTemp.push_back(id);
    }
    SetShown(false);
    // Raised after the id is recorded and the tip hidden, so a listener reading the model finds
    // the press already counted.
    if (EventCenter::instance) EventCenter::instance->CallEvent(OpenSystemModel::kPd, id);
    active = false;
}

void GuideTipPanel::ScheduleAudio(const std::string& name) {
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall::Keyed(this, 1, [this](const EventParam& p) { OnAudio(p); }), 0.01f,
                         EventParam(name), plat::ObjRef(gameObject()));
}

void GuideTipPanel::OnAudio(const EventParam& p) {
    if (const auto* name = std::any_cast<std::string>(&p)) PlayAudio(*name);
}

void GuideTipPanel::PlayAudio(const std::string& name) {
    if (!gameObject() || !gameObject()->activeSelf()) return;
    playedAudio = true;
    PlayGuideAudio(kVoicePath, name);
}

void GuideTipPanel::PlayGuideAudio(const std::string& path, const std::string& name) {
    AudioManager* audio = AudioManager::instance;
    UIDataModel* data = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    if (!audio) return;
    // The last clip is remembered in the shared UIDataModel and not in the tip, so hints from
    // different tips cut each other off too.
    if (data && data->guideClip) audio->StopClip(data->guideClip);
    plat::AudioSource* source = audio->PlayYinXiaoAroundLower(path, name, 1);
    if (data) data->guideClip = source ? source->clipShared() : nullptr;
}

// ---- tips at anchors of other screens

GuideTipPanel* GuideTipPanel::Find(plat::GameObject* anchor, int tipId) {
    if (!anchor) return nullptr;
    // An own tip with a different id does not end the search, so one anchor can hold several tips,
    // told apart by id.
    if (auto* own = anchor->GetComponent<GuideTipPanel>(); own && own->id == tipId) return own;
    for (GuideTipPanel* t : anchor->GetComponentsInChildren<GuideTipPanel>(true))
        if (t->id == tipId) return t;
    return nullptr;
}

GuideTipPanel* GuideTipPanel::At(plat::GameObject* anchor, int tipId) {
    if (GuideTipPanel* t = Find(anchor, tipId)) return t;
    if (!anchor) return nullptr;
    plat::GameObject* go = Tools::CreateSceneObject(kTemplate, anchor, {0, 0, 0}, {1, 1, 1});
    GuideTipPanel* tip = go ? go->GetComponent<GuideTipPanel>() : nullptr;
    if (!tip) {
        plat::Log::Error(std::string("GuideTipPanel: no tip template ") + kTemplate);
        return nullptr;
    }
    // Binds the id and text but does not decide visibility; ShowAt leaves that to CheckActive.
    tip->Create(tipId);
    return tip;
}

bool GuideTipPanel::ShowAt(plat::GameObject* anchor, int tipId) {
    GuideTipPanel* tip = At(anchor, tipId);
    return tip && tip->CheckActive();
}

void GuideTipPanel::HideAt(plat::GameObject* anchor, int tipId) {
    if (GuideTipPanel* tip = Find(anchor, tipId)) tip->SetShown(false);
}

void GuideTipPanel::ClickAt(plat::GameObject* anchor, int tipId) {
    if (GuideTipPanel* tip = Find(anchor, tipId)) tip->ClickTip();
}
