#pragma once

#include <functional>
#include <string>

class CloudSaveLoadViewMana;

// A backup on the game's own cloud host. It has one slot that all players share, so no button leads here.

struct SavePHP {
    static void send(const std::string& encoded, CloudSaveLoadViewMana& view);
};

struct LoadPHP {
    static void fetch(std::function<void(const std::string& encoded)> completion, CloudSaveLoadViewMana& view);
};
