/*
 * Adds the sprite name to the fields the base component visits.
 */
#include "platform/render/SpriteRenderer.h"

namespace plat {

void SpriteRenderer::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("sprite", sprite);
}

} // namespace plat
