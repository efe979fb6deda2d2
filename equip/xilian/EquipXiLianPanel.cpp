/*
 * Shows one piece of equipment with its extra attribute lines and sends the requests to choose a
 * line, refine it or reset the choice. Create stores the piece and hero and calls Show, which
 * looks the piece up again and redraws; the listened events lead to the same method. ChosenLine
 * turns the piece's stored index into a usable line, which decides what Show enables and whether
 * Refine and Reset go ahead. The click handlers change no piece data themselves: they send a
 * packet, and new values appear when Show reads a newer record.
 */
#include "equip/xilian/EquipXiLianPanel.h"

#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "equip/info/EquipPanelUi.h"
#include "ui/widgets/ScreenKit.h"
#include "equip/model/EquipModel.h"
#include "equip/model/EquipXiLianPacket.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "startup/ResourceManager.h"
#include "platform/bundle/Asset.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/text/AttributeKind.h"
#include "ui/text/EquipVo.h"

void EquipXiLianPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtLevel", txtLevel);
    v.Field("txtStrengLevel", txtStrengLevel);
    v.Field("iconBg", iconBg);
    v.Field("skillIcon", skillIcon);
    v.Field("txtName", txtName);
    v.Field("txtTodayTime", txtTodayTime);
    v.Field("txtTodayOneTime", txtTodayOneTime);
    v.Field("txtPriceXiLian", txtPriceXiLian);
    v.Field("txtPriceReset", txtPriceReset);
    v.Field("btnChoose0", btnChoose0);
    v.Field("btnChoose1", btnChoose1);
    v.Field("btnChoose2", btnChoose2);
    v.Field("btnChoose3", btnChoose3);
    v.Field("imgXiLianWenZi0", imgXiLianWenZi0);
    v.Field("imgXiLianWenZi1", imgXiLianWenZi1);
    v.Field("imgXiLianWenZi2", imgXiLianWenZi2);
    v.Field("imgXiLianWenZi3", imgXiLianWenZi3);
    v.Field("imgXiLianZhongWenZi0", imgXiLianZhongWenZi0);
    v.Field("imgXiLianZhongWenZi1", imgXiLianZhongWenZi1);
    v.Field("imgXiLianZhongWenZi2", imgXiLianZhongWenZi2);
    v.Field("imgXiLianZhongWenZi3", imgXiLianZhongWenZi3);
    v.Field("btnXiLian", btnXiLian);
    v.Field("btnReset", btnReset);
    v.Field("citiao", citiao);
    v.Field("citiaoValue", citiaoValue);
    v.Field("citiaoIcon", citiaoIcon);
}

// Position n holds the button of line n + 1. Entries can be null, so callers test them before use.
std::vector<plat::GameObject*> EquipXiLianPanel::ChooseButtons() const {
    return {btnChoose0.Get(), btnChoose1.Get(), btnChoose2.Get(), btnChoose3.Get()};
}

void EquipXiLianPanel::Create(std::shared_ptr<EquipVo> vo, int hero) {
    equipVo = std::move(vo);
    heroIndex = hero;
    // The hero given here is only the first place to look: Show sets heroIndex again from where it
    // finds the piece.
    nowHero = EquipPanelUi::Hero(hero);
    Show({});
}

bool EquipXiLianPanel::OpenForBagPiece(int32_t equipIndex) {
    auto vo = EquipPanelUi::BagPiece(equipIndex);
    UIManager* ui = UIManager::instance;
    // Tested before the panel is opened, so a wrong index does not leave an empty panel on screen.
    if (!vo || !ui) {
        plat::Log::Error("EquipXiLian: no bag piece " + std::to_string(equipIndex));
        return false;
    }
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::EquipXiLianPanel);
    auto* p = go ? go->GetComponent<EquipXiLianPanel>() : nullptr;
    if (p) p->Create(vo, 0);
    return p != nullptr;
}

void EquipXiLianPanel::Start() {
    for (plat::GameObject* b : ChooseButtons())
        if (b) BindClick(b, "BtnClick", &EquipXiLianPanel::BtnClick);
    // These two are sprites, so the click is bound to their game objects, the same objects
    // BtnClick compares with.
    for (auto* s : {btnXiLian.Get(), btnReset.Get()})
        if (s) BindClick(s->gameObject(), "BtnClick", &EquipXiLianPanel::BtnClick);
    Listen(true);
}

void EquipXiLianPanel::Remove() { Listen(false); }

