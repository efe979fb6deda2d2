/*
 * Pages through the review by chapter. Start takes the player's current chapter as both the page
 * shown and the upper limit, and every page change, by arrow or from the menu, ends in Show, which
 * updates the arrows, the page number and the list together. Since the menu calls Show through an
 * event callback, the chapter arrives as an EventParam in the other calls too.
 */
#include "campaign/story/JuQingHuiGuPanel.h"

#include "campaign/story/JuQingHuiGuBar.h"
#include "campaign/story/JuQingHuiGuMenuPanel.h"
#include "campaign/story/StoryProgress.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticMiaoShuPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {
const StaticMiaoShuPool* Descriptions() {
    const StaticDataPool* tables = StaticDataPool::instance;
    return tables ? tables->staticMiaoShuPool.get() : nullptr;
}
} // namespace

void JuQingHuiGuPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("myScroller", myScroller);
    v.Field("btnMenu", btnMenu);
    v.Field("btnBefore", btnBefore);
    v.Field("btnNext", btnNext);
    v.Field("boxBefore", boxBefore);
    v.Field("boxNext", boxNext);
    v.Field("txtPage", txtPage);
    v.Field("txtTitle", txtTitle);
}

void JuQingHuiGuPanel::Start() {
    for (auto* b : {btnMenu.Get(), btnBefore.Get(), btnNext.Get()}) BindClick(b, "BtnClick", &JuQingHuiGuPanel::BtnClick);
    const StaticGameLevelVo* row = StoryProgress::LevelRow(StoryProgress::GuajiLevel());
    // Chapter 1 stands in when the current level has no row.
    nowCharpter = maxCharpter = row ? row->chapterId : 1;
    Show(EventParam(nowCharpter));
}

bool JuQingHuiGuPanel::HasRows(int charpter) const {
    const StaticMiaoShuPool* pool = Descriptions();
    // Lets the arrows refuse a chapter without descriptions, which would open as an empty page.
    return pool && !pool->GetStaticDataVoArrByCharpter(charpter).empty();
}

void JuQingHuiGuPanel::SetPageButton(const plat::Ref<plat::GameObject>& btn, const plat::Ref<plat::BoxCollider>& box,
                                     bool on) {
    // The collider and the colour are set together, so a greyed arrow also stops taking taps.
    if (box) box->SetEnabled(on);
    if (btn)
        if (auto* w = btn->GetComponent<plat::Widget>()) w->SetColor(on ? plat::Color::White() : plat::Color(kGrey, kGrey, kGrey, 1));
}

void JuQingHuiGuPanel::Show(const EventParam& obj) {
    // The cast accepts an int only; anything else leaves the current page as it was.
    const int* c = std::any_cast<int>(&obj);
    if (!c) return;
    nowCharpter = *c;
    SetPageButton(btnBefore, boxBefore, nowCharpter != 1);
    SetPageButton(btnNext, boxNext, nowCharpter != maxCharpter);
    if (txtPage) txtPage->SetText(std::to_string(nowCharpter));
    EndlessScrollView* list = myScroller.Get();
    // Cleared even if the chapter turns out to have no rows, so the previous chapter's rows do not
    // stay.
    if (list) list->Remove();
    const StaticMiaoShuPool* pool = Descriptions();
    const std::vector<const StaticMiaoShuVo*> rows = pool ? pool->GetStaticDataVoArrByCharpter(nowCharpter) : std::vector<const StaticMiaoShuVo*>{};
    const int guaji = StoryProgress::GuajiLevel();
    if (list) {
        for (const StaticMiaoShuVo* row : rows)
            if (row->startLevel < guaji) list->AddChild(JuQingHuiGuBar::kTemplate, row);
        list->Init();
        // The list opens at its end, where the last rows added are.
        list->MoveToEnd();
    }
    if (!rows.empty() && txtTitle) txtTitle->SetText(AITool::GetMapName(nowCharpter));
}

void JuQingHuiGuPanel::BtnClick(plat::GameObject* go) {
    if (!go) return;
    if (go == btnMenu.Get()) {
        plat::GameObject* menu = ScreenKit::Open(PANEL_ID::JuQingHuiGuMenuPanel);
        if (auto* m = menu ? menu->GetComponent<JuQingHuiGuMenuPanel>() : nullptr)
            m->Create(CallBackFunctionWithObject(this, &JuQingHuiGuPanel::Show), maxCharpter);
    } else if (go == btnBefore.Get()) {
        if (nowCharpter > 1 && HasRows(nowCharpter - 1)) Show(EventParam(nowCharpter - 1));
    } else if (go == btnNext.Get()) {
        if (nowCharpter < maxCharpter && HasRows(nowCharpter + 1)) Show(EventParam(nowCharpter + 1));
    }
}
