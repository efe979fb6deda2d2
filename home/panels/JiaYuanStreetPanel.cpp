/*
 * Searches for a district and shows its plots. Requests go out from ShowView when the panel opens
 * and from the two go buttons. The answer comes back through the district model's event to
 * ShowResult, which fills the cells and the search field. nowStreetIndex ties these together:
 * picking a street in the list only changes it and the label, and nothing is searched until a go
 * button is tapped.
 */
#include "home/panels/JiaYuanStreetPanel.h"

#include <any>

#include "core/GameEventTypeDefine.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JieQuModel.h"
#include "home/model/JieQuPacket.h"
#include "home/panels/HomeUi.h"
#include "home/panels/JiaYuanStreetCell.h"
#include "home/panels/JiaYuanStreetNameBar.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Random.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/ScreenKit.h"

std::string JiaYuanStreetPanel::GetStreetName(int index) {
    switch (index) {
    case 1: return "图鉴馆街";
    case 2: return "竞技场街";
    case 3: return "蜡像馆街";
    case 4: return "合成馆街";
    // Covers 0 as well, the value a street index has before one is set.
    default: return "垃圾街";
    }
}

void JiaYuanStreetPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtBlock", txtBlock);
    v.Field("txtStreetName", txtStreetName);
    v.Field("scroller", scroller);
    v.Field("groupStreetName", groupStreetName);
    v.Field("btnStreetName", btnStreetName);
    v.Field("btnCloseScroller", btnCloseScroller);
    v.Field("btnGo", btnGo);
    v.Field("btnGoEmpty", btnGoEmpty);
    v.Field("inputBlock", inputBlock);
    v.Field("streetCell", streetCell);
    v.Field("notchField", notchField);
}

void JiaYuanStreetPanel::Start() {
    BasePanel::Start();
    HomeUi::ApplyNotch(notchField, "JiaYuanStreetPanel");
    // Buttons that are not set in the layout are skipped.
    for (auto* b : {&btnGo, &btnStreetName, &btnCloseScroller, &btnGoEmpty})
        if (b->Get()) BindClick(b->Get(), "BtnClick", &JiaYuanStreetPanel::BtnClick);
    ShowView();
    listeners_.Add(GameEventTypeDefine::SCROLL_BAR_CLICK, RefCallback(this, &JiaYuanStreetPanel::ChangeSelect));
    listeners_.Add(JieQuModel::kPd, RefCallback(this, &JiaYuanStreetPanel::ShowResult));
}

void JiaYuanStreetPanel::ShowView() {
    if (EndlessScrollView* list = scroller.Get()) {
        list->Remove();
        // Street ids run from 1 to kStreets. Each goes in as an int, the type the row's Create
        // looks for.
        for (int id = 1; id <= kStreets; ++id) list->AddChild(JiaYuanStreetNameBar::kTemplate, std::any(id));
        list->Init();
    }
    const JiaYuanModel* own = JiaYuanModel::Own();
    const bool home = own && own->jieIndex != 0;
    // A player with a home gets the label and index from ShowResult instead, once the search for
    // the home district is answered.
    if (!home) {
        ScreenKit::Text(txtStreetName, GetStreetName(1));
        // The go button searches the street the label names.
        nowStreetIndex = 1;
    }
    ScreenKit::Show(groupStreetName, false);
    if (home) {
        JieQuPacket pkt(JieQuPacket::SEARCH_TARGET);
        pkt.jieIndex = own->jieIndex;
        pkt.quIndex = own->quIndex;
        pkt.quName = own->quName;
        pkt.Send();
    } else {
        JieQuPacket pkt(JieQuPacket::FIND_BUY_POS);
        // A player without a home starts in a randomly chosen street, which ShowResult then writes
        // over the first street's name set above.
        pkt.jieIndex = plat::Random::Shared().Range(1, kStreets + 1);
        pkt.Send();
    }
}

void JiaYuanStreetPanel::ChangeSelect(const EventParam& obj) {
    // The list click event is shared, so a payload that is not an int is ignored.
    const int* id = std::any_cast<int>(&obj);
    if (!id) return;
    ScreenKit::Show(groupStreetName, false);
    ScreenKit::Text(txtStreetName, GetStreetName(*id));
    nowStreetIndex = *id;
}

void JiaYuanStreetPanel::ShowResult(const EventParam&) {
    const JieQuModel* m = JieQuModel::Current();
    if (!m) return;
    ScreenKit::Text(txtStreetName, GetStreetName(m->jieIndex));
    ScreenKit::Literal(txtBlock, GetStreetName(m->jieIndex) + m->quName + "区");
    // The index in streetCell is the plot's position, so the order of the cells in the layout must
    // match the order of the plots.
    for (size_t pos = 0; pos < streetCell.size(); ++pos)
        if (JiaYuanStreetCell* cell = streetCell[pos].Get()) {
            // Undoes ResetToBeginning, which switches the cells off.
            cell->gameObject()->SetActive(true);
            cell->Create(int(pos));
        }
    // The street and the input field follow the answer, which may differ from what the player last
    // picked. The go button then starts from the district on screen.
    nowStreetIndex = m->jieIndex;
    if (plat::UIInput* in = inputBlock.Get()) in->SetValue(m->quName);
}

void JiaYuanStreetPanel::ResetToBeginning() {
    ScreenKit::Text(txtBlock, "");
    for (const auto& cell : streetCell)
        if (cell.Get()) cell.Get()->gameObject()->SetActive(false);
}

void JiaYuanStreetPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnGo.Get()) {
        const std::string name = inputBlock.Get() ? inputBlock.Get()->value() : std::string();
        if (name.empty()) return ScreenKit::Tip("区名不能为空");
        const JieQuModel* shown = JieQuModel::Current();
        // Searching for the district already shown sends nothing. The same name in another street
        // is a different district and does go out.
        if (shown && nowStreetIndex == shown->jieIndex && name == shown->quName) return;
        JieQuPacket pkt(JieQuPacket::SEARCH_TARGET);
        pkt.jieIndex = nowStreetIndex;
        pkt.quName = name;
        const JiaYuanModel* own = JiaYuanModel::Own();
        // A district is searched by street and name. Only for the player's own district is the
        // index known, so only then is it filled in.
        if (own && own->jieIndex == nowStreetIndex && own->quName == name) pkt.quIndex = own->quIndex;
        pkt.Send();
    } else if (btn == btnStreetName.Get()) {
        ScreenKit::Show(groupStreetName, true);
    } else if (btn == btnCloseScroller.Get()) {
        ScreenKit::Show(groupStreetName, false);
    } else if (btn == btnGoEmpty.Get()) {
        // Uses the street that was picked but ignores the name field, so it works with an empty
        // field too.
        JieQuPacket pkt(JieQuPacket::FIND_LARGE_POS);
        pkt.jieIndex = nowStreetIndex;
        pkt.Send();
    }
}
