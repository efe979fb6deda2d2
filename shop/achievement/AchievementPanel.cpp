/*
 * Draws the achievement screen for one tab and rebuilds it whenever the tab or the expanded series
 * changes. SelectGroup calls ChangePage, while a pressed cell reaches ShowAchievement through the
 * UpdateAchievement event. Both end in ShowAchievement, which sets the static NowVo, refills the
 * list and then places the scroll position. The cells read NowVo to tell whether a press should
 * expand or collapse.
 */
#include "shop/achievement/AchievementPanel.h"
#include "shop/achievement/AchievementPreviewPanel.h"
#include "ui/panels/args/AchievementPreviewArgs.h"

#include "core/GameEventTypeDefine.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "shop/achievement/AchievementCell.h"
#include "shop/achievement/AchievementUi.h"
#include "shop/achievement/ChengJiuModel.h"
#include "shop/activity/ActivityUi.h"
#include "startup/config/StaticAchievementPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"

const StaticAchievementVo* AchievementPanel::NowVo = nullptr;

void AchievementPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtAchTitle", txtAchTitle);
    v.Field("imgProgress", imgProgress);
    v.Field("txtProgress", txtProgress);
    v.Field("selectGroup", selectGroup);
    v.Field("scroller", scroller);
}

void AchievementPanel::Start() {
    BasePanel::Start();
    if (SelectGroup* g = selectGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &AchievementPanel::ChangePage);
        g->SetIndex(1);
    }
    // Draws the first tab directly, so the screen doesn't depend on SetIndex calling back. It also
    // clears a NowVo left by an earlier panel, as the static outlives the object.
    ChangePage(1);
    listeners_.Add(GameEventTypeDefine::UpdateAchievement, CallBackFunctionWithObject(this, &AchievementPanel::ShowAchievement));
}

void AchievementPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

const char* AchievementPanel::TabTitle(int tab) {
    switch (tab) {
    case 1: return "敲头系列";
    case 2: return "非酋系列";
    case 3: return "欧气系列";
    case 4: return "鉴定系列";
    case 5: return "挑战系列";
    case 6: return "日常系列";
    case 7: return "迷宫系列";
    case 16: return "传奇战场系列";
    default: return nullptr;
    }
}

void AchievementPanel::OpenPreview(const StaticTitleVo* title) {
    ScreenKit::Open(AchievementPreviewArgs{title});
}

void AchievementPanel::ChangePage(int tab) {
    nowTab = tab;
    // True just for this one draw, which then skips restoring the old scroll position. The call
    // without a param also collapses the open series.
    ifScroll = true;
    ShowAchievement();
    ifScroll = false;
}

void AchievementPanel::ShowAchievement(const EventParam& param) {
    PATCH_HOOK("AchievementPanel.ShowAchievement", this);
    const auto* row = std::any_cast<const StaticAchievementVo*>(&param);
    NowVo = row ? *row : nullptr;
    if (const char* title = TabTitle(nowTab)) ScreenKit::Text(txtAchTitle, title);
    const std::vector<AchievementUi::Series> series = AchievementUi::SeriesOf(nowTab);
    const ChengJiuModel* m = ChengJiuModel::Current();
    size_t completed = 0;
    if (EndlessScrollView* list = scroller.Get()) {
        // Row and clip offset are read before Remove takes the rows away; they are needed again
        // once the list is refilled.
        const int top = list->TopIndex();
        const plat::UIPanel* clip = list->panel.Get();
        const plat::Vec2 offset = clip ? clip->clipOffset() : plat::Vec2{};
        list->Remove();
        for (size_t i = 0; i < series.size(); ++i) {
            const AchievementUi::Series& steps = series[i];
            const StaticAchievementVo* last = steps.back();
            // Reaching the last step completes the series; earlier steps aren't checked here. A
            // series must hold at least one step for back() and front().
            if (m && m->Reached(*last)) ++completed;
            list->AddChild(kCellTemplate, AchievementCell::Pair{last, steps});
            // Step rows go directly below their cell: with series A and B and A open on two steps,
            // the rows are A, step, step, B.
            if (NowVo && NowVo->type == steps.front()->type) {
                lastIndex = int(i);
                for (const StaticAchievementVo* step : steps) list->AddChild(kStepTemplate, step);
            }
        }
        list->Init();
        if (ifScroll) {
            // a new tab starts at the top
        } else if (int(series.size()) == lastIndex + 1) {
            list->MoveToEnd();
        } else if (top < int(list->datas.size())) {
            list->MoveToOffset(offset);
        } else {
            list->MoveToIndex(lastIndex);
        }
    }
    ScreenKit::Text(txtProgress, std::to_string(completed) + "/" + std::to_string(series.size()));
    if (plat::UISprite* fill = imgProgress.Get()) {
        fill->SetType(plat::SpriteType::Filled);
        fill->SetFillAmount(series.empty() ? 0.0f : float(completed) / float(series.size()));
    }
}
