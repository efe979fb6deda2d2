#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace plat {

class Component;

// Named messages: a component method registered by name can be called on an object's
// components with no or one text argument (native callbacks, template handlers).
class Messages {
public:
    using Handler = std::function<bool(Component*, const std::string&)>; // false: not this type

    static void RegisterRaw(const std::string& method, Handler h);

    template <class T>
    static void Register(const std::string& method, void (T::*fn)(const std::string&)) {
        RegisterRaw(method, [fn](Component* c, const std::string& arg) {
            auto* t = dynamic_cast<T*>(c);
            if (!t) return false;
            (t->*fn)(arg);
            return true;
        });
    }
    template <class T>
    static void Register(const std::string& method, void (T::*fn)()) {
        RegisterRaw(method, [fn](Component* c, const std::string&) {
            auto* t = dynamic_cast<T*>(c);
            if (!t) return false;
            (t->*fn)();
            return true;
        });
    }

    // Calls the method on c if its class registered it; true when it ran.
    static bool Invoke(Component* c, std::string_view method, const std::string& arg);
    static bool Has(std::string_view method);
};

} // namespace plat
