/*
 * Drives a story dialog in two modes that share one tap event. In a plain story each
 * CallNextJuQing shows the next line through the cell, and one more after the last line ends the
 * dialog. In a review arr holds the steps still to play, its front being the current one; a
 * finished step is dropped, and the remainder is handed to a new dialog whenever another story
 * follows. A dialog takes one story in its life: staticVo is set once and blocks later Create
 * calls.
 */
#include "campaign/story/JuQingDialogPanel.h"

#include "campaign/guide/GuideManager.h"
#include "campaign/guide/OpenSystemPacket.h"
#include "campaign/story/JuQingDialogCell.h"
#include "campaign/story/JuQingGuoGuanView.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

void JuQingDialogPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("nowCell", nowCell);
    v.Field("btnSkip", btnSkip);
}

void JuQingDialogPanel::OnCreated() {
    BasePanel::OnCreated();
    if (EventCenter::instance) {
        // Both handlers hear every CallNextJuQing, and ifHuiGu decides which one acts: NextJuQing
        // returns in a review, ShowHuiGu outside one.
        EventCenter::instance->AddListener(GameEventTypeDefine::CallNextJuQing,
                                           CallBackFunctionWithObject(this, &JuQingDialogPanel::NextJuQing));
        EventCenter::instance->AddListener(GameEventTypeDefine::CallNextJuQing,
                                           CallBackFunctionWithObject(this, &JuQingDialogPanel::ShowHuiGu));
        listening_ = true;
    }
    BindClick(btnSkip.Get(), "BtnClick", &JuQingDialogPanel::BtnClick);
}

void JuQingDialogPanel::StopListening() {
    // Closing, panel removal and destruction all come through here, so the flag makes repeated
    // calls harmless.
    if (!listening_ || !EventCenter::instance) return;
    EventCenter::instance->RemoveListener(GameEventTypeDefine::CallNextJuQing,
                                          CallBackFunctionWithObject(this, &JuQingDialogPanel::NextJuQing));
    EventCenter::instance->RemoveListener(GameEventTypeDefine::CallNextJuQing,
                                          CallBackFunctionWithObject(this, &JuQingDialogPanel::ShowHuiGu));
    listening_ = false;
}

// A closed dialog may linger for its closing animation; it must not take the next story's taps.
void JuQingDialogPanel::RemovePanel() { StopListening(); }

void JuQingDialogPanel::OnRecord(const JuQingDialogArgs& record) {
    if (record.story) CreateGuanKa(*record.story);
}

void JuQingDialogPanel::CreateGuanKa(const StaticGuanKaJuQingVo& vo) {
    Dispatch("CreateGuanKa", [&] {
        if (staticVo) return;
        Play(vo);
    });
}

void JuQingDialogPanel::Create(const StaticJuQingDialogVo& vo) {
    Dispatch("Create", [&] {
        // Checked before the report, so an ignored call neither sends a packet nor records the
        // system as opened.
        if (staticVo) return;
        OpenSystemModel* model = DataPool::instance ? DataPool::instance->openSystemModel.get() : nullptr;
        if (!model || !model->HasOpenId(vo.systemId)) {
            OpenSystemPacket pkt;
            pkt.id = vo.systemId;
            if (GameMain::instance) GameMain::instance->Send(pkt);
            // Recorded locally at once, so that the next HasOpenId check need not wait for a
            // server answer.
            if (model) model->AddOpenId(vo.systemId);
        }
        Play(vo);
    });
}

void JuQingDialogPanel::Play(const StaticGuanKaJuQingVo& vo) {
    staticVo = vo;
    ind = 0;
    ShowLine();
}

void JuQingDialogPanel::NextJuQing(const EventParam&) {
    if (!staticVo || ifHuiGu) return;
    ShowLine();
}

void JuQingDialogPanel::ShowLine() {
    if (ind < int(staticVo->dialog.size())) {
        if (JuQingDialogCell* cell = nowCell.Get()) cell->CreateDialog(staticVo->dialog[size_t(ind)], ind);
        ++ind;
        return;
    }
    if (!ifHuiGu) End();
}

void JuQingDialogPanel::End() {
    // Without a prompt on this platform the dialog would wait under nothing for good.
    if (staticVo && staticVo->systemId == kReviewStory && OpenReviewPrompt()) return;
    Close();
}

bool JuQingDialogPanel::OpenReviewPrompt() const {
    UIManager* ui = UIManager::instance;
    if (!ui || !GameMain::instance) return false;
    switch (GameMain::instance->platId) {
    case PlatDefine::Plat_IOS_Offical:
    case PlatDefine::Plat_IOS_NoPublish:
        return ScreenKit::Open(PANEL_ID::IOSCommentPanel) != nullptr;
    case PlatDefine::Plat_HaoYouKuaiBao:
        return ScreenKit::Open(PANEL_ID::HaoYouKuaiBaoPanel) != nullptr;
    case PlatDefine::Plat_NONE:
        return ScreenKit::Open(PANEL_ID::TapTapPanel) != nullptr;
    default:
        return false;
    }
}

