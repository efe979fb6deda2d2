/*
 * Tints two sprites and a caption from one flag, which IsOpen returns later, and skips any
 * reference that is unset.
 */
#include "hub/MainBtnState.h"

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

void MainBtnState::Fields(plat::FieldVisitor& v) {
    v.Field("imgDi", imgDi);
    v.Field("imgIcon", imgIcon);
    v.Field("text", text);
}

void MainBtnState::SetStateOpen(bool bl) {
    open_ = bl;
    const plat::Color tint = bl ? plat::Color{1, 1, 1, 1} : plat::Color{0, 0, 0, 1};
    if (imgDi) imgDi->SetColor(tint);
    if (imgIcon) {
        imgIcon->SetColor(tint);
        // Both tints carry alpha 1, so the icon's 0.55 is applied after the colour.
        imgIcon->SetAlpha(bl ? 1.0f : 0.55f);
    }
    // The toolkit's labels have no gradient: the grey alone marks the locked caption.
    if (text) text->SetColor(bl ? plat::Color{1, 1, 1, 1} : plat::Color{152 / 255.0f, 152 / 255.0f, 152 / 255.0f, 1});
}
