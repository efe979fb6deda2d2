/*
 * Draws one series row of the achievement list and turns presses on it into events. Create stores
 * the series and calls Show; Show also listens to ChengJiuModel::kPd, so new progress redraws the
 * row from the stored data without another Create. A press on the row sends UpdateAchievement, and
 * AchievementPanel answers by rebuilding its list around the new NowVo.
 */
#include "shop/achievement/AchievementCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "shop/achievement/AchievementUi.h"
#include "shop/achievement/AchievementPanel.h"
#include "shop/achievement/ChengJiuModel.h"
#include "shop/activity/ActivityUi.h"
#include "startup/config/StaticAchievementPool.h"
#include "startup/config/StaticTitlePool.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void AchievementCell::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("imgProgress", imgProgress);
    v.Field("txtProgress", txtProgress);
    v.Field("btnPreview", btnPreview);
    v.Field("imgIcon", imgIcon);
    v.Field("drops", drops);
}

void AchievementCell::Start() {
    EndlessScrollerBar::Start();
    if (plat::GameObject* b = btnPreview.Get()) {
        BindTap(this, b, "BtnClick", &AchievementCell::BtnClick);
    }
    listeners_.Add(ChengJiuModel::kPd, CallBackFunctionWithObject(this, &AchievementCell::Show));
}

void AchievementCell::OnDestroyed() { listeners_.RemoveAll(); }

void AchievementCell::Create(const std::any& data) {
    // The cast matches only an exact Pair. Other data leaves the previous series in place, and
    // Show draws that one again.
    if (const auto* pair = std::any_cast<Pair>(&data)) {
        staticAchievementVo = pair->first;
        achList = pair->second;
    }
    Show();
}

void AchievementCell::Show(const EventParam&) {
    PATCH_HOOK("AchievementCell.Show", this);
    // The kPd event can arrive while no series is set yet.
    if (!staticAchievementVo) return;
    const ChengJiuModel* m = ChengJiuModel::Current();
    size_t reached = 0;
    for (const StaticAchievementVo* step : achList)
        if (m && step && m->Reached(*step)) ++reached;
    if (plat::UISprite* fill = imgProgress.Get()) {
        fill->SetType(plat::SpriteType::Filled);
        // With 2 of 5 steps reached the fill is 0.4 and the label reads "2/5". The empty check
        // avoids 0/0, and without a model the count stays 0.
        fill->SetFillAmount(achList.empty() ? 0.0f : float(reached) / float(achList.size()));
    }
    ScreenKit::Text(txtProgress, std::to_string(reached) + "/" + std::to_string(achList.size()));
    staticTitleVo = AchievementUi::TitleOf(*staticAchievementVo);
    if (staticTitleVo) AchievementUi::SetPicture(imgIcon, staticTitleVo->icon);
    if (plat::UITexture* icon = imgIcon.Get()) icon->gameObject()->SetActive(staticTitleVo != nullptr);
    ScreenKit::Show(btnPreview, staticTitleVo != nullptr);
    AchievementUi::FillRewards(drops, staticAchievementVo->reward, true);
}

void AchievementCell::BtnClick(plat::GameObject* button) {
    EndlessScrollerBar::BtnClick(button);
    if (!button || !staticAchievementVo) return;
    // Returns before the toggle below, so opening the preview never expands or collapses the row.
    if (button == btnPreview.Get()) {
        AchievementPanel::OpenPreview(staticTitleVo);
        return;
    }
    if (button != gameObject() || !EventCenter::instance) return;
    const StaticAchievementVo* open = AchievementPanel::NowVo;
    // An empty param tells the panel to collapse. Otherwise the param must hold exactly a const
    // StaticAchievementVo*, the type ShowAchievement casts to.
    const bool expanded = open && open->type == staticAchievementVo->type;
    EventCenter::instance->CallEvent(GameEventTypeDefine::UpdateAchievement,
                                     expanded ? EventParam() : EventParam(staticAchievementVo));
}
