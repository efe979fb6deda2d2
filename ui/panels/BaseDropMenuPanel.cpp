/*
 * Ties a drop-down menu to the stage-click event: Start subscribes ClosePanel and then has
 * ShowView fill the list, and OnDestroyed unsubscribes. Closing goes through the panel manager,
 * and only while it still holds this object under the id.
 */
#include "ui/panels/BaseDropMenuPanel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

void BaseDropMenuPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("myScroller", myScroller);
    v.Field("menuType", menuType);
}

void BaseDropMenuPanel::Create(const std::string& tp) { menuType = tp; }

void BaseDropMenuPanel::ClosePanel(const EventParam&) {
    UIManager* ui = UIManager::instance;
    // A menu already closing leaves a fresh copy under the same id alone.
    if (ui && ui->GetPanelByIntId(intPanelId) == gameObject()) ui->DestroyInt(intPanelId);
}

void BaseDropMenuPanel::Start() {
    if (EventCenter::instance)
        EventCenter::instance->AddListener(GameEventTypeDefine::ClickStage,
                                           CallBackFunctionWithObject(this, &BaseDropMenuPanel::ClosePanel));
    Dispatch("ShowView", [this] { ShowView(); });
}

// The event, object and method must match those given in Start. The base call comes last and runs
// the Remove step after the menu has stopped listening.
void BaseDropMenuPanel::OnDestroyed() {
    if (EventCenter::instance)
        EventCenter::instance->RemoveListener(GameEventTypeDefine::ClickStage,
                                              CallBackFunctionWithObject(this, &BaseDropMenuPanel::ClosePanel));
    BasePanel::OnDestroyed();
}
