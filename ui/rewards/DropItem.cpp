/*
 * Turns a reward text of fields split by bars into an icon with name, amount and frame. Create
 * stores the text and calls Show, which restores the template look, parses type, id and amount
 * into the members, and fills the widgets by type from the static tables. BtnClick and ShowAudio
 * rely on what Show left behind, so they follow a Create. BtnClick opens a detail panel for the
 * reward, and ShowFlyEft hands the same text to the flying-reward panel.
 */
#include "ui/rewards/DropItem.h"

#include "core/AudioManager.h"
#include "core/ResourceType.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItemFlyPanel.h"
#include "ui/rewards/RewardHooks.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

#include <charconv>
#include <vector>

namespace {

// For this hero the grade letter is hidden and a tap opens no panel.
constexpr int32_t kMainRoleHero = 81000043;

// Succeeds only when the whole text is one number. For "12x" it returns false although out already
// holds 12, so a caller that needs a clean value must reset it.
template <typename T>
bool ReadNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// Keeps empty fields and returns at least one, so f[0] exists even without a bar: "8||3" gives
// "8", "" and "3". The views point into the source text, which must outlive them unchanged.
std::vector<std::string_view> SplitFields(std::string_view s) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t bar = s.find('|', start);
        out.push_back(s.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) return out;
        start = bar + 1;
    }
}

// Public icon and label of the counter types.
bool PublicIcon(int32_t type, const char*& iconName, const char*& label) {
    // An unlisted type returns false and leaves both outputs untouched; Show uses that to keep its
    // preset label.
    switch (type) {
    case 1: iconName = "jinbibi01"; label = "金币"; return true;
    case 3: iconName = "rmb"; label = "钻石"; return true;
    case 4: iconName = "rongyu"; label = "竞技币"; return true;
    case 10: iconName = "ronglianzhi"; label = "熔炼值"; return true;
    case 14: iconName = "jingyan"; label = "经验"; return true;
    case 18: iconName = "jibanzhi"; label = "羁绊"; return true;
    case 19: iconName = "xuejingshi"; label = "血精石"; return true;
    case 25: iconName = "tianfudian"; label = "天赋点"; return true;
    case 26: iconName = "wujinbi01"; label = "无尽币"; return true;
    case 29: iconName = "taozhuangsuipianBig"; label = "套装碎片"; return true;
    case 30: iconName = "laxiangbi"; label = "蜡像币"; return true;
    case 32: iconName = "shenqisuipian"; label = "神器碎片"; return true;
    case 34: iconName = "migongbi"; label = "迷宫币"; return true;
    case 40: iconName = "zhenyingbi"; label = "阵营币"; return true;
    case 50: iconName = "chuanqibi"; label = "传奇币"; return true;
    default: return false;
    }
}

// The title family (41 to 47) of a title type or one of its variants; 0 for other types.
int TitleBase(int32_t type) {
    // The variants lie 100 apart, up to 300. Type 243 matches at family 200 and returns 43.
    for (int family = 0; family <= 300; family += 100)
        if (type >= 41 + family && type <= 47 + family) return type - family;
    return 0;
}

// The base must be 41 to 47, as TitleBase returns it, because it indexes the arrays directly. Base
// 43 gives icon_wmch_05 for camp one and icon_wmch_06 otherwise; base 47 has the same icon for
// both.
const char* TitleIcon(int base, bool campOne) {
    static const char* first[] = {"icon_wmch_01", "icon_wmch_03", "icon_wmch_05", "icon_wmch_07",
                                  "icon_wmch_10", "icon_wmch_12", "icon_wmch_14"};
    static const char* other[] = {"icon_wmch_02", "icon_wmch_04", "icon_wmch_06", "icon_wmch_08",
                                  "icon_wmch_09", "icon_wmch_13", "icon_wmch_14"};
    return campOne ? first[base - 41] : other[base - 41];
}

// Color 1 gives "c" and 6 gives "sss". Outside that range the result is null, and the caller must
// then leave the sprite alone.
const char* HeroLetter(int color) {
    static const char* letters[] = {"c", "b", "a", "s", "ss", "sss"};
    return color >= 1 && color <= 6 ? letters[color - 1] : nullptr;
}

void DestroyChildren(plat::GameObject* go) {
    if (!go || !go->runtime()) return;
    // The pointers are collected first so that destroying a child cannot disturb the list being
    // walked.
    std::vector<plat::GameObject*> kids;
    for (const auto& c : go->children()) kids.push_back(c.get());
    for (auto* c : kids) go->runtime()->Destroy(c);
}

