/*
 * Delivers events by numeric id to registered callbacks, held in two tables: one for callbacks
 * that take the argument alone, one for those that also get the id. Adding goes through IdTable,
 * which finds or makes the slot of the id, to the ListenerArray in that slot. CallEvent looks the
 * id up in each table in turn and runs what it finds. In both structures only the places below
 * length are in use.
 */
#include "core/EventCenter.h"

#include <string>

#include "platform/runtime/Log.h"

template <class Cb>
int ListenerArray<Cb>::Contain(const Cb& cb) const {
    for (int i = 0; i < length; ++i)
        if (*list[size_t(i)] == cb) return i;
    return -1;
}

template <class Cb>
void ListenerArray<Cb>::Add(const Cb& cb) {
    // A callback equal to a stored one is ignored, so it runs once per event and one Remove takes
    // it out.
    if (Contain(cb) >= 0) return;
    ++length;
    // The eleventh listener grows the list from 10 places to 20.
    if (size_t(length) > list.size()) list.resize(list.size() + kGrowth);
    list[size_t(length - 1)] = std::make_shared<Cb>(cb);
}

template <class Cb>
void ListenerArray<Cb>::Remove(const Cb& cb) {
    const int i = Contain(cb);
    if (i < 0) return;
    // Removing A from {A, B, C} leaves {C, B}.
    list[size_t(i)] = std::move(list[size_t(length - 1)]);
    list[size_t(length - 1)].reset();
    --length;
}

template <class Cb>
void ListenerArray<Cb>::Clear() {
    list = std::vector<std::shared_ptr<Cb>>(kGrowth);
    length = 0;
}

template <class Cb>
int IdTable<Cb>::ContainId(int id) const {
    // Stops at length because unused places hold 0 and would match an id of 0.
    for (int i = 0; i < length; ++i)
        if (indexArray[size_t(i)] == id) return i;
    return -1;
}

template <class Cb>
void IdTable<Cb>::Add(int id, const Cb& cb) {
    int slot = ContainId(id);
    if (slot < 0) {
        // A full table refuses new ids only; ids that have a slot still take listeners.
        if (length >= kSlots) {
            plat::Log::Error("EventCenter: no slot left for event id " + std::to_string(id) + "; listener ignored");
            return;
        }
        slot = length++;
        indexArray[size_t(slot)] = id;
        dfArray[size_t(slot)] = std::make_shared<ListenerArray<Cb>>();
    }
    dfArray[size_t(slot)]->Add(cb);
}

template <class Cb>
void IdTable<Cb>::Remove(int id, const Cb& cb) {
    const int slot = ContainId(id);
    // The slot stays with an empty array, so the id still counts towards kSlots.
    if (slot >= 0) dfArray[size_t(slot)]->Remove(cb);
}

template <class Cb>
std::shared_ptr<ListenerArray<Cb>> IdTable<Cb>::GetFunctions(int id) const {
    const int slot = ContainId(id);
    return slot < 0 ? nullptr : dfArray[size_t(slot)];
}

template <class Cb>
void IdTable<Cb>::Clear() {
    // A dispatch under way holds its own array and goes on calling the listeners in it.
    indexArray = std::vector<int>(kSlots);
    dfArray = std::vector<std::shared_ptr<ListenerArray<Cb>>>(kSlots);
    length = 0;
}

// The member bodies are in this source file, so another callback type needs its own lines here to
// link.
template struct ListenerArray<CallBackFunctionWithObject>;
template struct ListenerArray<CallBackFunction>;
template struct IdTable<CallBackFunctionWithObject>;
template struct IdTable<CallBackFunction>;

EventCenter* EventCenter::instance = nullptr;

EventCenter::EventCenter() {
    if (!instance) instance = this;
}

EventCenter::~EventCenter() {
    if (instance == this) instance = nullptr;
}

void EventCenter::AddListener(int id, const CallBackFunctionWithObject& df) { dicArray.Add(id, df); }
void EventCenter::RemoveListener(int id, const CallBackFunctionWithObject& df) { dicArray.Remove(id, df); }
void EventCenter::AddListenerWithId(int id, const CallBackFunction& df) { dicArrayWithId.Add(id, df); }
void EventCenter::RemoveListenerWithId(int id, const CallBackFunction& df) { dicArrayWithId.Remove(id, df); }

void EventCenter::CallEvent(int id, const EventParam& arg) {
    // The array and each listener are held while called, so a listener may remove itself, add
    // others (the walk sees the growth) or clear the bus without pulling anything from under
    // the walk.
    if (auto arr = dicArray.GetFunctions(id)) {
        for (int i = 0; i < arr->length; ++i) {
            std::shared_ptr<CallBackFunctionWithObject> cb = arr->list[size_t(i)];
            if (cb) (*cb)(arg);
        }
    }
    // Looked up after the first walk, so a with-id listener added during that walk is called for
    // this same event.
    if (auto arr = dicArrayWithId.GetFunctions(id)) {
        for (int i = 0; i < arr->length; ++i) {
            std::shared_ptr<CallBackFunction> cb = arr->list[size_t(i)];
            if (cb) (*cb)(arg, id);
        }
    }
}

void EventCenter::Clear() { dicArray.Clear(); }
