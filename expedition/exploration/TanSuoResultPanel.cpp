/*
 * Shows what one collection brought and tells the collect-all chain when the player is done. Start
 * merges the reward text into icons, sizes the panel to their number, prints the time away and
 * hands each hero to its bar. It takes its data from the squad model and empties the reward there,
 * so one collection is shown once. Closing the panel raises the event that TanSuoPanel waits for.
 */
#include "expedition/exploration/TanSuoResultPanel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/SaturatingAdd.h"
#include "expedition/exploration/TanSuoBar.h"
#include "expedition/exploration/TanSuoChoice.h"
#include "expedition/exploration/TanSuoModel.h"
#include "expedition/exploration/TanSuoResultBar.h"
#include "hero/model/HeroModel.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/panels/PanelLoader.h"
#include "ui/rewards/DropItem.h"
#include "ui/rewards/RewardText.h"

namespace {

constexpr int32_t kGold = 1;

// Kinds shown as one icon whatever their id (currencies and the like).
bool MergesByType(int32_t type) {
    for (int32_t t : {2, 3, 4, 10, 16, 18, 19, 26, 29})
        if (t == type) return true;
    return false;
}

} // namespace

std::vector<TanSuoResultPanel::Item> TanSuoResultPanel::Merge(const std::string& reward, int64_t& gold) {
    std::vector<Item> out;
    gold = 0;
    for (std::string_view piece : RewardText::SplitList(reward)) {
        const std::optional<RewardText::Piece> p = RewardText::ReadPiece(piece);
        // A piece that cannot be read is dropped and the rest of the list still counts.
        if (!p) continue;
        if (p->type == kGold) {
            gold = SaturatingAdd(gold, p->num); // 64-bit counts from the text must not wrap
            continue;
        }
        // The negative type serves as key so that merged kinds cannot meet a positive item id. Two
        // pieces of type 2 with counts 5 and 7 share key -2 and become one entry of 12.
        const int32_t key = MergesByType(p->type) ? -p->type : p->id;
        // Entries of different types with one id land on the first, as the server's lists
        // always have.
        auto it = std::find_if(out.begin(), out.end(), [key](const Item& i) { return i.key == key; });
        if (it != out.end())
            it->count = SaturatingAdd(it->count, p->num);
        else
            out.push_back({p->type, key, p->num});
    }
    // Entries stand in the order in which their key first appeared in the text.
    return out;
}

void TanSuoResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtExp", txtExp);
    v.Field("txtGold", txtGold);
    v.Field("txtTime", txtTime);
    v.Field("groupBottom", groupBottom);
    v.Field("itemParent", itemParent);
    v.Field("imgListBg", imgListBg);
    v.Field("imgBg", imgBg);
    v.Field("heroBars", heroBars);
}

void TanSuoResultPanel::Layout(size_t n) {
    // Three layouts: no items, one row of up to four, and five or more. The first row adds 80 to
    // both background heights and lowers the bottom group by 80; the next step does the same with
    // 60, so the three values must change together.
    const float bottomY = n >= 5 ? 165.0f : n >= 1 ? 225.0f : 305.0f;
    const int listH = n >= 5 ? 356 : n >= 1 ? 296 : 216;
    const int bgH = n >= 5 ? 1093 : n >= 1 ? 1033 : 953;
    if (plat::GameObject* b = groupBottom.Get()) {
        const plat::Vec3 p = b->localPosition();
        b->SetLocalPosition({p.x, bottomY, p.z});
    }
    if (plat::UISprite* s = imgListBg.Get()) s->SetHeight(listH);
    if (plat::UISprite* s = imgBg.Get()) s->SetHeight(bgH);
}

void TanSuoResultPanel::Start() {
    BasePanel::Start();
    TanSuoModel* m = TanSuoModel::Current();
    if (!m) return;
    int64_t gold = 0;
    const std::vector<Item> items = Merge(m->reward, gold);
    ScreenKit::Text(txtExp, std::to_string(m->exp));
    ScreenKit::Text(txtGold, std::to_string(gold));
    Layout(items.size());
    for (size_t i = 0; i < items.size() && itemParent.Get(); ++i) {
        plat::GameObject* go = PanelLoader::Instantiate("UI/PublicPanel/DropItem", itemParent.Get());
        if (!go) break;
        // Places items row by row, four to a row: the item at index 5 sits in column 1 of row 1,
        // at x 120 and y -100.
        go->SetLocalPosition({float(int(i) % kColumns) * 120.0f, -100.0f * float(int(i) / kColumns), 0});
        if (DropItem* d = go->GetComponent<DropItem>())
            d->Create(std::to_string(items[i].type) + "|" + std::to_string(items[i].key) + "|" + std::to_string(items[i].count));
    }
    const int64_t now = DataPool::ServerNow();
    // Both times are cut to whole seconds before subtracting, and the result stops at 43200
    // seconds, the twelve hours that a full yield covers.
    ScreenKit::Text(txtTime, TanSuoBar::TimeText(std::min<int64_t>(now / 1000 - m->lastTanSuoTime / 1000, 43200)));
    // Every bar is hidden first, because the loop below reaches just as many bars as there are
    // heroes in the collection.
    for (const auto& b : heroBars)
        if (TanSuoResultBar* bar = b.Get()) bar->gameObject()->SetActive(false);
    const HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
    for (size_t j = 0; j < heroBars.size() && j < m->heroIndexs.size(); ++j)
        if (TanSuoResultBar* bar = heroBars[j].Get()) {
            std::shared_ptr<HeroVo> h = heroes ? heroes->GetHero(m->heroIndexs[j]) : nullptr;
            // An index with no owned hero passes null, which keeps that bar hidden.
            bar->Create(h.get(), m->exp);
        }
    // Cleared last, after Merge has read it. A reward left here would make the next ShowView open
    // this panel again.
    m->reward.clear();
}

void TanSuoResultPanel::OnDestroyed() {
    // Sent on every close, even when Start found no model, so a running collect-all is not left
    // waiting.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, ToInt(PANEL_ID::TanSuoResultPanel));
    BasePanel::OnDestroyed();
}
