#include "preview/AnimationFactory.h"

#include "core/AssetSource.h"
#include "core/Tools.h"
#include "platform/bundle/Asset.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "ui/anim/AnimationCode.h"

plat::GameObject* AnimationFactory::MakeModel(const std::string& url) {
    plat::GameObject* model = Tools::CreateSceneObject(url, nullptr, {0, 0, 0}, {1, 1, 1});
    if (!model) return nullptr;
    model->AddComponent<AnimationCode>();
    return model;
}

plat::GameObject* AnimationFactory::GetMonsterAnimationModel(int monsterType) {
    return MakeModel(kModelPath + std::to_string(monsterType));
}

plat::GameObject* AnimationFactory::GetRoleAnimationModel(int roleId) {
    return MakeModel(kModelPath + std::to_string(roleId));
}

plat::GameObject* AnimationFactory::GetAnimationModel(const std::string& url, const std::string& material) {
    plat::GameObject* model = MakeModel(url);
    if (!model) return nullptr;
    if (auto* renderer = model->GetComponentInChildren<plat::Renderer>(true)) {
        AssetSource::Load(material); // no asset kind carries a material: the renderer gets none
        renderer->SetSharedMaterials({});
    }
    return model;
}

plat::GameObject* AnimationFactory::CreateMonster(int monsterType, plat::GameObject* parent, plat::Vec3 scale,
                                                  plat::Vec3 position) {
    plat::GameObject* model = MakeModel(kModelPath + std::to_string(monsterType));
    if (!model) return nullptr;
    if (parent) {
        model->SetLayer(parent->layer());
        for (const auto& child : model->children()) child->SetLayer(parent->layer());
    }
    model->SetParent(parent, true);
    // Half a turn in the world: the transform has no world rotation of its own, so the
    // ancestors' angles are taken off, which is exact for the upright holders models stand in.
    plat::Vec3 local{0, 180, 0};
    for (const plat::GameObject* p = parent; p; p = p->parent()) local = local - p->localEulerAngles();
    model->SetLocalEulerAngles(local);
    model->SetLocalScale(scale);
    model->SetLocalPosition(position);
    return model;
}
