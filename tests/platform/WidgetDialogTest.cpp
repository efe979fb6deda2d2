/*
 * Builds a confirm dialog from the widget fixture's helpers and checks it from two sides: the
 * headless renderer's text dump, and a driver that clicks and types by object path. The paths in
 * the tests are made of the names given in SetUp, so renaming an object there breaks the lookups.
 * Two more tests cover sizes looked up by name, for atlas sprites and for textures. They fill
 * tables reached through static calls and clear them at the end, so that no entry is left for
 * later tests.
 */
#include <string>

#include "WidgetFixture.h"
#include "platform/render/headless/HeadlessRenderer.h"
#include "platform/widgets/SpriteAtlas.h"
#include "platform/widgets/TextureSizes.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISpriteAnimation.h"
#include "platform/widgets/UITexture.h"

using namespace plat;

class DialogTest : public WidgetTest {
protected:
    // A confirm dialog: full-screen mask, window, title, name field, two buttons with labels, and
    // a hint clipped away by a panel of its own.
    void SetUp() override {
        dialog = Panel(root, "ConfirmDialog", 10);
        GameObject* d = dialog->gameObject();
        // As large as the fixture's screen and centred on it, hence the dump's rect of
        // (-360,-640,720,1280). Depth 0 keeps it beneath the window and the controls.
        Button(d, "Mask", {}, 720, 1280, 0)->SetColor({0, 0, 0, 0.5f});
        Button(d, "Window", {}, 400, 300, 1);
        Label(d, "Title", "[ffcc00]提示[-]", 2)->gameObject()->SetLocalPosition({0, 120, 0});
        auto* ok = Button(d, "BtnOK", {-100, -100, 0}, 160, 60, 3);
        // One depth above its button, so the text is drawn after the sprite. The label gets no
        // collider, which leaves the click to the button.
        Label(ok->gameObject(), "Label", "OK", 4);
        auto* cancel = Button(d, "BtnCancel", {100, -100, 0}, 160, 60, 3);
        Label(cancel->gameObject(), "Label", "Cancel", 4);
        auto* field = Button(d, "Name", {0, 20, 0}, 300, 40, 3);
        auto* text = Label(field->gameObject(), "Text", "", 4);
        auto* input = field->gameObject()->AddComponent<UIInput>();
        input->defaultText = "your name";
        input->label = text;
        // Called by hand once defaultText and label are set; the tests expect the label to show
        // "your name" before anything is typed.
        input->OnCreated();
        UIPanel* hintPanel = Panel(d, "HintArea", 11);
        hintPanel->SetClipping(Clipping::Clip);
        hintPanel->SetBaseClipRegion({0, 0, 100, 100});
        // The text sits 500 units up while the clip region is only 100 units in size, so it lies
        // wholly outside.
        Label(Child(hintPanel->gameObject(), "Far", {0, 500, 0}), "Hint", "hidden", 0);
    }
    UIPanel* dialog = nullptr;
};

TEST_F(DialogTest, DumpListsTheDialogInDrawOrderWithTexts) {
    // Must exist before Frame() runs, or that frame would not be counted as rendered.
    HeadlessRenderer renderer(runtime());
    Frame();
    EXPECT_EQ(renderer.framesRendered(), 1);
    const std::string dump = ui.Dump();
    const char* order[] = {"UI/ConfirmDialog/Mask sprite rect=(-360,-640,720,1280) panel=10 depth=0 rq=3000",
                           "UI/ConfirmDialog/Window sprite",
                           "UI/ConfirmDialog/Title label",
                           "text=\"提示\"",
                           "UI/ConfirmDialog/BtnOK sprite",
                           "UI/ConfirmDialog/BtnOK/Label label",
                           "text=\"OK\"",
                           "UI/ConfirmDialog/BtnCancel/Label label",
                           "text=\"Cancel\"",
                           "text=\"your name\""};
    // Each search starts at the previous match, so the pieces must appear in this order, though
    // other text may stand between them. The title is expected without its colour tags.
    size_t at = 0;
    for (const char* piece : order) {
        const size_t found = dump.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << " in order in:\n" << dump;
        at = found;
    }
    // The search also matches the HintArea part of a path, so nothing below that panel may be
    // listed.
    EXPECT_EQ(dump.find("Hint"), std::string::npos) << "clipped out";
    EXPECT_NE(dump.find("sprite=\"common/Window\""), std::string::npos);
}

