#pragma once

#include <span>
#include <vector>

#include "platform/scene/component.h"

class MainGame;
class UIScroll;
class UIScrollContent;

/// Fills the rows of a UIScroll. A `listID` is the number of a pooled row.
class ExtendsListContentMane : public platform::Component {
public:
    // Set by the scene.
    MainGame* mainC = nullptr;
    UIScroll* uiScrollC = nullptr;

    /// Receives the pooled rows, once, when the list wakes.
    virtual void setContentList(std::span<UIScrollContent* const> rows) {
        contentList.assign(rows.begin(), rows.end());
    }
    /// Fills a row for the content of index `num`.
    virtual void itemUpdate(UIScrollContent& /*content*/, int /*listID*/, int /*num*/) {}

protected:
    /// The rows that stand for a content; none while the list is hidden.
    [[nodiscard]] std::vector<int> shownRows() const;
    [[nodiscard]] int indexOf(int listID) const;

    // A row swells for a moment after a purchase.
    void pop(int listID) const;
    void popAndHold(int listID) const;

    std::vector<UIScrollContent*> contentList;

private:
    [[nodiscard]] platform::Node& swell(int listID) const;
};
