/*
 * Runs the exchange screen, with the figure given up on the left and the wanted one on the right.
 * Each side's button notes itself in nowSelectType and opens the picker; the pick is read from the
 * shared UIDataModel when the NormalSelectItem event arrives, and SelectItem stores it on the
 * noted side. Changes to a side end in ShowView, which redraws both sides and starts the amount at
 * 1 again. After ClickBtnExchange has sent the request the sides stay filled until SuccessPackage
 * clears them.
 */
#include "herocraft/waxmuseum/LaXiangExchangePanel.h"

#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/RoleVo.h"
#include "core/UIDataModel.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangDuiHuanPacket.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangSpendReport.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "herocraft/waxmuseum/NormalSelectItemPanel.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticLaXiangPool.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"

// 0 is the side given up, 1 the wanted side. Being static, it outlives the panel, so Start sets it
// back.
int LaXiangExchangePanel::nowSelectType = 0;

namespace {
UIDataModel* Shared() { return DataPool::instance ? DataPool::instance->uiData.get() : nullptr; }

std::string WithoutSuffix(std::string name) {
    static const std::string kSuffix = "的蜡像";
    // The search resumes where the suffix was cut out, because the text behind it has moved up to
    // that place: "甲的蜡像" becomes "甲".
    for (size_t at = name.find(kSuffix); at != std::string::npos; at = name.find(kSuffix, at)) name.erase(at, kSuffix.size());
    return name;
}

int32_t HeroColor(const StaticLaXiangVo* row) {
    const StaticHeroVo* hero = row ? LaXiangTables::Hero(row->templateId) : nullptr;
    return hero ? hero->color : -1;
}
} // namespace

void LaXiangExchangePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtLaXiangBi", txtLaXiangBi);
    v.Field("btnChooese", btnChooese);
    v.Field("btnChooeseHero", btnChooeseHero);
    v.Field("btnResult", btnResult);
    v.Field("btnResultHero", btnResultHero);
    v.Field("btnExchange", btnExchange);
    v.Field("imgHero0", imgHero0);
    v.Field("imgHero1", imgHero1);
    v.Field("txtName0", txtName0);
    v.Field("txtName1", txtName1);
    v.Field("txtHaveNum", txtHaveNum);
    v.Field("txtNum", txtNum);
    v.Field("txtCost", txtCost);
    v.Field("btnAdd", btnAdd);
    v.Field("btnMinus", btnMinus);
    v.Field("btnMax", btnMax);
    v.Field("btnMin", btnMin);
}

void LaXiangExchangePanel::Start() {
    BasePanel::Start();
    nowSelectType = 0;
    using P = LaXiangExchangePanel;
    const std::pair<plat::Ref<plat::GameObject>*, void (P::*)(plat::GameObject*)> buttons[] = {
        {&btnChooese, &P::ClickBtnChoose},          {&btnChooeseHero, &P::ClickBtnChooeseHero},
        {&btnResult, &P::ClickBtnResult},           {&btnResultHero, &P::ClickBtnResultHero},
        {&btnExchange, &P::ClickBtnExchange},       {&btnAdd, &P::ClickNum},
        {&btnMinus, &P::ClickNum},                  {&btnMax, &P::ClickNum},
        {&btnMin, &P::ClickNum}};
    // Matched to the buttons by index, so both lists must keep the same order and length. The four
    // amount buttons share one handler, which tells them apart by object.
    static const char* names[] = {"ClickBtnChoose", "ClickBtnChooeseHero", "ClickBtnResult", "ClickBtnResultHero",
                                  "ClickBtnExchange", "ClickNum", "ClickNum", "ClickNum", "ClickNum"};
    for (size_t i = 0; i < std::size(buttons); ++i)
        if (plat::GameObject* go = buttons[i].first->Get()) BindClick(go, names[i], buttons[i].second);
    listeners_.Add(GameEventTypeDefine::NormalSelectItem, RefCallback(this, &P::SelectItem));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &P::SuccessPackage));
    ShowView();
}

void LaXiangExchangePanel::OnDestroyed() {
    listeners_.RemoveAll();
    // The shared pick outlives this panel, so it is dropped here rather than left for the next
    // opening.
    if (UIDataModel* s = Shared()) s->nowSelectItemVo = nullptr;
    BasePanel::OnDestroyed();
}

