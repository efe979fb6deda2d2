#pragma once
#include <string>
#include <vector>

#include "platform/widgets/Widget.h"

namespace plat {

// What a label does when its text does not fit its rectangle.
enum class Overflow : int { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
extern const EnumInfo kOverflowEnum;
// A second pass of the glyphs behind the text, in effectColor: moved by effectDistance (Shadow)
// or around the glyphs at that distance (Outline). Layout is unchanged by it.
enum class LabelEffect : int { None, Shadow, Outline };
extern const EnumInfo kLabelEffectEnum;

// A block of text. With applyGradient each glyph is shaded from gradientTop at its top to
// gradientBottom at its bottom, both multiplied into the text's colour. With supportEncoding, "[RRGGBB]..[-]" colours and "[u]..[/u]" underlines are
// markup, not printed. Layout uses the one shared text measurer, so sizes are the same in tests
// and in a window.
class UILabel : public Widget {
public:
    PLAT_COMPONENT(UILabel)

    void Fields(FieldVisitor& v) override;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    const std::string& font() const { return font_; }
    void SetFont(const std::string& f);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s);
    int spacingX() const { return spacingX_; }
    int spacingY() const { return spacingY_; }
    void SetSpacing(int x, int y);
    Overflow overflow() const { return overflow_; }
    void SetOverflow(Overflow o);
    bool supportEncoding() const { return supportEncoding_; }
    void SetSupportEncoding(bool on);
    int maxLineCount() const { return maxLineCount_; }
    void SetMaxLineCount(int n);
    LabelEffect effectStyle() const { return effectStyle_; }
    const Color& effectColor() const { return effectColor_; }
    Vec2 effectDistance() const { return effectDistance_; }
    void SetEffect(LabelEffect style, const Color& color, Vec2 distance);
    bool applyGradient() const { return applyGradient_; }
    const Color& gradientTop() const { return gradientTop_; }
    const Color& gradientBottom() const { return gradientBottom_; }
    void SetApplyGradient(bool on);
    // Sets both ends and turns the gradient on.
    void SetGradient(const Color& top, const Color& bottom);

    // The text as shown: markup removed (when encoding is on), wrapped into lines joined by
    // '\n', clamped where the overflow mode clamps.
    const std::string& printedText();
    // Size of the printed text in UI units.
    Vec2 printedSize();
    // The font size after shrinking to fit.
    int finalFontSize();
    // Number of printed glyphs (code points, markup excluded, line breaks excluded).
    int glyphCount();

    const std::string& MaterialKey() const override { return font_; }
    bool DrawsSomething() const override { return true; }
    const char* KindName() const override { return "label"; }
    void OnDimensionsChanged() override { dirty_ = true; }
    void OnEnabled() override;

private:
    void Layout();

    std::string text_;
    std::string font_ = "default";
    int fontSize_ = 20;
    int spacingX_ = 0;
    int spacingY_ = 0;
    Overflow overflow_ = Overflow::ShrinkContent;
    bool supportEncoding_ = true;
    int maxLineCount_ = 0;
    LabelEffect effectStyle_ = LabelEffect::None;
    Color effectColor_ = Color::Black();
    Vec2 effectDistance_{1, 1};
    bool applyGradient_ = false;
    Color gradientTop_ = Color::White();
    Color gradientBottom_ = Color::White();

    bool dirty_ = true;
    bool inLayout_ = false;
    std::string laidText_;
    int laidSize_ = 0, laidW_ = -1, laidH_ = -1;
    bool laidEncoding_ = true;
    Overflow laidOverflow_ = Overflow::ShrinkContent;
    std::string printed_;
    Vec2 printedSize_{};
    int finalFontSize_ = 20;
    int glyphs_ = 0;
};

} // namespace plat
