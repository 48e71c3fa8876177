#include "standins/server/endpoints.h"

namespace standins {
namespace {

using platform::Fields;

/// Switches on the ads and the review prompt, and has no notice and no forced update.
Fields serverInfo(const FormRequest&) {
    return {
        {"time", std::to_string(serverTime())},
        {"kupdtime", "0"},
        {"kupdvar", "0"},
        {"baGogl", "10"},
        {"baApbn", "0"},
        {"baPim", "0"},
        {"dougaZEB", "10"},
        {"dougaOrla", "10"},
        {"nativeAdOn", "1"},  // from the first launch
        {"nAdOnNA", "1200"},  // the two templates take turns
        {"nAdNAPT", "0"},
        {"rebyuOn", "5"},  // from the fifth launch
        {"massage", "0"},
        {"newApp", "0"},
        {"reBugHoukoku", "0"},
    };
}

}  // namespace

void addInfoEndpoints(Router& router) {
    router.form("/app_game/quenvale/var181/Info.php", "info", serverInfo);
    router.form("/quenvale/var176/DebugTest.php", "debug_test", [](const FormRequest&) { return Fields{{"ok", "1"}}; });
}

}  // namespace standins
