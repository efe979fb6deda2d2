/*
 * Draws one bout as a card with two sides and opens its replay or its bet popup. Create stores the
 * bout, round and model, which the red dot and the click handler read later, and it resets every
 * part because pages reuse their cards for other bouts. The round passed in sets the reveal time
 * and betting window, and a page may give one that differs from the bout's own. Callers that want
 * no buttons call HideButtons after Create.
 */
#include "pvp/arena/knockout/XueZhanYaZhuMiniCell.h"

#include "core/DataPool.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "pvp/arena/ArenaUi.h"
#include "pvp/arena/knockout/XueZhanUi.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "pvp/arena/model/XueZhanBiWuVo.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "ui/panels/BasePanel.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {

void Lines(const std::vector<plat::Ref<plat::GameObject>>& lines, bool white) {
    for (const auto& l : lines) XueZhanUi::Line(l.Get(), white);
}

} // namespace

void XueZhanYaZhuMiniCell::Fields(plat::FieldVisitor& v) {
    v.Field("group0", group0);
    v.Field("group1", group1);
    v.Field("icon0", icon0);
    v.Field("icon1", icon1);
    v.Field("txtName0", txtName0);
    v.Field("txtName1", txtName1);
    v.Field("btnZhiChi", btnZhiChi);
    v.Field("btnVedio", btnVedio);
    v.Field("groupBuff0", groupBuff0);
    v.Field("groupBuff1", groupBuff1);
    v.Field("txtBuff0", txtBuff0);
    v.Field("txtBuff1", txtBuff1);
    v.Field("imgMe0", imgMe0);
    v.Field("imgMe1", imgMe1);
    v.Field("lunkong0", lunkong0);
    v.Field("lunkong1", lunkong1);
    v.Field("redpoint", redpoint);
    v.Field("lineUp", lineUp);
    v.Field("lineDown", lineDown);
}

// Bound at every drawing too: a page can be filled and clicked before its cards' first frame.
void XueZhanYaZhuMiniCell::Start() {
    for (const auto& b : {btnZhiChi, btnVedio})
        if (plat::GameObject* go = b.Get())
            BindTap(this, go, "BtnClick", &XueZhanYaZhuMiniCell::BtnClick);
}

// Create shows at most one of the two: support while the bout is undecided, replay once it has a
// winner.
void XueZhanYaZhuMiniCell::Buttons(bool zhiChi, bool vedio) {
    ScreenKit::Show(btnZhiChi, zhiChi);
    ScreenKit::Show(btnVedio, vedio);
}

void XueZhanYaZhuMiniCell::HideButtons() { Buttons(false, false); }

