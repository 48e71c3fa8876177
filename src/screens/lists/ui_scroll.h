#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/scene/world_values.h"

class ButtonScriptEnter;
class ExtendsListContentMane;
class UIScrollContent;
struct AppTouch;

/// A vertical list of any length on a small pool of rows, scrolled by dragging or the mouse wheel. The pool is a ring:
/// pooled row i only ever shows the contents i, i + its size, and so on.
class UIScroll : public platform::Component {
public:
    static constexpr float kRowGap = 20;
    /// The content view's local y at the top of the list.
    static constexpr float kTopY = -100;

    /// The pointer is over a list. Only then can a drag begin.
    static inline bool mouseOver = false;
    static inline platform::WorldValues ofTheGame{mouseOver};

    // Set by the scene.
    platform::RectTransform* maskRT = nullptr;
    ExtendsListContentMane* listContentMane = nullptr;
    /// Holds the rows, and is as high as one.
    platform::Node* contentView = nullptr;
    platform::Prefab<UIScrollContent> content;
    ButtonScriptEnter* canvasBSEnter = nullptr;

    /// Binds the rows to the first contents of a list whose last index is `t`.
    void setItemTimes(int t);
    /// Hides the contents after index `t`, and fills the others anew.
    void setSeigenTime(int t);
    /// Back to the top, with no limit.
    void reset();

    /// By pooled row, the content that it last showed.
    [[nodiscard]] std::span<const int> getContentListID() const { return contentListID; }
    [[nodiscard]] int getContentIDFromListID(int i) const { return contentListID.at(i); }

    static void buttonEnter(int) { mouseOver = true; }
    static void buttonExit(int) { mouseOver = false; }
    static void buttonDown() { mouseOver = true; }
    static void buttonUp() { mouseOver = false; }

private:
    /// Heights are screen pixels.
    struct Finger {
        enum class State { Idle, Pressed, Dragging };

        /// How far down the finger has dragged in this frame, if it is dragging.
        std::optional<float> follow(const AppTouch& touch);

        State state = State::Idle;
        float pressY = 0;
        float lastY = 0;
    };

    void onWake() override;
    void onFrame() override;

    [[nodiscard]] std::optional<float> readDrag();
    void readWheel();
    void move(std::optional<float> drag);
    /// Where the content view may stand in this frame, when it wants to stand at `y`.
    [[nodiscard]] float limited(float y) const;
    void setViewY(float y);
    void recycle(bool movedUp);
    void placeRow(int i, float y);
    void bind(int i, int index);

    float contentH = 0;
    float contentSpaceH = 0;  ///< From one row to the next.
    float maskH = 0;
    int makeListTimes = 0;  ///< The size of the pool.

    std::vector<UIScrollContent*> contentList;
    std::vector<int> contentListID;
    /// The content that each row stands for at its place, even if that is out of range.
    std::vector<int> realContentListID;

    int itemTimes = 0;    ///< The last content.
    int seigenTimes = 0;  ///< The last content that may show.
    int scrollNum = 0;    ///< The content for the next row that moves to the bottom.

    float tempCSRTLPosY = kTopY;  ///< The content view's local y after the previous frame.
    float globalDY = 0;           ///< Pixels a frame, downwards.
    std::array<Finger, platform::Input::kMaxFingers> fingers_;
};
