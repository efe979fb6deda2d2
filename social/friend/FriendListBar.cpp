/*
 * Hosts two kinds of row in one list cell and shows the one its data asks for, passing the inner
 * record on to that row's own Create.
 */
#include "social/friend/FriendListBar.h"

#include "platform/runtime/FieldVisitor.h"
#include "social/friend/FriendBattleBar.h"
#include "social/friend/FriendListCell.h"

void FriendListBar::Fields(plat::FieldVisitor& v) {
    SelfScrollBar::Fields(v);
    v.Field("friendListCell", friendListCell);
    v.Field("friendBattleBar", friendBattleBar);
}

void FriendListBar::Create(const std::any& obj) {
    SelfScrollBar::Create(obj);
    const auto* d = std::any_cast<Data>(&obj);
    FriendListCell* cell = friendListCell.Get();
    FriendBattleBar* battle = friendBattleBar.Get();
    // Both rows are switched off before the data is checked, so data of another type, or a missing
    // row widget, leaves neither visible instead of showing an earlier record.
    if (cell) cell->gameObject()->SetActive(false);
    if (battle) battle->gameObject()->SetActive(false);
    if (!d) return;
    if (d->friendRow && cell) {
        cell->gameObject()->SetActive(true);
        cell->Create(d->record);
    } else if (!d->friendRow && battle) {
        battle->gameObject()->SetActive(true);
        battle->Create(d->record);
    }
}
