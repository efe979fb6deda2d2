/*
 * Keeps the strip's labels in step with the idle level and slides the description in and out.
 * Start fills both parts and registers for three events, and each refresh looks the level up anew
 * through StoryProgress. The description opens by itself only once show is set, which the first
 * RESPONSE_FUBEN does after its own refresh; from then on a changed text slides it out.
 */
#include "campaign/story/StoryViewer.h"

#include "campaign/story/StoryProgress.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticMiaoShuPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void StoryViewer::Fields(plat::FieldVisitor& v) {
    v.Field("panel", panel);
    v.Field("btnHuiGu", btnHuiGu);
    v.Field("groupGuanQiaName", groupGuanQiaName);
    v.Field("btnCloseDesc", btnCloseDesc);
    v.Field("txtChapterDesc", txtChapterDesc);
    v.Field("charpterName", charpterName);
    v.Field("charpterName1", charpterName1);
    v.Field("charpterLevel", charpterLevel);
    v.Field("charpterLevel1", charpterLevel1);
    v.Field("tp", tp);
}

void StoryViewer::Start() {
    if (tp) tp->ResetToBeginning();
    if (btnCloseDesc) btnCloseDesc->SetActive(false);
    for (auto* b : {btnHuiGu.Get(), groupGuanQiaName.Get(), btnCloseDesc.Get()})
        if (b)
            BindTap(this, b, "BtnClick", &StoryViewer::BtnClick);
    Listen(true);
    ShowGuanQiaMiaoShu();
    ShowGuanQia();
}

void StoryViewer::OnDestroyed() { Listen(false); }

// listening_ makes a repeated call do nothing, so no callback is registered twice. Removal builds
// its callbacks afresh, so both branches must name the same objects, methods and events.
void StoryViewer::Listen(bool on) {
    EventCenter* ec = EventCenter::instance;
    if (!ec || on == listening_) return;
    const CallBackFunctionWithObject desc(this, &StoryViewer::ShowGuanQiaMiaoShu);
    const CallBackFunctionWithObject title(this, &StoryViewer::ShowGuanQia);
    const CallBackFunctionWithObject progress(this, &StoryViewer::OnFuBen);
    if (on) {
        ec->AddListener(GameEventTypeDefine::ShowGuanQiaMiaoShu, desc);
        ec->AddListener(GameEventTypeDefine::ShowGuanQia, title);
        ec->AddListener(Opcodes::RESPONSE_FUBEN, progress);
    } else {
        ec->RemoveListener(GameEventTypeDefine::ShowGuanQiaMiaoShu, desc);
        ec->RemoveListener(GameEventTypeDefine::ShowGuanQia, title);
        ec->RemoveListener(Opcodes::RESPONSE_FUBEN, progress);
    }
    listening_ = on;
}

void StoryViewer::ShowGuanQiaMiaoShu(const EventParam&) {
    const StaticGameLevelVo* level = StoryProgress::LevelRow(StoryProgress::GuajiLevel());
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticMiaoShuVo* row =
        level && tables && tables->staticMiaoShuPool ? tables->staticMiaoShuPool->GetStaticDataVo(level->id) : nullptr;
    // A level without a description row leaves the previous text and the open state as they are.
    if (!row) return;
    // The comparison must come before SetText, which would hide the change. Neighbouring levels
    // that share a description therefore do not open it again.
    if (show && txtChapterDesc && txtChapterDesc->text() != row->desc) Open();
    if (txtChapterDesc) txtChapterDesc->SetText(row->desc);
}

void StoryViewer::ShowGuanQia(const EventParam&) {
    const StaticGameLevelVo* level = StoryProgress::LevelRow(StoryProgress::GuajiLevel());
    if (!level) return;
    const std::string map = AITool::GetMapName(level->chapterId);
    // Empty for a name with fewer than three parts, which blanks the level labels while the map
    // name still shows.
    const std::string name = StoryProgress::ShortName(level->name);
    for (plat::UILabel* l : {charpterName.Get(), charpterName1.Get()})
        if (l) l->SetText(map);
    for (plat::UILabel* l : {charpterLevel.Get(), charpterLevel1.Get()})
        if (l) l->SetText(name);
}

// Acts on the first response only. show is set after the refresh, so the text that arrives with it
// does not slide out by itself.
void StoryViewer::OnFuBen(const EventParam&) {
    if (!fuben) return;
    ShowGuanQiaMiaoShu();
    ShowGuanQia();
    show = true;
    fuben = false;
}

void StoryViewer::Open() {
    if (tp) tp->PlayForward();
    if (btnCloseDesc) btnCloseDesc->SetActive(true);
    open = true;
}

void StoryViewer::Close() {
    if (btnCloseDesc) btnCloseDesc->SetActive(false);
    if (tp) tp->PlayReverse();
    open = false;
}

void StoryViewer::BtnClick(plat::GameObject* go) {
    if (!go) return;
    if (go == groupGuanQiaName.Get()) {
        if (open) Close();
        else Open();
    } else if (go == btnCloseDesc.Get()) {
        Close();
    } else if (go == btnHuiGu.Get()) {
        // The review opens only while the description is out; the active state of btnCloseDesc,
        // switched by Open and Close, is the sign of that.
        if (!btnCloseDesc || !btnCloseDesc->activeSelf()) return;
        ScreenKit::Open(PANEL_ID::JuQingHuiGuPanel);
        Close();
    }
}
