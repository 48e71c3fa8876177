/*
 * Posts input events to widgets on a canvas and checks what they do: clicks, hit queries,
 * scrolling, sliding, text entry and the listing of what is visible. The fixture runs a frame
 * after each event, so its effect can be checked at once. Points are given in screen pixels, while
 * places and offsets are in canvas units, so many expected numbers convert between the two. The
 * canvas is 800 units wide, and the default screen is 540 pixels wide.
 */
#include <gmock/gmock.h>

#include "platform/host/device.h"
#include "platform/input/input.h"
#include "platform/ui/build.h"
#include "platform/ui/inspect.h"
#include "support/test_world.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Also serves as a stem: the disabled look is the sprite of this name with "_disabled" added.
constexpr std::string_view kLooks = "ui/button/blue";

// Appends each event to one string, so that a comparison checks the order as well as the number.
class Recorder : public Component, public HoverHandler, public PressHandler {
public:
    std::string events;

    void onPointerEnter(const PointerEvent&) override { events += "enter "; }
    void onPointerExit(const PointerEvent&) override { events += "exit "; }
    void onPointerDown(const PointerEvent&) override { events += "down "; }
    void onPointerUp(const PointerEvent&) override { events += "up "; }
    void onPointerClick(const PointerEvent&) override { events += "click "; }
};

struct Widgets : testing::Test, TestWorld {
    static constexpr Vec2 kMiddle{270, 480};
    // With y counted up from the bottom, this point lies on a widget placed along the bottom edge
    // and misses the ones in the middle.
    static constexpr Vec2 kCorner{5, 5};

    void post(const Input::Event& event) {
        Input::post(event);
        frames();
    }
    void move(Vec2 point) { post(Input::MouseMove{point}); }
    void press(Vec2 point) {
        // The button event carries no position, so the pointer has to be moved there first.
        move(point);
        post(Input::MouseButton{true});
    }
    void release() { post(Input::MouseButton{false}); }
    void tap(Vec2 point) {
        press(point);
        release();
    }

    Button& countingButton(Node& parent, const Place& place = Place::center({200, 100})) {
        Button& button = addButton(parent, "button", place, kLooks);
        // All buttons made here share one counter, so a test with two of them sees the sum.
        button.onClick = [this] { ++clicks; };
        return button;
    }

    Node& canvas = addCanvas(root(), "canvas").node();
    int clicks = 0;
};

TEST_F(Widgets, WorldPositionsAreScreenPixelsOfTheCurrentResolution) {
    Node& box = addRect(canvas, "box", Place::box(0, 0, 400, 200));
    Device::setResolution({270, 480});
    frames();
    EXPECT_FLOAT_EQ(canvas.rect().size().x, 800);
    // The box's centre is 200 units from the left and 100 from the top. At 270 pixels for 800
    // units that makes 67.5 and 33.75.
    EXPECT_NEAR(box.position().x, 67.5, 0.01);
    EXPECT_NEAR(box.position().y, 480 - 33.75, 0.01);
}

TEST_F(Widgets, EventsReachTheComponentsOfAButtonThatIsNotInteractable) {
    Button& button = countingButton(canvas);
    const Recorder& own = button.node().add<Recorder>();
    const Recorder& above = canvas.add<Recorder>();
    tap(kMiddle);
    button.setInteractable(false);
    tap(kMiddle);

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(own.events, "enter down up click exit enter down up click exit ");
    // Hovering is reported to the ancestors too, but the press stops at the button, the nearest
    // node that handles it.
    EXPECT_EQ(above.events, "enter exit enter exit ");
    EXPECT_EQ(button.image()->disguise.sprite, &sprite("ui/button/blue_disabled"));
}

