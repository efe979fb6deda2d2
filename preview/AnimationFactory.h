#pragma once
#include <string>

#include "platform/runtime/Math.h"

namespace plat {
class GameObject;
}

// Makes the 3-D models of the previews from built-in resources: "Model/monster" + a number is a
// model. Every model made gets the model animation component AnimationCode, running from the start.
class AnimationFactory {
public:
    static constexpr const char* kModelPath = "Model/monster";

    // A root copy of the model, or nullptr (logged) when the resource is missing.
    static plat::GameObject* GetMonsterAnimationModel(int monsterType);
    static plat::GameObject* GetRoleAnimationModel(int roleId);
    // The first renderer found in the copy gets the resource at `material` as its shared
    // material; no resource kind is a material, so in practice it is left with none.
    static plat::GameObject* GetAnimationModel(const std::string& url, const std::string& material);
    // The copy and its direct children take parent's layer; it faces half a turn about the
    // vertical axis, keeps that world rotation under parent and gets the local scale and position.
    static plat::GameObject* CreateMonster(int monsterType, plat::GameObject* parent, plat::Vec3 scale,
                                           plat::Vec3 position);

private:
    static plat::GameObject* MakeModel(const std::string& url);
};
