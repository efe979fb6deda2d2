#include "platform/runtime/BoxCollider.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenFill.h"
#include "platform/widgets/TweenHeight.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/TweenWidth.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

namespace plat {

void RegisterPlatformComponents(ComponentRegistry& r) {
    r.Register<BoxCollider>();
    r.Register<UIPanel>();
    r.Register<UISprite>();
    r.Register<UILabel>();
    r.Register<UITexture>();
    r.Register<TweenPosition>();
    r.Register<TweenScale>();
    r.Register<TweenRotation>();
    r.Register<TweenAlpha>();
    r.Register<TweenWidth>();
    r.Register<TweenHeight>();
    r.Register<TweenFill>();
}

} // namespace plat