TEST_F(Widgets, APressIsNoClickWhenItEndsElsewhereOrIsInterrupted) {
    Button& button = countingButton(canvas);
    // Disabling comes last because it leaves the button disabled, and the loop expects every press
    // to take hold.
    const std::function<void()> interruptions[] = {
        [&] { move(kCorner); },
        [&] { cancelClicks(); },
        [&] { post(Input::ReleaseAll{}); },
        [&] { button.setEnabled(false); },
    };
    for (const auto& interrupt : interruptions) {
        press(kMiddle);
        EXPECT_TRUE(button.isPressed());
        interrupt();
        EXPECT_FALSE(button.isPressed());
        release();
    }
    button.setEnabled(true);
    press(kMiddle);
    // The target goes away between press and release, so the release must find no button to click.
    button.node().destroy();
    frames();
    release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, EachFingerClicksOnce) {
    countingButton(canvas);
    countingButton(canvas, Place::bottom(100));
    post(Input::Finger{7, TouchPhase::Began, kMiddle});
    post(Input::Finger{8, TouchPhase::Began, kCorner});
    post(Input::Finger{7, TouchPhase::Ended, kMiddle});
    post(Input::Finger{8, TouchPhase::Ended, kCorner});
    // The two touches overlap in time, so each finger's press has to be kept apart from the
    // other's.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, OnlyAModalViewHearsCapturedInput) {
    countingButton(canvas);
    Input::capture(countingButton(canvas, Place::bottom(100)).node());
    tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    tap(kCorner);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AHitQueryFindsEverythingUnderThePointFromFrontToBack) {
    const auto area = [](Node& parent) { return &addHitArea(parent, "area", Place::center({300, 300})).node(); };
    Node& mask = addMask(canvas, "mask", Place::top(10));
    // The middle node lies 700 units below the centre of a strip only 10 high, so the mask would
    // hide its contents. A canvas of its own, with order 1, takes the area out of the mask and
    // puts it in front.
    Node* escaped = area(addCanvas(addRect(mask, "middle", Place::center({0, 0}, {0, -700})), "own", 1).node());
    Node* parent = area(canvas);
    Node* sibling = area(canvas);
    Node* child = area(*parent);

    // None of the next five may be found: they are clipped by the mask, inactive, scaled to
    // nothing, in a group that lets hits through, and a mere picture.
    area(*mask.find("middle"));
    area(canvas)->setActive(false);
    area(canvas)->setScale(0);
    area(canvas)->add<CanvasGroup>().blocksHits = false;
    addImage(canvas, "picture", Place::fill(), kWhite);

    std::vector<Node*> hits;
    hitAll(kMiddle, hits);
    // Later siblings are in front of earlier ones together with their children, and a child is in
    // front of its parent. So sibling precedes child, although child was added last.
    EXPECT_THAT(hits, ElementsAre(escaped, sibling, child, parent));
    // The picture covers this corner too, but does not count as a widget.
    EXPECT_FALSE(isOverWidget(kCorner));
}

TEST_F(Widgets, AListScrollsGlidesAndSpringsBackWithoutClicking) {
    ScrollView& view = addScrollView(canvas, "list", Place::center({400, 400}), 2000);
    countingButton(*view.content, Place::fill());
    press(kMiddle);
    move(kMiddle + Vec2(0, 3));
    release();
    EXPECT_EQ(clicks, 1) << "a shaky tap is still a tap";

    press(kMiddle);
    for (const float y : {10, 19, 28, 37}) move(kMiddle + Vec2(0, y));
    // The drag begins at the first move, at 10, which leaves 37 - 10 = 27 pixels; at 800 units for
    // 540 pixels that is 40.
    EXPECT_NEAR(view.offset(), 40, 0.01) << "27 pixels, from where the drag began";
    release();
    wait(3);
    // The list goes on gliding after the release, from 40 to beyond 100.
    EXPECT_GT(view.offset(), 100);
    EXPECT_EQ(clicks, 1);

    post(Input::Wheel{50});
    // The wheel stops dead at the start of the list, whereas the drag below can pull past it.
    EXPECT_EQ(view.offset(), 0);
    press(kMiddle);
    for (const float y : {-10, -100}) move(kMiddle + Vec2(0, y));
    EXPECT_LT(view.offset(), -10);
    release();
    wait(2);
    // Compared exactly: the spring has to come to rest on the edge and not just near it.
    EXPECT_EQ(view.offset(), 0);
}

