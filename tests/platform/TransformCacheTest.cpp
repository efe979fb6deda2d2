/*
 * Checks that the world matrices GameObjects keep stay right when the tree around them changes.
 * Each case builds a new tree and reads every object once, so that there is something kept that
 * could go stale. It then applies its steps one by one and reads everything again after each,
 * without running a frame. The results are compared with a product of local matrices worked out on
 * the spot, and so are the points mapped into and out of world space.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "support/TestGame.h"

using namespace plat;

namespace {

// The chain of local matrices, as if nothing were kept.
Mat4 FromScratch(const GameObject& o) {
    Mat4 m = Mat4::TRS(o.localPosition(), o.localEulerAngles(), o.localScale());
    // Each ancestor's matrix goes on the left, nearest first, so a point passes through the
    // object's own transform before its parents'. Only local values are read: using WorldMatrix
    // here would check the kept matrices against themselves.
    for (const GameObject* p = o.parent(); p; p = p->parent())
        m = Mat4::TRS(p->localPosition(), p->localEulerAngles(), p->localScale()) * m;
    return m;
}

void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// Every object under `o`: its kept matrices against the chain worked out again.
void ExpectTreeFresh(const GameObject& o, const std::string& step) {
    const std::string what = step + ": " + o.Path();
    const Mat4 want = FromScratch(o), got = o.WorldMatrix();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(got.m[r][c], want.m[r][c], 1e-3f) << what << " [" << r << "][" << c << "]";
    // The matrix applied to the origin gives the object's world position.
    ExpectNear(o.WorldPosition(), want.MultiplyPoint({}), what + " position");
    ExpectNear(o.TransformPoint({1, 2, 3}), want.MultiplyPoint({1, 2, 3}), what + " point");
    // A round trip: the freshly computed matrix takes the point out and the object's own inverse
    // must bring it back, so a stale inverse shows even when the forward matrix is right. This
    // needs scales other than zero, which the cases below keep to.
    ExpectNear(o.InverseTransformPoint(want.MultiplyPoint({4, 5, 6})), {4, 5, 6}, what + " inverse");
    for (auto& ch : o.children()) ExpectTreeFresh(*ch, step);
}

// grand -> parent -> {child -> leaf, sibling}, and a second root `other` to move things under.
struct Tree {
    // Plain pointers to objects the runtime holds. Once a step has destroyed one, later steps must
    // not use its pointer.
    GameObject *grand, *parent, *child, *leaf, *sibling, *other;
};

class TransformCacheTest : public ::testing::Test, public testsupport::TestGame {
protected:
    // Offsets, turns and a scale are spread over the levels, so that leaving out a link of the
    // chain, or using an old one, changes the result.
    Tree Build() {
        Runtime& rt = runtime();
        Tree t{};
        t.grand = rt.Create("Grand");
        t.parent = rt.Create("Parent", t.grand);
        t.child = rt.Create("Child", t.parent);
        t.leaf = rt.Create("Leaf", t.child);
        t.sibling = rt.Create("Sibling", t.parent);
        t.other = rt.Create("Other");
        t.grand->SetLocalPosition({10, 0, 0});
        t.parent->SetLocalPosition({0, 5, 0});
        t.parent->SetLocalEulerAngles({0, 0, 30});
        t.child->SetLocalPosition({3, 0, 1});
        t.child->SetLocalScale({2, 2, 2});
        t.leaf->SetLocalPosition({1, 1, 0});
        t.sibling->SetLocalPosition({-2, 0, 0});
        t.other->SetLocalPosition({0, -7, 0});
        t.other->SetLocalEulerAngles({0, 0, -45});
        return t;
    }
    // Walks from the runtime's roots rather than from the Tree, so objects that a step adds,
    // copies or turns into roots are checked as well.
    void ExpectAllFresh(const std::string& step) {
        for (auto& r : runtime().roots()) ExpectTreeFresh(*r, step);
    }
};

struct Case {
    const char* name;
    // Each step changes the tree; every object is read after each, with no frame in between.
    std::vector<std::function<void(Tree&, Runtime&)>> steps;
};

TEST_F(TransformCacheTest, ChildrenReadRightAfterAnAncestorChanges) {
    const Case cases[] = {
        {"parent moves", {[](Tree& t, Runtime&) { t.parent->SetLocalPosition({4, 4, 0}); }}},
        {"parent rotates", {[](Tree& t, Runtime&) { t.parent->SetLocalEulerAngles({10, 20, 90}); }}},
        {"parent scales", {[](Tree& t, Runtime&) { t.parent->SetLocalScale({3, 0.5f, 1}); }}},
        {"grandparent moves, rotates, scales, one read each",
         {[](Tree& t, Runtime&) { t.grand->SetLocalPosition({-1, 2, 3}); },
          [](Tree& t, Runtime&) { t.grand->SetLocalEulerAngles({0, 0, 180}); },
          [](Tree& t, Runtime&) { t.grand->SetLocalScale({0.25f, 0.25f, 1}); }}},
        {"grandparent and child change before one read",
         {[](Tree& t, Runtime&) {
             // The child changes, then its grandparent, then the child again, with no read in
             // between. The single read afterwards has to take in all three.
             t.child->SetLocalPosition({0, 9, 0});
             t.grand->SetLocalEulerAngles({0, 0, 60});
             t.child->SetLocalEulerAngles({0, 0, 15});
         }}},
        {"grandparent placed in world space", {[](Tree& t, Runtime&) { t.grand->SetWorldPosition({8, 8, 8}); }}},
        {"child placed in world space under a turned parent",
         {[](Tree& t, Runtime&) { t.child->SetWorldPosition({1, 2, 3}); },
          [](Tree& t, Runtime&) { t.parent->SetLocalEulerAngles({0, 0, -30}); }}},
        {"parent moves under another root, then that root moves",
         {[](Tree& t, Runtime&) { t.parent->SetParent(t.other); },
          [](Tree& t, Runtime&) { t.other->SetLocalPosition({5, 5, 5}); },
          [](Tree& t, Runtime&) { t.grand->SetLocalPosition({50, 0, 0}); }}},
        {"child keeps its world place under another root",
         {[](Tree& t, Runtime&) { t.child->SetParent(t.other, true); },
          [](Tree& t, Runtime&) { t.other->SetLocalScale({2, 2, 2}); }}},
        {"a root goes under the child, then the grandparent turns",
         {[](Tree& t, Runtime&) { t.other->SetParent(t.child); },
          [](Tree& t, Runtime&) { t.grand->SetLocalEulerAngles({0, 0, 90}); }}},
        {"child becomes a root, then its old parent moves",
         {[](Tree& t, Runtime&) { t.child->SetParent(nullptr); },
          [](Tree& t, Runtime&) { t.parent->SetLocalPosition({0, 0, 0}); }}},
        {"parent destroyed after its child moved away",
         {[](Tree& t, Runtime&) { t.child->SetParent(t.other); },
          [](Tree& t, Runtime& rt) { rt.Destroy(t.parent); },
          [](Tree& t, Runtime&) { t.grand->SetLocalEulerAngles({0, 0, 45}); }}},
        {"sibling destroyed, then parent moves",
         {[](Tree& t, Runtime& rt) { rt.Destroy(t.sibling); },
          [](Tree& t, Runtime&) { t.parent->SetLocalPosition({-3, -3, 0}); }}},
        {"a tree read as a root is added under a moved parent",
         {[](Tree& t, Runtime& rt) {
             // The leaf is read while Added is still a root, so its matrix is kept without any
             // parent above. Adopt then hangs the tree under child, whose own parent has just
             // moved, and both the leaf and child must be worked out anew.
             auto tree = GameObject::NewInert("Added");
             tree->SetLocalPosition({1, 0, 0});
             tree->AddChild(GameObject::NewInert("AddedLeaf"))->SetLocalPosition({0, 1, 0});
             (void)tree->GetChild(0)->WorldMatrix();
             t.parent->SetLocalPosition({7, 0, 0});
             rt.Adopt(std::move(tree), t.child);
         },
          [](Tree& t, Runtime&) { t.child->SetLocalEulerAngles({0, 0, 90}); }}},
        {"an inert tree read before it gets an inert parent",
         {[](Tree& t, Runtime& rt) {
             // Here Below is read while it has no parent and then goes under Top before either is
             // in the runtime, so joining two inert trees must renew what was kept too.
             auto top = GameObject::NewInert("Top");
             top->SetLocalPosition({0, 0, 4});
             auto below = GameObject::NewInert("Below");
             below->SetLocalPosition({2, 0, 0});
             (void)below->WorldMatrix();
             // The move hands the object over to top, and the Adopt below hands top to the
             // runtime; neither local may be used after its move.
             top->AddChild(std::move(below));
             rt.Adopt(std::move(top), t.leaf);
         }}},
        {"a copy of the turned child goes under the sibling",
         {[](Tree& t, Runtime& rt) { rt.Instantiate(*t.child, t.sibling); },
          [](Tree& t, Runtime&) { t.sibling->SetLocalScale({1, 3, 1}); }}},
        {"setting the same values keeps what is right",
         {[](Tree& t, Runtime&) {
             // Writing back equal values and the same parent must leave the matrices right, and
             // must not stop the real change in the next step from reaching the children.
             t.parent->SetLocalPosition(t.parent->localPosition());
             t.parent->SetParent(t.parent->parent());
         },
          [](Tree& t, Runtime&) { t.parent->SetLocalScale({2, 1, 1}); }}},
    };
    for (const Case& c : cases) {
        // Clears the previous case's tree, which ExpectAllFresh would otherwise walk along with
        // the new one.
        runtime().DestroyAll();
        Tree t = Build();
        ExpectAllFresh(std::string(c.name) + " (before)"); // everything kept before the change
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // The steps of one case share t, so a later step works on the tree as the earlier ones
            // left it.
            c.steps[i](t, runtime());
            ExpectAllFresh(std::string(c.name) + " step " + std::to_string(i + 1));
        }
    }
}

} // namespace
