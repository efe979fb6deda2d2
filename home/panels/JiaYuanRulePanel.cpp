/*
 * Turns the reward text of one level's table row into a pie. Pet() picks the pet or the field
 * table, and nowPage holds the level shown. The arrows, the list and Start change nowPage; after
 * that CheckBtn greys the arrows at the ends and ShowProgress redraws the label and slices. The
 * list reports its choice through the event centre, not by a direct call.
 */
#include "home/panels/JiaYuanRulePanel.h"
#include "home/panels/JiaYuanRuleBar.h"

#include <algorithm>
#include <any>
#include <charconv>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/HomeUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanChongWuPool.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanRulePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtLevel", txtLevel);
    v.Field("groupScroll", groupScroll);
    v.Field("scrollView", scrollView);
    v.Field("imgProgress", imgProgress);
    v.Field("txtPercent", txtPercent);
    v.Field("btnLeft", btnLeft);
    v.Field("btnRight", btnRight);
    v.Field("btnCloseScrollView", btnCloseScrollView);
}

void JiaYuanRulePanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnLeft, &btnRight, &btnCloseScrollView})
        if (b->Get()) BindClick(b->Get(), "BtnClick", &JiaYuanRulePanel::BtnClick);
    if (plat::UILabel* l = txtLevel.Get()) BindClick(l->gameObject(), "BtnClick", &JiaYuanRulePanel::BtnClick);
    listeners_.Add(GameEventTypeDefine::SCROLL_BAR_CLICK, RefCallback(this, &JiaYuanRulePanel::ChangeSelect));
    const JiaYuanModel* own = JiaYuanModel::Own();
    if (Pet()) {
        nowPage = own ? own->chongwuLevel : 1;
    } else {
        // Opens at the highest own field level, and at 1 without a home: levels 3, 7 and 5 give
        // page 7.
        nowPage = 1;
        if (own)
            for (int32_t lv : own->nongtianLevels) nowPage = std::max(nowPage, int(lv));
    }
    ShowView();
}

void JiaYuanRulePanel::ShowView() {
    ScreenKit::Show(groupScroll, false);
    FillList();
    CheckBtn();
    ShowProgress();
}

void JiaYuanRulePanel::FillList() {
    EndlessScrollView* list = scrollView.Get();
    if (!list) return;
    // The list is filled again each time it is opened, so Remove comes before the new rows are
    // added.
    list->Remove();
    for (int n = 1; n <= kLevels; ++n) list->AddChild(kBar, std::any(JiaYuanRuleBar::Data{Pet() ? 1 : 0, n}));
    list->Init();
}

void JiaYuanRulePanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnLeft.Get() || btn == btnRight.Get()) {
        // These bounds keep nowPage within 1 to kLevels; the greying in CheckBtn is only set to
        // match. The redraw runs even if the page stayed.
        if (btn == btnLeft.Get() && nowPage >= 2) --nowPage;
        if (btn == btnRight.Get() && nowPage <= kLevels - 1) ++nowPage;
        CheckBtn();
        ShowProgress();
    } else if (btn == btnCloseScrollView.Get()) {
        ScreenKit::Show(groupScroll, false);
    } else if (txtLevel.Get() && btn == txtLevel.Get()->gameObject()) {
        ScreenKit::Show(groupScroll, true);
        // A list filled while hidden has not measured its window yet: it is laid out again.
        FillList();
    }
}

void JiaYuanRulePanel::ChangeSelect(const EventParam& level) {
    // The bar must send a plain int, since any_cast matches the exact type; another payload is
    // ignored.
    const int* picked = std::any_cast<int>(&level);
    if (!picked) return;
    nowPage = std::clamp(*picked, 1, kLevels);
    ScreenKit::Show(groupScroll, false);
    CheckBtn();
    ShowProgress();
}

void JiaYuanRulePanel::CheckBtn() {
    if (plat::GameObject* r = btnRight.Get()) AITool::SetImgGrey(r, nowPage == kLevels);
    if (plat::GameObject* l = btnLeft.Get()) AITool::SetImgGrey(l, nowPage == 1);
}

std::vector<int> JiaYuanRulePanel::Weights(const std::string& reward) {
    std::vector<int> out;
    size_t start = 0;
    // "1|2|3|40#5|6|7|60" gives 40 and 60. A missing separator makes find return npos, which min
    // turns into the text's size, so the last entry is cut the same way. start then passes the
    // size and ends the loop; an empty text yields an empty list.
    while (start <= reward.size()) {
        const size_t end = std::min(reward.find('#', start), reward.size());
        const std::string entry = reward.substr(start, end - start);
        start = end + 1;
        if (entry.empty()) continue;
        std::vector<std::string> parts;
        for (size_t p = 0; p <= entry.size();) {
            const size_t bar = std::min(entry.find('|', p), entry.size());
            parts.push_back(entry.substr(p, bar - p));
            p = bar + 1;
        }
        int weight = 0;
        const std::string& w = parts.size() > 3 ? parts[3] : std::string();
        const auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), weight);
        // The whole part must be a number: "40x" or a missing fourth part counts as 0. The 0 is
        // still pushed, so later weights keep their place against the labels and slices.
        if (ec != std::errc() || ptr != w.data() + w.size()) {
            plat::Log::Error("JiaYuanRulePanel: reward entry \"" + entry + "\" has no weight; 0 used");
            weight = 0;
        }
        out.push_back(weight);
    }
    return out;
}

void JiaYuanRulePanel::ShowProgress() {
    const StaticDataPool* tables = StaticDataPool::instance;
    std::string reward;
    if (Pet()) {
        ScreenKit::Text(txtLevel, "宠物等级" + std::to_string(nowPage));
        const auto* row = tables && tables->staticJiaYuanChongWuPool ? tables->staticJiaYuanChongWuPool->GetStaticDataVo(nowPage) : nullptr;
        if (row) reward = row->wanderReward;
    } else {
        ScreenKit::Text(txtLevel, "农田等级" + std::to_string(nowPage));
        const auto* row = tables && tables->staticJiaYuanNongTianPool ? tables->staticJiaYuanNongTianPool->GetStaticDataVo(nowPage) : nullptr;
        if (row) reward = row->reward;
    }
    // A missing table or row leaves reward empty, so there are no weights and the sum is 0; by
    // then the level label has already changed.
    const std::vector<int> weights = Weights(reward);
    float sum = 0;
    for (int w : weights) sum += float(w);
    // Nothing to share out: the slices stay as they were rather than divide by zero.
    if (sum == 0) return;
    float angle = 0;
    for (size_t i = 0; i < txtPercent.size() && i < weights.size(); ++i) {
        const float share = float(weights[i]) / sum;
        // The cast cuts off decimals, so the labels may add up to less than 100: three equal
        // weights show 33% each.
        ScreenKit::Text(txtPercent[i], std::to_string(int(share * 100)) + "%");
        if (i < imgProgress.size())
            if (plat::UISprite* s = imgProgress[i].Get()) {
                s->SetFillAmount(share);
                s->gameObject()->SetLocalEulerAngles({0, 0, angle});
            }
        // Turns the next slice to where this one ends: -(1 - share) * 360 equals share * 360 but
        // for a full turn. Weights 1, 1, 2 give the angles 0, -270 and -540, which look like 0, 90
        // and 180.
        angle += (1 - share) * -360;
    }
}

void JiaYuanRulePanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}
