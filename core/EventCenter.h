#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"

// The listeners of one id. Removing moves the last listener into the freed place, so the order
// of adding holds only until the first removal; a dispatch walking the array sees that.
template <class Cb>
struct ListenerArray {
    static constexpr int kGrowth = 10;
    std::vector<std::shared_ptr<Cb>> list = std::vector<std::shared_ptr<Cb>>(kGrowth);
    int length = 0;

    int Contain(const Cb& cb) const;
    void Add(const Cb& cb);
    void Remove(const Cb& cb);
    void Clear();
};

using DelegateFunctionArray = ListenerArray<CallBackFunctionWithObject>;
using DelegateArray = ListenerArray<CallBackFunction>;

// Ids in order of first registration, each with its listener array; an id keeps its slot for
// the life of the table.
template <class Cb>
struct IdTable {
    static constexpr int kSlots = 1000;
    std::vector<int> indexArray = std::vector<int>(kSlots);
    std::vector<std::shared_ptr<ListenerArray<Cb>>> dfArray = std::vector<std::shared_ptr<ListenerArray<Cb>>>(kSlots);
    int length = 0;

    int ContainId(int id) const;
    void Add(int id, const Cb& cb);
    void Remove(int id, const Cb& cb);
    std::shared_ptr<ListenerArray<Cb>> GetFunctions(int id) const;
    void Clear();
};

using DictionaryArray = IdTable<CallBackFunctionWithObject>;
using DictionaryArrayWithId = IdTable<CallBackFunction>;

// The process-wide publish/subscribe hub, keyed by server "pd" numbers and local event ids.
class EventCenter {
public:
    static EventCenter* instance; // the first one made; later ones do not replace it

    EventCenter();
    ~EventCenter();

    void AddListener(int id, const CallBackFunctionWithObject& df);
    void RemoveListener(int id, const CallBackFunctionWithObject& df);
    void AddListenerWithId(int id, const CallBackFunction& df);
    void RemoveListenerWithId(int id, const CallBackFunction& df);
    // One-argument listeners of id with arg, then the with-id listeners with (arg, id).
    void CallEvent(int id, const EventParam& arg);
    // Empties the one-argument registry only.
    void Clear();

    DictionaryArray dicArray;
    DictionaryArrayWithId dicArrayWithId;
};
