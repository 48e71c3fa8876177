/*
 * Sends forms through HttpClient and hands the reply to the caller's callback as Fields. Both POST
 * overloads test the offline switch first, then give the client a handler made by WaitForRequest,
 * which passes on null or the pairs from parseReply. GetTempDict lends out one shared form, and
 * each call overwrites it, so a caller must fill and post it before anyone else asks for it.
 */
#include "serverlink/http/www_mana.h"

#include <stdexcept>

#include "foundation/debug/debug_mana.h"
#include "foundation/text/vkr_str.h"
#include "platform/storage/files.h"
#include "serverlink/http/vkr_url.h"

using platform::Fields;
using platform::HttpClient;

namespace {

constexpr const char* kAttachmentName = "a.zip";

bool answeredAsOffline(const WWWMana::OnReply& resFunc) {
    if (!DebugMana::isOn(&DebugMana::isDebugDisabledNet)) return false;
    if (resFunc) resFunc(nullptr);
    return true;
}

std::string LoadBin(const std::filesystem::path& path) {
    auto bytes = platform::readWholeFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    return *std::move(bytes);
}

}  // namespace

Fields& WWWMana::GetTempDict(const Endpoint& endpoint) {
    return tempDict = endpoint.form();
}

void WWWMana::POST(OnReply resFunc, const std::string& url, const Fields& data, BomIssue bomIssue) {
    if (answeredAsOffline(resFunc)) return;
    if (data.empty()) {
        HttpClient::inst->get(url, WaitForRequest(std::move(resFunc), bomIssue));
    } else {
        HttpClient::inst->postForm(url, data, WaitForRequest(std::move(resFunc), bomIssue));
    }
}

void WWWMana::POST(OnReply resFunc, const std::string& url, const Fields& data,
                   const std::filesystem::path& bainariPass, const std::string& bainariKey) {
    // Tested before the file is read, so with the network switched off an unreadable file does not
    // throw. Otherwise LoadBin throws before anything is sent, and the callback is not called.
    if (answeredAsOffline(resFunc)) return;
    HttpClient::inst->postMultipart(url, data, {bainariKey, kAttachmentName, LoadBin(bainariPass)},
                                    WaitForRequest(std::move(resFunc), BomIssue::EveryKey));
}

HttpClient::OnResponse WWWMana::WaitForRequest(OnReply resFunc, BomIssue bomIssue) {
    return [client = platform::Handle(this), resFunc = std::move(resFunc),
            bomIssue](const platform::HttpResponse& response) {
        // A reply that arrives after this component is gone is dropped, and the callback does not
        // even get null.
        if (!client || !resFunc) return;
        if (!response.ok()) return resFunc(nullptr);
        const Fields reply = parseReply(response.body, bomIssue);
        resFunc(&reply);
    };
}

Fields WWWMana::parseReply(std::string_view body, BomIssue bomIssue) {
    Fields reply = Fields::split(body);
    if (bomIssue == BomIssue::None) return reply;
    // In a body without '&', find gives npos and substr takes it whole, so a single pair counts as
    // the first.
    const std::string_view marked = bomIssue == BomIssue::FirstKey ? body.substr(0, body.find('&')) : body;
    // Adds a second name beside the received one: a key that came as mark plus "MID" is also found
    // as "MID", and a plain "MID" also with the mark. The loop walks a separate split because
    // reply grows meanwhile.
    for (const auto& [key, value] : Fields::split(marked)) reply.set(BomFunc(key), value);
    return reply;
}

std::string WWWMana::BomFunc(std::string_view src) {
    constexpr std::string_view kMark = VKRStr::kByteOrderMark;
    return src.starts_with(kMark) ? std::string(src.substr(kMark.size())) : std::string(kMark).append(src);
}
