#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/runtime/Object.h"

namespace plat {

// The notifications of a player: listeners by kind, and notes posted while the player updates
// and handed out afterwards, so that a listener may change the player (set another animation,
// add or remove listeners) without breaking the update. A listener whose owner object is gone
// is dropped.
template <class Note>
class NoticeQueue {
public:
    using Handler = std::function<void(const Note&)>;

    int Add(int kind, Handler fn, ObjRef owner) {
        if (!fn) return 0;
        const int id = nextId_++;
        listeners_.push_back({id, kind, std::move(fn), owner, !owner.IsNull()});
        return id;
    }
    void Remove(int id) {
        if (id == 0) return;
        for (auto& l : listeners_)
            if (l.id == id) l.id = 0;
        if (!draining_) Compact();
    }
    void Post(int kind, Note note) { pending_.push_back({kind, std::move(note)}); }
    // Hands out every posted note, those posted by listeners meanwhile included.
    void Drain() {
        if (draining_) return; // the outer drain reaches what the listeners post
        draining_ = true;
        for (size_t i = 0; i < pending_.size(); ++i) {
            const std::pair<int, Note> p = pending_[i]; // the list may grow while listeners run
            for (size_t j = 0; j < listeners_.size(); ++j) {
                if (listeners_[j].id == 0 || listeners_[j].kind != p.first) continue;
                if (listeners_[j].hasOwner && !listeners_[j].owner.Alive()) {
                    listeners_[j].id = 0;
                    continue;
                }
                Handler fn = listeners_[j].fn;
                fn(p.second);
            }
        }
        pending_.clear();
        Compact();
        draining_ = false;
    }

private:
    struct Listener {
        int id;
        int kind;
        Handler fn;
        ObjRef owner;
        bool hasOwner;
    };
    void Compact() {
        std::erase_if(listeners_, [](const Listener& l) { return l.id == 0; });
    }

    std::vector<Listener> listeners_;
    std::vector<std::pair<int, Note>> pending_;
    bool draining_ = false;
    int nextId_ = 1;
};

} // namespace plat