const StaticDataPool* Tables() { return StaticDataPool::instance; }

} // namespace

void DropItem::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("widget", widget);
    v.Field("icon", icon);
    v.Field("txtJie", txtJie);
    v.Field("imgColor", imgColor);
    v.Field("txtName", txtName);
    v.Field("txtNum", txtNum);
    v.Field("laxiangkuang", laxiangkuang);
    v.Field("equipBg", equipBg);
    v.Field("groupEft", groupEft);
}

void DropItem::OnCreated() {
    BindTap(this, gameObject(), "BtnClick", &DropItem::BtnClick);
}

void DropItem::Start() {
    plat::Widget* root = widget.Get();
    if (!root) return;
    const int base = root->depth();
    // Turns depths relative to the root into absolute ones: with the root at 20, an icon at 3
    // moves to 23. It adds to the current depth, so a second run would raise the widgets again.
    auto lift = [base](plat::Widget* w) {
        if (w && w != nullptr) w->SetDepth(w->depth() + base);
    };
    lift(icon.Get());
    lift(txtJie.Get());
    lift(imgColor.Get());
    lift(txtName.Get());
    lift(txtNum.Get());
    lift(laxiangkuang.Get());
    lift(equipBg.Get());
}

// Counter types are looked up before titles. An empty result means the type has no public icon,
// and Show then keeps the template picture and name.
std::string DropItem::PublicIconName(int32_t type, int camp) {
    const char* iconName = nullptr;
    const char* label = nullptr;
    if (PublicIcon(type, iconName, label)) return iconName;
    if (int base = TitleBase(type)) return TitleIcon(base, camp == 1);
    return "";
}

bool DropItem::GetLaXiangIdList(int32_t id) {
    // Accepts ids 4000036 to 4099999. The subtraction is done in 64 bits so that a very negative
    // id cannot overflow.
    const int64_t offset = int64_t(id) - 4000036;
    return offset >= 0 && offset < 99964;
}

void DropItem::Create(const std::string& piece, bool /*ifBi*/) {
    if (plat::GameObject* eft = groupEft.Get()) {
        // Removes the glow of the previous reward. The group stays hidden unless Show finds
        // equipment that needs it.
        DestroyChildren(eft);
        eft->SetActive(false);
    }
    drop = piece;
    Show();
}

// The first call records the template's picture, size and name, so it must come before anything
// changes them. Later calls put them back, which keeps a reused icon from showing the last
// reward's picture when the new one has no row.
void DropItem::RestoreTemplateLook() {
    if (!captured_) {
        captured_ = true;
        if (plat::UITexture* t = icon.Get()) {
            templateTexture_ = t->texture();
            templateWidth_ = t->width();
            templateHeight_ = t->height();
        }
        if (plat::UILabel* l = txtName.Get()) templateName_ = l->text();
        return;
    }
    if (plat::UITexture* t = icon.Get()) {
        t->SetTexture(templateTexture_);
        t->SetDimensions(templateWidth_, templateHeight_);
    }
    if (plat::UILabel* l = txtName.Get()) l->SetText(templateName_);
}

void DropItem::SetPicture(const std::string& textureName) {
    if (plat::UITexture* t = icon.Get()) t->SetTexture(textureName);
}

void DropItem::SetFrame(int rare) {
    if (plat::UISprite* bg = equipBg.Get()) bg->SetSpriteName(AITool::GetColorBg(rare));
}

