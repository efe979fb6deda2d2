#pragma once
#include <coroutine>
#include <memory>

#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Object.h"

namespace plat {

class GameObject;
class Runtime;
class Task;
class BoxCollider;

// Declares a component class's type name and its blank-instance factory (used by cloning and
// the template loader). Put it in the public part of every concrete component class.
#define PLAT_COMPONENT(ClassName)                                                              \
    static constexpr const char* kTypeName = #ClassName;                                      \
    const char* TypeName() const override { return kTypeName; }                               \
    std::unique_ptr<::plat::Component> NewInstance() const override {                         \
        return std::make_unique<ClassName>();                                                 \
    }

// For an abstract component base that fields refer to (Ref<Base> holds any subclass): names
// the base without making it instantiable.
#define PLAT_COMPONENT_BASE(ClassName) static constexpr const char* kTypeName = #ClassName;

// A behaviour attached to a GameObject. The runtime calls the life steps; a component only
// overrides the ones it needs.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, on a live object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Destroy was called; it still counts until the end of the frame.
    bool IsDestroying() const;

    virtual const char* TypeName() const = 0;
    virtual std::unique_ptr<Component> NewInstance() const = 0;
    // The one list of this class's fields (template reading, cloning, script handles).
    // Overrides call the base class's Fields first.
    virtual void Fields(FieldVisitor&) {}

    // Starts a frame-spanning task owned by this component; it never resumes once the
    // component or its object is destroyed.
    void StartTask(Task task);

    // Life steps.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnChildrenChanged() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;   // OnCreated ran
    bool onEnabled_ = false; // OnEnabled ran without a matching OnDisabled
    bool started_ = false;
    bool startQueued_ = false;
    bool pendingDestroy_ = false;
    size_t orderIndex_ = size_t(-1); // place in the runtime's creation-order list
};

template <class T>
const RefTypeInfo& FieldVisitor::RefTypeOf() {
    static const RefTypeInfo info{T::kTypeName, [](const Object* o) {
                                      return dynamic_cast<const T*>(o) != nullptr;
                                  }};
    return info;
}

// Ref<Component> holds a component of any type (handler targets).
template <>
inline const RefTypeInfo& FieldVisitor::RefTypeOf<Component>() {
    static const RefTypeInfo info{"Component", [](const Object* o) {
                                      return dynamic_cast<const Component*>(o) != nullptr;
                                  }};
    return info;
}

} // namespace plat
