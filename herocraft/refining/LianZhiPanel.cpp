/*
 * Runs the refining screen: it binds four slots and a grid of materials, and redraws both whenever
 * the bag or the slots change. Start restores the one-click choice for the login name, subscribes
 * to the two messages and draws once. The choice lives in a static that the material cells read on
 * a tap. The collect-all button starts hidden on each redraw and is shown when a slot reports
 * through its callback.
 */
#include "herocraft/refining/LianZhiPanel.h"

#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/refining/LianZhiItem.h"
#include "herocraft/refining/LianZhiModel.h"
#include "herocraft/refining/LianZhiPacket.h"
#include "herocraft/refining/PackageItem.h"
#include "herocraft/refining/RefiningUi.h"
#include "hub/bag/PackageModel.h"
#include "ui/widgets/SelfCheckBox.h"

bool LianZhiPanel::YiJianSelect = true;

void LianZhiPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
    v.Field("cell3", cell3);
    v.Field("cell4", cell4);
    v.Field("selfCheckBox", selfCheckBox);
    v.Field("items", items);
    v.Field("btnYiJian", btnYiJian);
}

// Without a GameMain the key is the bare suffix, not tied to a login name.
std::string LianZhiPanel::CheckKey() {
    const GameMain* g = GameMain::instance;
    return (g ? g->loginName : std::string()) + "YiJianLianZhiCheck";
}

void LianZhiPanel::Start() {
    BasePanel::Start();
    // Never stored means on: a new account starts in one-click mode.
    YiJianSelect = localStorage::getItem(CheckKey()).empty();
    if (SelfCheckBox* box = selfCheckBox.Get()) {
        // The box gets its state before its callback, so restoring the choice does not run
        // OnCheckBox.
        box->SetSelected(YiJianSelect);
        box->callback = CallBackFunctionWithInt(this, &LianZhiPanel::OnCheckBox);
    }
    listeners_.Add(Opcodes::RESPONSE_PACKAGE, RefCallback(this, &LianZhiPanel::ShowView));
    listeners_.Add(Opcodes::RESPONSE_LIANZHI, RefCallback(this, &LianZhiPanel::ShowView));
    if (plat::GameObject* b = btnYiJian.Get()) BindClick(b, "BtnClick", &LianZhiPanel::BtnClick);
    ShowView();
}

void LianZhiPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void LianZhiPanel::OnCheckBox(int) {
    const SelfCheckBox* box = selfCheckBox.Get();
    YiJianSelect = box && box->Selected();
    // Off is stored as a non-empty text, because Start takes whatever is non-empty as off.
    localStorage::setItem(CheckKey(), YiJianSelect ? "" : "false");
}

void LianZhiPanel::ShowView(const EventParam&) {
    // Hidden before the slots are bound, since ShowOpenYiJian can only turn the button on.
    ScreenKit::Show(btnYiJian, false);
    // The callback goes through a Ref and checks it at the call, so it does nothing once the panel
    // no longer resolves.
    plat::Ref<LianZhiPanel> self(this);
    auto open = [self](bool on) {
        if (LianZhiPanel* p = self.Get()) p->ShowOpenYiJian(on);
    };
    int32_t p = 1;
    for (const auto* cell : {&cell1, &cell2, &cell3, &cell4}) {
        if (LianZhiItem* c = cell->Get()) c->Create(p, open);
        ++p;
    }
    const auto materials = RefiningUi::Materials();
    // Cells beyond the number of materials get null and go blank; materials beyond the number of
    // cells are not shown.
    for (size_t j = 0; j < items.size(); ++j)
        if (PackageItem* c = items[j].Get()) c->Create(j < materials.size() ? materials[j] : nullptr);
}

void LianZhiPanel::ShowOpenYiJian(bool on) {
    // A false from one slot is ignored, so it cannot hide the button another slot has turned on.
    if (on) ScreenKit::Show(btnYiJian, true);
}

void LianZhiPanel::BtnClick(plat::GameObject*) {
    ScreenKit::Sound("28_Obtain");
    const LianZhiModel* m = LianZhiModel::Current();
    if (!m) return;
    for (int32_t id = 0; id <= 4; ++id) {
        const LianZhiVo* slot = m->GetLianZhi(id);
        // Sends one collect request for each slot that holds a material and carries the finished
        // mark; ids with no slot are passed over.
        if (!slot || slot->itemId <= 0 || !slot->tip) continue;
        LianZhiPacket pkt(LianZhiPacket::GETITEM, id, slot->itemId);
        ScreenKit::Send(pkt);
    }
}