void DropItem::Show() {
    if (drop.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // Has to precede the widget changes below, because its first run captures the untouched
    // template.
    RestoreTemplateLook();
    ScreenKit::Show(laxiangkuang, false);
    ScreenKit::Show(imgColor, false);
    ScreenKit::Show(txtJie, false);
    ScreenKit::Show(txtNum, true);
    // Undoes the switch-off that high-color equipment applies to the frame.
    if (plat::UISprite* bg = equipBg.Get()) bg->SetEnabled(true);

    const auto f = SplitFields(drop);
    itemType = 0;
    itemId = 0;
    num = 0;
    // A bad type or id is logged but does not stop the display; Show goes on with what was parsed.
    if (!ReadNumber(f[0], itemType) || (f.size() > 1 && !ReadNumber(f[1], itemId)))
        plat::Log::Error("DropItem: reward piece \"" + drop + "\" has a type or id that is not a number");
    if (f.size() < 3) {
        // With two fields the second serves as both id and amount: "14|500" gives id 500 and num
        // 500, while "14|7|500" gives id 7 and num 500. A lone type leaves num at 0.
        if (f.size() > 1) ReadNumber(f[1], num);
    } else if (!ReadNumber(f[2], num)) {
        // Clears digits that ReadNumber may have stored before it met a bad character.
        num = 0;
    }

    if (plat::UILabel* l = txtNum.Get()) l->SetText(std::to_string(num));
    if (plat::UILabel* l = txtName.Get()) l->SetColor(plat::Color(1, 1, 1, 1));
    // Removes a frame effect that an earlier high-color equipment put under the background.
    if (plat::UISprite* bg = equipBg.Get()) DestroyChildren(bg->gameObject());

    const StaticDataPool* tables = Tables();
    switch (itemType) {
    case ResourceType::DROP_COMMONITEM: {
        const StaticItemVo* row = tables && tables->staticItemPool ? tables->staticItemPool->GetStaticDataVo(itemId) : nullptr;
        if (!row) return;
        if (plat::UILabel* l = txtName.Get()) {
            l->SetText(row->name);
            l->SetColor(AITool::GetRareColor(row->color));
        }
        // Ids in this range use a hero portrait inside an extra frame instead of an item picture.
        if (GetLaXiangIdList(itemId)) {
            ScreenKit::Show(laxiangkuang, true);
            SetPicture(ScreenKit::TextureName(ResourceManager::GetHeroIcon(row->icon)));
        } else {
            SetPicture(ScreenKit::TextureName(ResourceManager::GetPublicIcon(row->icon)));
        }
        if (plat::UISprite* bg = equipBg.Get()) bg->SetSpriteName(AITool::GetColorBg(row->color));
        return;
    }
    case ResourceType::DROP_EQUIP: {
        const StaticEquipVo* row =
            tables && tables->staticEquipPool ? tables->staticEquipPool->GetStaticDataVo(itemId) : nullptr;
        if (row) {
            if (plat::UILabel* l = txtName.Get()) {
                l->SetText(row->name);
                l->SetColor(AITool::GetRareColor(row->color));
            }
            SetPicture(ScreenKit::TextureName(ResourceManager::GetEquipIcon(row->icon)));
            if (plat::UILabel* l = txtJie.Get()) {
                l->gameObject()->SetActive(true);
                l->SetText("R." + std::to_string(row->zhuangdeng));
            }
            if (plat::UISprite* bg = equipBg.Get()) {
                // Colors below 8 use a frame sprite. From 8 up an effect named after the color
                // replaces it, so color 9 loads itemBg9.
                if (row->color < 8) {
                    bg->SetEnabled(true);
                    bg->SetSpriteName(AITool::GetEquipColorBg(*row));
                } else {
                    bg->SetEnabled(false);
                    const std::string path = "Effects/zhuansheng/itemBg" + std::to_string(row->color);
                    if (plat::GameObject* eft = PanelLoader::Instantiate(path, bg->gameObject())) {
                        // The effect is placed at the origin for a centred background and shifted
                        // by 50 and -50 for other pivots.
                        eft->SetLocalPosition(bg->pivot() == plat::Pivot::Center ? plat::Vec3{0, 0, 0}
                                                                                 : plat::Vec3{50, -50, 0});
                        // Puts the effect's widgets at the depth of the background they stand in
                        // for.
                        for (auto* w : eft->GetComponentsInChildren<plat::Widget>(true)) w->SetDepth(bg->depth());
                    }
                }
            }
            // Colors 5 and up also get a glow; its holder was hidden in Create and must be
            // switched on again.
            if (row->color > 4) {
                if (plat::GameObject* holder = groupEft.Get()) {
                    holder->SetActive(true);
                    PanelLoader::Instantiate("Effects/ICONtexiao/ICONtexiao", holder);
                }
            }
        }
        // A single piece shows no number; the amount appears from 2 up.
        ScreenKit::Show(txtNum, num > 1);
        return;
    }
    case ResourceType::DROP_HERO: {
        const StaticHeroVo* row = tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(itemId) : nullptr;
        if (row) {
            if (plat::UILabel* l = txtName.Get()) {
                l->SetText(row->heroName);
                l->SetColor(AITool::GetRareColor(row->color));
            }
            SetPicture(ScreenKit::TextureName(ResourceManager::GetHeroIcon(row->icon)));
            if (plat::UISprite* letter = imgColor.Get()) {
                letter->gameObject()->SetActive(row->templeteId != kMainRoleHero);
                if (const char* name = HeroLetter(row->color)) letter->SetSpriteName(name);
                // Sized after the sprite is chosen, so that the size follows the new letter.
                letter->MakePixelPerfect();
            }
            // Just selects the sound for colors 3 to 6; nothing plays until ShowAudio is called.
            if (row->color >= 3 && row->color <= 5) audioName = "31_ObtainAorSorSS";
            else if (row->color == 6) audioName = "31_ObtainSSS";
            if (plat::UISprite* bg = equipBg.Get()) bg->SetSpriteName(AITool::GetColorBg(row->color));
        }
        ScreenKit::Show(txtNum, num > 1);
        return;
    }
    case ResourceType::DROP_ZHUANGBAN: {
        const StaticJiaYuanZhuangBanVo* row = tables && tables->staticJiaYuanZhuangBanPool
                                                  ? tables->staticJiaYuanZhuangBanPool->GetStaticDataVo(itemId)
                                                  : nullptr;
        if (row) {
            SetPicture(ScreenKit::TextureName(ResourceManager::GetJiaYuan("ZhuangBan/" + row->icon + "-1")));
            // Decorations use a fixed size. RestoreTemplateLook brings back the template's size
            // for the next reward.
            if (plat::UITexture* t = icon.Get()) t->SetDimensions(88, 88);
            if (plat::UILabel* l = txtName.Get()) l->SetText(row->desc);
        }
        break;
    }
    default: {
        const std::string iconName = PublicIconName(itemType, RewardHooks::Camp());
        if (!iconName.empty()) {
            SetPicture(ScreenKit::TextureName(ResourceManager::GetPublicIcon(iconName)));
            const char* ignored = nullptr;
            // Titles keep this label, since PublicIcon does not write to it for them. Type 143
            // therefore gets a title icon under this general name.
            const char* label = "称号";
            PublicIcon(itemType, ignored, label);
            if (plat::UILabel* l = txtName.Get()) l->SetText(label);
        }
        break;
    }
    }
    // Reached by decorations and the default types, whose frame follows the reward type; the other
    // cases returned after handling their frame by row.
    SetFrame(ResourceType::GetResourceRare(itemType));
}

// Kept apart from Show so that the caller decides when the sound plays. Without a chosen sound or
// an audio manager it does nothing.
void DropItem::ShowAudio() {
    if (audioName.empty() || !AudioManager::instance) return;
    AudioManager::instance->PlayYinXiao(audioName, nullptr, true);
}

void DropItem::BtnClick(plat::GameObject* /*obj*/) {
    UIManager* ui = UIManager::instance;
    if (!ui || drop.empty()) return;
    const StaticDataPool* tables = Tables();
    PANEL_ID target = PANEL_ID::NONE;
    switch (itemType) {
    case ResourceType::DROP_COMMONITEM: {
        const StaticItemVo* row = tables && tables->staticItemPool ? tables->staticItemPool->GetStaticDataVo(itemId) : nullptr;
        if (!row) return;
        // An item with two or more rewards in its row opens the box panel; one with none or one
        // opens the plain panel.
        target = row->rewards.size() < 2 ? PANEL_ID::BuyPanel : PANEL_ID::BuyBoxInfoPanel;
        break;
    }
    case ResourceType::DROP_EQUIP:
        // Equipment without a table row opens nothing, so no empty detail panel appears.
        if (!tables || !tables->staticEquipPool || !tables->staticEquipPool->GetStaticDataVo(itemId)) return;
        target = PANEL_ID::EquipInfoPanel;
        break;
    case ResourceType::DROP_HERO:
        if (itemId == kMainRoleHero) return;
        target = PANEL_ID::HeroInfoPanel;
        break;
    default:
        target = PANEL_ID::BuyPanel2;
        break;
    }
    plat::GameObject* panel = ui->Create(target);
    if (!panel) {
        plat::Log::Error("DropItem: detail panel " + std::to_string(ToInt(target)) + " could not be opened");
        return;
    }
    // The panel is filled through an optional hook, which receives the raw reward text rather than
    // the parsed fields.
    if (RewardHooks::hooks.fillDetail) RewardHooks::hooks.fillDetail(panel, ToInt(target), drop);
}

void DropItem::ShowFlyEft(plat::Vec3 offset) {
    if (drop.empty()) return;
    UIManager* ui = UIManager::instance;
    plat::GameObject* go = ui ? ui->Create(PANEL_ID::DropItemFlyPanel) : nullptr;
    DropItemFlyPanel* fly = go ? go->GetComponent<DropItemFlyPanel>() : nullptr;
    if (!fly) return;
    // Passes the icon's world position at this moment as the start, so the icon must already be in
    // place when this is called.
    fly->Create(drop, gameObject()->WorldPosition(), offset);
}
