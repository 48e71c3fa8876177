/*
 * Fills the shell branch of the scene with the start-up, debug, sound, save, camera, transition
 * and network managers. buildShell runs one helper after another; each adds components through the
 * Stage, which enrols them by type. Fields passed to link or set inside later stay unfilled until
 * Stage::finishWiring, so nothing may read them during the build. The wall instead fetches the
 * camera script at once, so the camera has to be built before it.
 */
#include "foundation/audio/audio_mana.h"
#include "foundation/debug/debug_mana.h"
#include "foundation/screen/camrra_script_ext.h"
#include "foundation/screen/screen_translation_over_ride_wall.h"
#include "foundation/screen/sprite_camera_xy_set.h"
#include "foundation/screen/static_main_camera_mana.h"
#include "foundation/util/static_mana.h"
#include "online/reports/server_player181.h"
#include "platform/audio/audio_source.h"
#include "platform/host/settings.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "play/startup/first_load.h"
#include "play/startup/init_inst_mana.h"
#include "save/save2_mana.h"
#include "save/save_data_v_iro_mana.h"
#include "scene/builders.h"
#include "scene/draw_order.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "serverlink/backend/backend_mana.h"
#include "serverlink/http/www_mana.h"
#include "serverlink/identity/get_mid_mana.h"
#include "serverlink/identity/get_nid_mana.h"
#include "serverlink/info/app_upd_app_new_mess.h"
#include "serverlink/info/sarber_info.h"
#include "serverlink/time/get_time.h"
#include "serverlink/time/get_time_ver2.h"

