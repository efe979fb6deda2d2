/*
 * Draws one equipment slot and answers taps on it. Create stores the piece, hero and flight flag
 * and calls Show, which redraws the slot from the piece and its config row. Show also compares the
 * piece with the index, icon and saved-set flag remembered from the previous Show, and starts a
 * flight when a saved piece has left the slot. Show reads pos, so the slot position must be set
 * before Create. Start and OnDestroyed pair the listener that plays the strengthening effect.
 */
#include "equip/cells/EquipBodyCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "equip/info/EquipInfoOnePanel.h"
#include "equip/info/EquipPanelUi.h"
#include "ui/panels/args/HeroEquipSelectArgs.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "equip/info/EquipStrengCost.h"
#include "platform/bundle/Asset.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"

EquipBodyCell::Hooks EquipBodyCell::hooks;

namespace {
// Falls back to the plain icon name when the resource manager has no asset for it.
std::string IconTexture(const std::string& icon) {
    auto asset = ResourceManager::GetEquipIcon(icon);
    return asset ? asset->name : icon;
}
} // namespace

// Only the widget references and pos are visited; the piece, the hero and the flight memory are
// set at run time by Create and Show.
void EquipBodyCell::Fields(plat::FieldVisitor& v) {
    v.Field("skillIcon", skillIcon);
    v.Field("txtWare", txtWare);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("pos", pos);
    v.Field("objFuShouSuo", objFuShouSuo);
    v.Field("txtZhuangDeng", txtZhuangDeng);
    v.Field("redPoint", redPoint);
    v.Field("bg", bg);
    v.Field("imgZhuanSheng", imgZhuanSheng);
}

void EquipBodyCell::Start() {
    BindTap(this, gameObject(), "ClickBtn", &EquipBodyCell::ClickBtn);
    if (EventCenter* ev = EventCenter::instance) {
        ev->AddListener(GameEventTypeDefine::YiJianEquipUp, CallBackFunctionWithObject(this, &EquipBodyCell::ShowEft));
        // Records that the listener really was added, since the event center may be absent;
        // OnDestroyed removes it only in that case.
        listening = true;
    }
}

void EquipBodyCell::OnDestroyed() {
    if (EventCenter* ev = EventCenter::instance; ev && listening)
        ev->RemoveListener(GameEventTypeDefine::YiJianEquipUp, CallBackFunctionWithObject(this, &EquipBodyCell::ShowEft));
    listening = false;
}

void EquipBodyCell::Create(std::shared_ptr<EquipVo> vo, std::optional<EquipHeroSource::Hero> hero, bool fly) {
    equipVo = std::move(vo);
    nowHero = std::move(hero);
    ifShowFly = fly;
    Show();
}

// Call this after Show: for an empty slot Show turns the txtWare label on, which would undo the
// hiding done here. Without a marker object the label is left alone as well.
void EquipBodyCell::Lock(bool iflock) {
    plat::GameObject* marker = objFuShouSuo.Get();
    if (!marker) return;
    marker->SetActive(iflock);
    // Locked hides the label in any case; unlocked shows it only when the slot holds no piece.
    if (auto* w = txtWare.Get()) w->gameObject()->SetActive(iflock ? false : equipVo == nullptr);
}

void EquipBodyCell::PlayFly() {
    UIManager* ui = UIManager::instance;
    if (!ui || !ui->GetPanelById(PANEL_ID::HeroPanel) || !hooks.fly) return;
    // Passes on the texture the icon has at this moment, so Show must call this before it sets the
    // new one.
    hooks.fly(*this, skillIcon.Get() ? skillIcon.Get()->texture() : std::string());
}

