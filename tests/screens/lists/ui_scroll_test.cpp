/*
 * Tests the scrolling list on its own in a small world, without the game. The fixture builds a
 * mask with a scroll, a touch area and a row container, then posts finger and wheel input and runs
 * frames so that the scroll can react. Tests compare the height of the container and the numbers
 * of the visible rows, which the list writes into the row names. Finger positions are in pixels
 * and the container's position in canvas units, hence the conversion by kPixel.
 */
#include "screens/lists/ui_scroll.h"

#include <gmock/gmock.h>

#include "platform/ui/build.h"
#include "play/hub/main_tuch_check.h"
#include "screens/lists/extends_list_content_mane.h"
#include "screens/lists/ui_scroll_content.h"
#include "screens/widgets/button_script.h"
#include "screens/widgets/ui_touch_check.h"
#include "support/test_world.h"

using namespace platform;

namespace {

/// Names each row for its content.
class NumberList : public ExtendsListContentMane {
public:
    void itemUpdate(UIScrollContent& content, int, int num) override { content.node().setName(std::to_string(num)); }
};

/// Forty rows, 150 units apart, in the lower 600 units of the screen.
class Scroll : public testing::Test, protected TestWorld {
protected:
    static constexpr float kPitch = 150;
    static constexpr float kPixel = Canvas::kWidth / 540;
    // Forty rows take 130 + 150 * 39 = 5980 units. Less the visible 600 and plus a margin of 20,
    // the view ends at 5400.
    static constexpr float kBottomY = 130 + kPitch * 39 - 600 + 20;

    Scroll() {
        world.load([this](Node& root) {
            Node& mask = addHitArea(addCanvas(root, "canvas").node(), "mask", Place::bottom(600)).node();
            root.add<MainTuchCheck>();
            root.add<UITouchCheck>().List = mask;
            scroll = &mask.add<UIScroll>();
            scroll->maskRT = &mask.rect();
            scroll->canvasBSEnter = &mask.add<ButtonScriptEnter>();
            scroll->contentView = &addRect(mask, "rows", Place::center({800, 130}));
            scroll->content = [](Node& row) -> UIScrollContent& { return row.add<UIScrollContent>(); };
            scroll->listContentMane = &mask.add<NumberList>();
        });
        // Takes the index of the last content and not the number of rows: 39 gives forty.
        scroll->setItemTimes(39);
        frames();
    }

    void finger(int id, TouchPhase phase, float y) { Input::post(Input::Finger{id, phase, {270, y}}); }

    void drag(std::initializer_list<float> heights) {
        // The first height puts the finger down and the later ones move it, with a frame after
        // each. The finger stays down, so a test that needs a release has to post it.
        for (TouchPhase phase = TouchPhase::Began; const float y : heights) {
            finger(0, std::exchange(phase, TouchPhase::Moved), y);
            frames();
        }
    }

    void wheel(float notches, float y = 200) {
        // The wheel acts where the pointer is, so the pointer is moved first; a height of 600 lies
        // outside the mask.
        Input::post(Input::MouseMove{{270, y}});
        Input::post(Input::Wheel{notches});
    }

    [[nodiscard]] float viewY() const { return scroll->contentView->localPosition().y; }

    /// The contents that show, each checked against its place.
    [[nodiscard]] std::vector<int> shown() const {
        std::vector<int> contents;
        for (const auto& row : scroll->contentView->children()) {
            if (!row->active()) continue;
            contents.push_back(std::stoi(row->name()));
            // Reused rows must have been moved along with their new content: content 3 belongs at
            // -450.
            EXPECT_FLOAT_EQ(row->localPosition().y, -kPitch * contents.back());
        }
        std::ranges::sort(contents);
        return contents;
    }

    UIScroll* scroll = nullptr;
};

TEST_F(Scroll, FollowsAFingerOnceItHasMovedMoreThanSixPixels) {
    drag({200, 206});
    EXPECT_EQ(viewY(), UIScroll::kTopY);
    finger(0, TouchPhase::Moved, 236);
    frames(3);
    // Six pixels are still taken for a tap. From there the view follows by 236 - 206 = 30 pixels
    // and does not catch up on the first six.
    EXPECT_NEAR(viewY(), UIScroll::kTopY + 30 * kPixel, 0.01);
}

TEST_F(Scroll, IgnoresATouchThatBeganOutsideAndAWheelTurnedThere) {
    // The later positions lie inside the mask, but where the touch began decides.
    drag({600, 100, 200, 300});
    wheel(-3, 600);
    wait(0.2);
    EXPECT_EQ(viewY(), UIScroll::kTopY);
}

TEST_F(Scroll, TwoOpposedFingersMoveItByTheirDifference) {
    finger(0, TouchPhase::Began, 200);
    finger(1, TouchPhase::Began, 300);
    frames();
    finger(0, TouchPhase::Moved, 250);
    finger(1, TouchPhase::Moved, 280);
    frames();
    // One finger goes up by 50 and the other down by 20, which leaves 30.
    EXPECT_NEAR(viewY(), UIScroll::kTopY + 30 * kPixel, 0.01);
}

TEST_F(Scroll, GlidesOnAfterTheReleaseAndComesToRest) {
    drag({100, 120, 140});
    finger(0, TouchPhase::Ended, 140);
    const float released = viewY();
    wait(3);
    // The last frame before the release moved 20 pixels, and the glide adds 7.5 times that, about
    // 150 pixels, before it rests.
    EXPECT_NEAR(viewY() - released, 20 * 7.5f * kPixel, 1);
}

TEST_F(Scroll, TheFastestFlingLeavesNoHoleAndStopsAtEitherEnd) {
    for (const auto& [notches, end] : {std::pair{-900.f, kBottomY}, {900.f, UIScroll::kTopY}}) {
        wheel(notches);
        for (int frame = 0; frame < 45; ++frame) {
            frames();
            const int first = static_cast<int>((viewY() - UIScroll::kTopY) / kPitch);
            // The visible 600 units hold four rows, and a fifth shows when the view stands between
            // two. At an offset of 400, rows 2 to 6 must be there; past content 39 nothing is
            // expected.
            for (int content = first; content <= std::min(first + 4, 39); ++content) {
                ASSERT_THAT(shown(), testing::Contains(content)) << "at " << viewY();
            }
        }
        EXPECT_EQ(viewY(), end);
    }
}

TEST_F(Scroll, ALimitHidesRowsAndHoldsAShortListStillUntilTheReset) {
    scroll->setSeigenTime(1);
    wheel(-5);
    wait(0.2);
    // The limit is the last index shown, so 1 leaves two rows. They fit into the mask, and the
    // wheel has nothing to move.
    EXPECT_THAT(shown(), testing::ElementsAre(0, 1));
    EXPECT_EQ(viewY(), UIScroll::kTopY);

    // A limit beyond the last content hides nothing, and the list scrolls to its real end.
    scroll->setSeigenTime(99);
    wheel(-900);
    wait(1);
    EXPECT_EQ(shown().back(), 39);

    scroll->setSeigenTime(38);
    // The list stands at its end when the limit changes; the reset takes it back to the top and
    // fills the rows from content 0.
    scroll->reset();
    frames(2);
    EXPECT_THAT(shown(), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(viewY(), UIScroll::kTopY);
}

}  // namespace
