/*
 * Shows the herbs that can pay for a statue level-up and reports the tapped one to the opener.
 * Create stores the cost and the callback and draws the icons; a package message redraws them with
 * the new amounts. The panel sends nothing itself: the callback decides what a pick does.
 */
#include "herocraft/statue/XinYangShenXiangYaoCaoPanel.h"

#include <string>

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticXinYangShenXiangPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"

void XinYangShenXiangYaoCaoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("colorActive", colorActive);
    v.Field("colorInactive", colorInactive);
    v.Field("drops", drops);
    v.Field("txtName", txtName);
}

void XinYangShenXiangYaoCaoPanel::Start() {
    BasePanel::Start();
    for (const auto& d : drops)
        if (DropItem* item = d.Get())
            BindTap(this, item->gameObject(), "BtnClick", &XinYangShenXiangYaoCaoPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_PACKAGE, RefCallback(this, &XinYangShenXiangYaoCaoPanel::ShowView));
}

void XinYangShenXiangYaoCaoPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void XinYangShenXiangYaoCaoPanel::Create(const StaticXinYangShenXiangVo* row, std::function<void(int32_t)> callback) {
    // Only the cost is copied, so the row is not needed after this call; a null row counts as a
    // cost of 0.
    caoyao = row ? row->caoyao : 0;
    func = std::move(callback);
    ShowView();
}

void XinYangShenXiangYaoCaoPanel::ShowView(const EventParam&) {
    const PackageModel* bag = DataPool::instance ? DataPool::instance->packageModel.get() : nullptr;
    // Slot i always stands for kHerbs[i], and BtnClick relies on the same pairing. The shorter of
    // the two lists sets the limit.
    for (size_t i = 0; i < drops.size() && i < std::size(kHerbs); ++i) {
        DropItem* d = drops[i].Get();
        if (!d) continue;
        d->Create("5|" + std::to_string(kHerbs[i]) + "|0");
        const auto entry = bag ? bag->GetItemByTemplateId(kHerbs[i]) : nullptr;
        const int32_t held = entry ? entry->num : 0;
        if (plat::UILabel* n = d->txtNum.Get()) {
            n->SetText(std::to_string(caoyao) + "/" + AITool::ZipNumber(held));
            // Holding exactly the cost is enough: with a cost of 5, holding 5 uses the active
            // colour and 4 the inactive one.
            n->SetColor(held < caoyao ? colorInactive : colorActive);
            n->gameObject()->SetActive(true);
        }
        // The panel's own label carries the name; the icon's stays hidden under it.
        if (i < txtName.size())
            if (plat::UILabel* name = txtName[i].Get()) {
                plat::UILabel* own = d->txtName.Get();
                name->SetText(own ? own->text() : std::string());
                if (own) own->gameObject()->SetActive(false);
            }
    }
}

void XinYangShenXiangYaoCaoPanel::BtnClick(plat::GameObject* icon) {
    // The tapped object is matched to its slot to find the herb id. The amount is not checked
    // here, so a herb in short supply is reported too, and the panel stays open after the pick.
    for (size_t i = 0; i < drops.size() && i < std::size(kHerbs); ++i)
        if (DropItem* d = drops[i].Get(); d && d->gameObject() == icon) {
            if (func) func(kHerbs[i]);
            return;
        }
}
