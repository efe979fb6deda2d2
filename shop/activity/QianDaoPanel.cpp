/*
 * Adds the resource bar on show and calls RaiseCloseMainBtns before the base teardown.
 */
#include "shop/activity/QianDaoPanel.h"

#include "shop/activity/ActivityUi.h"

void QianDaoPanel::Show() {
    BasePanel::Show();
    AddRoleResPanel(1);
}

void QianDaoPanel::OnDestroyed() {
    ActivityUi::RaiseCloseMainBtns(gameObject());
    BasePanel::OnDestroyed();
}
