/*
 * Fills one row of the ranking from a shared role record. The record and the started widgets can
 * arrive in either order, so Create and Start both end in Show. Show draws nothing until the bl
 * flag and the record are both there.
 */
#include "minigame/panels/FeiJiRankBar.h"

#include <string>

#include "minigame/FeiJiUi.h"
#include "minigame/data/FeiJiRankRoleVo.h"
#include "platform/widgets/UITexture.h"
#include "ui/widgets/ScreenKit.h"

void FeiJiRankBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("icon", icon);
    v.Field("txtRank", txtRank);
    v.Field("txtDistance", txtDistance);
    v.Field("txtName", txtName);
}

void FeiJiRankBar::Start() {
    EndlessScrollerBar::Start();
    bl = true;
    Show();
}

void FeiJiRankBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null for another type instead of throwing, so wrong data
    // leaves rankVo empty and Show returns early.
    const auto* vo = std::any_cast<std::shared_ptr<FeiJiRankRoleVo>>(&data);
    rankVo = vo ? *vo : nullptr;
    Show();
}

void FeiJiRankBar::Show() {
    if (!bl || !rankVo) return;
    // A template the hero table does not know keeps the picture the row had.
    const std::string pic = FeiJiUi::HeroIconTexture(rankVo->templateId);
    if (plat::UITexture* tex = icon.Get(); tex && !pic.empty()) tex->SetTexture(pic);
    ScreenKit::Text(txtDistance, FeiJiUi::FloatText(rankVo->distance) + "M");
    if (plat::UILabel* l = txtName.Get()) {
        l->SetSupportEncoding(false); // another player's name is never markup
        l->SetText(rankVo->roleName);
    }
    ScreenKit::Text(txtRank, std::to_string(rankVo->rank));
}
