#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {

class UIPanel;
class BoxCollider;

// Where a widget's own position sits on its rectangle.
enum class Pivot : int { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
extern const EnumInfo kPivotEnum;
// (0..1, 0..1) from the lower-left corner, y up.
Vec2 PivotOffset(Pivot p);

// The base of everything a panel draws: an int-sized rectangle around the object's position,
// a depth within its panel, colour and alpha. Pure data: drawing is a backend's business.
class Widget : public Component {
public:
    PLAT_COMPONENT_BASE(Widget)
    Widget() = default;
    ~Widget() override;

    void Fields(FieldVisitor& v) override;

    int width() const { return width_; }
    int height() const { return height_; }
    void SetWidth(int w);
    void SetHeight(int h);
    void SetDimensions(int w, int h);
    Pivot pivot() const { return pivot_; }
    void SetPivot(Pivot p);
    int depth() const { return depth_; }
    void SetDepth(int d);
    const Color& color() const { return color_; }
    void SetColor(const Color& c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a);
    // Own alpha times every panel's alpha up the chain.
    float FinalAlpha() const;
    bool autoResizeBoxCollider() const { return autoResizeBoxCollider_; }
    void SetAutoResizeBoxCollider(bool on);

    // The rectangle in the object's own space (pivot at the origin).
    Rect LocalRect() const;
    // The rectangle in world space (rotation ignored).
    Rect WorldRect() const;

    // The panel that draws this widget: the nearest one up the parent chain (nullptr if none).
    UIPanel* panel() const { return panel_; }
    // Finds the panel again (after re-parenting).
    void ParentHasChanged();

    // Anything that changes what is drawn calls this, so the panel re-batches.
    void MarkChanged();

    // What batches with what: widgets next to each other in depth order with the same
    // material share one draw call.
    virtual const std::string& MaterialKey() const;
    // Plain widgets only mark an area (colliders, layout); they take no draw call.
    virtual bool DrawsSomething() const { return false; }
    // A short kind name for dumps: "sprite", "label", ...
    virtual const char* KindName() const { return "widget"; }
    // Called when the size changes (labels re-layout, colliders follow).
    virtual void OnDimensionsChanged() {}

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    // Makes the collider equal to the widget when the auto-size flag is on.
    void ResizeCollider();

    int width_ = 100;
    int height_ = 100;
    Pivot pivot_ = Pivot::Center;
    int depth_ = 0;
    Color color_{};
    bool autoResizeBoxCollider_ = false;

private:
    friend class UIPanel;
    UIPanel* panel_ = nullptr;
    uint64_t panelSeq_ = 0; // order of arrival in the panel, breaks depth ties
};

} // namespace plat
