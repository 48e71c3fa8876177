#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "online/backup/saved_games_vkr.h"
#include "online/backup/transfer_times.h"
#include "platform/scene/component.h"

class CloudSaveLoadViewMana;
class KakeraParameMane;
class SaveDataVIroMana;
class TitlePopWindow;
struct Backup;

/// Leads the player from the title's backup button through the confirmations to a backup or a restore.
class CloudSaveLoadMana : public platform::Component {
public:
    // Set by the scene.
    SaveDataVIroMana* saveDataVIroMana = nullptr;
    KakeraParameMane* kakeraParameMane = nullptr;
    TitlePopWindow* titlePopWindow = nullptr;
    CloudSaveLoadViewMana* cloudSaveLoadViewMana = nullptr;

    /// The button waits for the network time, and the title takes no tap.
    bool isGetTimeLoading = false;

    [[nodiscard]] bool IsBackupButtonON() const;
    void backupButtonON();

    // The other transports, which skip the clock check. No button is bound to them.
    void backupButtonONPHP() { offerWithoutClock(Transport::OwnServer); }
    void backupButtonONIOS() { offerWithoutClock(Transport::None); }
    void loadTestShowUI() { savedGames().loadTestShowUI(); }

    /// Checks a backup that has arrived, and shows it beside this device's game.
    void loadComp(const std::string& encoded);
    /// Restores the backup that was shown.
    void hukugensuru();

private:
    enum class Transport { OwnServer, SavedGames, None };

    [[nodiscard]] bool isTitleReady() const;
    void receiveBackupButtonON(int mode, double networkTime);
    void offerWithoutClock(Transport transport);
    void offerChoice();

    void backupKakunin1();
    void hukugenKakunin1();
    void confirm(std::string_view key, std::string_view text, float height, std::function<void()> start);
    void tell(std::string_view title, std::string_view text);

    void selectBackup();
    void selectHukugen();
    void startTransfer(TransferTimes::Kind kind, std::function<void()> transfer);
    [[nodiscard]] SavedGames_VKR& savedGames();

    void showPreview(const Backup& backup);
    [[nodiscard]] bool replaceRecords();

    Transport php_android = Transport::SavedGames;
    std::optional<SavedGames_VKR> SavedGames_VKR_;
    /// The plain text, from the preview to the restore.
    std::string data;
};