// Besides drawing, this sets the caller's row pointer through the reference, which ChangeNum and
// the click handlers read later. An entry without a figure row still shows the filled frame, but
// with the icon hidden and the name blank.
void LaXiangExchangePanel::ShowSide(const std::shared_ptr<PackageVo>& entry, const StaticLaXiangVo*& row,
                                    plat::GameObject* empty, plat::GameObject* filled,
                                    const plat::Ref<plat::UITexture>& icon, const plat::Ref<plat::UILabel>& name) {
    row = entry ? LaXiangTables::FigureByItem(entry->recordId) : nullptr;
    if (empty) empty->SetActive(!entry);
    if (filled) filled->SetActive(entry != nullptr);
    ScreenKit::Show(icon, entry && row);
    ScreenKit::Text(name, row ? WithoutSuffix(row->name) : std::string());
    if (!row) return;
    const StaticHeroVo* hero = LaXiangTables::Hero(row->templateId);
    ScreenKit::HeroIcon(icon, hero ? hero->icon : std::string());
}

void LaXiangExchangePanel::ShowView() {
    const RoleVo* role = LaXiangTables::Role();
    ScreenKit::Text(txtLaXiangBi, std::to_string(role ? role->laxiangbi : 0));
    ShowSide(nowChooseItem, nowChooseLaXiangVo, btnChooese.Get(), btnChooeseHero.Get(), imgHero0, txtName0);
    // The stack's size as it was when picked; 0 with nothing chosen.
    maxNum = nowChooseItem ? nowChooseItem->num : 0;
    ScreenKit::Text(txtHaveNum, nowChooseItem ? std::to_string(nowChooseItem->num) : std::string());
    ShowSide(nowResultItem, nowResultLaXiangVo, btnResult.Get(), btnResultHero.Get(), imgHero1, txtName1);
    // An amount set for one stack must not carry over to another: 7 out of 9 would be too many for
    // a stack of 3.
    nowNum = 1;
    ChangeNum();
}

void LaXiangExchangePanel::ChangeNum() {
    // The chosen figure sets the price, and the wanted one only while nothing is chosen. With an
    // exchangePrice of 200, an amount of 3 shows 600.
    const StaticLaXiangVo* priced = nowChooseLaXiangVo ? nowChooseLaXiangVo : nowResultLaXiangVo;
    ScreenKit::Text(txtCost, std::to_string(priced ? int64_t(nowNum) * priced->exchangePrice : 0));
    ScreenKit::Text(txtNum, std::to_string(nowNum));
    const bool left = nowChooseItem != nullptr;
    // Minus greys at 1 and plus at the full stack; with nothing chosen both are grey.
    AITool::SetImgGrey(btnMinus.Get(), !left || nowNum == 1);
    AITool::SetImgGrey(btnAdd.Get(), !left || nowNum == maxNum);
}

void LaXiangExchangePanel::ClickNum(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnAdd.Get()) {
        // Greying does not stop the tap, so the limits are tested here as well.
        if (nowNum < maxNum) ++nowNum;
    } else if (btn == btnMinus.Get()) {
        if (nowNum > 1) --nowNum;
    } else if (btn == btnMax.Get()) {
        // With nothing chosen maxNum is 0, and the lower bound keeps the amount at 1.
        nowNum = std::max(1, maxNum);
    } else if (btn == btnMin.Get()) {
        nowNum = 1;
    }
    ChangeNum();
}

void LaXiangExchangePanel::OpenPicker(std::vector<std::shared_ptr<PackageVo>> entries) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::NormalSelectItemPanel);
    if (auto* picker = go ? go->GetComponent<NormalSelectItemPanel>() : nullptr) picker->Create(std::move(entries));
}

void LaXiangExchangePanel::ClickBtnChoose(plat::GameObject*) {
    nowSelectType = 0;
    std::vector<std::shared_ptr<PackageVo>> entries;
    // Only figure items the player holds at least one of are offered; without a bag the picker
    // opens on an empty list.
    if (const PackageModel* bag = LaXiangTables::Bag())
        for (const auto& e : bag->items)
            if (e && e->num > 0 && DropItem::GetLaXiangIdList(e->recordId)) entries.push_back(e);
    OpenPicker(std::move(entries));
}

