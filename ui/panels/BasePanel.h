#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/script/ScriptEnv.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/PanelArgs.h"

// A button of a screen that the back key taps in place of closing the screen, while `when` is
// shown: the close of a popup open inside the screen (a list, a chat window, a mode of it), or a
// screen's own leave button where leaving asks first. `tap` defaults to `when` itself.
struct BackTap {
    plat::Ref<plat::GameObject> when;
    plat::Ref<plat::GameObject> tap;
    void Fields(plat::FieldVisitor& v);
};

namespace plat {
class Tween;
class TweenPosition;
class UIPanel;
} // namespace plat

// The base of every screen and dialog: a component on the root object of a panel template.
// The manager places, stacks and closes it; the base supplies the id, the opening move from the
// touched point, the close backgrounds, the re-depthing of its draw panels and the closing
// animation. The virtual steps are reached through Dispatch, so a script patch of
// "Class.Method" replaces them.
class BasePanel : public plat::Component {
public:
    PLAT_COMPONENT(BasePanel)

    static constexpr int kNoDepth = -9999;

    void Fields(plat::FieldVisitor& v) override;

    // Overridable steps (a subclass's OnCreated runs the base step first).
    virtual void SuperAwake() {}
    virtual void ClickCloseBg(plat::GameObject* goObj);
    virtual void ClosePanel() {}
    virtual void RemovePanel() {}
    virtual void Remove() {}
    // The manager's activation. A screen whose redraw is also named Show (an event handler,
    // Show(const EventParam&)) declares `using BasePanel::Show;` beside it, so that both stay
    // visible, and dispatches the redraw under "Show(EventParam)".
    virtual void Show();
    virtual void DestroyAnimation();
    // The opening step that reads the record the panel was opened with (UIManager::Create with
    // arguments); it runs right after the panel is placed, and again when an open panel is
    // opened anew with other arguments. A screen opened with a record R reads it typed:
    //     void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    //     void OnRecord(const R& record);
    virtual void OnArgs(const PanelArgs& /*args*/) {}

    // Runs a step through the patch lookup: a filled "<Class>.<method>" slot is called with the
    // panel (and the one argument, when given) instead of `body`. An overload that takes
    // parameters names their types in `method` (PatchHooks.h).
    template <class F>
    void Dispatch(std::string_view method, F&& body) {
        if (!RunPatch(method, nullptr)) body();
    }
    template <class F>
    void Dispatch(std::string_view method, F&& body, const plat::ScriptArg& arg) {
        if (!RunPatch(method, &arg)) body();
    }

    // Every draw panel in the tree (inactive included) gets addNum + 50 x its authored depth;
    // returns the largest depth set, kNoDepth when there is none.
    int AddDepth(int addNum);
    int GetMaxDepth() const;
    // The back key's turn before the close background: taps the first of `backTaps` that is
    // shown (active and not scaled to nothing, as a popup that scales in and out), as a finger
    // would; false when none is.
    bool TapBack();
    bool UseTween() const;
    void SetPosition(plat::Vec3 worldPosition);
    // For an object put into the panel after creation: lifts its draw panels into the id's band
    // and moves it to the panel's scene-object layer.
    void AddChild(plat::GameObject* child);
    // The currency bar, one or more depth units above the panel's root.
    void AddRoleResPanel(int add = 1);
    void AddFunction(const plat::Object* /*obj*/) {}

    std::string panelIdString;
    PANEL_ID panelId = PANEL_ID::NONE;
    int nowLayer = 0;
    int intPanelId = 0;
    bool useTween = true;
    std::vector<plat::Ref<plat::Tween>> tweens;
    float deleteTime = 0.6f;
    plat::Ref<plat::GameObject> btnCloseBg;
    std::vector<plat::Ref<plat::GameObject>> closeBgs;
    std::vector<BackTap> backTaps;
    // An overlay that belongs to the screen under it or goes by itself (a guide's shade, a short
    // celebration): the back key passes over it to that screen.
    bool backPassesOver = false;
    plat::Ref<plat::TweenPosition> openTp;
    plat::Ref<plat::GameObject> setPosObj;
    std::vector<plat::Ref<plat::UIPanel>> childPanels;
    plat::Ref<plat::GameObject> roleResPanel;
    int renderQ = 0;
    std::vector<std::string> guideBtnStrings;
    std::vector<plat::Ref<plat::GameObject>> guideBtnObjects;

protected:
    // Hands the record to the panel's OnRecord when it is of the type OnRecord takes. None, or
    // one of another type, is the opener's fault: it is logged with the panel's name and
    // OnRecord is not called, so the panel stays as its template has it.
    template <class P>
    static void ReadRecord(P& panel, const PanelArgs& args) {
        ReadRecordInto(panel, args, &P::OnRecord);
    }

    void OnCreated() override;
    void OnDestroyed() override;
    // Makes a member of this panel the button's click handler (replacing the one it had), called
    // through Dispatch under `method`; a click after the panel is gone does nothing.
    template <class P>
    void BindClick(plat::GameObject* button, std::string method, void (P::*handler)(plat::GameObject*)) {
        plat::Ref<P> self(static_cast<P*>(this));
        SetClick(button, [self, method, handler](plat::GameObject* go) {
            if (P* p = self.Get()) p->Dispatch(method, [&] { (p->*handler)(go); }, go);
        });
    }

private:
    template <class P, class Q, class R>
    static void ReadRecordInto(P& panel, const PanelArgs& args, void (Q::*onRecord)(const R&)) {
        if (const R* record = args.As<R>(panel.TypeName())) (panel.*onRecord)(*record);
    }
    static void SetClick(plat::GameObject* button, std::function<void(plat::GameObject*)> fn);
    bool RunPatch(std::string_view method, const plat::ScriptArg* arg);
};
