/*
 * Drives the friend screen's four tabs. A click in the select group reaches ChangePage, which
 * stores the page and has ShowView close the tabs and open the chosen one; the opened tab then
 * asks the server for its own list. Friend data from the server refreshes the count and the
 * applicants' dot out of the current FriendModel, while another player's details open the info
 * panel. Both listeners are added in Start and taken off in OnDestroyed.
 */
#include "social/friend/FriendPanel.h"

#include "core/GameEventTypeDefine.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/UILabel.h"
#include "social/friend/FriendApplyPanel.h"
#include "social/friend/FriendBlackListPanel.h"
#include "social/friend/FriendFindPanel.h"
#include "social/friend/FriendListPanel.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendUi.h"
#include "ui/widgets/ScreenKit.h"
#include "social/friend/OtherRoleInfo.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/SelectGroup.h"

void FriendPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("txtNum", txtNum);
    v.Field("shenhePt", shenhePt);
    v.Field("friendListPanel", friendListPanel);
    v.Field("friendApplyPanel", friendApplyPanel);
    v.Field("friendFindPanel", friendFindPanel);
    v.Field("friendBlackListPanel", friendBlackListPanel);
}

void FriendPanel::Start() {
    BasePanel::Start();
    if (SelectGroup* g = selectGroup.Get()) {
        plat::Ref<FriendPanel> self(this);
        // The callback keeps a Ref and resolves it at each click, so a click that finds no panel
        // any more does nothing.
        g->callBack = CallBackFunctionWithInt::Keyed(this, 0, [self](int page) {
            if (FriendPanel* p = self.Get()) p->ChangePage(page);
        });
        g->SetIndex(FRIEND_LIST);
    }
    // The friends tab asks for the whole data when it opens; the screen does not ask again.
    listeners_.Add(FriendModel::kPdInfo, RefCallback(this, &FriendPanel::UpdateFriend));
    // Opens the info panel on each such answer, without checking who asked for the details.
    listeners_.Add(OtherRoleInfo::kPd, RefCallback(this, &FriendPanel::OpenFriendInfo));
    ScreenKit::Show(shenhePt, false);
    ShowView();
}

void FriendPanel::OnDestroyed() {
    listeners_.RemoveAll();
    FriendUi::Raise(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

void FriendPanel::ClosePanel() {
    BasePanel::ClosePanel();
    // Tabs the UI manager knows under their own panel ids are destroyed along with the screen; an
    // id it does not find is passed over.
    if (UIManager* ui = UIManager::instance)
        for (PANEL_ID id : {PANEL_ID::FriendListPanel, PANEL_ID::FriendBlackListPanel, PANEL_ID::FriendFindPanel,
                            PANEL_ID::FriendApplyPanel})
            if (ui->GetPanelById(id)) ui->Destroy(id);
}

void FriendPanel::ChangePage(int page) {
    nowList = page;
    ShowView();
}

void FriendPanel::ShowView() {
    FriendTabView* tabs[] = {friendListPanel.Get(), friendApplyPanel.Get(), friendFindPanel.Get(),
                             friendBlackListPanel.Get()};
    // The tab about to open is closed here too: Clear drops its rows and its init flag, so Init
    // starts it afresh even when the same page is picked again.
    for (FriendTabView* t : tabs)
        if (t) {
            t->gameObject()->SetActive(false);
            t->Clear();
        }
    if (nowList < FRIEND_LIST || nowList > BLACK_LIST) return;
    // Pages count from 1 and the array follows the order of the page constants, so BLACK_LIST, 4,
    // takes tabs[3]. A new tab needs its place in both.
    if (FriendTabView* open = tabs[nowList - 1]) {
        open->gameObject()->SetActive(true);
        open->Init();
    }
}

// Reads the model rather than the message; 12 friends of at most 150 show as "12 / 150".
void FriendPanel::UpdateFriend(const EventParam&) {
    const FriendModel* m = FriendModel::Current();
    if (!m) return;
    ScreenKit::Literal(txtNum, std::to_string(m->friends.size()) + " / " + std::to_string(m->maxFriend));
    // The hub's friend dot is on exactly while someone applied.
    ScreenKit::Show(shenhePt, !m->applyIds.empty());
}

void FriendPanel::OpenFriendInfo(const EventParam&) {
    ScreenKit::Open(PANEL_ID::FriendInfoPanel);
}
