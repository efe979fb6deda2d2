/*
 * Asks AnimationFactory for types 1 to 5 in order, ignoring what it returns.
 */
#include "preview/TestAnimation.h"

#include "preview/AnimationFactory.h"

void TestAnimation::Start() {
    for (int type = 1; type <= 5; ++type) AnimationFactory::GetMonsterAnimationModel(type);
}
