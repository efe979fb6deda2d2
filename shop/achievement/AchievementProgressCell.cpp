/*
 * Fills one layout of the pop-up from a progress entry. Create stores the entry and ShowView finds
 * its table row, rebuilds the reward icons, then writes the texts, bars and title attributes. The
 * neighbouring steps are taken from the row's series by position, so the pool's order decides what
 * counts as next and final. ShowView also collects the icons it made in `items`, and ShowEft works
 * from that list alone, so it has nothing to animate until ShowView has run with a known step.
 */
#include "shop/achievement/AchievementProgressCell.h"

#include <cmath>

#include "herocraft/collection/TuJianGuanCell.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/text/Split.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "shop/achievement/AchievementUi.h"
#include "shop/achievement/ChengJiuModel.h"
#include "startup/config/StaticAchievementPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticTitlePool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/UITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {

const StaticAchievementPool* Steps() {
    const StaticDataPool* t = StaticDataPool::instance;
    return t ? t->staticAchievementPool.get() : nullptr;
}

// A whole value prints without decimals, 5.0 as "5". Otherwise to_string gives six decimals and
// the trailing zeros are cut, so 2.5 goes from "2.500000" to "2.5". Whole values need their own
// branch because trimming alone would leave the dot, as in "5.".
std::string Number(double v) {
    if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    return s;
}

// A name background follows its label's printed width.
int FitBg(const plat::Ref<plat::UILabel>& label, const plat::Ref<plat::Widget>& bg, const std::string& text) {
    plat::UILabel* l = label.Get();
    if (!l) return 0;
    // The text goes in before measuring, because the printed size depends on it. A label printed
    // 100 wide gives a background of 162, and ShowView reuses that width for the row around it.
    l->SetText(text);
    const int w = int(l->printedSize().x) + 62;
    if (plat::Widget* b = bg.Get()) b->SetWidth(w);
    return w;
}

// 3 of 4 prints "3/4" and fills 0.75 of the bar; the casts to float keep the division from
// truncating to 0.
void Progress(const plat::Ref<plat::UILabel>& label, const plat::Ref<plat::UISprite>& bar, int32_t p, int32_t target) {
    ScreenKit::Text(label, std::to_string(p) + "/" + std::to_string(target));
    // A target of 0 or less reads as done rather than dividing by it.
    if (plat::UISprite* s = bar.Get()) s->SetFillAmount(target > 0 ? float(p) / float(target) : 1.0f);
}

// Resolves the references in order and leaves out those that yield no widget, so the layout helper
// receives no null pointers.
std::vector<plat::Widget*> Live(const std::vector<plat::Ref<plat::Widget>>& refs) {
    std::vector<plat::Widget*> out;
    for (const auto& r : refs)
        if (plat::Widget* w = r.Get()) out.push_back(w);
    return out;
}

} // namespace

void AchievementProgressCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtAchievement", txtAchievement);
    v.Field("txtNextAchievement", txtNextAchievement);
    v.Field("txtFinalAchievement", txtFinalAchievement);
    v.Field("titleBg1", titleBg1);
    v.Field("titleBg2", titleBg2);
    v.Field("titleBg3", titleBg3);
    v.Field("txtDesc", txtDesc);
    v.Field("nextDesc", nextDesc);
    v.Field("txtFinalDesc", txtFinalDesc);
    v.Field("rewardGroup", rewardGroup);
    v.Field("txtProgress", txtProgress);
    v.Field("imgProgress", imgProgress);
    v.Field("txtFinalProgress", txtFinalProgress);
    v.Field("imgFinalProgress", imgFinalProgress);
    v.Field("imgIcon", imgIcon);
    v.Field("attIcons", attIcons);
    v.Field("attValues", attValues);
    v.Field("centerWidget1", centerWidget1);
    v.Field("centerWidget2", centerWidget2);
    v.Field("widgets1", widgets1);
    v.Field("widgets2", widgets2);
}

// The entry is copied, so the cell does not depend on the model's list, which the next progress
// message replaces. `hasEntry` tells a stored entry from the default one, whose id is 0.
void AchievementProgressCell::Create(const ChengJiuVo& entry) {
    chengjiuVo = entry;
    hasEntry = true;
    ShowView();
}

