/*
 * Moves, turns and scales a parent node and reads the child's world placement back, for plain
 * nodes and for rectangles anchored to their parent's edges.
 */
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace platform {
namespace {

TEST(Transform, AChildFollowsItsParentsScaleTurnAndMove) {
    TestWorld test;
    Node& parent = test.root().addChild("parent");
    Node& child = parent.addChild("child");
    child.setLocalPosition(Vec2{10, 0});
    parent.setScale(Vec2{-2, 1});
    EXPECT_EQ(child.position(), Vec3(-20, 0, 0));

    parent.setLocalPosition(Vec3{0, 100, 3});
    parent.setRotation({0, 0, 90});
    // The scale turns the child's 10 into -20, the quarter turn lays that along y, and the move
    // adds 100.
    EXPECT_NEAR(child.position().y, 80, 1e-4);

    child.setPosition(Vec3{5, 6, 7});
    EXPECT_NEAR(child.position().x, 5, 1e-4);
    EXPECT_NEAR(child.position().y, 6, 1e-4);
    EXPECT_EQ(child.localPosition().z, 4);

    parent.setScale(0.0f);
    child.setPosition(Vec2{1, 1});
    // A scale of zero has no inverse, so x and y come out as 0, while z keeps the 4 it got from 7
    // - 3.
    EXPECT_EQ(child.localPosition(), Vec3(0, 0, 4));
}

TEST(Transform, AnchoredRectanglesFollowTheirParent) {
    TestWorld test;
    Node& panel = test.root().addChild("panel");
    panel.rect().setSizeDelta({200, 100});
    Node& bar = panel.addChild("bar");
    bar.rect().setAnchors({0, 1}, {1, 1}).setPivot({0, 1}).setOffsets({10, -30}, {-10, 0});
    EXPECT_EQ(bar.rect().world(), (Rect{-90, 20, 180, 30}));

    panel.rect().setSizeDelta({400, 200});
    EXPECT_EQ(bar.rect().world(), (Rect{-190, 70, 380, 30}));

    bar.setLocalPosition(Vec2{0, 0});
    // The local position counts from the panel's centre, the anchored one from its top left corner
    // at (-200, 100).
    EXPECT_EQ(bar.rect().anchoredPosition(), Vec2(200, -100));
}

}  // namespace
}  // namespace platform
