#pragma once
#include <memory>
#include <utility>

// An object of a layer above the core (a service of the root object, a feature model of the
// player-data root), owned by the core without the core seeing its type: the layer that
// defines it registers a factory before the owner is made.
template <class T>
struct ServiceDeleter {
    void (*fn)(T*) = nullptr;
    void operator()(T* p) const {
        if (fn) fn(p);
    }
};
template <class T>
using OwnedService = std::unique_ptr<T, ServiceDeleter<T>>;
template <class T, class... Args>
OwnedService<T> MakeOwnedService(Args&&... args) {
    return OwnedService<T>(new T(std::forward<Args>(args)...), ServiceDeleter<T>{[](T* p) { delete p; }});
}
