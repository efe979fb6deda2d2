#pragma once

namespace plat {
class ComponentRegistry;
}

// The quiz event and the chat verification quiz: their models and routes (pd 1094, 1112), their
// screens, the quiz red dot's read and the activity hub's quiz window.
void RegisterQuiz(plat::ComponentRegistry& registry);
