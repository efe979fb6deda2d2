/*
 * Picks a new sprite and a new position on every update, drawing both from the shared random
 * generator.
 */
#include "preview/Animation2DTest.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

void Animation2DTest::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("animations", animations);
    v.Field("render", render);
}

void Animation2DTest::Update() {
    plat::Random& random = plat::Random::Shared();
    if (render) {
        // Fewer than four pictures: draw among those there are rather than past the list's end.
        const int32_t count = std::min<int32_t>(4, static_cast<int32_t>(animations.size()));
        if (count > 0) render->sprite = animations[static_cast<size_t>(random.Below(count))];
    }
    const float a = static_cast<float>(random.Range(0, 100));
    const float b = static_cast<float>(random.Range(0, 100));
    // Maps the whole-number draws to steps of 0.08 from -4: a draw of 25 gives 25 / 100 * 8 - 4 =
    // -2, and 50 gives 0.
    gameObject()->SetLocalPosition({a / 100.0f * 8.0f - 4.0f, b / 100.0f * 8.0f - 4.0f, 0.0f});
}
