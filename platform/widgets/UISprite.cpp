/*
 * Holds what a sprite shows and tells the base widget when that changes. Each setter ignores an
 * equal value and otherwise stores it and calls MarkChanged, so assigning the same value every
 * frame triggers nothing.
 */
#include "platform/widgets/UISprite.h"

#include "platform/widgets/SpriteAtlas.h"

namespace plat {

namespace {
// Each name table pairs with its value table by position, and the counts given to EnumInfo must
// match their lengths.
const char* const kTypeNames[] = {"Simple", "Sliced", "Tiled", "Filled"};
const int kTypeValues[] = {0, 1, 2, 3};
const char* const kFillNames[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
const int kFillValues[] = {0, 1, 2, 3, 4};
} // namespace

const EnumInfo kSpriteTypeEnum{kTypeNames, kTypeValues, 4};
const EnumInfo kFillDirectionEnum{kFillNames, kFillValues, 5};

void UISprite::Fields(FieldVisitor& v) {
    Widget::Fields(v);
    v.AssetField("atlas", atlas_);
    v.Field("spriteName", spriteName_);
    v.Field("type", type_, kSpriteTypeEnum);
    v.Field("fillDirection", fillDirection_, kFillDirectionEnum);
    v.Field("fillAmount", fillAmount_);
    v.Field("invert", invert_);
}

void UISprite::SetAtlas(const std::string& a) {
    if (a == atlas_) return;
    atlas_ = a;
    MarkChanged();
}

void UISprite::SetSpriteName(const std::string& n) {
    if (n == spriteName_) return;
    spriteName_ = n;
    MarkChanged();
}

void UISprite::SetType(SpriteType t) {
    if (t == type_) return;
    type_ = t;
    MarkChanged();
}

void UISprite::SetFillDirection(FillDirection d) {
    if (d == fillDirection_) return;
    fillDirection_ = d;
    MarkChanged();
}

void UISprite::SetFillAmount(float f) {
    // Clamping comes before the comparison, so setting 1.5 on a full sprite is no change.
    f = Clamp01(f);
    if (f == fillAmount_) return;
    fillAmount_ = f;
    MarkChanged();
}

void UISprite::SetInvert(bool on) {
    if (on == invert_) return;
    invert_ = on;
    MarkChanged();
}

bool UISprite::MakePixelPerfect() {
    int w = 0, h = 0;
    // An unknown sprite returns before SetDimensions, leaving the widget's current size alone.
    if (!SpriteAtlas::Find(atlas_, spriteName_, w, h)) return false;
    SetDimensions(w, h);
    return true;
}

} // namespace plat
