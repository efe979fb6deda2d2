/*
 * Passes a scene's own fields to the visitor after the base component's, and hides or shows it by
 * switching its whole object.
 */
#include "ui/BaseScene.h"

#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/UICamera.h"

void BaseScene::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("sceneCamera", sceneCamera);
    v.Field("sceneId", sceneId, kPanelIdEnum);
    v.Field("goBackBtn", goBackBtn);
}

void BaseScene::Hide() { gameObject()->SetActive(false); }

void BaseScene::Show() { gameObject()->SetActive(true); }
