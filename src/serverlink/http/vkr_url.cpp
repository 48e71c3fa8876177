/*
 * Joins a host from the settings to an endpoint's constant path, and starts the endpoint's form
 * with its key from the settings. The settings are read again at each call, so nothing here has to
 * be refreshed when they change.
 */
#include "serverlink/http/vkr_url.h"

#include "platform/host/settings.h"

using platform::Settings;

namespace {

// Takes off one slash at most. The paths bring their own leading slash, so the setting may be
// written with or without a final one.
std::string withoutTrailingSlash(std::string url) {
    if (url.ends_with('/')) url.pop_back();
    return url;
}

std::string baseUrl(Endpoint::Host host) {
    switch (host) {
        case Endpoint::Host::Game: return VKRURL::url_gameServer();
        case Endpoint::Host::Time: return VKRURL::url_timeServer();
        default: return withoutTrailingSlash(Settings::text("servers.cloud"));
    }
}

}  // namespace

std::string Endpoint::url() const {
    return baseUrl(host).append(path);
}

platform::Fields Endpoint::form() const {
    return {{"s_key", Settings::text(std::string("request_keys.").append(keyName))}};
}

std::string VKRURL::url_gameServer() {
    return withoutTrailingSlash(Settings::text("servers.game"));
}

std::string VKRURL::url_timeServer() {
    return withoutTrailingSlash(Settings::text("servers.time")) + '/';
}
