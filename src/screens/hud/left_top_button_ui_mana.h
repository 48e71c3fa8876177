#pragma once

#include "platform/scene/component.h"

class MainGame;
class TakarabakoBounsButton;

/// The column of buttons that tell the player that something is waiting, and open it. All are hidden at first.
class LeftTopButtonUIMana : public platform::Component {
public:
    // Set by the scene.
    MainGame* mainC = nullptr;
    TakarabakoBounsButton* buttonObj_BoxRed = nullptr;
    TakarabakoBounsButton* buttonObj_BoxGoldLV1 = nullptr;
    TakarabakoBounsButton* buttonObj_BoxGoldLV2 = nullptr;
    TakarabakoBounsButton* buttonObj_BoxGreen = nullptr;
    TakarabakoBounsButton* buttonObj_HoutiKidouBonus = nullptr;
    TakarabakoBounsButton* buttonObj_timeLimitRanking = nullptr;
    TakarabakoBounsButton* buttonObj_kuesuto = nullptr;

    // Dropped items.
    void BoxRed_ONOFFCheck();
    void BUTTON_BoxRed();

    // The gold chests of the floors.
    void BoxGoldLV1_ONOFFCheck();
    void BUTTON_BoxGoldLV1();

    // The queue of level-2 gold chests.
    void BoxGoldLV2_ONOFFCheck();
    /// The chest's floor and offer follow from its entry in the queue, so a restart draws the same again.
    void BUTTON_BoxGoldLV2();
    /// An item has been picked, so the chest leaves the queue.
    void BoxGlodLV2Close_FromWindowUIMana();

    // The daily bonus.
    void BoxGreen_ON();
    void BUTTON_BoxGreen();

    // The launch bonus.
    void HoutiKidouBonus_ON();
    void HoutiKidouBonus_OFF();
    void BUTTON_HoutiKidouBonus();

    void TimeLimitRanking_ON();
    void TimeLimitRanking_OFF();
    void Kuesuto_ON();
    void Kuesuto_OFF();

private:
    /// Shows the button as a silhouette that lights up, from the start also when it shows already.
    static void OnAnime(TakarabakoBounsButton& button);
    static void OnAnimeFast(TakarabakoBounsButton& button);

    [[nodiscard]] int nextGoldChestFloor() const;
};
