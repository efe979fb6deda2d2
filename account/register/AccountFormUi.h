#pragma once
#include <initializer_list>
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"

// Small steps every registration, guest and password panel shares.
struct AccountFormUi {
    static std::string Value(const plat::Ref<plat::UIInput>& input) { return input ? input->value() : std::string(); }
    static void Warn(const plat::Ref<plat::UILabel>& label, const std::string& text);
    // Closes, where open, the chooser, the guest panels and the settings panel.
    static void CloseRegistrationPanels();
    // Opens the account panel and makes it the login flow's current one.
    static plat::GameObject* OpenLoginPanel();

    // Focus changes of the inputs reach `handler` with the input's object and true on focus.
    template <class P>
    static void BindFocus(P* panel, std::initializer_list<plat::Ref<plat::UIInput>> inputs,
                          void (P::*handler)(plat::GameObject*, bool)) {
        plat::Ref<P> self(panel);
        for (const auto& input : inputs) {
            if (!input) continue;
            plat::GameObject* go = input->gameObject();
            input->onFocus = [self, go, handler](bool on) {
                if (P* p = self.Get()) p->Dispatch("InputSelect", [&] { (p->*handler)(go, on); });
            };
        }
    }
};