void AchievementProgressCell::ShowView() {
    const StaticAchievementPool* steps = Steps();
    const StaticAchievementVo* row = hasEntry && steps ? steps->GetStaticDataVo(chengjiuVo.id) : nullptr;
    // Without an entry, a loaded table or a matching row, the layout keeps whatever it showed
    // before.
    if (!row) return;

    // Dropped together with the old icons below, so that ShowEft animates just the rewards of the
    // current step.
    items.clear();
    if (plat::Widget* group = rewardGroup.Get()) {
        // The old icons exist until the end of the frame, alongside the new ones. That is why the
        // centring below gets the collected `icons` and not the group's children.
        AchievementUi::ClearChildren(group->gameObject());
        std::vector<plat::Widget*> icons;
        int i = 0;
        for (const std::string& r : plat::Split(row->reward, "#")) {
            if (r.empty()) continue;
            plat::GameObject* go = PanelLoader::Instantiate(kDropTemplate, group->gameObject());
            // Each reward uses the same template, so one failure to create it ends the loop
            // instead of being repeated for the rest.
            if (!go) break;
            // Icons sit 93 units apart, at 0, 93 and 186 for three rewards. `i` advances just
            // here, so an empty piece leaves no gap.
            go->SetLocalPosition({93.0f * float(i++), 0, 0});
            go->SetLocalScale({1, 1, 1});
            if (DropItem* item = go->GetComponent<DropItem>()) {
                item->Create(r);
                items.emplace_back(item);
            }
            if (plat::Widget* w = go->GetComponent<plat::Widget>()) icons.push_back(w);
        }
        // `i` is now the number of icons created: three make the group 300 wide. The width is set
        // before the group goes to the centring helper.
        group->SetWidth(100 * i);
        UITool::SetWidgetCenter(group, icons, true, 0);
    }

    const std::vector<const StaticAchievementVo*> series = steps->GetStaticDataVoByType(row->type);
    const StaticAchievementVo* next = nullptr;
    // Comparing k + 1 with the size avoids the unsigned wrap that size() - 1 would cause on an
    // empty series. In a series A, B, C the row B finds C, while C itself finds nothing and `next`
    // stays null.
    for (size_t k = 0; k + 1 < series.size(); ++k)
        if (series[k]->id == row->id) next = series[k + 1];
    // Falls back to the step itself, so `last` can be dereferenced below without a check.
    const StaticAchievementVo* last = series.empty() ? row : series.back();

    ScreenKit::Text(txtDesc, row->desc);
    FitBg(txtAchievement, titleBg1, row->name);
    if (next) {
        const int w2 = FitBg(txtNextAchievement, titleBg2, next->name);
        ScreenKit::Text(nextDesc, next->desc);
        const ChengJiuModel* m = ChengJiuModel::Current();
        const ChengJiuVo* progress = m ? m->GetActive(next->id) : nullptr;
        // A next step without an entry counts as 0. The same count drives both bars: 30 against
        // targets of 50 and 100 fills 0.6 and 0.3.
        const int32_t p = progress ? progress->num : 0;
        Progress(txtProgress, imgProgress, p, next->targetNum);
        const int w3 = FitBg(txtFinalAchievement, titleBg3, last->name);
        ScreenKit::Text(txtFinalDesc, last->desc);
        Progress(txtFinalProgress, imgFinalProgress, p, last->targetNum);
        if (plat::Widget* c = centerWidget1.Get()) {
            c->SetWidth(w2 + 120);
            UITool::SetWidgetLeft(c, Live(widgets1), 0);
        }
        if (plat::Widget* c = centerWidget2.Get()) {
            c->SetWidth(w3 + 120);
            UITool::SetWidgetLeft(c, Live(widgets2), 0);
        }
    } else {
        // On the last step, the label for the next step's name carries the fixed title text
        // instead.
        FitBg(txtNextAchievement, titleBg2, kTitleReached);
    }

    // The title comes from the final step of the series, whichever step was reached. If that step
    // has no title row, the attribute slots and the picture are left untouched.
    const StaticTitleVo* title = AchievementUi::TitleOf(*last);
    if (!title) return;
    ShowAttributes(*title, attIcons, attValues);
    AchievementUi::SetPicture(imgIcon, title->icon);
}

void AchievementProgressCell::ShowAttributes(const StaticTitleVo& title, const std::vector<plat::Ref<plat::UISprite>>& icons,
                                             const std::vector<plat::Ref<plat::UILabel>>& values) {
    // Both lists are hidden in full first, so slots filled for an earlier title do not linger when
    // this one has fewer attributes.
    for (const auto& i : icons)
        if (plat::UISprite* s = i.Get()) s->gameObject()->SetActive(false);
    for (const auto& v : values)
        if (plat::UILabel* l = v.Get()) l->gameObject()->SetActive(false);
    // The shortest of the three lists sets the limit: 3 attributes with 4 icons and 2 value labels
    // show 2. Within a slot, a missing icon does not stop its value from being shown, nor the
    // other way round.
    for (size_t j = 0; j < title.att.size() && j < icons.size() && j < values.size(); ++j) {
        if (plat::UISprite* s = icons[j].Get()) {
            s->gameObject()->SetActive(true);
            s->SetSpriteName(TuJianGuanCell::GetAttribute(title.att[j], "shuxing_lan_"));
        }
        if (plat::UILabel* l = values[j].Get()) {
            l->gameObject()->SetActive(true);
            l->SetText("+" + Number(title.att[j].attValue));
        }
    }
}

void AchievementProgressCell::ShowEft() {
    // Each reference is resolved again here, since an icon may have gone since ShowView created
    // it.
    for (const plat::Ref<DropItem>& ref : items)
        if (DropItem* item = ref.Get()) item->ShowFlyEft({0, 0, 0});
}
