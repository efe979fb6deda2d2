#pragma once
#include <string>

#include "platform/widgets/Widget.h"

namespace plat {

enum class SpriteType : int { Simple, Sliced, Tiled, Filled };
extern const EnumInfo kSpriteTypeEnum;
enum class FillDirection : int { Horizontal, Vertical, Radial90, Radial180, Radial360 };
extern const EnumInfo kFillDirectionEnum;

// A picture cut from an atlas by sprite name. A filled sprite shows fillAmount (0..1) of itself.
class UISprite : public Widget {
public:
    PLAT_COMPONENT(UISprite)

    void Fields(FieldVisitor& v) override;

    const std::string& atlas() const { return atlas_; }
    void SetAtlas(const std::string& a);
    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(const std::string& n);
    SpriteType type() const { return type_; }
    void SetType(SpriteType t);
    FillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection d);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    bool invert() const { return invert_; }
    void SetInvert(bool on);

    // Sizes the widget to the sprite's own size in its atlas; false when the atlas does not know
    // the sprite.
    bool MakePixelPerfect();

    const std::string& MaterialKey() const override { return atlas_; }
    bool DrawsSomething() const override { return true; }
    const char* KindName() const override { return "sprite"; }

private:
    std::string atlas_;
    std::string spriteName_;
    SpriteType type_ = SpriteType::Simple;
    FillDirection fillDirection_ = FillDirection::Horizontal;
    float fillAmount_ = 1;
    bool invert_ = false;
};

} // namespace plat
