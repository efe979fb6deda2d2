/*
 * Turns one "type|id|amount#..." string into a titled row of reward icons. Create stores the
 * inputs and calls Show, which either switches to the empty group or parses and merges the
 * entries, places the icons and sets the height. The owner reads that height to stack the next
 * row.
 */
#include "campaign/level/OffLineCell.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Split.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/PanelLoader.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"

namespace {
struct Entry {
    std::string type, id;
    int64_t amount = 0;
};
} // namespace

void OffLineCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("groupFull", groupFull);
    v.Field("groupEmpty", groupEmpty);
    v.Field("title", title);
    v.Field("title1", title1);
    v.Field("rect", rect);
    v.Field("container", container);
    v.Field("rewardGroup", rewardGroup);
}

void OffLineCell::Start() {
    BindTap(this, gameObject(), "OnCloseClick", [](OffLineCell& c) {
        if (c.closecb) c.closecb();
    });
}

// Subtracting 0.1 keeps a full line from counting as the start of another: 4 entries give 0.975,
// cut to 0, so 142; 5 give 1.225, cut to 1, so 242.
int OffLineCell::HeightFor(int n) { return int(std::trunc((float(n) - 0.1f) * 0.25f)) * 100 + 142; }

void OffLineCell::Create(const std::string& drop_, int id_, std::function<void()> closecb_) {
    drop = drop_;
    id = id_;
    closecb = std::move(closecb_);
    Show();
}

void OffLineCell::Show() {
    // An empty row names its own kind too; the template's title would call every one "材料".
    static const char* kTitles[][2] = {{"伙伴", "伙伴获得"}, {"装备", "装备获得"}, {"材料", "材料获得"}};
    // Any other id leaves the titles of the template in place.
    if (id >= 1 && id <= 3) {
        if (title) title->SetText(kTitles[id - 1][0]);
        if (title1) title1->SetText(kTitles[id - 1][1]);
    }
    // Returns before the height is set, so an empty row keeps the height of its template.
    if (drop.empty()) {
        if (groupEmpty) groupEmpty->SetActive(true);
        if (groupFull) groupFull->SetActive(false);
        return;
    }
    if (groupEmpty) groupEmpty->SetActive(false);
    if (groupFull) groupFull->SetActive(true);
    std::vector<Entry> entries;
    for (const std::string& item : plat::Split(drop, "#")) {
        const std::vector<std::string> f = plat::Split(item, "|");
        // All three parts are needed; shorter items, including an empty one, are skipped without a
        // log line.
        if (f.size() < 3) continue;
        int64_t amount = 0;
        try {
            amount = std::stoll(f[2]);
        } catch (...) {
            plat::Log::Error("OffLineCell: reward \"" + item + "\" has no amount; skipped");
            continue;
        }
        // Merging goes by id alone and keeps the type of the first entry: "5|70|2#5|70|3" becomes
        // one icon with amount 5. The linear search keeps the order of first appearance.
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == f[1]; });
        if (it == entries.end()) entries.push_back({f[0], f[1], amount});
        else it->amount += amount;
    }
    plat::GameObject* parent = rewardGroup ? rewardGroup->gameObject() : gameObject();
    for (size_t i = 0; i < entries.size(); ++i) {
        plat::GameObject* go = PanelLoader::Instantiate(kDropTemplate, parent);
        DropItem* icon = go ? go->GetComponent<DropItem>() : nullptr;
        if (!icon) {
            plat::Log::Error(std::string("OffLineCell: ") + kDropTemplate + " did not load");
            break;
        }
        // Index 5 lands in column 1 of the second line, at x = 1 * 120 + 10 = 130 and y = -100.
        go->SetLocalPosition({float(i % 4) * 120 + 10, -float(i / 4) * 100, 0});
        go->SetLocalScale({1, 1, 1});
        if (plat::GameObject* eft = icon->groupEft.Get())
            for (size_t c = 0; c < eft->childCount(); ++c) go->runtime()->Destroy(eft->GetChild(c));
        const Entry& e = entries[i];
        icon->Create(e.type + "|" + e.id + "|" + std::to_string(e.amount), false);
        drops.emplace_back(icon);
    }
    const int h = HeightFor(int(entries.size()));
    if (rect) rect->SetHeight(h);
    if (container) container->SetHeight(h);
}
