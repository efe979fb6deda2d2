/*
 * Stores a texture name and a fill amount clamped to 0..1, calling MarkChanged only when a setter
 * really alters the stored value.
 */
#include "platform/widgets/UITexture.h"

namespace plat {

void UITexture::Fields(FieldVisitor& v) {
    Widget::Fields(v);
    v.AssetField("texture", texture_);
    v.Field("fillAmount", fillAmount_);
}

void UITexture::SetTexture(const std::string& t) {
    if (t == texture_) return;
    texture_ = t;
    MarkChanged();
}

void UITexture::SetFillAmount(float f) {
    f = Clamp01(f);
    if (f == fillAmount_) return;
    fillAmount_ = f;
    MarkChanged();
}

} // namespace plat
