/*
 * Builds a column of debug buttons with a frame rate on top, but only if DebugMana's flag asks for
 * it. A table pairs each caption with a method of DebugFuncMana, and one loop turns the rows into
 * buttons. The panel hangs on the node that the HUD builder stores in UITouchCheck, so the HUD has
 * to be built first.
 */
#include <array>
#include <utility>

#include "foundation/debug/debug_fps.h"
#include "foundation/debug/debug_func_mana.h"
#include "foundation/debug/debug_mana.h"
#include "play/quests/kuesuto_mana.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/widgets/ui_touch_check.h"

namespace scene {

using namespace platform;

namespace {

// A new row is enough to add a button, since the panel's height and the loop both follow the
// table's size. The handler must be a DebugFuncMana method without arguments.
constexpr auto kButtons = std::to_array<std::pair<const char*, void (DebugFuncMana::*)()>>({
    {"Server test", &DebugFuncMana::BUTTON_Debug_NetTest},
    {"Network time", &DebugFuncMana::BUTTON_debug_GetTimeTest},
    {"Video reward", &DebugFuncMana::BUTTON_debug_DougaHousyuGet},
    {"Endless heroes", &DebugFuncMana::BUTTON_Debug_HeroMugenSyutugen},
    {"Coins", &DebugFuncMana::BUTTON_debug_okaneup},
    {"More coins", &DebugFuncMana::BUTTON_debug_okaneup2},
    {"Magic lamp", &DebugFuncMana::BUTTON_Debug_StartMahouRanmp},
    {"Connection", &DebugFuncMana::BUTTON_Debug_NetSetuzokuCheck},
    {"Cloud chest", &DebugFuncMana::BUTTON_Debug_BuleBoxStart},
});

constexpr float kRateHeight = 76;
constexpr float kPitch = 54;

}  // namespace

void buildDebugPanel(Stage& stage) {
    if (!stage.get<DebugMana>().isDebugShortcutButton) return;

    // The extra row is for the Quest button, which is not in the table. Nine rows give 76 + 54 *
    // 10 + 6 = 622.
    const Place place =
        Place::at(Align::TopRight, {-4, -kHudBottom - 90}, {176, kRateHeight + kPitch * (kButtons.size() + 1) + 6});
    // As a part of the top bar it keeps its taps from the field.
    Node& panel =
        addPanel(*stage.get<UITouchCheck>().SKillButtons, "debug panel", place, sprite("ui/plain"), color::kVeil)
            .node();
    panel.add<DebugFPS>().text = &addLabel(panel, "frame rate", Place::top(kRateHeight), text::kNote, "FPS");

    auto& handlers = panel.add<DebugFuncMana>();
    float top = kRateHeight;
    for (const auto& [name, handler] : kButtons) {
        ButtonW& button = addTextButton(panel, name, Place::top(kPitch - 4, {6, top, 6, 0}), Tone::Slate);
        button.buttonText->setAutoSize(15, 20);
        button.buttonText->setText(name);
        onClick(button, handlers, handler);
        top += kPitch;
    }

    // This handler belongs to KuesutoMana, so it does not fit the table's pointer type. `top` has
    // already moved past the last row.
    ButtonW& quest = addTextButton(panel, "Quest", Place::top(kPitch - 4, {6, top, 6, 0}), Tone::Slate);
    quest.buttonText->setAutoSize(15, 20);
    quest.buttonText->setText("Quest");
    // KuesutoMana is looked up inside the callback and not while the panel is being built.
    stage.later([&stage, &quest] { onClick(quest, stage.get<KuesutoMana>(), &KuesutoMana::BUTTON_Debug_StartKuest); });
}

}  // namespace scene