void XueZhanYaZhuMiniCell::Create(std::shared_ptr<XueZhanBiWuVo> vo, int32_t round, XueZhanModel* model) {
    xuezhanVo = std::move(vo);
    rank = round;
    nowXueZhanModel = model;
    Start();
    const XueZhanBiWuVo* b = xuezhanVo.get();
    // Index 0 and -1 both stand for a place with no bout yet, and are drawn like a null one.
    if (!b || b->index == 0 || b->index == -1) {
        Lines(lineUp, false);
        Lines(lineDown, false);
        ScreenKit::Clickable(btnZhiChi, false);
        ScreenKit::Clickable(btnVedio, false);
        HideButtons();
        XueZhanUi::Grey(group0.Get(), true);
        XueZhanUi::Grey(group1.Get(), true);
        XueZhanUi::Kong(icon0.Get());
        XueZhanUi::Kong(icon1.Get());
        ScreenKit::Literal(txtName0, "？？？");
        ScreenKit::Literal(txtName1, "？？？");
        for (const auto& g : {groupBuff0, groupBuff1, imgMe0, imgMe1, lunkong0, lunkong1}) ScreenKit::Show(g, false);
    } else {
        // Undoes the disabled state left behind if this card last showed an empty place.
        ScreenKit::Clickable(btnZhiChi, true);
        ScreenKit::Clickable(btnVedio, true);
        XueZhanUi::Head(icon0.Get(), b->templateId1);
        XueZhanUi::Head(icon1.Get(), b->templateId2);
        ScreenKit::Literal(txtName0, b->roleName1);
        ScreenKit::Literal(txtName1, b->roleName2);
        XueZhanUi::Grey(group0.Get(), false);
        XueZhanUi::Grey(group1.Get(), false);
        // The starting state of a real bout; a winner or an empty side changes it below.
        Buttons(true, false);
        Lines(lineUp, false);
        Lines(lineDown, false);
        // A stake on either side is enough for the second picture.
        if (plat::GameObject* go = btnZhiChi.Get())
            if (auto* s = go->GetComponent<plat::UISprite>()) s->SetSpriteName(b->ya1 != 0 || b->ya2 != 0 ? "dianzan02" : "dianzan01");
        const int winner = XueZhanUi::Winner(*b);
        if (winner != 0) {
            Buttons(false, true);
            // The replay button appears as soon as a winner is known, but the greyed loser and the
            // white line wait for the reveal. With winner 1, side 1 is greyed and lineUp turns
            // white.
            if (XueZhanUi::Revealed(rank, DataPool::ServerNow())) {
                XueZhanUi::Grey((winner == 1 ? group1 : group0).Get(), true);
                Lines(winner == 1 ? lineUp : lineDown, true);
            }
        }
        // The conditional yields a temporary string in both cases, and binding it to this
        // reference keeps it alive to the end of the block.
        const std::string& me = DataPool::instance ? DataPool::instance->roleVo.roleId : std::string();
        // Without the empty check, a vacant side would be marked as the player whenever the own
        // role id is empty.
        ScreenKit::Show(imgMe0, !b->roleId1.empty() && b->roleId1 == me);
        ScreenKit::Show(imgMe1, !b->roleId2.empty() && b->roleId2 == me);
        XueZhanUi::Handicap(groupBuff0.Get(), txtBuff0.Get(), model, b->roleId1);
        XueZhanUi::Handicap(groupBuff1.Get(), txtBuff1.Get(), model, b->roleId2);
        // An empty role id means nobody stands on that side, so the lunkong object takes the place
        // of the group.
        ScreenKit::Show(group0, !b->roleId1.empty());
        ScreenKit::Show(lunkong0, b->roleId1.empty());
        ScreenKit::Show(group1, !b->roleId2.empty());
        ScreenKit::Show(lunkong1, b->roleId2.empty());
        // With one side vacant there is nothing to bet on or replay, even if a winner is set.
        if (b->roleId1.empty() || b->roleId2.empty()) HideButtons();
    }
    // Must follow the button changes, since it reads whether the support button is active.
    RedPoint();
    // For this model type betting is not offered here. It runs after RedPoint, which could have
    // switched the dot on again.
    if (model && model->xueZhanType == 1) {
        ScreenKit::Show(redpoint, false);
        ScreenKit::Show(btnZhiChi, false);
    }
}

// Starts from hidden, so each early return leaves no dot. It shows when the support button is
// active, betting for this card's round is open and the player has no stake in the model's latest
// round; one bet there clears the dot from the other cards when they are next drawn.
void XueZhanYaZhuMiniCell::RedPoint() {
    ScreenKit::Show(redpoint, false);
    plat::GameObject* zhiChi = btnZhiChi.Get();
    if (!zhiChi || !zhiChi->activeSelf() || !nowXueZhanModel) return;
    if (auto* s = zhiChi->GetComponent<plat::UISprite>(); s && s->spriteName() == "xuezhanyidianzan") return;
    const int64_t now = DataPool::ServerNow();
    if (XueZhanUi::BetOpen(rank, now) && !XueZhanUi::StakedInLatestRound(*nowXueZhanModel, now)) ScreenKit::Show(redpoint, true);
}

void XueZhanYaZhuMiniCell::BtnClick(plat::GameObject* obj) {
    // A card drawn without a bout has nothing to replay or bet on.
    if (!obj || !xuezhanVo) return;
    const std::string& name = obj->name();
    if (name == "btnVedio") {
        XueZhanUi::Replay(nowXueZhanModel, xuezhanVo->index, rank);
    } else if (name == "btnZhiChi") {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::XueZhanYaZhuPanel);
        // The popup gets the bout itself along with its round and model, so it needs no lookup of
        // its own.
        if (auto* popup = go ? go->GetComponent<XueZhanYaZhuPanel>() : nullptr) popup->Create(xuezhanVo, rank, nowXueZhanModel);
    }
}