void JuQingDialogPanel::Close() {
    StopListening();
    // The panel id is used only if it still belongs to this object; otherwise another dialog
    // opened under the same id would be destroyed in its place.
    if (UIManager* ui = UIManager::instance; ui && ui->GetPanelById(PANEL_ID::JuQingDialogPanel) == gameObject())
        ui->Destroy(PANEL_ID::JuQingDialogPanel);
    else if (gameObject() && gameObject()->runtime())
        gameObject()->runtime()->Destroy(gameObject());
}

void JuQingDialogPanel::BtnClick(plat::GameObject* go) {
    // Skipping drops the whole dialog, and in a review also the steps still waiting in arr.
    if (go != btnSkip.Get()) return;
    if (staticVo && staticVo->systemId == kReviewStory && OpenReviewPrompt()) return;
    Close();
}

// ---- review

void JuQingDialogPanel::CreateHuiGu(const std::vector<const StaticGuanKaJuQingVo*>& stories, int level) {
    std::vector<ReviewStep> steps;
    for (const StaticGuanKaJuQingVo* s : stories)
        if (s) steps.emplace_back(*s);
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticGameLevelVo* row =
        tables && tables->staticGameLevelPool ? tables->staticGameLevelPool->GetStaticDataVo(level) : nullptr;
    // The empty step goes before the last story: A, B, C becomes A, B, pass text, C, and a single
    // A becomes pass text, A. The text "null" in the table marks a level without pass text.
    if (row && row->juqing != "null" && !steps.empty()) steps.insert(steps.end() - 1, ReviewStep{});
    CreateHuiGu(std::move(steps), level);
}

void JuQingDialogPanel::CreateHuiGu(std::vector<ReviewStep> steps, int level) {
    if (staticVo) return;
    huiGuLevel = level;
    ifHuiGu = true;
    arr = std::move(steps);
    PlayReviewHead();
}

// Starts the step at the front of arr. For A, B, pass text, C this dialog plays A and a second one
// plays B; the second also opens the pass view, whose closing raises CallNextJuQing, and then a
// third dialog plays C. An empty arr closes the dialog.
void JuQingDialogPanel::PlayReviewHead() {
    if (arr.empty()) {
        Close();
        return;
    }
    if (!arr.front()) {
        const StaticDataPool* tables = StaticDataPool::instance;
        const StaticGameLevelVo* row =
            tables && tables->staticGameLevelPool ? tables->staticGameLevelPool->GetStaticDataVo(huiGuLevel) : nullptr;
        plat::GameObject* go = row ? ScreenKit::Open(PANEL_ID::JUQING_GUOGUAN) : nullptr;
        auto* view = go ? go->GetComponent<JuQingGuoGuanView>() : nullptr;
        if (view) {
            view->Create(*row);
            return;
        }
        // A pass view that cannot open must not stall the replay.
        plat::Log::Error("JuQingDialogPanel: pass text of level " + std::to_string(huiGuLevel) + " cannot be shown");
        // Each retry removes one step, so the recursion ends at the latest with an empty arr.
        arr.erase(arr.begin());
        PlayReviewHead();
        return;
    }
    if (!staticVo) {
        staticVo = *arr.front();
        ind = 0;
        ShowLine();
        return;
    }
    // The next story plays in a fresh dialog, which takes the rest of the sequence.
    std::vector<ReviewStep> rest = std::move(arr);
    // Steps and level are moved to locals before Close, since this object may be gone afterwards;
    // nothing below it may touch a member. Close also comes before Open because both dialogs use
    // the same panel id.
    const int level = huiGuLevel;
    arr.clear();
    Close();
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::JuQingDialogPanel);
    if (auto* next = go ? go->GetComponent<JuQingDialogPanel>() : nullptr) next->CreateHuiGu(std::move(rest), level);
}

void JuQingDialogPanel::ShowHuiGu(const EventParam&) {
    if (!ifHuiGu || arr.empty()) return;
    // A front without a story means the pass view has just closed, so there are no lines to
    // continue and the step is dropped. When the pass text came first, staticVo is still empty,
    // hence the size of 0.
    if (arr.front() && ind < int(staticVo ? staticVo->dialog.size() : 0)) {
        ShowLine();
        return;
    }
    arr.erase(arr.begin());
    PlayReviewHead();
}

void JuQingDialogPanel::OnDestroyed() {
    StopListening();
    // Reported on destruction, so a skipped opening story counts the same as one read to its end.
    if (staticVo && staticVo->systemId == JuQingDialogArgs::kOpeningStory) GuideManager::ReportStep(3);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}
