/*
 * Lays out a label's text lazily and caches the result. Setters store their fields and call
 * MarkChanged, and those that affect measuring also set dirty_; the printed getters call Layout
 * first, which returns early while its inputs match the last run. Layout strips markup, wraps,
 * applies the overflow mode, records the printed string and its measurements, and in the resizing
 * modes writes the measured size back to the widget.
 */
#include "platform/widgets/UILabel.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/TextMeasurer.h"
#include "platform/widgets/UIPanel.h"

namespace plat {

namespace {
const char* const kOverflowNames[] = {"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"};
const int kOverflowValues[] = {0, 1, 2, 3};
} // namespace

// Names and values pair up by index, and the count must equal the length of both arrays, so a new
// mode needs an entry in each and a higher count.
const EnumInfo kOverflowEnum{kOverflowNames, kOverflowValues, 4};

namespace {
const char* const kEffectNames[] = {"None", "Shadow", "Outline"};
const int kEffectValues[] = {0, 1, 2};
} // namespace

const EnumInfo kLabelEffectEnum{kEffectNames, kEffectValues, 3};

void UILabel::Fields(FieldVisitor& v) {
    Widget::Fields(v);
    v.Field("text", text_);
    v.AssetField("font", font_);
    v.Field("fontSize", fontSize_);
    v.Field("spacingX", spacingX_);
    v.Field("spacingY", spacingY_);
    v.Field("overflow", overflow_, kOverflowEnum);
    v.Field("supportEncoding", supportEncoding_);
    v.Field("maxLineCount", maxLineCount_);
    v.Field("effectStyle", effectStyle_, kLabelEffectEnum);
    v.Field("effectColor", effectColor_);
    v.Field("effectDistance", effectDistance_);
    v.Field("applyGradient", applyGradient_);
    v.Field("gradientTop", gradientTop_);
    v.Field("gradientBottom", gradientBottom_);
}

void UILabel::SetEffect(LabelEffect style, const Color& color, Vec2 distance) {
    effectStyle_ = style;
    effectColor_ = color;
    effectDistance_ = distance;
    MarkChanged();
}

void UILabel::SetApplyGradient(bool on) {
    if (on == applyGradient_) return;
    applyGradient_ = on;
    MarkChanged();
}

void UILabel::SetGradient(const Color& top, const Color& bottom) {
    applyGradient_ = true;
    gradientTop_ = top;
    gradientBottom_ = bottom;
    MarkChanged();
}

void UILabel::SetText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    dirty_ = true;
    MarkChanged();
    UIPanel::ViewChangedIn(panel());
}

void UILabel::SetFont(const std::string& f) {
    if (f == font_) return;
    font_ = f;
    // dirty_ stays as it is: the measurer is given size and spacing but no font, so the layout
    // remains valid. MarkChanged is still needed because the font is the material key that
    // batching uses.
    MarkChanged();
}

void UILabel::SetFontSize(int s) {
    if (s < 1) s = 1;
    if (s == fontSize_) return;
    fontSize_ = s;
    dirty_ = true;
    MarkChanged();
}

void UILabel::SetSpacing(int x, int y) {
    if (x == spacingX_ && y == spacingY_) return;
    spacingX_ = x;
    spacingY_ = y;
    dirty_ = true;
    MarkChanged();
}

void UILabel::SetOverflow(Overflow o) {
    if (o == overflow_) return;
    overflow_ = o;
    dirty_ = true;
    MarkChanged();
}

void UILabel::SetSupportEncoding(bool on) {
    if (on == supportEncoding_) return;
    supportEncoding_ = on;
    dirty_ = true;
    MarkChanged();
}

void UILabel::SetMaxLineCount(int n) {
    if (n == maxLineCount_) return;
    maxLineCount_ = n;
    dirty_ = true;
    MarkChanged();
}

void UILabel::OnEnabled() {
    // A resizing label takes its size from its text before anything hit-tests or batches it.
    dirty_ = true;
    Layout();
    Widget::OnEnabled();
}