void EquipBodyCell::Show() {
    if (const std::string label = AITool::GetBodyWareSprite(pos); !label.empty())
        if (auto* w = txtWare.Get()) w->SetSpriteName(label);
    const std::string prefix = AITool::GetBodyFramePrefix(pos);
    // A piece without a config row takes the empty-slot branch below, although equipVo itself
    // stays set.
    staticEquipVo = equipVo ? EquipPanelUi::Row(equipVo->equipTemlateId) : nullptr;
    if (equipVo && staticEquipVo) {
        const StaticEquipVo& row = *staticEquipVo;
        if (auto* t = skillIcon.Get()) t->gameObject()->SetActive(true);
        if (auto* z = txtZhuangDeng.Get()) {
            z->gameObject()->SetActive(true);
            z->SetText("R." + std::to_string(row.zhuangdeng));
        }
        // The first Show only fills the memory; there is no earlier piece that could fly.
        if (firstInit) {
            lastIndex = equipVo->index;
            lastEquipSourse = row.icon;
            firstInit = false;
        } else if (ifEquipInConfig && !lastEquipSourse.empty() && lastIndex != equipVo->index && ifShowFly) {
            // The icon still shows the piece that goes back to the wardrobe.
            PlayFly();
            lastEquipSourse = row.icon;
        }
        // The memory is updated only after the comparison above. The saved-set flag now describes
        // the new piece and is read at the next Show, when that piece may leave.
        lastIndex = equipVo->index;
        ifEquipInConfig = EquipPanelUi::InAnySave(equipVo->index);
        lastEquipSourse = row.icon;
        if (auto* t = skillIcon.Get()) t->SetTexture(IconTexture(row.icon));
        if (auto* w = txtWare.Get()) w->gameObject()->SetActive(false);
        if (auto* n = txtName.Get()) n->SetText(row.name);
        if (auto* l = txtLevel.Get()) l->SetText("+" + std::to_string(equipVo->strengLevel));
        if (auto* frame = bg.Get()) {
            plat::GameObject* fo = frame->gameObject();
            // The children are copied to a separate list first, so destroying them cannot disturb
            // the loop over the frame's own list.
            std::vector<plat::GameObject*> old;
            for (const auto& ch : fo->children()) old.push_back(ch.get());
            for (plat::GameObject* ch : old)
                if (fo->runtime()) fo->runtime()->Destroy(ch);
            // Colors below 8 are plain frame sprites. From 8 on, the sprite is switched off and an
            // effect takes its place: color 9 loads the prefix followed by "xuancai9".
            if (row.color < 8) {
                frame->SetEnabled(true);
                if (const std::string word = AITool::GetFrameColorWord(row.color); !word.empty())
                    frame->SetSpriteName(prefix + word);
                frame->MakePixelPerfect();
            } else {
                frame->SetEnabled(false);
                const std::string path = "Effects/zhuansheng/" + prefix + "xuancai" + std::to_string(row.color);
                if (plat::GameObject* eft = PanelLoader::Instantiate(path, fo)) {
                    eft->SetLocalPosition({0, 0, 0});
                    // The effect's widgets take the frame's depth, so they are layered where the
                    // disabled sprite would have been.
                    for (auto* w : eft->GetComponentsInChildren<plat::Widget>(true)) w->SetDepth(frame->depth());
                }
            }
        }
        if (auto* z = imgZhuanSheng.Get()) {
            z->gameObject()->SetActive(row.zhuanshen != 0);
            // A value of 2 loads "PicRes/ZhuanSheng/ZSD2"; 0 hides the image and leaves its
            // texture alone.
            if (row.zhuanshen != 0) z->SetTexture("PicRes/ZhuanSheng/ZSD" + std::to_string(row.zhuanshen));
        }
    } else {
        if (auto* frame = bg.Get()) {
            frame->SetSpriteName(prefix + "bai");
            frame->MakePixelPerfect();
        }
        staticEquipVo = nullptr;
        if (auto* z = imgZhuanSheng.Get()) z->gameObject()->SetActive(false);
        if (auto* t = skillIcon.Get()) t->gameObject()->SetActive(false);
        if (auto* n = txtName.Get()) n->SetText("");
        if (auto* l = txtLevel.Get()) l->SetText("");
        if (auto* w = txtWare.Get()) w->gameObject()->SetActive(true);
        if (auto* z = txtZhuangDeng.Get()) z->gameObject()->SetActive(false);
        // Taking a saved piece off flies it too. The icon object is already hidden but still has
        // the old texture, and the memory must be cleared only after this test.
        if (ifEquipInConfig && !lastEquipSourse.empty() && lastIndex != 0 && ifShowFly) PlayFly();
        firstInit = false;
        lastIndex = 0;
        ifEquipInConfig = false;
        lastEquipSourse.clear();
    }
    UpdateRedPoint();
}

void EquipBodyCell::UpdateRedPoint() {
    plat::GameObject* dot = redPoint.Get();
    if (!dot) return;
    // An empty slot shows no dot; otherwise the role's level and gold are read afresh, so call
    // this again when either changes.
    dot->SetActive(equipVo && EquipStrengCost::BodyDot(*equipVo, EquipPanelUi::RoleLevel(), EquipPanelUi::Gold()));
}

void EquipBodyCell::ShowEft(const EventParam&) {
    // The main role's level caps strengthening; it is the role's level.
    if (!equipVo || equipVo->strengSuo || equipVo->strengLevel >= EquipPanelUi::RoleLevel()) return;
    if (plat::GameObject* eft = PanelLoader::Instantiate("Effects/jinengSJ/shengjitexiao", gameObject())) {
        eft->SetLocalPosition({0, 0, 0});
        eft->SetLocalScale({1, 1, 1});
    }
}

void EquipBodyCell::ClickBtn(plat::GameObject*) {
    UIManager* ui = UIManager::instance;
    // The cases are tried in order: a worn piece opens its detail, a locked slot gives a tip, and
    // an empty slot with a hero opens the choice of pieces.
    if (equipVo) {
        if (!ui) return;
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::EquipInfoOnePanel);
        if (auto* p = go ? go->GetComponent<EquipInfoOnePanel>() : nullptr) p->Create(nowHero, equipVo, false);
        return;
    }
    if (plat::GameObject* marker = objFuShouSuo.Get(); marker && marker->activeSelf())
        return ScreenKit::Tip("您已装备了双手武器，不可装备副手");
    if (!nowHero) return;
    ScreenKit::Open(HeroEquipSelectArgs{pos, nowHero->index, gameObject()->WorldPosition()});
}
