/*
 * Builds a new progress record from the model's single task and awakened list, then installs it in
 * one move.
 */
#include "herocraft/awaken/JueXingHubCopy.h"

#include <memory>

#include "herocraft/awaken/JueXingModel.h"
#include "hub/HubReads.h"

void CopyToHub(const JueXingModel& m) {
    auto reads = std::make_shared<HubReads::Progress>();
    reads->id = m.id;
    reads->tasks.push_back({m.task.id, m.task.num, false});
    reads->heros = m.heros;
    HubReads::Get().jueXing = std::move(reads);
}
