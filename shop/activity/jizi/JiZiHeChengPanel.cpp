/*
 * Runs the synthesis of fragments into a word and plays its result. BtnClick sends the request and
 * locks the button; ShowResult picks the matching answer out of the shared tip data, shows the
 * result icon and starts the scale and flight tweens. The end of the flight, or a press on the
 * close button, leads to ShowItemEft, which hides the result and refreshes the words. The playing_
 * flag lets that ending run once per result, and Cancel clears the timed call and the effect
 * object between runs.
 */
#include "shop/activity/jizi/JiZiHeChengPanel.h"

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "shop/activity/ActivityUi.h"
#include "shop/activity/jizi/JiZiItems.h"
#include "shop/activity/jizi/JiZiPacket.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/ScreenKit.h"

namespace {
constexpr int kSuccess = 1;
const plat::Color kEnough{0.294f, 1.0f, 0.525f};
const plat::Color kShort{1, 0, 0};
const plat::Vec3 kIconCorner{50, -50, 0};

// The item id of a reward entry "type|id|count", or 0 when it does not read.
int32_t ResultItem(const std::string& entry) {
    const size_t a = entry.find('|');
    if (a == std::string::npos) return 0;
    const size_t b = entry.find('|', a + 1);
    try {
        // "5|1203|2" gives 1203, and so does "5|1203", read to its end. An empty or non-numeric id
        // makes stoi throw, which ends as 0.
        return std::stoi(entry.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1));
    } catch (const std::exception&) {
        return 0;
    }
}
} // namespace

void JiZiHeChengPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtSuiPian", txtSuiPian);
    v.Field("btnHeCheng", btnHeCheng);
    v.Field("items", items);
    v.Field("btnCloseResult", btnCloseResult);
    v.Field("groupResult", groupResult);
    v.Field("imgResult", imgResult);
    v.Field("eftGroup", eftGroup);
    v.Field("eft01", eft01);
    v.Field("tp", tp);
    v.Field("ts", ts);
    v.Field("tsBottom", tsBottom);
}

void JiZiHeChengPanel::Start() {
    BasePanel::Start();
    plat::Ref<JiZiHeChengPanel> me(this);
    // The callback goes through a Ref and tests it, so a flight that ends after the panel is gone
    // does nothing.
    if (plat::TweenPosition* t = tp.Get())
        t->SetOnFinished([me] {
            if (auto* p = me.Get()) p->ShowItemEft();
        }, plat::ObjRef(gameObject()));
    for (plat::GameObject* b : {btnHeCheng.Get(), btnCloseResult.Get()})
        if (b) BindClick(b, "BtnClick", &JiZiHeChengPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &JiZiHeChengPanel::ShowResult));
    listeners_.Add(Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject(this, &JiZiHeChengPanel::ShowView));
    // The first draw happens here because the listeners only react to later answers.
    ShowView();
    ShowItem();
    ScreenKit::Show(groupResult, false);
    ScreenKit::Show(btnCloseResult, false);
    // Both tweens are rewound and switched off, so nothing moves until ShowResult plays them.
    for (plat::Tween* t : {static_cast<plat::Tween*>(ts.Get()), static_cast<plat::Tween*>(tp.Get())})
        if (t) {
            t->ResetToBeginning();
            t->SetEnabled(false);
        }
}

