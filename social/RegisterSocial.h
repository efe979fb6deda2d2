#pragma once

// Chat, friends, mail and the quiz.
void RegisterSocial();