TEST_F(DialogTest, DriverClicksTypesAndReadsBack) {
    int oks = 0, cancels = 0;
    UIEventListener::Get(runtime().FindByPath("UI/ConfirmDialog/BtnOK"))->onClick = [&](GameObject*) { ++oks; };
    UIEventListener::Get(runtime().FindByPath("UI/ConfirmDialog/BtnCancel"))->onClick = [&](GameObject*) { ++cancels; };
    ASSERT_TRUE(ui.Click("UI/ConfirmDialog/BtnOK"));
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(ui.Click("UI/ConfirmDialog/Nope"));

    auto* input = runtime().FindByPath("UI/ConfirmDialog/Name")->GetComponent<UIInput>();
    std::string changed;
    std::vector<bool> focus;
    input->onChange = [&](const std::string& v) { changed = v; };
    input->onFocus = [&](bool f) { focus.push_back(f); };
    // The limit counts characters, not bytes: the three Chinese ones take nine bytes in UTF-8 but
    // count as three, which leaves room for "a" and drops "bc".
    input->characterLimit = 4;
    EXPECT_EQ(ui.LabelText("UI/ConfirmDialog/Name/Text"), "your name");
    ASSERT_TRUE(ui.Type("UI/ConfirmDialog/Name", "王小明abc")) << ui.lastError();
    EXPECT_EQ(input->value(), "王小明a");
    EXPECT_EQ(changed, "王小明a");
    EXPECT_EQ(ui.LabelText("UI/ConfirmDialog/Name/Text"), "王小明a");
    // Pressing elsewhere takes the focus away.
    ui.Click("UI/ConfirmDialog/BtnCancel");
    EXPECT_EQ(focus, (std::vector<bool>{true, false}));
    // By now the field has lost the focus and already holds its four characters, so nothing more
    // goes in.
    EXPECT_FALSE(input->Insert("x"));

    EXPECT_EQ(ui.FindPanel("ConfirmDialog"), dialog);
    EXPECT_EQ(ui.FindPanel("Missing"), nullptr);
}

TEST_F(WidgetTest, SpritesSizeToTheAtlasFillAndAnimate) {
    SpriteAtlas::Define("fx", "boom_01", 64, 32);
    SpriteAtlas::Define("fx", "boom_02", 80, 40);
    // Lacks the "boom_" prefix, so the animation below must count two frames, not three.
    SpriteAtlas::Define("fx", "other", 10, 10);
    auto* s = Child(root, "Boom")->AddComponent<UISprite>();
    s->SetAtlas("fx");
    s->SetSpriteName("boom_01");
    ASSERT_TRUE(s->MakePixelPerfect());
    EXPECT_EQ(s->width(), 64);
    EXPECT_EQ(s->height(), 32);
    s->SetSpriteName("missing");
    EXPECT_FALSE(s->MakePixelPerfect());
    s->SetType(SpriteType::Filled);
    // Amounts above 1 are expected to be clamped to 1.
    s->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(s->fillAmount(), 1);

    auto* anim = s->gameObject()->AddComponent<UISpriteAnimation>();
    anim->namePrefix = "boom_";
    anim->framesPerSecond = 10;
    anim->loop = false;
    // At 10 frames per second a frame lasts 0.1 s. After 0.01 s the first is showing; another 0.1
    // s makes 0.11 s and brings the second, with its own width of 80. Without looping, the further
    // 0.5 s leaves the last frame in place and stops playback.
    Frame(0.01);
    EXPECT_EQ(anim->frameCount(), 2);
    EXPECT_EQ(s->spriteName(), "boom_01");
    Frame(0.1);
    EXPECT_EQ(s->spriteName(), "boom_02");
    EXPECT_EQ(s->width(), 80);
    Frame(0.5);
    EXPECT_EQ(s->spriteName(), "boom_02");
    EXPECT_FALSE(anim->isPlaying());
    SpriteAtlas::Clear();
}

// A picture's size comes from its PNG header; anything else leaves the texture as it was.
TEST_F(DialogTest, TexturesTakeTheSizeOfTheirPicture) {
    auto png = [](uint32_t w, uint32_t h) {
        // The explicit length of 16 is needed because the literal contains zero bytes, which would
        // otherwise end the string early.
        std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        // Width and height follow as four bytes each, highest byte first, so they fill bytes 16 to
        // 23.
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) b += char((v >> shift) & 0xff);
        return b + std::string("\x08\x06\0\0\0", 5);
    };
    EXPECT_TRUE(TextureSizes::DefineFromImage("title", png(300, 0x0102)));
    // 23 bytes cut off the last byte of the height, so the size can't be read in full.
    EXPECT_FALSE(TextureSizes::DefineFromImage("short", png(300, 40).substr(0, 23)));
    EXPECT_FALSE(TextureSizes::DefineFromImage("jpeg", "\xff\xd8\xff\xe0 not a png at all"));
    EXPECT_FALSE(TextureSizes::DefineFromImage("empty", png(0, 40)));
    auto* t = Child(root, "Title")->AddComponent<UITexture>();
    t->SetDimensions(10, 10);
    // None of these names has a size on record: the empty one was never defined and the other
    // three were refused above. The 10 x 10 set before must survive.
    for (const char* unknown : {"", "short", "jpeg", "empty"}) {
        t->SetTexture(unknown);
        EXPECT_FALSE(TextureSizes::MakePixelPerfect(*t)) << unknown;
    }
    EXPECT_EQ(t->width(), 10);
    t->SetTexture("title");
    ASSERT_TRUE(TextureSizes::MakePixelPerfect(*t));
    EXPECT_EQ(t->width(), 300);
    // 0x0102 is 1 * 256 + 2 = 258; its two low bytes differ, so reading them in the wrong order
    // would show.
    EXPECT_EQ(t->height(), 258);
    TextureSizes::Clear();
}
