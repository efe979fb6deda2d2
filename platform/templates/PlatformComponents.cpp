/*
 * Fills a registry with one factory for each component class listed, under the class's kTypeName.
 * Only the type is passed: the Register template builds the factory with make_unique, which needs
 * the complete class and so its header here. The order of the calls matters only if two classes
 * share a name, when the later one wins.
 */
#include "platform/anim/ArmatureComponent.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipAnimation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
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
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIDragDropItem.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISpriteAnimation.h"
#include "platform/widgets/UIWrapContent.h"
#include "platform/widgets/UIWidget.h"

namespace plat {

// A class added here needs a kTypeName that converts to std::string, a default constructor and
// Component as an accessible base. Without an entry in the registry, Create returns nullptr for
// its name. Running this twice on one registry only replaces the factories with equal ones, but a
// layer that wants its own class under one of these names has to register after this call.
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
    r.Register<SpringPanel>();
    r.Register<UICamera>();
    r.Register<UIDragDropItem>();
    r.Register<UIDragScrollView>();
    r.Register<UIEventListener>();
    r.Register<UIInput>();
    r.Register<UIScrollView>();
    r.Register<UISpriteAnimation>();
    r.Register<UIWrapContent>();
    r.Register<UIWidget>();
    r.Register<SkeletonPlayer>();
    r.Register<ArmatureComponent>();
    r.Register<AudioSource>();
    r.Register<Renderer>();
    r.Register<SpriteRenderer>();
    r.Register<ParticleSystem>();
    r.Register<ClipAnimation>();
    r.Register<Camera>();
}

} // namespace plat
