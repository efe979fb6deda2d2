#include "WidgetFixture.h"
#include "platform/render/headless/HeadlessRenderer.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/TextMeasurer.h"

using namespace plat;

namespace {
class LabelRefs : public Component {
public:
    PLAT_COMPONENT(LabelRefs)
    Ref<UILabel> inside, outside;
    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v.Field("inside", inside);
        v.Field("outside", outside);
    }
};
} // namespace

TEST_F(WidgetTest, MarkupIsMeasuredOnlyWhenEncodingIsOn) {
    UILabel* l = Label(root, "L", "[ff0000]ab[-]c");
    l->SetFontSize(20);
    EXPECT_EQ(l->glyphCount(), 3);
    EXPECT_EQ(l->printedText(), "abc");
    EXPECT_FLOAT_EQ(l->printedSize().x, 30);
    EXPECT_EQ(l->width(), 30);

    l->SetSupportEncoding(false);
    EXPECT_EQ(l->glyphCount(), 14);
    EXPECT_EQ(l->printedText(), "[ff0000]ab[-]c");
    EXPECT_FLOAT_EQ(l->printedSize().x, 140);

    l->SetSupportEncoding(true);
    l->SetText("[u]x[/u][12345678]中[-][zz]");
    EXPECT_EQ(l->printedText(), "x中[zz]"); // a bracket that is no tag stays text
    EXPECT_FLOAT_EQ(l->printedSize().x, 10 + 20 + 4 * 10);
}

TEST(TextMeasurer, FixedMetricsAndWrapping) {
    EXPECT_FLOAT_EQ(TextMeasurer::LineWidth("ab中", 20, 0), 40);
    EXPECT_FLOAT_EQ(TextMeasurer::LineWidth("ab中", 20, 2), 44);
    EXPECT_FLOAT_EQ(TextMeasurer::TextHeight(3, 20, 4), 68);
    EXPECT_EQ(TextMeasurer::CodePointCount("a\xE4\xB8\xAD\xFF"), 3); // a malformed byte counts once

    std::vector<std::string> lines;
    TextMeasurer::Wrap("hello world again", 20, 0, 120, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"hello world", "again"}));
    TextMeasurer::Wrap("一二三四五", 20, 0, 45, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"一二", "三四", "五"}));
    // Chinese after a space fills the line instead of leaving the number alone on it; Latin
    // words next to Chinese still break only at their spaces or the Chinese.
    TextMeasurer::Wrap("1. 一二三四五", 20, 0, 100, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"1. 一二三", "四五"}));
    TextMeasurer::Wrap("一二abcdef", 20, 0, 70, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"一二", "abcdef"}));
    TextMeasurer::Wrap("a\nb", 20, 0, 0, lines);
    EXPECT_EQ(lines.size(), 2u);
}

// A closing mark never starts a line: the break moves back so that the glyph before it goes
// down with it; a mark with nothing before it on its line stays there past the width.
TEST(TextMeasurer, AClosingMarkStaysWithTheGlyphBeforeIt) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* text;
        float width;
        Lines lines;
    } cases[] = {
        {"是否确定支持该阵营?", 180, {"是否确定支持该阵", "营?"}},
        {"支持星落26？", 100, {"支持星落", "26？"}}, // the number goes down whole with its mark
        {"晚上三条腿？", 100, {"晚上三条", "腿？"}},
        {"我们，你们", 40, {"我", "们，", "你们"}},
        {"一二。」", 60, {"一", "二。」"}}, // a run of closing marks
        {"一二 ?", 50, {"一", "二 ?"}},     // nor after a space
        {"ab cd?", 50, {"ab", "cd?"}},
        {"abc.", 30, {"ab", "c."}},         // no place to break: between glyphs, still not before it
        {"一？", 20, {"一？"}},
    };
    Lines lines;
    for (const auto& c : cases) {
        TextMeasurer::Wrap(c.text, 20, 0, c.width, lines);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST_F(WidgetTest, OverflowModes) {
    const std::string text = "一二三四五六"; // 120 wide at size 20
    struct Case {
        Overflow mode;
        int w, h;
        std::string printed;
        int fontSize;
        int outW, outH;
    };
    const Case cases[] = {
        {Overflow::ResizeFreely, 10, 10, "一二三四五六", 20, 120, 20},
        {Overflow::ResizeHeight, 50, 10, "一二\n三四\n五六", 20, 50, 60},
        {Overflow::ClampContent, 50, 45, "一二\n三四", 20, 50, 45},
        {Overflow::ShrinkContent, 60, 20, "一二三四五六", 10, 60, 20},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.mode));
        auto* l = Child(root, "L")->AddComponent<UILabel>();
        l->SetDimensions(k.w, k.h);
        l->SetOverflow(k.mode);
        l->SetText(text);
        EXPECT_EQ(l->printedText(), k.printed);
        EXPECT_EQ(l->finalFontSize(), k.fontSize);
        EXPECT_EQ(l->width(), k.outW);
        EXPECT_EQ(l->height(), k.outH);
        runtime().Destroy(l->gameObject());
    }
}

