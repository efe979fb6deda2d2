/*
 * Stateless drawing helpers: they set skill pictures, grey objects out and turn type numbers into
 * sprite names. A null widget or object is skipped.
 */
#include "herocraft/talent/TianFuUi.h"

#include "startup/ResourceManager.h"
#include "ui/text/AITool.h"

void TianFuUi::SkillIcon(const plat::Ref<plat::UITexture>& icon, const std::string& name) {
    plat::UITexture* t = icon.Get();
    if (!t) return;
    const AssetPtr a = ResourceManager::GetSkillIcon(name);
    t->SetTexture(a && a->kind == plat::AssetKind::Texture ? a->name : "PicRes/skillIcon/" + name);
}

void TianFuUi::Dark(plat::GameObject* go, bool dark) {
    if (go) AITool::SetImgGrey(go, dark);
}

// The caller's flag changes together with the drawing, so repeating a state costs nothing.
void TianFuUi::Lock(plat::GameObject* go, bool locked, bool& grey) {
    if (!go || locked == grey) return;
    AITool::SetImgGrey(go, locked);
    grey = locked;
}

std::string TianFuUi::Suffix(int type) { return type == 2 ? "_1" : type == 3 ? "_2" : ""; }

// Checked before it is used as type - 1: kind 2 on tree 3 reads index 2, "tianfu (4)".
std::string TianFuUi::KindSprite(int chufaType, int type) {
    static const char* const kTrigger2[] = {"tianfu (12)", "tianfu (13)", "tianfu (4)"};
    static const char* const kTrigger1[] = {"tianfu (20)", "tianfu (21)", "tianfu (2)"};
    if (type < 1 || type > 3) return {};
    if (chufaType == 2) return kTrigger2[type - 1];
    if (chufaType == 1) return kTrigger1[type - 1];
    return {};
}
