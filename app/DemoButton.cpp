/*
 * Exposes the click handlers as a template field and runs them on a click.
 */
#include "app/DemoButton.h"

void DemoButton::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("onClick", onClick);
}

void DemoButton::OnUIClick() { plat::InvokeHandlers(onClick); }
