#include "online/backup/cloud_save_load_mana.h"
#include "online/backup/cloud_save_load_view_mana.h"
#include "scene/builders.h"
#include "scene/stage.h"

namespace scene {

// The flow speaks through the title's own pop-up and wall, and so has no looks of its own.
void buildBackup(Stage& stage) {
    auto& flow = stage.add<CloudSaveLoadMana>(stage.title, "backup");
    stage.link(flow.saveDataVIroMana, flow.kakeraParameMane, flow.titlePopWindow, flow.cloudSaveLoadViewMana);

    auto& view = stage.add<CloudSaveLoadViewMana>(flow.node());
    stage.link(view.titlePopWindow, view.titleCommonBlackBackWall);
}

}  // namespace scene
