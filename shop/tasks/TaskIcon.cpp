/*
 * Sets a widget's texture to a public icon; an empty name, or an icon that isn't a texture, passes
 * the name through unchanged.
 */
#include "shop/tasks/TaskIcon.h"

#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"

namespace TaskIcon {
void Set(const plat::Ref<plat::UITexture>& ref, const std::string& name) {
    plat::UITexture* tex = ref.Get();
    if (!tex) return;
    const AssetPtr pic = name.empty() ? nullptr : ResourceManager::GetPublicIcon(name);
    tex->SetTexture(pic && pic->kind == plat::AssetKind::Texture ? pic->name : name);
}
} // namespace TaskIcon