// The reference is to the cached string, which the next layout that runs rewrites.
const std::string& UILabel::printedText() {
    Layout();
    return printed_;
}

Vec2 UILabel::printedSize() {
    Layout();
    return printedSize_;
}

int UILabel::finalFontSize() {
    Layout();
    return finalFontSize_;
}

int UILabel::glyphCount() {
    Layout();
    return glyphs_;
}

void UILabel::Layout() {
    // Fields may have been written directly (template loading, cloning): compare against what
    // the last layout saw rather than trusting the dirty flag alone.
    if (!dirty_ && laidText_ == text_ && laidSize_ == fontSize_ && laidEncoding_ == supportEncoding_ &&
        laidOverflow_ == overflow_ && laidW_ == width_ && laidH_ == height_)
        return;
    // SetDimensions below can lead back here; the guard ends such a nested call, which then sees
    // whatever results are stored so far.
    if (inLayout_) return;
    inLayout_ = true;
    dirty_ = false;

    const std::string plain = supportEncoding_ ? TextMeasurer::StripMarkup(text_) : text_;
    std::vector<std::string> lines;
    const bool wraps = overflow_ != Overflow::ResizeFreely;
    int size = fontSize_;
    // Besides answering, this refills lines for size sz, so after the last call lines holds the
    // wrapping for the size that was settled on.
    auto fits = [&](int sz) {
        TextMeasurer::Wrap(plain, sz, spacingX_, wraps ? float(width_) : 0.0f, lines);
        if (maxLineCount_ > 0 && int(lines.size()) > maxLineCount_) return false;
        return TextMeasurer::TextHeight(int(lines.size()), sz, spacingY_) <= float(height_);
    };
    // Shrinking tries one size at a time, down to 1; the other modes call fits just to fill lines
    // and ignore its answer.
    switch (overflow_) {
    case Overflow::ShrinkContent:
        while (!fits(size) && size > 1) --size;
        break;
    case Overflow::ClampContent:
    case Overflow::ResizeHeight:
    case Overflow::ResizeFreely: fits(size); break;
    }
    // Clamp: keep the lines that fit the height (and the line limit).
    if (overflow_ == Overflow::ClampContent || overflow_ == Overflow::ShrinkContent) {
        // Lines go from the end, and if even one is too tall the list ends up empty and nothing is
        // printed.
        while (!lines.empty() &&
               ((maxLineCount_ > 0 && int(lines.size()) > maxLineCount_) ||
                TextMeasurer::TextHeight(int(lines.size()), size, spacingY_) > float(height_)))
            lines.pop_back();
    } else if (maxLineCount_ > 0 && int(lines.size()) > maxLineCount_) {
        lines.resize(size_t(maxLineCount_));
    }

    printed_.clear();
    glyphs_ = 0;
    float w = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) printed_.push_back('\n');
        printed_ += lines[i];
        glyphs_ += TextMeasurer::CodePointCount(lines[i]);
        w = std::max(w, TextMeasurer::LineWidth(lines[i], size, spacingX_));
    }
    printedSize_ = {w, TextMeasurer::TextHeight(int(lines.size()), size, spacingY_)};
    finalFontSize_ = size;

    // Rounded up so the box is not smaller than the text: a width of 80.2 becomes 81.
    if (overflow_ == Overflow::ResizeFreely)
        SetDimensions(int(std::ceil(printedSize_.x)), int(std::ceil(printedSize_.y)));
    else if (overflow_ == Overflow::ResizeHeight)
        SetDimensions(width_, int(std::ceil(printedSize_.y)));

    // Recorded after the resize, so the new width and height count as laid out; taken earlier,
    // they would differ from the widget's and force another layout.
    laidText_ = text_;
    laidSize_ = fontSize_;
    laidEncoding_ = supportEncoding_;
    laidOverflow_ = overflow_;
    laidW_ = width_;
    laidH_ = height_;
    inLayout_ = false;
}

} // namespace plat
