#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "ui/lists/EndlessScrollBarVo.h"

namespace plat {
class SpringPanel;
class UIPanel;
class UIScrollView;
} // namespace plat
class EndlessScrollerBar;
class TweenScrollView;

// The scrolling list of rows of the feature screens, on a clipped panel object that also carries
// the toolkit's scroll view. Rows are laid end to end along one axis under the anchor
// `dragObject`, each record taking its extent from its row template. Only rows in or next to
// the window exist: a clip move adds a neighbour at an edge that comes into view, and once the
// list rests the rows that left the window are parked, per template path, for reuse.
//
// Coordinates are the anchor's: with clip offset c the window covers y from c.y - H to c.y
// (vertical; c.y is 0 at the start and falls towards the end) or x from c.x to c.x + W
// (horizontal). A row's local position is its centre.
class EndlessScrollView : public plat::Component {
public:
    PLAT_COMPONENT(EndlessScrollView)

    ~EndlessScrollView() override;
    void Fields(plat::FieldVisitor& v) override;

    // Loads the row template at `path` and appends a record; creates no row. None (logged) when
    // the template does not load or its root lacks a widget or a row component.
    std::shared_ptr<EndlessScrollBarVo> AddChild(const std::string& path, std::any data);
    // The rows of the first window; after Remove and AddChild, to show the list from its start.
    void Init();
    // Empties the list and returns it to its start.
    void Remove();
    // Shows the list at a clip offset, clamped to the content.
    void MoveToOffset(plat::Vec2 offset);
    // Row `index` at the window's start, shifted by barOffsetTop; other indices are ignored.
    void MoveToIndex(int index);
    void MoveToEnd() { MoveToIndex(int(datas.size()) - 1); }
    // The window reaches the end of the content.
    bool CheckEnd() const;
    // The live row showing record `index`, or nullptr.
    EndlessScrollerBar* GetBar(int index);
    // Adopts the panel's clip region; call again after the clip region changed.
    void Resize();

    // Animated moves: row `index` to the window's start, or the clip offset by `delta` kept
    // within the content.
    void SpringToIndex(int index, float duration);
    void SpringOffset(plat::Vec2 delta, float duration);
    void SetSpringOnStarted(CallBackFunctionWithObject cb) { cbSpringStarted = std::move(cb); }
    void SetSpringOnFinished(CallBackFunctionWithObject cb) { cbSpringFinished = std::move(cb); }
    // The first and the last record in view.
    int TopIndex();
    int BottomIndex();

    // The panel's clip-move notification: adds the neighbour at an edge that came into view.
    void OnScrollViewDragging();

    plat::Vec2 barOffsetTop{};
    plat::Vec2 barOffsetBottom{};
    plat::Ref<plat::GameObject> dragObject;
    plat::Ref<plat::UIPanel> panel;
    plat::Ref<plat::UIScrollView> scrollView;
    plat::Ref<TweenScrollView> tween;
    bool pageCurl = false;
    int sensitive = 0;
    int pageDis = 0;
    // Called after the list settles (anywhere), and after a jump that reaches the end.
    CallFunction moveEndCallBack;
    // Live rows in order of creation.
    std::vector<plat::Ref<EndlessScrollerBar>> bars;
    std::vector<std::shared_ptr<EndlessScrollBarVo>> datas;
    // Parked row objects per template path.
    std::map<std::string, std::vector<plat::Ref<plat::GameObject>>> initObjs;
    plat::Vec3 originPos{};
    std::vector<int> createList;
    bool clicked = false;
    plat::Vec2 lastOffsetRemove{};
    float totalHeight = 0;
    bool ifCallDragFunction = true;
    bool vertical = false;
    bool lastFrameDragging = false;
    bool springInterrupted = false;
    CallBackFunctionWithObject cbSpringStarted;
    CallBackFunctionWithObject cbSpringFinished;
    plat::Ref<plat::SpringPanel> springPanel;
    plat::Vec2 startOffSet{};

protected:
    void OnCreated() override;
    void Update() override;

private:
    float Extent(int i) const;
    // S(i): the summed extents of the rows before i.
    float BarStart(int i) const;
    float W() const;
    float H() const;
    plat::Vec2 Clip() const;
    void AddBar(int index);
    void RestoreObj(const std::string& path, plat::GameObject* obj);
    void ParkAll();
    void StopSpring();
    void EnsureTween();
    void BeginTween(plat::Vec2 to, float duration);
    void OnSpringFinish();
    void PagingStep();
    void SettlePass();
    // Forgets rows whose objects were destroyed from outside.
    void DropDeadBars();
    bool Dragging() const;
};
