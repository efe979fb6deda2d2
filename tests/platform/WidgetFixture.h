/*
 * Gives widget tests a running game with a UI camera, a root panel and a driver, plus helpers that
 * hang panels, buttons and labels below a given parent. The helpers all go through Child, which
 * passes the parent's layer on, so the event layer set on the root reaches whatever is built under
 * it.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

// A 720 x 1280 screen (one UI unit per pixel, UI origin at the centre) with a UI camera and a
// root panel "UI".
class WidgetTest : public ::testing::Test, public testsupport::TestGame {
protected:
    // The base classes are constructed before the members, so runtime() can already be handed to
    // the driver here.
    WidgetTest() : ui(runtime()) {
        runtime().input().SetScreenSize(720, 1280);
        camera = runtime().Create("UICamera")->AddComponent<plat::UICamera>();
        root = runtime().Create("UI");
        // Has to come before any child is made: Child copies the layer once, at creation.
        root->SetLayer(plat::UICamera::kEventLayer);
        rootPanel = root->AddComponent<plat::UIPanel>();
    }

    plat::GameObject* Child(plat::GameObject* parent, const std::string& name, plat::Vec3 pos = {}) {
        plat::GameObject* go = runtime().Create(name, parent);
        go->SetLayer(parent->layer());
        go->SetLocalPosition(pos);
        return go;
    }

    plat::UIPanel* Panel(plat::GameObject* parent, const std::string& name, int depth) {
        auto* p = Child(parent, name)->AddComponent<plat::UIPanel>();
        p->SetDepth(depth);
        return p;
    }

    // A sprite with a collider that follows its size.
    plat::UISprite* Button(plat::GameObject* parent, const std::string& name, plat::Vec3 pos = {},
                           int w = 100, int h = 100, int depth = 0) {
        plat::GameObject* go = Child(parent, name, pos);
        go->AddComponent<plat::BoxCollider>();
        auto* s = go->AddComponent<plat::UISprite>();
        s->SetAtlas("common");
        // The object's name doubles as the sprite name, so a button called Window shows up as
        // common/Window in a dump.
        s->SetSpriteName(name);
        s->SetDepth(depth);
        // Switched on before SetDimensions so that the collider takes on the size given there.
        s->SetAutoResizeBoxCollider(true);
        s->SetDimensions(w, h);
        return s;
    }

    plat::UILabel* Label(plat::GameObject* parent, const std::string& name, const std::string& text,
                         int depth = 0) {
        auto* l = Child(parent, name)->AddComponent<plat::UILabel>();
        // The label takes its size from its text, so callers pass no dimensions.
        l->SetOverflow(plat::Overflow::ResizeFreely);
        l->SetText(text);
        l->SetDepth(depth);
        return l;
    }

    testsupport::UiDriver ui;
    plat::UICamera* camera = nullptr;
    plat::GameObject* root = nullptr;
    plat::UIPanel* rootPanel = nullptr;
};