void LaXiangExchangePanel::ClickBtnResult(plat::GameObject*) {
    // The left side has to be filled first, because its hero colour decides what the right side
    // may offer.
    if (!nowChooseItem || !nowChooseLaXiangVo) return ScreenKit::Tip("请先选择消耗的蜡像");
    nowSelectType = 1;
    const int32_t color = HeroColor(nowChooseLaXiangVo);
    std::vector<std::shared_ptr<PackageVo>> entries;
    const LaXiangModel* m = LaXiangTables::Model();
    for (const StaticLaXiangVo* row : m ? m->OrderedRows() : std::vector<const StaticLaXiangVo*>{}) {
        // Leaves out the figure being given up and those whose hero has another colour.
        if (row->itemId == nowChooseLaXiangVo->itemId || HeroColor(row) != color) continue;
        // The wanted figures need not be in the bag, so entries are made up for the picker with
        // only the item id filled in.
        auto e = std::make_shared<PackageVo>();
        e->recordId = row->itemId;
        entries.push_back(std::move(e));
    }
    OpenPicker(std::move(entries));
}

// Emptying the left side empties the right one too, since the wanted figure was offered to match
// the colour of the one given up.
void LaXiangExchangePanel::ClickBtnChooeseHero(plat::GameObject*) {
    nowResultItem = nullptr;
    nowChooseItem = nullptr;
    if (UIDataModel* s = Shared()) s->nowSelectItemVo = nullptr;
    ShowView();
}

// Only the wanted figure goes; the left side stays chosen, though ShowView puts the amount back to
// 1.
void LaXiangExchangePanel::ClickBtnResultHero(plat::GameObject*) {
    nowResultItem = nullptr;
    if (UIDataModel* s = Shared()) s->nowSelectItemVo = nullptr;
    ShowView();
}

void LaXiangExchangePanel::SelectItem(const EventParam&) {
    const UIDataModel* s = Shared();
    // A copy, so the panel's choice no longer depends on the shared entry, which the clear buttons
    // and OnDestroyed reset. A null pick empties the side.
    auto picked = s && s->nowSelectItemVo ? std::make_shared<PackageVo>(*s->nowSelectItemVo) : nullptr;
    if (nowSelectType == 0) nowChooseItem = std::move(picked);
    else if (nowSelectType == 1) nowResultItem = std::move(picked);
    ShowView();
}

void LaXiangExchangePanel::ClickBtnExchange(plat::GameObject*) {
    if (!nowChooseItem || !nowChooseLaXiangVo) return ScreenKit::Tip("请放入背包中的蜡像");
    if (!nowResultItem) return ScreenKit::Tip("请选择要兑换的蜡像");
    const RoleVo* role = LaXiangTables::Role();
    // Multiplied in 64 bits, as in ChangeNum, so a large amount cannot overflow: 3 copies at 200
    // need 600 coins, and 599 end in the tip.
    const int64_t price = int64_t(nowChooseLaXiangVo->exchangePrice) * nowNum;
    if (!role || role->laxiangbi < price) return ScreenKit::Tip("蜡像币不足");
    LaXiangDuiHuanPacket pkt;
    pkt.useItemId = nowChooseItem->recordId;
    pkt.targetItemId = nowResultItem->recordId;
    pkt.num = nowNum;
    ScreenKit::Send(pkt);
    // Coins going out are passed as a negative number, -600 for 3 copies at 200.
    LaXiangSpendReport::ArmExchange({"蜡像兑换", 30, -price});
}

void LaXiangExchangePanel::SuccessPackage(const EventParam&) {
    const DataPool* p = DataPool::instance;
    // The success message is not tied to one request, so the answer is matched by its request id;
    // others leave the choices alone.
    if (!p || p->tipData.requestId != LaXiangDuiHuanPacket::kPktId) return;
    ScreenKit::Open(PANEL_ID::GetRewardPanel);
    ScreenKit::Tip("兑换成功");
    // The chosen entry is a copy from before the exchange, so its count is out of date; both sides
    // start empty again.
    nowChooseItem = nullptr;
    nowResultItem = nullptr;
    ShowView();
}
