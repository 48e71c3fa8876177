#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

class NoticeWindows;

/// Shows the servers' demand for an update, which cannot be dismissed, and their notice of a new app.
class AppUpd_AppNew_Mess : public platform::Component {
public:
    static inline AppUpd_AppNew_Mess* inst = nullptr;
    ~AppUpd_AppNew_Mess() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene.
    NoticeWindows* windows = nullptr;

    /// Keeps the demand for runs without a network, and shows it on the title if it is due.
    void SetServerInfo_UPDCheck(double updtime, int updvar);
    /// At the start of play: shows the kept demand if it is due.
    void CheckApdUPD_GameStart_FirstServer();
    /// True, after showing it, when a demand received in this run is due.
    bool CheckAppUPD();

    /// Opens the game's store page, and puts the demand up again.
    void OpenUpdURL();

    /// Advertises the escaped `url` on the title, in at most `onTimes` runs.
    void NewAppOpen(std::string_view url, int onTimes);

private:
    void onWake() override { inst = this; }

    /// The kept demand: its time, then its version number.
    std::vector<double>& kunch();
    [[nodiscard]] bool isUpdateDue();
    [[nodiscard]] bool hasTitlePopWindow() const;

    void showOnTitle();
    void showInGame();

    std::vector<double> kunch_;
};