void EquipXiLianPanel::Listen(bool on) {
    EventCenter* ev = EventCenter::instance;
    // The flag keeps a repeated Listen(true) from registering Show twice. Without an event centre
    // it stays unchanged, so a later call can still register.
    if (!ev || on == listening) return;
    for (int id : {1097, 1007, 1025}) {
        CallBackFunctionWithObject cb(this, &EquipXiLianPanel::Show);
        if (on) ev->AddListener(id, cb);
        else ev->RemoveListener(id, cb);
    }
    listening = on;
}

int EquipXiLianPanel::ChosenLine() const {
    if (!equipVo) return 0;
    const int line = equipVo->xilianIndex;
    // Zero is the ordinary "none chosen" and returns without a log entry, unlike the values
    // rejected below.
    if (line == 0) return 0;
    if (line < 1 || line > 4 || size_t(line) >= equipVo->attributes.size() || !ChooseButtons()[size_t(line - 1)]) {
        plat::Log::Error("EquipXiLian: piece " + std::to_string(equipVo->index) + " has refine line " +
                         std::to_string(line) + ", which it cannot show; taken as none chosen");
        return 0;
    }
    return line;
}

void EquipXiLianPanel::Show(const EventParam&) {
    // tsEft is empty until Refine sets it to the chosen line's button, so a Show before any
    // refining plays no sweep.
    if (plat::GameObject* at = tsEft.Get())
        if (plat::GameObject* eft = PanelLoader::Instantiate("Effects/XiLian/xiliansaoguang", at)) {
            eft->SetLocalPosition({0, 0, 0});
            eft->SetLocalScale({1, 1, 1});
        }
    if (!equipVo) return;
    // The current record: on the hero when the hero still wears it, else in the bag.
    if (nowHero)
        if (auto h = EquipPanelUi::Hero(nowHero->index)) nowHero = std::move(h);
    std::shared_ptr<EquipVo> now;
    if (nowHero) now = EquipPanelUi::WornPiece(*nowHero, equipVo->index);
    // heroIndex goes into each packet sent from here, so it has to follow the piece: the hero's
    // index while worn, 0 in the bag.
    if (now) heroIndex = nowHero->index;
    else {
        now = EquipPanelUi::BagPiece(equipVo->index);
        heroIndex = 0;
    }
    if (!now) {
        // Smelted or given away meanwhile: the last drawing stays and the buttons do nothing.
        plat::Log::Error("EquipXiLian: piece " + std::to_string(equipVo->index) + " is neither worn nor in the bag");
        pieceGone = true;
        return;
    }
    // Cleared on each successful lookup, so the buttons work again if the piece turns up later.
    pieceGone = false;
    equipVo = now;

    // Without a table row the icon, level, name and fourth button keep their last state, while the
    // rest is still redrawn.
    const StaticEquipVo* row = EquipPanelUi::Row(equipVo->equipTemlateId);
    if (row) {
        if (auto* bg = iconBg.Get()) {
            bg->SetSpriteName(AITool::GetEquipColorBg(*row));
            bg->MakePixelPerfect();
        }
        if (auto* t = skillIcon.Get()) {
            auto asset = ResourceManager::GetEquipIcon(row->icon);
            // Falls back to the icon name from the table when the resource lookup gives nothing.
            t->SetTexture(asset ? asset->name : row->icon);
        }
        ScreenKit::Text(txtLevel, "R." + std::to_string(row->zhuangdeng));
        ScreenKit::Text(txtName, row->name);
    }
    ScreenKit::Text(txtStrengLevel, "Lv." + std::to_string(equipVo->strengLevel));
    EquipModel* model = EquipPanelUi::Model();
    const int today = model ? model->xilianTimes : 0;
    ScreenKit::Text(txtTodayTime, std::to_string(today));
    ScreenKit::Text(txtTodayOneTime, std::to_string(equipVo->xilianTimes) + "/5");

    const auto buttons = ChooseButtons();
    const plat::Ref<plat::GameObject>* idle[] = {&imgXiLianWenZi0, &imgXiLianWenZi1, &imgXiLianWenZi2, &imgXiLianWenZi3};
    const plat::Ref<plat::GameObject>* chosen[] = {&imgXiLianZhongWenZi0, &imgXiLianZhongWenZi1,
                                                   &imgXiLianZhongWenZi2, &imgXiLianZhongWenZi3};
    // The panel is redrawn in place, so a common starting state is set before the branch;
    // otherwise the mark of an earlier choice would stay lit after a reset.
    for (plat::GameObject* b : buttons) ScreenKit::Clickable(b, false);
    AITool::SetImgGrey(btnXiLian.Get() ? btnXiLian.Get()->gameObject() : nullptr, false);
    AITool::SetImgGrey(btnReset.Get() ? btnReset.Get()->gameObject() : nullptr, false);
    for (int i = 0; i < 4; ++i) {
        if (auto* g = idle[i]->Get()) g->SetActive(true);
        if (auto* g = chosen[i]->Get()) g->SetActive(false);
    }
    if (const int line = ChosenLine()) {
        for (int i = 0; i < 4; ++i)
            if (auto* g = idle[i]->Get()) g->SetActive(false);
        if (auto* g = chosen[line - 1]->Get()) g->SetActive(true);
    } else {
        // Grey is the visible hint here; Refine and Reset test ChosenLine themselves and answer
        // with a tip.
        AITool::SetImgGrey(btnXiLian.Get() ? btnXiLian.Get()->gameObject() : nullptr, true);
        AITool::SetImgGrey(btnReset.Get() ? btnReset.Get()->gameObject() : nullptr, true);
        for (plat::GameObject* b : buttons) ScreenKit::Clickable(b, true);
    }

    // The price is that of the next refining, not the last: with 4 done today, row 5 is asked for.
    // Without a row the label reads MAX and Refine sends nothing.
    staticStrengPriceVo = EquipPanelUi::Price(today + 1);
    ScreenKit::Text(txtPriceXiLian, staticStrengPriceVo ? std::to_string(staticStrengPriceVo->xilianRmb) : "MAX");
    ScreenKit::Text(txtPriceReset, "1000");

    // A color of 5 hides the fourth choose button. From 6 up it is switched on explicitly, because
    // an earlier drawing may have hidden it; lower colors leave it as it is.
    if (row && row->color == 5) {
        if (auto* b = btnChoose3.Get()) b->SetActive(false);
    } else if (row && row->color >= 6) {
        if (auto* b = btnChoose3.Get()) b->SetActive(true);
    }

    for (size_t i = 1; i < equipVo->attributes.size(); ++i) {
        // Attribute 0 has no label here, so attributes[1] fills citiao[0], attributes[2] fills
        // citiao[1] and so on.
        const size_t k = i - 1;
        if (k >= citiao.size()) {
            plat::Log::Error("EquipXiLian: piece " + std::to_string(equipVo->index) + " has more extra lines than the panel");
            break;
        }
        const auto texts = AITool::GetAttributeArr(equipVo->attributes[i], nullptr, false);
        plat::UILabel* name = citiao[k].Get();
        // The value and icon lists may be shorter than the name list, so each is checked against
        // its own size.
        plat::UILabel* value = k < citiaoValue.size() ? citiaoValue[k].Get() : nullptr;
        if (name) name->SetText(texts.empty() ? "" : texts[0]);
        if (value) value->SetText(" +" + (texts.size() > 1 ? texts[1] : std::string()));
        if (k < citiaoIcon.size())
            if (auto* icon = citiaoIcon[k].Get()) {
                icon->SetSpriteName(AttributeKind::SpriteName(equipVo->attributes[i], "shuxing_lan_"));
                icon->MakePixelPerfect();
            }
        // The value is moved to where the name ends, so this has to come after both texts are set:
        // a name at x = 20 with width 60 puts the value at x = 80, with y and z kept.
        if (name && value) {
            name->printedSize();
            plat::Vec3 p = value->gameObject()->localPosition();
            p.x = name->gameObject()->localPosition().x + float(name->width());
            value->gameObject()->SetLocalPosition(p);
        }
    }
}

