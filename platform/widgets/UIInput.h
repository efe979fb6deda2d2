#pragma once
#include <functional>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/widgets/UIEventReceiver.h"

namespace plat {

class UILabel;

// A text field: selecting its object (a press on its collider) gives it the focus, typed text
// goes into `value` and is shown by its label (the default text while empty).
class UIInput : public Component, public UIEventReceiver {
public:
    PLAT_COMPONENT(UIInput)

    void Fields(FieldVisitor& v) override;

    Ref<UILabel> label;
    std::string defaultText;
    // Most code points the value may hold (0: no limit).
    int characterLimit = 0;

    std::function<void(const std::string&)> onChange;
    std::function<void(const std::string&)> onSubmit;
    std::function<void(bool)> onFocus;

    const std::string& value() const { return value_; }
    // Sets the value (cut to the limit); onChange when it differs.
    void SetValue(const std::string& v);
    bool isSelected() const { return selected_; }
    void SetSelected(bool on);
    // Typing at the end of the value while focused; false when the field has no focus.
    bool Insert(const std::string& text);
    bool Backspace();
    void Submit();

    void OnCreated() override;
    void OnUISelect(bool selected) override;
    void Update() override;

private:
    void ShowValue();

    std::string value_;
    bool selected_ = false;
};

} // namespace plat
