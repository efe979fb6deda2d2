#pragma once
#include <vector>

// A dictionary held as two parallel lists in insertion order; lookups are linear. Screens walk
// `key` and `value` directly.
template <class T, class Y>
class MyDictionary {
public:
    std::vector<T> key;
    std::vector<Y> value;

    void Set(const T& k, const Y& v) {
        for (size_t i = 0; i < key.size(); ++i)
            if (key[i] == k) {
                value[i] = v;
                return;
            }
        key.push_back(k);
        value.push_back(v);
    }
    // The value of k, or the default value when absent.
    Y Get(const T& k) const {
        for (size_t i = 0; i < key.size(); ++i)
            if (key[i] == k) return value[i];
        return Y{};
    }
};
