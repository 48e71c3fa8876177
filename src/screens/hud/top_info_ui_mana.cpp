/*
 * Writes the top bar's fixed captions once, on start, and sets `mainUIRT` to the node of
 * `mainUIC`.
 */
#include "screens/hud/top_info_ui_mana.h"

#include "foundation/text/l.h"
#include "platform/text/label.h"
#include "screens/hud/main_game_ui.h"

void TopInfoUIMana::onStart() {
    bestFloorSetumei_RtxText->setText(L::gRtx("最上階"));
    huinSetumei_Rtx->setText(L::gRtx("封印"));
    heroTimesSetumei_Rtx->setText(L::gRtx("勇者の数"));
    soldierTimesSetumei_Rtx->setText(L::gRtx("兵士の数"));
    mainUIRT = &mainUIC->node();
}
