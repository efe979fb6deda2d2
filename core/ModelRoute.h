#pragma once
#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "core/DataPool.h"

// The route of a model that takes its message: the pool's model in `slot`, when there is one,
// reads the message with `op` (which may be a member of a base the model shares with others);
// then `copy` (when given) copies what others read of the model as the message left it, and
// `next` (when given: what was routed for the pd before, DataPool::RouteOf) runs.
template <class Model, class Op = void (Model::*)(const nlohmann::json&)>
DataPool::Route ModelRoute(OwnedService<Model> DataPool::*slot, Op op = &Model::Update, void (*copy)(const Model&) = nullptr,
                           std::shared_ptr<const DataPool::Route> next = nullptr) {
    return [slot, op, copy, next](DataPool& p, const nlohmann::json& msg) {
        Model* model = (p.*slot).get();
        if (!model) return;
        (model->*op)(msg);
        if (copy) copy(*model);
        if (next) (*next)(p, msg);
    };
}
