/*
 * Defines the three static slots, each empty until assigned.
 */
#include "account/sdk/SdkPayFacts.h"

std::function<int()> SdkPayFacts::pays;
std::function<double()> SdkPayFacts::rmb;
std::function<bool()> SdkPayFacts::share;