void EquipXiLianPanel::BtnClick(plat::GameObject* evt) {
    if (!evt || !equipVo) return;
    if (pieceGone) return plat::Log::Error("EquipXiLian: button of a piece that is gone");
    const auto buttons = ChooseButtons();
    for (int n = 0; n < 4; ++n)
        if (evt == buttons[size_t(n)]) {
            // The line number travels as the argument of the question: btnChoose1 has n = 1 and
            // passes 2, which OnChoose reads back as an int.
            if (UIManager* ui = UIManager::instance)
                ui->CreateConfirmPanel("装备只可选择其中1条附加属性进行洗炼！是否确定洗炼该词条？",
                                       CallBackFunctionWithObject(this, &EquipXiLianPanel::OnChoose), EventParam(n + 1));
            return;
        }
    if (btnXiLian.Get() && evt == btnXiLian.Get()->gameObject()) return Refine();
    if (btnReset.Get() && evt == btnReset.Get()->gameObject()) return Reset();
}

void EquipXiLianPanel::OnChoose(const EventParam& obj) {
    // The pointer form of any_cast gives null instead of throwing when the argument is not an int.
    // The piece is tested again because a redraw may have found it gone while the question was
    // open.
    const int* line = std::any_cast<int>(&obj);
    if (!line || !equipVo || pieceGone) return;
    EquipXiLianPacket pkt;
    pkt.equipIndex = equipVo->index;
    pkt.heroIndex = heroIndex;
    pkt.operate = EquipXiLianPacket::OPERATE_SET_INDEX;
    pkt.xilianIndex = *line;
    ScreenKit::Send(pkt);
}

