#pragma once
#include <any>
#include <vector>

// Base of the stack-based object pools: a stack (last parked, first taken) and the count of
// objects the pool has made, which never goes down. A kind overrides NewObject to make its own
// sort of object; the base makes none.
class ObjectVo {
public:
    virtual ~ObjectVo() = default;
    virtual std::any GetObject();
    virtual void PushObject(std::any obj);
    virtual std::any NewObject();
    virtual void Clear() {}

    std::vector<std::any> list;
    int index = 0;
};
