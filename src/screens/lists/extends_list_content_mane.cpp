/*
 * Helpers for lists built on pooled rows: finding the rows in use, mapping a row to its content,
 * and animating a purchase.
 */
#include "screens/lists/extends_list_content_mane.h"

#include "platform/time/tween.h"
#include "screens/lists/ui_scroll.h"
#include "screens/lists/ui_scroll_content.h"

std::vector<int> ExtendsListContentMane::shownRows() const {
    std::vector<int> rows;
    for (int listID = 0; listID < std::ssize(contentList); ++listID) {
        if (contentList[listID]->node().activeInTree()) rows.push_back(listID);
    }
    return rows;
}

int ExtendsListContentMane::indexOf(int listID) const {
    return uiScrollC->getContentIDFromListID(listID);
}

platform::Node& ExtendsListContentMane::swell(int listID) const {
    platform::Node& row = contentList[listID]->node();
    // With quick purchases the previous tween may still be shrinking the row, and would fight the
    // new one over the scale. Both animations therefore start here, from 1.035.
    platform::killTweens(row);
    row.setScale(1.035f);
    return row;
}

void ExtendsListContentMane::pop(int listID) const {
    platform::tweenScale(swell(listID), 1, 0.12f).ease(platform::Ease::InExpo).play();
}

void ExtendsListContentMane::popAndHold(int listID) const {
    platform::tweenScale(swell(listID), 1, 0.1f).delay(0.1f).play();
}
