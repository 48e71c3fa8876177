#pragma once

#include <array>

#include "platform/scene/component.h"

class AudioMana;
class KakeraParameMane;
class ParameMane;
class SaveRecord;

/// A manager that brings its part of an older save into the current layout.
class SaveMigration {
public:
    virtual void dataLoad_dataRefactoring() = 0;

protected:
    ~SaveMigration() = default;
};

/// What the save driver needs of the game's start-up sequence.
class StartUpSequence {
public:
    /// Publishes the start-up singletons, which the migrations use.
    virtual void publishSingletons() = 0;
    /// The title's second initialisation has run.
    [[nodiscard]] virtual bool isSecondInitDone() const = 0;

protected:
    ~StartUpSequence() = default;
};

/// Drives the save layer: migrations when it wakes, the records' countdowns each frame, and all that is pending on a
/// pause or quit.
class SaveDataVIroMana : public platform::Component {
public:
    // Set by the scene. A step whose manager is not set is left out.
    StartUpSequence* firstLoad = nullptr;
    SaveMigration* kuesutoMana = nullptr;
    SaveMigration* soldierSkillMana = nullptr;
    AudioMana* audioMana = nullptr;
    ParameMane* parameMana = nullptr;
    KakeraParameMane* kakeraParaMana = nullptr;

    /// The item hand-over has run; the title waits for it.
    bool itemHikitugiInit = false;

    /// The records that have a backup.
    [[nodiscard]] static std::array<SaveRecord*, 4> records();
    /// Writes every record that has a write pending. False when any of them failed.
    static bool writePending();

    /// Starts a new run in the records alone, for data that has just been restored. The writes are only armed.
    void kyouseiDataReset();

private:
    void onWake() override;
    void onFrame() override;
    void onSuspended() override { writePending(); }

    void handOverItems();

    float ItemFuncInitTimer = 1;
};
