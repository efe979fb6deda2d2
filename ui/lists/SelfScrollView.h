#pragma once
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "ui/lists/ScrollChildArray.h"

namespace plat {
class UICamera;
class UIPanel;
} // namespace plat

enum class Movement : int { Horizontal = 0, Vertical = 1 };
extern const plat::EnumInfo kMovementEnum;
// Only TweenPostion animates; the others are kept for the templates that name them.
enum class StartTweenType : int { None = 0, TweenPostion = 1, TweenAlpha = 2, TweenScale = 3, TweenRoation = 4 };
extern const plat::EnumInfo kStartTweenTypeEnum;

// A list of equal-pitch rows that reads the pointer itself and moves its content object
// directly, recycling a fixed set of `viewNum` cells from one end to the other. A press only
// drags when it lands on a cell of this very list (its scroll group), so lists can overlap.
// No momentum: a release tweens the content back into range.
//
// Along the axis the window spans -seeSize/2 .. seeSize/2 of the content's parent. The content
// position is the scroll position: vertical 0 .. childSize - seeSize, horizontal the negative.
class SelfScrollView : public plat::Component {
public:
    PLAT_COMPONENT(SelfScrollView)

    void Fields(plat::FieldVisitor& v) override;

    // Appends a record; makes and returns a new cell while fewer than viewNum exist.
    plat::GameObject* AddChild(const plat::GameObject* templ, const EventParam& vo, plat::Vec3 otherPos);
    // Destroys every cell and record; the pitch, viewNum and the group stay.
    void Remove();
    // Record mindex's leading edge at the window's edge, clamped to the range.
    void MoveToIndex(int mindex);
    // The last full page; sets ifEnd.
    void MoveToEnd();
    void DragObjectMove(plat::Vec3 pos);
    bool CheckEnd() const;
    int GetChildNum() const { return int(vos.size()); }
    void SetCheck(bool b) { blCheckRay = b; }
    void PerfectSee();
    // Scales a horizontal list's clip width by the UI width ratio, from the region it started with.
    void AdaptiveResetUI();

    plat::Ref<plat::GameObject> dragObject;
    Movement movement = Movement::Horizontal;
    StartTweenType startTweenType = StartTweenType::None;
    float spaceSize = 0;
    float seeSize = 0;
    plat::Ref<plat::UIPanel> uiPanel;
    CallFunction moveEndCallBack;
    int maxChild = 0;
    plat::Vec3 otherPos{};
    const plat::GameObject* instant = nullptr;
    float startPoint = 0, nowPoint = 0, mvPoint = 0;
    float childSize = 0;
    float viewSize = 0;
    int viewNum = 10;
    ScrollChildArray al;
    std::vector<EventParam> vos;
    plat::Vec3 dragObjectPos{};
    int startIndex = 0;
    int endIndex = 0;
    CallFunction ChangeCall;
    bool blCheckRay = true;
    plat::Ref<plat::UICamera> uiCamera;
    bool draging = false;
    int scrollGroupIndex = 0;
    bool hadPlayTween = false;
    bool ifEnd = false;
    plat::Ref<plat::GameObject> diObj;
    float mvRate = 1;
    plat::Vec3 lastClick{};

protected:
    void Start() override;
    void Update() override;

private:
    bool Vertical() const { return movement == Movement::Vertical; }
    // The scroll position along the axis, sign-corrected: 0 .. childSize - seeSize.
    float Scroll() const;
    void SetScroll(float q);
    float MaxScroll() const;
    // Record k's place relative to the content object.
    plat::Vec3 PlaceOf(int k) const;
    plat::Vec3 CentredPlace(int n) const;
    // The cell's own part of placing: parent, layer, scale, pitch, group, Create. False when
    // the pitch cannot be found.
    bool PlaceCell(plat::GameObject* cell);
    plat::GameObject* NewCell(const plat::GameObject* templ);
    void Bind(plat::GameObject* cell, int record);
    void FirstToEnd();
    void LastToFront();
    void Recycle();
    bool CheckRay() const;
    void StopTween();
    void PlayEntry(plat::GameObject* cell, plat::Vec3 argPos);
    float PointerAxis() const;

    bool adaptCaptured_ = false;
    plat::Vec4 startClip_{};
    float startSeeSize_ = 0;
};
