/*
 * Turns presses on pooled rows into previews and purchases, leaving the drawing and buying to the
 * virtual functions. Pressing shows a preview, releasing starts its countdown, and onFrame ends it
 * through showCurrent. A click goes on only if its button is enabled, then reaches lvupXX by way
 * of buyToMultiple, unless a list overrides lvup. onFrame also refreshes the buttons twice a
 * second, as the coins change without a click.
 */
#include "screens/lists/level_up_list_mane.h"

#include <functional>
#include <utility>

#include "foundation/audio/audio_mana.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "screens/lists/bottom_main_list_window_mana.h"
#include "screens/lists/level_up_content.h"
#include "screens/lists/ui_scroll.h"
#include "screens/lists/ui_scroll_content.h"
#include "screens/widgets/button_script.h"

namespace {

// Seconds.
constexpr float kButtonRefresh = 0.5f;
constexpr float kPreviewTick = 0.8f;
constexpr float kPreviewAfterRelease = 1;

}  // namespace

void LevelUpListMane::setContentList(std::span<UIScrollContent* const> rows) {
    // Must come first: wire reads the rows through contentList.
    ExtendsListContentMane::setContentList(rows);
    nextStatOffTime.resize(rows.size());
    for (int listID = 0; listID < std::ssize(rows); ++listID) wire(listID);
}

void LevelUpListMane::wire(int listID) {
    const auto previewWhilePressed = [&](auto& script) {
        script.buttonId = listID;
        script.down = std::bind_front(&LevelUpListMane::buttonDown, this);
        script.up = std::bind_front(&LevelUpListMane::buttonUp, this);
    };
    const auto wireButton = [&](ButtonScriptUpDownClick& script, auto click) {
        previewWhilePressed(script);
        script.click = std::bind_front(click, this);
    };
    const LevelUpContent& row = part(listID);
    // This script gets no click handler here: pressing it previews, but buys nothing.
    previewWhilePressed(*contentList[listID]->buttonScript1);
    wireButton(*row.buttonCLVUP, &LevelUpListMane::buttonClick);
    wireButton(*row.buttonCLVUP10, &LevelUpListMane::button10Click);
    wireButton(*row.buttonCLVUP100, &LevelUpListMane::button100Click);
}

void LevelUpListMane::lvUpButtonUpd() {
    for (const int listID : shownRows()) lvUpButtonUpd2(listID);
}

void LevelUpListMane::redrawRows() {
    for (const int listID : shownRows()) itemUpdate(*contentList[listID], listID, indexOf(listID));
}

void LevelUpListMane::onFrame() {
    const float frameTime = platform::Clock::frameTime();
    updtime += frameTime;
    if (updtime >= kButtonRefresh) {
        updtime = 0;
        lvUpButtonUpd();
    }
    nextStatOnTime += frameTime;
    // Passes on the time that has really gathered, so a long frame counts in full.
    if (nextStatOnTime > kPreviewTick) countDownPreviews(std::exchange(nextStatOnTime, 0));
}

// Works in ticks of about 0.8 seconds: a released preview goes from 1 to 0.2 and ends on the
// second tick. It thus lasts roughly 0.8 to 1.6 seconds, depending on when in a tick the release
// falls.
void LevelUpListMane::countDownPreviews(float seconds) {
    for (const int listID : shownRows()) {
        float& left = nextStatOffTime[listID];
        if (left <= 0) continue;
        left -= seconds;
        if (left <= 0) showCurrent(listID);
    }
}

void LevelUpListMane::buttonDown(int listID) {
    UIScroll::buttonDown();
    showPreview(listID);
    // Zero means no countdown, so an earlier release cannot end the preview while the button is
    // held.
    nextStatOffTime[listID] = 0;
}

void LevelUpListMane::buttonUp(int listID) {
    UIScroll::buttonUp();
    showPreview(listID);
    nextStatOffTime[listID] = kPreviewAfterRelease;
}

void LevelUpListMane::buttonClick(int listID) {
    if (part(listID).buttonLVUP->interactable()) lvup(listID);
}

void LevelUpListMane::button10Click(int listID) {
    if (part(listID).buttonLVUP10->interactable()) buyToMultiple(listID, bulkStepsAt(levelOf(listID)).small);
}

void LevelUpListMane::button100Click(int listID) {
    if (part(listID).buttonLVUP100->interactable()) buyToMultiple(listID, bulkStepsAt(levelOf(listID)).large);
}

void LevelUpListMane::buyByMultiplier(int listID) {
    // A step of 1 always gives exactly one level.
    buyToMultiple(listID, isDirectLevelUp() ? 1 : bottomMainListWindowMana->lvupbairitu);
}

void LevelUpListMane::buyToMultiple(int listID, int step) {
    // At level 37 with step 10 this asks for 10 - 7 = 3 levels, ending at 40. The coins may run
    // out sooner.
    if (lvupXX(listID, levelsToMultiple(levelOf(listID), step))) pop(listID);
    AudioMana::buy();
}
