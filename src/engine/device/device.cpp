/*
 * Answers the game's questions about the machine from the environment, SDL and the list of network
 * interfaces. The answers that depend on the machine hinge on IsOnScreen, which swaps in fixed
 * values when there is no real display. A simulated language or network state takes precedence
 * over both.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {
namespace {

bool IsOnScreen() {
    // SDL gives null until its video part is initialised, and that counts as having no screen. The
    // answer can therefore change once a window is set up.
    const char* name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "dummy";
    return driver != "dummy" && driver != "offscreen";
}

std::string_view LocaleOfMessages() {
    // The order in which POSIX ranks these variables. One that is set but empty counts as unset,
    // and "C" remains when none has a value.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return locale;
    }
    return "C";
}

bool HasConnectedInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the whole list on the early return as well.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // Loopback must be clear as well as running set, because loopback runs on a machine with
        // no connection at all.
        if ((link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
    }
    return false;
}

/// Only what an address may hold unescaped, so that no browser's launcher can take a part of it for something else.
bool IsAddressCharacter(unsigned char character) {
    return '!' <= character && character <= '~' &&
           std::string_view(R"("<>\^`{|})").find(character) == std::string_view::npos;
}

bool IsWebAddress(std::string_view address) {
    const auto follows = [&](std::string_view scheme) { return address.starts_with(scheme) && address != scheme; };
    return (follows("http://") || follows("https://")) && std::ranges::all_of(address, IsAddressCharacter);
}

}  // namespace

std::string_view Device::ApplicationVersion() { return QUARNEL_VERSION; }

std::string_view Device::Platform() { return SDL_GetPlatform(); }

SystemLanguage Device::Language() const {
    return _simulatedLanguage.value_or(IsOnScreen() ? LanguageOfLocale(LocaleOfMessages()) : SystemLanguage::English);
}

bool Device::IsNetworkReachable() const {
    return _simulatedNetwork ? *_simulatedNetwork : !IsOnScreen() || HasConnectedInterface();
}

int Device::MemoryMegabytes() {
    constexpr int kWithoutScreen = 3000;
    return IsOnScreen() ? SDL_GetSystemRAM() : kWithoutScreen;
}

void Device::KeepScreenAwake(bool keep) {
    if (IsOnScreen()) keep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Device::OpenWebAddress(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Error(R"("{}" is not an http or https address)", address);
        return false;
    }
    // The address is one argument of the desktop's opener; no command line is built from it.
    if (IsOnScreen() && SDL_OpenURL(std::string(address).c_str()) != 0) {
        Log::Warning("{} cannot be opened: {}", address, SDL_GetError());
        return false;
    }
    // Reached without a screen too, where nothing is opened; an address that the desktop failed to
    // open is not recorded.
    _openedWebAddresses.emplace_back(address);
    return true;
}

}  // namespace engine
