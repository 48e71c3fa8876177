#include "play/startup/first_load.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"

namespace scene {

using namespace platform;

void buildTitle(Stage& stage) {
    auto& startUp = stage.add<FirstLoad>(stage.title);
    startUp.game = &stage.game;
    startUp.ads = &stage.ads;
    startUp.loadCanmpas = stage.layer(Layer::Title);
    stage.link(startUp.mainC, startUp.sarverInfo, startUp.saveDataVIroMana, startUp._AndroidEscapeFunc);
    // TODO: link startUp.cloudSaveLoadMana (CloudSaveLoadMana).

    // TODO: the title's art, buttons and windows (FisrtStartSceenCamera).
}

}  // namespace scene
