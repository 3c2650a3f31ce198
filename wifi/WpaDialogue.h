#pragma once
// The lines the connection dialogue writes into "wpa_cli -i wlan0" to add one network.
#include <string>
#include <vector>

#include "wifi/WifiRecords.h"

namespace WIFINAMESPACE {

// Each line is built in a buffer of this size, its line feed and terminating zero included.
constexpr size_t kDialogueLineBuffer = 128;

struct DialogueLine {
    std::string text;    // as written, without the line feed
    std::string logged;  // as logged: a line that carries a secret (password, identity) without it
};

// "PEAP", "TTLS"; "NONE", "PAP", "MSCHAP", "MSCHAPV2", "GTC"; null for a value outside the enum.
const char* eapMethodName(int method);
const char* phase2Name(int phase2);

// Why a network's values cannot be written. Values stand in double quotes, unescaped, one line
// each: a control character (a line break above all) would end the line or confuse the tool, and
// a value that does not fit the line buffer would be cut.
enum class DialogueRefusal { None, ControlCharacter, TooLong, UnknownEapMethod };

// The refusal for info's values, checked for any network id the tool may give.
DialogueRefusal checkDialogueValues(const WifiInfo& info);

// The lines for network id, in order: the name, the key lines by key management (open, EAP, or
// pre-shared key), then "save_config", "list_network", "select_network  ID", "enable_network ID".
// An EAP password goes in "password", never in "psk"; a pre-shared-key network never admits an
// open network of its name ("WPA-PSK WPA-EAP", no "NONE"). Only for values that pass the check.
std::vector<DialogueLine> dialogueLines(int id, const WifiInfo& info);

}  // namespace WIFINAMESPACE
