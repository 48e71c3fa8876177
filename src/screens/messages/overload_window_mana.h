#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/world_values.h"
#include "screens/messages/common_pop_window.h"

/// Opens message windows from a pool that only grows. The caller adjusts the window that it gets back.
class OverloadWindowMana : public platform::Component {
public:
    using Callback = CommonPopWindow::Callback;

    static inline OverloadWindowMana* inst = nullptr;
    ~OverloadWindowMana() override {
        if (inst == this) inst = nullptr;
    }

    /// The texts that belong on the rich labels, in the language in which play began.
    static inline std::array<std::string, 7> RtxButtonStr;
    static inline std::array<std::string, 1> RtxTitleStr;
    static inline platform::WorldValues texts{RtxButtonStr, RtxTitleStr};

    /// Set by the scene: adds a hidden window to the node that it is given.
    platform::Prefab<CommonPopWindow> commonPopWindow;

    /// One button, for which the back key stands too.
    CommonPopWindow& ComMesageButton1(std::string_view title, std::string_view main, std::string_view button1,
                                      Callback func1 = {});
    /// Two buttons; the back key stands for the second.
    CommonPopWindow& ComMesageButton2_EscapeButton2(std::string_view title, std::string_view main,
                                                    std::string_view button1, std::string_view button2, Callback func1,
                                                    Callback func2 = {});

    /// A window that is not in use.
    [[nodiscard]] CommonPopWindow& GetPoolComPopWin();
    [[nodiscard]] bool IsActiveComPopWindow() const;

private:
    void onWake() override;

    CommonPopWindow& open(std::string_view title, std::string_view main, Callback func1);

    std::vector<CommonPopWindow*> commonPopWindowPoolList;
};
