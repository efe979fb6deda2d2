/*
 * Keeps a widget's size, pivot, depth and colour, and passes changes on to its collider and its
 * panel. The setters return early when nothing changes, otherwise they store the value and mark
 * the panel changed; size and pivot also refit the collider. Enabling, disabling and re-parenting
 * move the widget between panels through AddWidget and RemoveWidget.
 */
#include "platform/widgets/Widget.h"

#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIPanel.h"

namespace plat {

namespace {
const char* const kPivotNames[] = {"TopLeft", "Top", "TopRight", "Left", "Center",
                                   "Right", "BottomLeft", "Bottom", "BottomRight"};
const int kPivotValues[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
const std::string kNoMaterial;
} // namespace

const EnumInfo kPivotEnum{kPivotNames, kPivotValues, 9};

// The enum runs row by row from the top left, three to a row. Right is 5: column 2 gives x = 1,
// row 1 gives y = 0.5.
Vec2 PivotOffset(Pivot p) {
    const int i = int(p);
    const float x = float(i % 3) * 0.5f;
    const float y = 1.0f - float(i / 3) * 0.5f;
    return {x, y};
}

Widget::~Widget() {
    if (panel_) panel_->RemoveWidget(this);
}

// The visitor gets the members themselves, so values it writes bypass the setters and their
// clamping; OnEnabled refits the collider afterwards.
void Widget::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("width", width_);
    v.Field("height", height_);
    v.Field("pivot", pivot_, kPivotEnum);
    v.Field("depth", depth_);
    v.Field("color", color_);
    v.Field("autoResizeBoxCollider", autoResizeBoxCollider_);
}

void Widget::SetWidth(int w) { SetDimensions(w, height_); }
void Widget::SetHeight(int h) { SetDimensions(width_, h); }

void Widget::SetDimensions(int w, int h) {
    // Clamping comes before the comparison, so a negative size on an already empty widget counts
    // as no change.
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    OnDimensionsChanged();
    ResizeCollider();
    MarkChanged();
    UIPanel::ViewChangedIn(panel());
}

void Widget::SetPivot(Pivot p) {
    if (p == pivot_) return;
    pivot_ = p;
    ResizeCollider();
    MarkChanged();
}

void Widget::SetDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    MarkChanged();
}

void Widget::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    MarkChanged();
}

void Widget::SetAlpha(float a) {
    if (a == color_.a) return;
    color_.a = a;
    MarkChanged();
}

float Widget::FinalAlpha() const { return color_.a * (panel_ ? panel_->FinalAlpha() : 1.0f); }

void Widget::SetAutoResizeBoxCollider(bool on) {
    autoResizeBoxCollider_ = on;
    ResizeCollider();
}

Rect Widget::LocalRect() const {
    const Vec2 o = PivotOffset(pivot_);
    return {-o.x * float(width_), -o.y * float(height_), float(width_), float(height_)};
}

// Two opposite corners are transformed and then sorted, because a negative scale swaps them and
// would give a negative width or height.
Rect Widget::WorldRect() const {
    const Rect r = LocalRect();
    const Vec3 a = gameObject()->TransformPoint({r.x, r.y, 0});
    const Vec3 b = gameObject()->TransformPoint({r.xMax(), r.yMax(), 0});
    const float x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
    const float y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

// An inactive widget is left alone, since OnEnabled looks up the panel anyway. The old panel lets
// go before the new one takes over.
void Widget::ParentHasChanged() {
    if (!IsActiveAndEnabled()) return;
    UIPanel* p = UIPanel::Find(gameObject());
    if (p == panel_) return;
    if (panel_) panel_->RemoveWidget(this);
    if (p) p->AddWidget(this);
}

void Widget::MarkChanged() {
    if (panel_) panel_->SetChanged();
}

const std::string& Widget::MaterialKey() const { return kNoMaterial; }

void Widget::ResizeCollider() {
    if (!autoResizeBoxCollider_ || !gameObject()) return;
    auto* box = gameObject()->GetComponent<BoxCollider>();
    if (!box) return;
    const Rect r = LocalRect();
    const Vec2 c = r.center();
    // The depth values of centre and size are kept, as a widget has only two dimensions.
    box->center = {c.x, c.y, box->center.z};
    box->size = {r.width, r.height, box->size.z};
}

void Widget::OnEnabled() {
    ResizeCollider();
    gameObject()->MarkCarriesWidgets();
    if (UIPanel* p = UIPanel::Find(gameObject())) p->AddWidget(this);
}

void Widget::OnDisabled() {
    if (panel_) panel_->RemoveWidget(this);
}

} // namespace plat