void EquipXiLianPanel::Refine() {
    // A line other than 0 also proves that equipVo is set, so the code below uses it without
    // another test. The checks run before the sound, the packet and the reports, and the first to
    // fail ends the call.
    const int line = ChosenLine();
    if (line == 0) return ScreenKit::Tip("请先选择需要洗炼的词条");
    if (equipVo->xilianTimes >= kMaxTimes) return ScreenKit::Tip("当前装备洗炼次数不足");
    if (!staticStrengPriceVo) return;
    // Copied once, so the balance check and both reports use the same figure even if a redraw
    // replaces staticStrengPriceVo.
    const int price = staticStrengPriceVo->xilianRmb;
    if (EquipPanelUi::Rmb() < price) return ScreenKit::Tip("钻石不足");
    EquipPanelUi::PlaySound("30_EquipXiLian");
    EquipXiLianPacket pkt;
    pkt.equipIndex = equipVo->index;
    pkt.heroIndex = heroIndex;
    pkt.operate = EquipXiLianPacket::OPERATE_XILIAN;
    // The line number is sent only with OPERATE_SET_INDEX; refining and resetting leave it at 0.
    pkt.xilianIndex = 0;
    ScreenKit::Send(pkt);
    EquipPanelUi::OnPurchase("洗练装备", 1, price);
    EquipPanelUi::ReportCoinTrade("洗练装备", "3", -price, EquipPanelUi::Rmb());
    // Half a second without a second request: the sweep plays on the chosen line meanwhile.
    ScreenKit::Clickable(btnXiLian.Get() ? btnXiLian.Get()->gameObject() : nullptr, false);
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &EquipXiLianPanel::OnBtnEnable), 0.5f, {}, gameObject());
    // ChosenLine returned 1 to 4 and tested that this button exists, so the index is within 0 to
    // 3. The next Show plays the effect on it.
    tsEft = ChooseButtons()[size_t(line - 1)];
}

// Only checks and asks; the request itself goes out from OnReset once the player confirms.
void EquipXiLianPanel::Reset() {
    if (ChosenLine() == 0) return ScreenKit::Tip("请先选择需要洗炼的词条");
    if (EquipPanelUi::Rmb() < kResetPrice) return ScreenKit::Tip("钻石不足");
    if (UIManager* ui = UIManager::instance)
        ui->CreateConfirmPanel("重新选择后将重置回初始属性！\n是否消耗1000钻石重置并重新选择洗炼属性？",
                               CallBackFunctionWithObject(this, &EquipXiLianPanel::OnReset));
}

void EquipXiLianPanel::OnReset(const EventParam&) {
    // Tested again because the piece may have gone between the question and the answer.
    if (!equipVo || pieceGone) return;
    EquipXiLianPacket pkt;
    pkt.equipIndex = equipVo->index;
    pkt.heroIndex = heroIndex;
    pkt.operate = EquipXiLianPacket::OPERATE_RESET_INDEX;
    pkt.xilianIndex = 0;
    ScreenKit::Send(pkt);
    EquipPanelUi::OnPurchase("洗练重置", 1, kResetPrice);
    EquipPanelUi::ReportCoinTrade("洗练装备", "3", -kResetPrice, EquipPanelUi::Rmb());
}

void EquipXiLianPanel::OnBtnEnable(const EventParam&) {
    // Names the event by the same object and method that Refine registered, then lets the button
    // take clicks again.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &EquipXiLianPanel::OnBtnEnable));
    ScreenKit::Clickable(btnXiLian.Get() ? btnXiLian.Get()->gameObject() : nullptr, true);
}
