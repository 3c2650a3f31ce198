#pragma once
// The factory reset's work apart from the page that asks for it: the factory values of the user
// settings, the internal storage emptied, the Wi-Fi client configuration without saved networks.
// No widget here; the page reloads the language and shows the outcome.
#include <functional>
#include <string>

namespace factoryreset {

// "/etc/wpa_supplicant.conf" after the reset: no saved network, and wpa_supplicant may save again.
inline constexpr char kWpaSupplicantConf[] =
    "ctrl_interface=DIR=/var/run/wpa_supplicant\n"
    "update_config=1\n";

// Removes every entry of folder whose name does not begin with a dot, with all it holds; a link
// is removed, never followed. False when an entry could not be removed (the others still are) or
// the folder cannot be read.
bool emptyFolder(const std::string& folder);

// In this order: the Z offset 3.0 mm, lamp, buzzer and filament check on; the power-off resume
// records written out and then "/data" emptied, with the resume file name cleared; the running
// Wi-Fi station told to forget its saved networks (forgetSavedNetworks, false when it could not)
// so that it never writes them back; the Wi-Fi client configuration replaced atomically; the file
// systems flushed; "english" stored as the language. Every step runs; false when one failed.
bool restoreFactorySettings(const std::function<bool()>& forgetSavedNetworks);

}  // namespace factoryreset