void JiZiHeChengPanel::OnDestroyed() {
    // The timed call is looked up by this panel's game object, so it is cancelled before the base
    // teardown.
    Cancel();
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void JiZiHeChengPanel::ShowView(const EventParam&) {
    // Updates the fragment count only. The word counts wait for ShowItem, so a new word is not
    // counted on screen before its flight ends.
    const int32_t n = JiZiItems::Count(JiZiItems::kSuiPian);
    ScreenKit::Text(txtSuiPian, std::to_string(n) + "/" + std::to_string(JiZiItems::kHeChengCost));
    if (plat::UILabel* l = txtSuiPian.Get()) l->SetColor(n >= JiZiItems::kHeChengCost ? kEnough : kShort);
}

void JiZiHeChengPanel::ShowItem() {
    for (size_t k = 0; k < 4 && k < items.size(); ++k)
        if (DropItem* d = items[k].Get())
            d->Create("5|" + std::to_string(JiZiItems::kWords[k]) + "|" +
                      std::to_string(JiZiItems::Count(JiZiItems::kWords[k])));
}

void JiZiHeChengPanel::BtnClick(plat::GameObject* button) {
    if (!button) return;
    if (button == btnHeCheng.Get()) {
        // Tested here so that a press without enough fragments sends nothing and leaves the button
        // active.
        if (JiZiItems::Count(JiZiItems::kSuiPian) < JiZiItems::kHeChengCost) {
            ScreenKit::Tip("碎片不足");
            return;
        }
        JiZiPacket pkt(JiZiPacket::HECHENG);
        ScreenKit::Send(pkt);
        // One synthesis at a time: the button waits for the result or the refusal.
        ScreenKit::Clickable(button, false);
    } else if (button == btnCloseResult.Get()) {
        // Skips to the end: both tweens are finished, then the ending is called directly. If
        // Finish has already triggered it through the callback, the playing_ test makes the second
        // call return.
        if (plat::TweenPosition* t = tp.Get()) t->Finish();
        if (plat::TweenScale* t = ts.Get()) t->Finish();
        ShowItemEft();
    }
}

void JiZiHeChengPanel::ShowResult(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    if (!pool) return;
    const ResponseSuccessData& r = pool->tipData;
    // A refused synthesis ends the wait as its result would; nothing plays.
    if (ScreenKit::Refused(JiZiPacket::kPktId)) ScreenKit::Clickable(btnHeCheng.Get(), true);
    // The success event is shared by many requests, so status, packet id and kind must all match;
    // the other kinds of the same packet, such as an exchange, stop here.
    if (r.successType != kSuccess || r.requestId != JiZiPacket::kPktId || r.param1 != JiZiPacket::HECHENG) return;
    ScreenKit::Clickable(btnHeCheng.Get(), true);
    // A result that arrives while another is still playing clears the old timed call and effect
    // first.
    Cancel();
    playing_ = true;
    ScreenKit::Show(eft01, false);
    ScreenKit::Show(groupResult, true);
    ScreenKit::Show(btnCloseResult, true);
    if (plat::TweenScale* t = ts.Get()) t->ResetToBeginning();
    if (plat::TweenPosition* t = tp.Get()) t->ResetToBeginning();
    if (plat::GameObject* holder = eftGroup.Get())
        eft02 = plat::Ref<plat::GameObject>(Tools::CreateSceneObject("Effects/jizi/02", holder, {0, 0, 0}, {1, 1, 1}));
    plat::Ref<JiZiHeChengPanel> me(this);
    eft01Call_ = TimeLineCall::Keyed(this, 1, [me](const EventParam&) {
        if (auto* p = me.Get()) p->ShowEft01();
    });
    // The game object is given as owner, which is the key Cancel removes the call by.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->AddTimeEvent(eft01Call_, kEft01Delay, {}, gameObject());
    const int32_t id = ResultItem(r.param2);
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticItemVo* row = t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(id) : nullptr;
    if (plat::UITexture* img = imgResult.Get(); img && row)
        img->SetTexture(ScreenKit::TextureName(ResourceManager::GetPublicIcon(row->icon)));
    if (plat::TweenScale* s = ts.Get()) s->PlayForward();
    // Emptied first, so a result that matches no word does not reuse the last target.
    tsItemEft = {};
    for (size_t k = 0; k < 4 && k < items.size(); ++k)
        if (JiZiItems::kWords[k] == id && items[k].Get()) tsItemEft = plat::Ref<plat::GameObject>(items[k]->gameObject());
    plat::TweenPosition* flight = tp.Get();
    if (!flight) return;
    if (plat::GameObject* target = tsItemEft.Get()) {
        const plat::GameObject* bottom = tsBottom.Get();
        // Adds the slot's position, the position of tsBottom and the corner offset: (100, 0) plus
        // (0, -200) plus (50, -50) gives (150, -250).
        flight->to = target->localPosition() + (bottom ? bottom->localPosition() : plat::Vec3{}) + kIconCorner;
        flight->PlayForward();
    } else {
        // No word to fly to: the result pops in and ends where the last flight ended.
        flight->PlayForward();
    }
}

void JiZiHeChengPanel::ShowItemEft() {
    // Later calls for the same result stop here, so the arrival effect is created once.
    if (!playing_) return;
    playing_ = false;
    if (plat::GameObject* at = tsItemEft.Get()) Tools::CreateSceneObject("Effects/jizi/jizitexiao", at, kIconCorner, {1, 1, 1});
    ScreenKit::Show(groupResult, false);
    ScreenKit::Show(btnCloseResult, false);
    ScreenKit::Show(eft01, true);
    // After an early close the delayed ShowEft01 may still be waiting; eft01 is already shown
    // above, so the call is dropped together with eft02.
    Cancel();
    ShowItem();
}

void JiZiHeChengPanel::ShowEft01(const EventParam&) { ScreenKit::Show(eft01, true); }

void JiZiHeChengPanel::Cancel() {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(gameObject());
    if (plat::GameObject* e = eft02.Get()) e->runtime()->Destroy(e);
    // Emptying the reference lets Cancel run again without destroying the same object twice.
    eft02 = {};
}
