/*
 * Asks for the squad list on opening, draws it from the shared model and limits refreshing by
 * hand. Start draws what the model already holds, and each kListPd event draws again. The wait is
 * computed from the static LastFleshTime, so closing and reopening the panel does not shorten it.
 */
#include "squad/panels/ZuDuiSearchPanel.h"

#include <any>
#include <cmath>
#include <set>

#include "platform/runtime/Runtime.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/model/ZuDuiPacket.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/panels/ZuDuiSearchBar.h"
#include "ui/lists/EndlessScrollView.h"

// 0 means no refresh by hand yet; Start tests for it, or the first 10 seconds after start-up would
// count as a wait.
double ZuDuiSearchPanel::LastFleshTime = 0;

void ZuDuiSearchPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnReflesh", btnReflesh);
    v.Field("btnSearch", btnSearch);
    v.Field("txtTime", txtTime);
    v.Field("inputName", inputName);
    v.Field("scroller", scroller);
}

double ZuDuiSearchPanel::Real() const { return gameObject()->runtime()->clock().realtimeSinceStartup; }

void ZuDuiSearchPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnReflesh, &btnSearch}) BindClick(b->Get(), "BtnClick", &ZuDuiSearchPanel::BtnClick);
    ZuDuiPacket::Send(ZuDuiPacket::GET_LIST);
    if (EndlessScrollView* list = scroller.Get()) list->gameObject()->SetActive(false);
    listeners_.Add(ZuDuiModel::kListPd, RefCallback(this, &ZuDuiSearchPanel::Show));
    // A refresh by hand before the last opening still counts.
    Waiting(LastFleshTime > 0 && Real() - LastFleshTime < kRefresh);
    Show(EventParam());
}

void ZuDuiSearchPanel::Waiting(bool on) {
    ifFrame = on;
    ScreenKit::Tint(btnReflesh.Get(), !on);
    if (plat::UILabel* t = txtTime.Get()) t->gameObject()->SetActive(on);
    // Fills the label at once instead of a frame later; Update may call back with false, which
    // does not come here again.
    if (on) Update();
}

void ZuDuiSearchPanel::Update() {
    if (!ifFrame) return;
    // Pressed at 50.0, the label reads 6 at 53.4.
    const double remaining = std::floor(LastFleshTime + kRefresh - Real());
    ScreenKit::Text(txtTime, std::to_string(int64_t(remaining)));
    if (remaining <= 0) Waiting(false);
}

void ZuDuiSearchPanel::Show(const EventParam&) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    EndlessScrollView* list = scroller.Get();
    if (!m || !list) return;
    list->gameObject()->SetActive(true);
    list->Remove();
    // Ids 7, 9, 7 give two rows: the first of a repeated id stays.
    std::set<int32_t> seen;
    for (const ZuDuiListVo& s : m->jtList)
        if (seen.insert(s.id).second) list->AddChild(ZuDuiSearchBar::kTemplate, std::any(s));
    list->Init();
}

void ZuDuiSearchPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnReflesh.Get()) {
        if (ifFrame) return;
        ZuDuiPacket::Send(ZuDuiPacket::GET_LIST);
        // Set before Waiting, whose immediate Update would end the wait at once with the old time.
        LastFleshTime = Real();
        Waiting(true);
    } else if (btn == btnSearch.Get()) {
        const std::string text = inputName.Get() ? inputName.Get()->value() : std::string();
        if (!text.empty()) ZuDuiPacket::Send(ZuDuiPacket::FIND_GROUP, 0, text);
    }
}
