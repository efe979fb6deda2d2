/*
 * Keeps an editable string and mirrors it to a label. Typing, erasing and direct setting all go
 * through SetValue, which cuts to the limit, refreshes the label and then reports the change.
 * Focus changes through the camera's select events or, failing that, directly in SetSelected.
 */
#include "platform/widgets/UIInput.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TextMeasurer.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"

namespace plat {

void UIInput::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("label", label);
    v.Field("value", value_);
    v.Field("defaultText", defaultText);
    v.Field("characterLimit", characterLimit);
}

void UIInput::OnCreated() { ShowValue(); }

void UIInput::SetValue(const std::string& in) {
    std::string v = in;
    if (characterLimit > 0 && TextMeasurer::CodePointCount(v) > characterLimit) {
        // Walks whole code points so the cut never splits one: with a limit of 2, "héllo" stops at
        // byte 3 and becomes "hé".
        size_t i = 0;
        for (int n = 0; n < characterLimit && i < v.size(); ++n) TextMeasurer::NextCodePoint(v, i);
        v.resize(i);
    }
    if (v == value_) return;
    value_ = v;
    ShowValue();
    if (auto f = onChange) f(value_);
}

void UIInput::SetSelected(bool on) {
    if (on == selected_) return;
    if (Runtime* rt = gameObject() ? gameObject()->runtime() : nullptr)
        if (UICamera* cam = UICamera::Find(*rt)) {
            // Through the camera, so the previously selected object hears it lost the selection.
            if (on) cam->SetSelected(gameObject());
            else if (cam->selectedObject() == gameObject()) cam->SetSelected(nullptr);
            // The select event may already have reached OnUISelect, which set the flag and called
            // onFocus; going on would report the focus twice.
            if (selected_ == on) return;
        }
    selected_ = on;
    if (auto f = onFocus) f(on);
}

void UIInput::OnUISelect(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    if (auto f = onFocus) f(selected);
}

bool UIInput::Insert(const std::string& text) {
    if (!selected_) return false;
    SetValue(value_ + text);
    return true;
}

bool UIInput::Backspace() {
    if (!selected_ || value_.empty()) return false;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte: for "aé", three bytes,
    // i goes from 2 to 1 and "a" is left.
    size_t i = value_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(value_[i]) & 0xC0) == 0x80) --i;
    SetValue(value_.substr(0, i));
    return true;
}

void UIInput::Submit() {
    if (auto f = onSubmit) f(value_);
}

void UIInput::Update() {
    if (!selected_) return;
    Runtime* rt = gameObject()->runtime();
    if (!rt) return;
    if (rt->input().KeyPressed("backspace")) Backspace();
    if (rt->input().KeyPressed("return") || rt->input().KeyPressed("enter")) Submit();
}

void UIInput::ShowValue() {
    if (UILabel* l = label.Get()) l->SetText(value_.empty() ? defaultText : value_);
}

} // namespace plat