TEST_F(WidgetTest, ClonedLiveLabelKeepsItsSettingsAndReferences) {
    GameObject* outside = Child(root, "Outside");
    auto* outsideLabel = outside->AddComponent<UILabel>();
    GameObject* field = Child(root, "Field");
    UILabel* l = Label(field, "Text", "[00ff00]hi[-] there");
    l->SetOverflow(Overflow::ClampContent);
    l->SetDimensions(300, 40);
    l->SetFontSize(30);
    l->SetSupportEncoding(false);
    l->SetColor({1, 0, 0, 0.5f});
    l->SetPivot(Pivot::TopLeft);
    l->SetDepth(7);
    auto* refs = field->AddComponent<LabelRefs>();
    refs->inside = l;
    refs->outside = outsideLabel;

    GameObject* copy = runtime().Instantiate(*field, root);
    UILabel* c = copy->Find("Text")->GetComponent<UILabel>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text(), "[00ff00]hi[-] there");
    EXPECT_EQ(c->fontSize(), 30);
    EXPECT_FALSE(c->supportEncoding());
    EXPECT_EQ(c->overflow(), Overflow::ClampContent);
    EXPECT_EQ(c->width(), 300);
    EXPECT_EQ(c->height(), 40);
    EXPECT_EQ(c->color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(c->pivot(), Pivot::TopLeft);
    EXPECT_EQ(c->depth(), 7);
    EXPECT_EQ(c->printedText(), l->printedText());
    EXPECT_EQ(c->panel(), rootPanel);

    auto* copiedRefs = copy->GetComponent<LabelRefs>();
    EXPECT_EQ(copiedRefs->inside.Get(), c);              // inside the copy: remapped
    EXPECT_EQ(copiedRefs->outside.Get(), outsideLabel);  // outside: kept
}

// A vertical gradient is template data like any other field: read, copied with the label, changed
// in code, and written in the headless dump only where it is on.
TEST_F(WidgetTest, LabelGradientComesFromTemplatesAndShowsInTheDump) {
    const char* tpl = R"({ "format": 1, "root": { "name": "Result", "layer": 5,
      "components": [ { "type": "UIPanel" } ],
      "children": [
        { "name": "Win", "layer": 5, "components": [ { "type": "UILabel", "text": "WIN", "applyGradient": true,
            "gradientTop": "#FFC759", "gradientBottom": "#FFF1B7" } ] },
        { "name": "Plain", "layer": 5, "components": [ { "type": "UILabel", "text": "plain" } ] } ] } })";
    ComponentRegistry registry;
    RegisterPlatformComponents(registry);
    TemplateCache cache([&](const std::string&) { return std::optional<std::string>(tpl); }, registry);
    GameObject* result = cache.Instantiate(runtime(), "UI/Result");
    ASSERT_TRUE(result) << cache.lastError();
    UILabel* win = result->Find("Win")->GetComponent<UILabel>();
    UILabel* plain = result->Find("Plain")->GetComponent<UILabel>();
    EXPECT_TRUE(win->applyGradient());
    EXPECT_EQ(win->gradientTop(), Color::FromBytes(255, 199, 89));
    EXPECT_EQ(win->gradientBottom(), Color::FromBytes(255, 241, 183));
    EXPECT_FALSE(plain->applyGradient());

    GameObject* copy = runtime().Instantiate(*result);
    UILabel* copied = copy->Find("Win")->GetComponent<UILabel>();
    EXPECT_TRUE(copied->applyGradient());
    EXPECT_EQ(copied->gradientBottom(), Color::FromBytes(255, 241, 183));
    runtime().Destroy(copy);

    plain->SetGradient(Color::FromBytes(156, 142, 192), Color::FromBytes(183, 206, 227));
    Frame();
    const std::string dump = HeadlessRenderer::Dump(runtime());
    EXPECT_NE(dump.find("text=\"WIN\" gradient=#FFC759FF..#FFF1B7FF"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text=\"plain\" gradient=#9C8EC0FF..#B7CEE3FF"), std::string::npos) << dump;
    win->SetApplyGradient(false);
    Frame();
    EXPECT_EQ(HeadlessRenderer::Dump(runtime()).find("text=\"WIN\" gradient"), std::string::npos)
        << "a gradient turned off is not drawn";
}
