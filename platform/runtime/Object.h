#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace plat {

class Object;

// A weak handle to a scene object or component. It answers "is this object gone?" without
// owning anything, so delayed calls, callbacks and tasks bound to an object are dropped safely
// once the object has been destroyed. An object still counts until its deferred destruction at
// the end of the frame.
class ObjRef {
public:
    ObjRef() = default;
    ObjRef(const Object* obj); // NOLINT: implicit on purpose, so an object can be passed as owner

    Object* Get() const;
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    bool operator==(const ObjRef& o) const { return index_ == o.index_ && gen_ == o.gen_; }
    bool IsNull() const { return gen_ == 0; }
    void Reset() { index_ = 0; gen_ = 0; }
    uint64_t Key() const { return (uint64_t(index_) << 32) | gen_; }

private:
    uint32_t index_ = 0;
    uint32_t gen_ = 0;
};

// A typed weak handle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(const T* obj) : ref_(obj) {} // NOLINT
    T* Get() const { return static_cast<T*>(ref_.Get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return ref_.Alive(); }
    bool operator==(const Ref& o) const { return ref_ == o.ref_; }
    const ObjRef& Untyped() const { return ref_; }
    ObjRef& Untyped() { return ref_; }

private:
    ObjRef ref_;
};

// Base of GameObject and Component: owns a slot in the liveness table for its lifetime.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t SlotIndex() const { return slot_; }
    uint32_t SlotGeneration() const { return gen_; }

    // Number of objects alive in the process (tests check that nothing leaks).
    static std::size_t LiveCount();

private:
    friend class ObjRef;
    uint32_t slot_;
    uint32_t gen_;
};

} // namespace plat
