/*
 * Logs each pointer event and then passes it to ButtonScript, so the numbered callbacks still run.
 * The log line comes first and does not depend on a callback being set, which tells an event that
 * never arrived from one that nobody handles.
 */
#include "screens/widgets/button_script.h"

#include <fmt/format.h>

#include "platform/log.h"

using platform::PointerEvent;

namespace {

void logEvent(std::string_view kind, const PointerEvent& event) {
    // The kind brings its own colon, as in "PointerDown:finger 0 at (x, y)".
    platform::Log::line(fmt::format("{}finger {} at ({}, {})", kind, event.finger, event.position.x, event.position.y));
}

}  // namespace

void TestButtonScript::onPointerEnter(const PointerEvent& event) {
    logEvent("PointerEnter:", event);
    ButtonScript::onPointerEnter(event);
}

void TestButtonScript::onPointerExit(const PointerEvent& event) {
    logEvent("PointerExit:", event);
    ButtonScript::onPointerExit(event);
}

void TestButtonScript::onPointerDown(const PointerEvent& event) {
    logEvent("PointerDown:", event);
    ButtonScript::onPointerDown(event);
}

void TestButtonScript::onPointerUp(const PointerEvent& event) {
    logEvent("PointerUp:", event);
    ButtonScript::onPointerUp(event);
}

void TestButtonScript::onPointerClick(const PointerEvent& event) {
    logEvent("PointerClick:", event);
    ButtonScript::onPointerClick(event);
}
