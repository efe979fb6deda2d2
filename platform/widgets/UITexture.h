/*
 * Declares a widget that shows a single texture and uses the texture's name as its material key.
 */
#pragma once
#include <string>

#include "platform/widgets/Widget.h"

namespace plat {

// A whole image drawn as one widget (its own material).
class UITexture : public Widget {
public:
    PLAT_COMPONENT(UITexture)

    void Fields(FieldVisitor& v) override;

    const std::string& texture() const { return texture_; }
    void SetTexture(const std::string& t);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);

    // Draw calls batch consecutive widgets of equal material, so neighbours in depth order showing
    // the same texture can share one.
    const std::string& MaterialKey() const override { return texture_; }
    bool DrawsSomething() const override { return true; }
    const char* KindName() const override { return "texture"; }

private:
    std::string texture_;
    float fillAmount_ = 1;
};

} // namespace plat
