#pragma once

#include "platform/scene/component.h"
#include "platform/scene/world_values.h"

class CloudSaveLoadMana;
class FisrtStartSceenCamera;

/// Holds the state that decides which input the title accepts, and serves its two buttons.
class TitleMana : public platform::Component {
public:
    enum class TitleType {
        操作不可_読込中_初期化など,        ///< No input: loading or initialising.
        画面タップ可能,                    ///< The screen can be tapped.
        タイトル画面終了中又は終了操作中,  ///< A tap is under way.
        言語変更中,                        ///< The language window is open.
        バックアップ復元中,                ///< A backup or a restore is running.
        その他,                            ///< Anything else.
    };

    // Set by the scene.
    FisrtStartSceenCamera* fisrtStartSceenCamera = nullptr;
    CloudSaveLoadMana* _CloudSaveLoadMana = nullptr;

    static void SetTitleType(TitleType t) { currentType = t; }
    [[nodiscard]] static TitleType GetTitleType() { return currentType; }

    // Both act only while the screen can be tapped.
    void BUTTON_backup();
    void BUTTON_LangeChange();

private:
    static inline TitleType currentType = TitleType::操作不可_読込中_初期化など;
    static inline platform::WorldValues ofTheGame{currentType};
};