TEST_F(Widgets, ASliderTakesTheNearestWholeValue) {
    const Sprite& plain = sprite("ui/plain");
    Slider& slider = addSlider(canvas, "slider", Place::center({400, 50}), {plain, plain, plain});
    slider.setRange(-9, -5);
    std::vector<int> changes;
    slider.onChanged = [&](int value) { changes.push_back(value); };

    press(kMiddle + Vec2(20, 0));
    // The track's 400 units are 270 pixels, so its four steps are 67.5 pixels each. An offset of
    // 20 is less than half a step, and the knob snaps to the middle value, -7.
    EXPECT_NEAR(slider.knob->position().x, kMiddle.x, 0.01);
    move(kMiddle + Vec2(40, 0));
    move(kCorner);
    // At 40 pixels the pointer is past half a step, which gives -6. The corner is far off the
    // track, but the drag goes on and stops at the lowest value.
    EXPECT_THAT(changes, ElementsAre(-7, -6, -9));
}

TEST_F(Widgets, ATextFieldEditsByCharacterWithinItsLimitWhileItHasTheFocus) {
    TextField& field = addTextField(canvas, "field", Place::center({400, 40}), {});
    field.limit = 6;
    // Nothing has the focus yet, so this text must be lost.
    post(Input::Text{"early"});
    tap(kMiddle);
    post(Input::Composition{"ゆうしゃ"});
    // Text still being composed shows in the label but is not part of the value until it is
    // committed.
    EXPECT_EQ(field.label->text(), "ゆうしゃ");
    EXPECT_EQ(field.text(), "");

    post(Input::Text{"勇者"});
    post(EditKey::Left);
    post(EditKey::Backspace);
    post(EditKey::Enter);
    // Left and Backspace removed the first character, and Enter added a line break, so two of six
    // places are taken. Four more characters fit, and the "!" is dropped. The typed tag counts and
    // shows as plain characters.
    post(Input::Text{"<b>é!"});
    EXPECT_EQ(field.label->plainText(), "\n<b>é者");
    EXPECT_TRUE(field.node().rect().world().contains(Input::textEntry.value().center())) << "the caret stays in view";

    tap(kCorner);
    post(EditKey::Backspace);
    // The tap outside took the focus away, so the Backspace changes nothing.
    EXPECT_EQ(field.text(), "\n<b>é者");
    EXPECT_FALSE(Input::textEntry);
}

TEST_F(Widgets, InspectionListsWhatShowsInScreenshotPixels) {
    Device::setResolution({270, 480});
    Button& button = countingButton(canvas, Place::box(0, 0, 400, 80));
    button.setInteractable(false);
    addLabel(button.node(), "caption", Place::center({20, 20}), {}, "<b>Level</b> up");
    // This label and the next two must not be listed: one has no text, one lies below the mask's
    // strip, and one is fully transparent.
    addLabel(canvas, "empty", Place::fill(), {});
    addLabel(addMask(canvas, "mask", Place::top(10)), "masked", Place::box(0, 50, 99, 99), {}, "x");
    addLabel(canvas, "faded", Place::fill(), {}, "x").node().add<CanvasGroup>().setAlpha(0);

    const std::vector<UiItem> items = inspectUi();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0].button && items[0].disabled && !items[0].overflow);
    EXPECT_EQ(items[0].text, "Level up");
    // Screenshot pixels are 540 to the canvas's width even at this resolution, so 400 by 80 units
    // become 270 by 54, with y counted down from the top.
    EXPECT_LT(glm::distance(items[0].rect.max(), Vec2(270, 54)), 0.01f);
    EXPECT_EQ(items[1].name, "caption");
    EXPECT_TRUE(items[1].overflow);

    const std::vector<UiItem> buttons = inspectUi(Inspect::Buttons);
    ASSERT_EQ(buttons.size(), 1u);
    // The full listing gives the button its caption as text without the tags; the listing of
    // buttons leaves the text empty.
    EXPECT_TRUE(buttons[0].button && buttons[0].disabled && buttons[0].text.empty());
    EXPECT_EQ(buttons[0].rect.max(), items[0].rect.max());
}

}  // namespace
}  // namespace platform
