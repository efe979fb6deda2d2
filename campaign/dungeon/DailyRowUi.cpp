/*
 * Shows or hides a row's reward icon and places the double-reward mark beside it.
 */
#include "campaign/dungeon/DailyRowUi.h"

#include "platform/widgets/UILabel.h"
#include "ui/rewards/DropItem.h"

void DailyRowUi::ShowDrop(DropItem* icon, const std::string& entry) {
    if (!icon) return;
    icon->gameObject()->SetActive(!entry.empty());
    if (!entry.empty()) icon->Create(entry, false);
}

void DailyRowUi::PlaceMark(plat::GameObject* mark, DropItem* icon, bool byName, float extra) {
    if (!mark || !icon) return;
    plat::UILabel* label = byName ? icon->txtName.Get() : icon->txtNum.Get();
    const plat::Vec3 base = icon->gameObject()->localPosition();
    const plat::Vec3 at = label ? label->gameObject()->localPosition() : plat::Vec3{};
    const float width = label ? float(label->width()) : 0.f;
    // Icon x 100, label x 20, width 30 and extra 5 put the mark at x 155, while its y stays.
    // Without a label only the icon's x and extra count.
    mark->SetLocalPosition({base.x + at.x + width + extra, mark->localPosition().y, 0});
}

