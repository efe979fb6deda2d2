/*
 * Shows the herbs with their bag counts and passes the tapped one to the function given through
 * Create. The counts are redrawn on each package response; the taps are bound once in Start.
 */
#include "social/quiz/YaoCaoChoosePanel.h"

#include <string>

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "hub/bag/PackageModel.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"

namespace {
}

int64_t YaoCaoChoosePanel::BagCount(int32_t itemId) {
    const DataPool* pool = DataPool::instance;
    if (!pool || !pool->packageModel) return 0;
    // Null entries are skipped.
    for (const auto& item : pool->packageModel->items)
        if (item && item->recordId == itemId) return item->num;
    return 0;
}

void YaoCaoChoosePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("drops", drops);
}

// The tap handler reads func when it fires, so Create may be called before or after Start. A tap
// without a function does nothing.
void YaoCaoChoosePanel::Create(std::function<void(int32_t)> choice) { func = std::move(choice); }

void YaoCaoChoosePanel::Start() {
    // Slots pair with kHerbs by index, and the shorter of the two lists sets the end.
    for (size_t k = 0; k < drops.size() && k < std::size(kHerbs); ++k) {
        DropItem* icon = drops[k].Get();
        if (!icon) continue;
        const int32_t herb = kHerbs[k];
        // The icon's own tap would show the item's detail; here it chooses the herb.
        BindTap(this, icon->gameObject(), "ChooseHerb", [herb](YaoCaoChoosePanel& p) {
            if (p.func) p.func(herb);
        });
    }
    listeners_.Add(Opcodes::RESPONSE_PACKAGE, RefCallback(this, &YaoCaoChoosePanel::ShowView));
    ShowView();
}

void YaoCaoChoosePanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void YaoCaoChoosePanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        // With 12 of the first herb in the bag, its icon text is "5|4000001|12"; a herb the bag
        // lacks shows 0.
        for (size_t k = 0; k < drops.size() && k < std::size(kHerbs); ++k)
            if (DropItem* icon = drops[k].Get())
                icon->Create("5|" + std::to_string(kHerbs[k]) + "|" + std::to_string(BagCount(kHerbs[k])), false);
    });
}
