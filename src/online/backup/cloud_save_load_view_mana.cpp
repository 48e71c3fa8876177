/*
 * Drives the dark wall and the pop-up window of the title screen while a backup or a restore runs.
 * startState sets textType and raises the wall, and onFrame then adds moving dots to its text for
 * as long as textType is set. The three state methods turn outcomes into a pop-up through
 * showResult, whose close button calls backWallEnd; a restore that succeeds or is declined goes
 * there at once. Both pointers must be set before the first call.
 */
#include "online/backup/cloud_save_load_view_mana.h"

#include <fmt/format.h>

#include <array>

#include "foundation/text/l.h"
#include "platform/text/label.h"
#include "screens/title/title_common_black_back_wall.h"
#include "screens/title/title_pop_window.h"

using Kind = TransferTimes::Kind;

namespace {

constexpr std::array kDots{".  ", ".. ", "...", "   "};
constexpr float kDotPeriod = 0.3f;

constexpr float kShortResult = 400;
constexpr float kLongResult = 500;

}  // namespace

void CloudSaveLoadViewMana::startState(Kind kind) {
    titleCommonBlackBackWall->ON(true);
    // progressText reads textType, so this has to be set before the text is made.
    textType = kind;
    titleCommonBlackBackWall->text->setText(progressText());
}

void CloudSaveLoadViewMana::backWallEnd() {
    titlePopWindow->closeButonON();
    titleCommonBlackBackWall->OFF();
    textType.reset();
}

void CloudSaveLoadViewMana::loginState(State state) {
    if (state == State::Failed) showResult("Cloud:" + L::g("サインイン失敗"), kShortResult);
}

void CloudSaveLoadViewMana::saveState(State state, std::string_view message) {
    if (state == State::Succeeded) {
        showResult(L::g("バックアップが完了しました。"), kShortResult);
        // Only a success is recorded, so a failed backup does not start the wait that
        // TransferTimes::allows imposes.
        TransferTimes::recordNow(Kind::Backup);
    } else if (state == State::Failed) {
        showResult(fmt::format("{}\n{}", L::g("バックアップが失敗しました。"), message), kLongResult);
    }
}

void CloudSaveLoadViewMana::loadState(State state, std::string_view message) {
    switch (state) {
        case State::Started: return;
        case State::Succeeded: TransferTimes::recordNow(Kind::Restore); return backWallEnd();
        case State::Declined: return backWallEnd();
        case State::Failed: return showResult(fmt::format("{}\n{}", L::g("復元に失敗"), message), kLongResult);
        case State::NoBackup: return showResult(L::g("バックアップデータがありません。"), kShortResult);
        case State::TooNew: return showResult(L::g("アプデして"), kShortResult);
        case State::Broken:
            return showResult(L::g("データが壊れています。") + "\n" + L::g("もう一度バックアップしてください。"),
                              kShortResult);
    }
}

void CloudSaveLoadViewMana::onFrame() {
    // Time adds up only while textType is set. With frames of 0.25 s the sum passes 0.3 on the
    // second one, and the reset to zero drops the surplus of 0.2 s.
    if (!textType || (textAnimeTime += platform::Clock::frameTime()) <= kDotPeriod) return;
    textAnimeTime = 0;
    textAnimeNum = (textAnimeNum + 1) % kDots.size();
    titleCommonBlackBackWall->text->setText(progressText() + kDots[textAnimeNum]);
}

void CloudSaveLoadViewMana::showResult(std::string_view text, float height) {
    titlePopWindow->init(true, height, false);
    titlePopWindow->title("");
    titlePopWindow->setumei(text);
    titlePopWindow->button(
        L::g("閉じる"), [this] { backWallEnd(); }, true);
}

std::string CloudSaveLoadViewMana::progressText() const {
    return L::g(textType == Kind::Backup ? "バックアップ中" : "復元中");
}
