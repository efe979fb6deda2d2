/*
 * Flies an icon with a text to a target and closes the panel on a timer. The timer starts on
 * creation, while Create fills the widgets and picks the target from the row's flyId: a bottom
 * tab's icon, the fixed anchor, or none, which closes the panel at once. Targets pass through
 * LocalOf into the tween's own space before FlyTo starts the move. Timeline events carry the
 * panel's game object as owner, so that OnDestroyed can drop them together.
 */
#include "campaign/guide/GuideIconFlyPanel.h"

#include "campaign/guide/GuideIconFlyPanelHooks.h"
#include "core/AudioManager.h"
#include "core/TimeLine.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/UIManager.h"

GuideIconFlyPanelHooks GuideIconFlyPanelHooks::hooks;

void GuideIconFlyPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("imgIcon", imgIcon);
    v.Field("txtDesc", txtDesc);
    v.Field("twp", twp);
    v.Field("destroyDelay", destroyDelay);
    v.Field("tsPos6", tsPos6);
}

void GuideIconFlyPanel::OnCreated() {
    BasePanel::OnCreated();
    // Counted from creation and not from Create, so the panel leaves after destroyDelay even when
    // no row is ever filled in.
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &GuideIconFlyPanel::DestroyPanel), destroyDelay, {}, plat::ObjRef(gameObject()));
}

void GuideIconFlyPanel::OnDestroyed() {
    // Drops by owner both the closing timer and a still pending FlyToAnchor, which would otherwise
    // call into a destroyed panel.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

void GuideIconFlyPanel::DestroyPanel(const EventParam&) {
    // The id is only destroyed while it still maps to this object, so a late timer can't close
    // another panel opened under the same id.
    if (UIManager* ui = UIManager::instance; ui && ui->GetPanelById(PANEL_ID::GuideIconFlyPanel) == gameObject())
        ui->Destroy(PANEL_ID::GuideIconFlyPanel);
}

void GuideIconFlyPanel::Create(const StaticGuideTipVo& row) {
    Dispatch("Create", [&] {
        guideTipVo = row;
        if (AudioManager::instance) AudioManager::instance->PlayYinXiao("50_SystemRoot", nullptr, true);
        if (plat::UISprite* icon = imgIcon.Get()) {
            icon->SetSpriteName(row.flyIcon);
            icon->MakePixelPerfect();
        }
        if (txtDesc) txtDesc->SetText(row.flyDesc);
        // flyId 1 to 5 is passed on as the tab number, 6 means the fixed anchor, and everything
        // else closes the panel without a flight.
        if (row.flyId >= 1 && row.flyId <= 5) {
            plat::GameObject* target = GuideIconFlyPanelHooks::hooks.tabIcon ? GuideIconFlyPanelHooks::hooks.tabIcon(row.flyId) : nullptr;
            if (!target) {
                DestroyPanel();
                return;
            }
            const auto* w = target->GetComponent<plat::Widget>();
            plat::Vec3 local = LocalOf(target->WorldPosition());
            // Moves the target up by half the icon's scaled height: height 80 at scale 0.5 adds 80
            // / 2 * 0.5 = 20.
            if (w) local.y += float(w->height()) / 2 * target->localScale().x;
            FlyTo(local);
        } else if (row.flyId == 6) {
            if (TimeLine* tl = TimeLine::GetInstance())
                tl->AddTimeEvent(TimeLineCall(this, &GuideIconFlyPanel::FlyToAnchor), 0.1f, {}, plat::ObjRef(gameObject()));
        } else {
            DestroyPanel();
        }
    });
}

void GuideIconFlyPanel::FlyToAnchor(const EventParam&) {
    if (tsPos6) FlyTo(LocalOf(tsPos6->WorldPosition()));
}

// In the space the icon's tween moves in (the icon sits right under the panel's root).
plat::Vec3 GuideIconFlyPanel::LocalOf(plat::Vec3 world) const {
    plat::TweenPosition* tw = twp.Get();
    plat::GameObject* parent = tw ? tw->gameObject()->parent() : gameObject();
    // With no parent to convert into, world coordinates already serve as local ones.
    return parent ? parent->InverseTransformPoint(world) : world;
}

void GuideIconFlyPanel::FlyTo(plat::Vec3 localTarget) {
    plat::TweenPosition* tw = twp.Get();
    if (!tw) return;
    // Starts from where the icon stands now, in the same parent space as localTarget.
    tw->from = tw->gameObject()->localPosition();
    tw->to = localTarget;
    tw->ResetToBeginning();
    tw->PlayForward();
}
