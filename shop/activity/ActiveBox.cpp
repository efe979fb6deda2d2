/*
 * Draws one reward box and handles its presses, leaving the record lookup, markers, claim request
 * and preview to subclasses. Create sets the row and Show fetches its record, which Click later
 * relies on. A claim blocks further presses until a redraw or a refusal of that request.
 */
#include "shop/activity/ActiveBox.h"

#include "core/Opcodes.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "shop/activity/ActivityUi.h"
#include "startup/config/StaticActive15Pool.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// The item type whose name is shown without a count.
constexpr int32_t kHeroType = 8;
}

void ActiveBox::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("dropItem", dropItem);
    v.Field("kelingqu", kelingqu);
    v.Field("yilingqu", yilingqu);
}

void ActiveBox::Start() {
    BindTap(this, gameObject(), "Click", &ActiveBox::Click);
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &ActiveBox::OnResult));
}

void ActiveBox::Create(const StaticActive15Vo* row) {
    staticVo = row;
    Show();
}

void ActiveBox::HideMarkers() { ScreenKit::Show(kelingqu, false); }

bool ActiveBox::Reached(const GoalRecord& rec) const { return staticVo && rec.num >= staticVo->targetNum; }

void ActiveBox::Grey(plat::GameObject* obj, bool on) {
    if (obj) AITool::SetImgGrey(obj, on);
}

void ActiveBox::Show() {
    PATCH_HOOK("ActiveBox.Show", this);
    if (!staticVo) return;
    HideMarkers();
    // Without a record the box stays unmarked and `vo` is empty, so Click ignores presses.
    vo = Record(staticVo->id);
    if (!vo) return;
    if (DropItem* d = dropItem.Get()) {
        // With no '#' in the text, find returns npos and substr keeps the whole of it.
        d->Create(staticVo->reward.substr(0, staticVo->reward.find('#'))); // one icon, one reward
        if (d->itemType != kHeroType) {
            plat::UILabel* name = d->txtName.Get();
            const plat::UILabel* count = d->txtNum.Get();
            // Appends to the label's current text, so Create has to write the name afresh on each
            // redraw or the suffixes would pile up.
            if (name) name->SetText(name->text() + "x" + (count ? count->text() : std::string()));
        }
    }
    Mark(*vo);
    // A redraw is the server's answer: the box takes presses again.
    ScreenKit::Clickable(gameObject(), true);
}

// A claimed box shows the tip and then the preview, an unreached one only the preview, and a
// reached one sends the claim and returns.
void ActiveBox::Click(plat::GameObject*) {
    PATCH_HOOK("ActiveBox.Click", this);
    if (!staticVo || !vo) return;
    if (vo->hadGetReward) {
        ScreenKit::Tip("奖励已领取");
    } else if (Reached(*vo)) {
        SendClaim(staticVo->id);
        ScreenKit::Clickable(gameObject(), false);
        return;
    }
    Preview();
}

// This event is not specific to one request, so the box reacts only to a refusal of its own claim.
void ActiveBox::OnResult(const EventParam&) {
    if (ScreenKit::Refused(ClaimPktId())) ScreenKit::Clickable(gameObject(), true);
}
