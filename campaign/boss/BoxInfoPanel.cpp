/*
 * Splits a reward string into entries, puts each into a prepared icon slot and sizes the frame to
 * the number shown. Both ways in, OnRecord and a direct Create, store the string and end in Show,
 * which redraws from that copy and ignores its argument.
 */
#include "campaign/boss/BoxInfoPanel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/PanelArgs.h"
#include "ui/rewards/DropItem.h"

void BoxInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("drops", drops);
    v.Field("groupDrop", groupDrop);
}

void BoxInfoPanel::OnRecord(const BoxInfoArgs& record) {
    Create(record.drops);
}

void BoxInfoPanel::Create(const std::string& text) {
    dropStr = text;
    Show(EventParam());
}

void BoxInfoPanel::Show(const EventParam&) {
    for (auto& ref : drops)
        if (DropItem* d = ref.Get()) d->gameObject()->SetActive(false);
    int n = 0;
    size_t from = 0;
    while (from <= dropStr.size()) {
        size_t at = dropStr.find('#', from);
        if (at == std::string::npos) at = dropStr.size();
        const std::string entry = dropStr.substr(from, at - from);
        from = at + 1;
        // A trailing "#" yields an empty last entry, which must not take up a slot.
        if (entry.empty()) continue;
        if (size_t(n) >= drops.size() || !drops[size_t(n)]) {
            plat::Log::Error("BoxInfoPanel: no slot for \"" + entry + "\"; not shown");
            continue;
        }
        DropItem* d = drops[size_t(n)].Get();
        d->Create(entry, false);
        // Three columns, 150 apart, with rows 120 apart: the fifth icon (n = 4) lands at x 150, y
        // -120.
        d->gameObject()->SetLocalPosition({float(n % 3) * 150, float(n / 3) * -120, 0});
        d->gameObject()->SetActive(true);
        ++n;
    }
    // An empty string keeps the one-icon frame.
    const int width = n > 3 ? 400 : std::max(n, 1) * 150 - 50;
    const int height = n > 3 ? 240 : 120;
    if (plat::Widget* w = groupDrop.Get()) {
        w->SetWidth(width);
        w->SetHeight(height);
        w->gameObject()->SetLocalPosition({float(-width / 2), float(height / 2), 0});
    }
}

void BoxInfoPanel::OnDestroyed() {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}