namespace scene {

using namespace platform;

namespace {

// Each switch is read once, while the scene is being built, so a setting that changes afterwards
// does not reach these fields through here.
void addDebugSwitches(Stage& stage, Node& node) {
    auto& debug = stage.add<DebugMana>(node);
    debug.isDebugLogALL = Settings::flag("debug.full_log");
    debug.isDebugLogGameInit = Settings::flag("debug.log_start_up");
    debug.isDebugLogSave = Settings::flag("debug.log_saves");
    debug.isDebugLogWWW = Settings::flag("debug.log_requests");
    debug.isDebugLogReWWW = Settings::flag("debug.log_retries");
    debug.isDebugLogUpdOrTime = Settings::flag("debug.log_time");
    debug.isDebugLogAD = Settings::flag("debug.log_ads");
    debug.isDebugLogOther = Settings::flag("debug.log_other");
    debug.isDebugOutPutPlayerData = Settings::flag("debug.dump_save");
    debug.isDebugDisabledNet = Settings::flag("debug.no_network");
    debug.isDisabaleBackend = Settings::flag("debug.no_backend");
    debug.isDisabaleBackendUpload = Settings::flag("debug.no_backend_uploads");
    debug.isDebugDisabledSyutugen = Settings::flag("debug.no_units");
    debug.isDebugShortcutButton = Settings::flag("debug.panel");
}

// The init, static and debug managers sit on one node. Links are matched by the declared type of
// the field, not by its name, so two fields of one type would get the same manager.
void addSingletons(Stage& stage) {
    Node& node = stage.shell.addChild("InitMana");
    auto& init = stage.add<InitInstMana>(node);
    // This only registers the links. The managers may be added later or by other builders, but
    // each must exist when finishWiring runs, or the lookup behind its link throws.
    stage.link(init.loadBackCanvas, init.debugMana, init.staticMana, init.allLoadingScreen, init.mainGame);
    stage.link(init.selectOneWindow_HousyuKakutokuWindow);

    auto& statics = stage.add<StaticMana>(node);
    stage.link(statics.save2Mana, statics.kakeraParameMane);
    stage.link(statics.mainParaMana);

    addDebugSwitches(stage, node);
}

void addSaveDriver(Stage& stage) {
    auto& driver = stage.add<SaveDataVIroMana>(stage.shell, "save driver");
    stage.link(driver.audioMana, driver.parameMana, driver.kakeraParaMana);
    // FirstLoad is not added in this function, so its lookup waits for the finished scene. The
    // captured references name the component and the Stage, not values local to this function, and
    // the Stage must live until the wiring has run.
    stage.later([&] { driver.firstLoad = &stage.get<FirstLoad>(); });
    stage.add<Save2Mana>(driver.node());
}

void addCamera(Stage& stage) {
    auto& camera = stage.add<Camera>(stage.shell, "main camera");
    camera.background = color::kNight;
    stage.add<StaticMainCameraMana>(camera.node()).cameraCmponent = &camera;

    auto& view = stage.add<CamrraScriptExt>(camera.node());
    view.cameraCmponent = &camera;
    // Called by hand once the camera field is set, so that init can already use it.
    view.init();
}

void addTransitionWall(Stage& stage) {
    auto& wall = stage.add<ScreenTranslationOverRideWall>(stage.shell, "transition wall");
    // The renderer goes into the field first, because the fitting component below takes it from
    // there.
    wall.sr = &wall.node().add<SpriteRenderer>(sprite("title/wall"), order::kWall);
    wall.sr->setColor(kBlack);

    SpriteCameraXYSet& fit = *(wall.scxy = &wall.node().add<SpriteCameraXYSet>());
    fit.sr = wall.sr;
    // This looks the script up immediately and throws if it has not been added, which is why
    // buildShell calls addCamera first.
    fit.targetCamrraScript = &stage.get<CamrraScriptExt>();
    fit.xmin = fit.xmax = fit.ymin = fit.ymax = fit.aspectFix = true;
    fit.plusHScale = 0.2f;
}

/// Starts when the title enables it.
AudioSource& addMusic(Node& node, std::string_view name) {
    // Several audio sources end up on the same node, so a track is told apart by the reference
    // returned here; a lookup by type could not do that.
    auto& music = node.add<AudioSource>();
    music.clip = &AudioClip::named(name);
    music.loop = music.playOnEnable = true;
    // At volume zero the loop runs unheard once it is enabled. Whoever enables the source must
    // also raise its volume.
    music.setVolume(0);
    music.setEnabled(false);
    return music;
}

void addSound(Stage& stage) {
    auto& audio = stage.add<AudioMana>(stage.shell, "sound");
    audio.sound = audio.node().add<AudioSource>();
    audio.bgm1 = addMusic(audio.node(), "play_low");
    audio.bgm2 = addMusic(audio.node(), "play_high");
    audio.seOk = &AudioClip::named("button");
    audio.seBuy = &AudioClip::named("purchase");
    audio.seSyoukan = &AudioClip::named("summon");
    audio.seTouZouka = &AudioClip::named("floor_open");
    audio.seresetOnSE = &AudioClip::named("reset");
}

// These managers share one node and are not linked to anything here; they are reached by type
// through the Stage.
void addNetwork(Stage& stage) {
    Node& node = stage.shell.addChild("network");
    stage.add<WWWMana>(node);
    stage.add<GetTIME>(node);
    stage.add<GetTIMEVer2>(node);
    stage.add<GetMIDMana>(node);
    stage.add<GetNIDMana>(node);
    stage.add<BackendMana>(node);
    stage.add<ServerPlayer181>(node);
    stage.add<SarberInfo>(node);
    stage.add<AppUpd_AppNew_Mess>(node);
}

}  // namespace

// Run this once per Stage, since a second run would add the same manager types again and enrol
// would throw. Within this file only the camera and the wall depend on the order of the calls; the
// deferred links do not.
void buildShell(Stage& stage) {
    addSingletons(stage);
    addSound(stage);
    addSaveDriver(stage);
    stage.add<L>(stage.shell, "language").loc = L::gloc;
    addCamera(stage);
    addTransitionWall(stage);
    addNetwork(stage);
}

}  // namespace scene
