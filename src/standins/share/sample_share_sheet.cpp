/*
 * Queues screenshots and shares as closures and runs them in the next update, so callbacks never
 * fire inside the caller's own call. A share saves its picture, copies its text and puts up a
 * notice, which update takes down once its time is over. Whatever the callbacks capture must
 * therefore live until that update.
 */
#include "standins/share/sample_share_sheet.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "platform/host/device.h"
#include "platform/log.h"
#include "platform/render/frame.h"
#include "platform/scene/world.h"
#include "platform/time/clock.h"
#include "platform/ui/build.h"

namespace standins {
namespace {

using namespace platform;

constexpr int kNoticeOrder = 45;
constexpr double kNoticeSeconds = 3;

}  // namespace

SampleShareSheet::SampleShareSheet(std::filesystem::path folder, Texts texts)
    : Service(Phase::Answers), folder_(std::move(folder)), texts_(std::move(texts)) {
    ShareSheet::inst = this;
}

SampleShareSheet::~SampleShareSheet() {
    // Another sheet may have registered since, and its pointer must stay.
    if (ShareSheet::inst == this) ShareSheet::inst = nullptr;
}

void SampleShareSheet::takeScreenshot(std::function<void(std::optional<Picture>)> onTaken) {
    // In the next frame, once the caller has put the screen as it wants it.
    pending_.push_back([onTaken = std::move(onTaken)] {
        std::optional<Picture> picture = captureScreen();
        // An empty capture becomes nullopt, so callers test the optional alone.
        if (picture->pixels.empty()) picture.reset();
        if (onTaken) onTaken(std::move(picture));
    });
}

void SampleShareSheet::share(const std::string& text, const std::string& url, const std::optional<Picture>& image,
                             std::function<void()> onShared, std::function<void(const Error&)> onError) {
    const std::string shared = url.empty() ? text : text + "\n" + url;
    std::optional<std::filesystem::path> file;
    if (image) {
        // A folder that cannot be made shows up later as a failed save, which reaches onError.
        std::error_code ignored;
        std::filesystem::create_directories(folder_, ignored);
        file = folder_ / fmt::format("quenvale-{}.png", static_cast<long long>(std::floor(Clock::utc())));
    }
    // Text, picture and callbacks are copied, since the references may be gone when update runs.
    pending_.push_back([=, this, picture = image] {
        if (file && !picture->savePng(*file)) {
            if (onError) onError({"The picture cannot be saved"});
            return;
        }
        if (Device::clipboard) Device::clipboard(shared);
        say(file ? texts_("画像を保存し、文章をコピーしました") : texts_("文章をコピーしました"));
        if (onShared) onShared();
    });
}

void SampleShareSheet::say(const std::string& text) {
    if (notice_) notice_->node().destroy();
    Canvas& canvas = addCanvas(World::current().root(), "share notice", kNoticeOrder);
    notice_ = canvas;
    Node& plate = addImage(canvas.node(), "share plate", Place::at(Align::Bottom, {0, 260}, {640, 120}),
                           Color::rgb(0x1d1730).withAlpha(0.9f))
                      .node();
    addLabel(plate, "share text", Place::fill(16), {.size = 28, .minSize = 18, .color = Color::rgb(0xfdf0d0)}, text);
    noticeUntil_ = Clock::time() + kNoticeSeconds;
}

void SampleShareSheet::update() {
    // The queue is emptied before its work runs, so a callback that asks for another share adds to
    // a fresh list and waits for the next update.
    for (const auto& work : std::exchange(pending_, {})) guarded(work);
    if (notice_ && Clock::time() >= noticeUntil_) notice_->node().destroy();
}

}  // namespace standins
