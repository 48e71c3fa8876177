/*
 * Lets the two title buttons act only in the tappable state, and records in that shared state what
 * they have started.
 */
#include "screens/title/title_mana.h"

#include <fmt/format.h>

#include <array>

#include "online/backup/cloud_save_load_mana.h"
#include "platform/log.h"
#include "screens/title/fisrt_start_sceen_camera.h"

namespace {

/// By TitleType.
constexpr std::array kStateNames{
    "操作不可_読込中_初期化など", "画面タップ可能", "タイトル画面終了中又は終了操作中", "言語変更中",
    "バックアップ復元中",         "その他"};

}  // namespace

void TitleMana::BUTTON_backup() {
    platform::Log::line(fmt::format("currentType:{}", kStateNames[static_cast<std::size_t>(currentType)]));
    if (currentType != TitleType::画面タップ可能) return;
    // The state is set before the backup starts, so that further presses are refused.
    if (_CloudSaveLoadMana->IsBackupButtonON()) currentType = TitleType::バックアップ復元中;
    _CloudSaveLoadMana->backupButtonON();
}

void TitleMana::BUTTON_LangeChange() {
    if (currentType != TitleType::画面タップ可能) return;
    // Changes only if the window opened; its Close sets the state back.
    if (fisrtStartSceenCamera->langeChButtonOn()) currentType = TitleType::言語変更中;
}
