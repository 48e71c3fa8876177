#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/world_values.h"

class GameEndKakuninWindow;
class MainGame;

/// Gives the back key to the newest visible window, and offers to quit when there is none.
class AndroidEscapeFunc : public platform::Component {
public:
    // Set by the scene.
    MainGame* mainGame = nullptr;
    GameEndKakuninWindow* endKakuninWindow = nullptr;

    /// The windows on the stack, and what their entries call, go with the world.
    ~AndroidEscapeFunc() override { AllRemoveEscapeFunc(); }

    /// With an empty `func` the window swallows the key.
    static void AddEscapeFunc(platform::Node& obj, std::function<void()> func);
    /// The window keeps its place, and swallows the key from now on.
    static void SetFuncNull(const platform::Node& obj);
    /// Drops every entry of `obj`.
    static void RemoveEscapeFunc(const platform::Node& obj);
    static void AllRemoveEscapeFunc() { escapeFunc.clear(); }

    /// The player has confirmed: saves, and quits a moment later.
    void EndON();

    /// Run by the title while it waits for the tap, and by the frame driver during play.
    void UPD();

private:
    struct Obj_Func {
        platform::Handle<platform::Node> obj;
        std::function<void()> func;

        [[nodiscard]] bool visible() const;
    };

    /// False when no window takes the key.
    bool offerToWindows();
    void offerToQuit();

    /// Newest first.
    static inline std::vector<Obj_Func> escapeFunc;
    static inline platform::WorldValues ofTheGame{escapeFunc};

    bool endOn = false;
    float endTime = 0;
};
