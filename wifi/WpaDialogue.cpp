/*
 * Turns one network's settings into the ordered lines that add it through wpa_cli, and decides
 * beforehand whether those lines can be written. The check builds the lines with the same function
 * the dialogue uses, so it measures the real text instead of an estimate. Callers run the check
 * first and build afterwards, because the builder escapes nothing and puts an empty string where
 * an EAP name is unknown. Each line carries two texts, one to write and one for the log.
 */
#include "wifi/WpaDialogue.h"

#include <climits>

#include "tools/ByteText.h"

namespace WIFINAMESPACE {
namespace {

// The position is the method number taken from WifiInfo, so entries must not be reordered: 0 gives
// PEAP, 1 gives TTLS. The bounds in the two lookup functions are written out as 2 and 5 and have
// to follow the table sizes.
const char* const kEapMethods[] = {"PEAP", "TTLS"};
const char* const kPhase2Methods[] = {"NONE", "PAP", "MSCHAP", "MSCHAPV2", "GTC"};

std::string quoted(const std::string& value) {
    return "\"" + value + "\"";
}

std::string quoted(const QString& value) {
    return quoted(value.toStdString());
}

DialogueLine plain(std::string text) {
    DialogueLine line{text, text};
    return line;
}

// A line whose value is left out of the log.
DialogueLine secret(const std::string& head, const QString& value) {
    // The log keeps the command and the field name, for example "set_network 0 psk", and drops the
    // value with its quotes.
    return DialogueLine{head + " " + quoted(value), head};
}

bool hasControlCharacter(const QString& value) {
    // The category test adds the controls from 0x80 to 0x9F, which the two comparisons miss.
    for (const QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control) return true;
    return false;
}

}  // namespace

const char* eapMethodName(int method) {
    return method >= 0 && method < 2 ? kEapMethods[method] : nullptr;
}

const char* phase2Name(int phase2) {
    return phase2 >= 0 && phase2 < 5 ? kPhase2Methods[phase2] : nullptr;
}

// The first reason found is returned. The 2 added to each length stands for the line feed and the
// terminating zero, so 126 characters still fit the buffer of 128 and 127 are refused.
DialogueRefusal checkDialogueValues(const WifiInfo& info) {
    for (const QString& value : {info.ssid(), info.password(), info.identity()})
        if (hasControlCharacter(value)) return DialogueRefusal::ControlCharacter;
    // The EAP numbers matter for EAP networks alone; other networks may hold values here that have
    // no name.
    if (info.wifiMgmt() == KeyMgmtEap && (!eapMethodName(info.eapMethod()) || !phase2Name(info.eapPhsae2())))
        return DialogueRefusal::UnknownEapMethod;
    // The widest id the tool can give decides, so that no id makes a line too long.
    for (const DialogueLine& line : dialogueLines(INT_MAX, info))
        if (line.text.size() + 2 > kDialogueLineBuffer) return DialogueRefusal::TooLong;
    return DialogueRefusal::None;
}

std::vector<DialogueLine> dialogueLines(int id, const WifiInfo& info) {
    const std::string net = "set_network " + std::to_string(id) + " ";
    std::vector<DialogueLine> lines;
    // The network's own bytes, as the scan found them.
    lines.push_back(plain(net + "ssid " + quoted(tools::bytesFromUtf8(info.ssid().toStdString()))));
    switch (info.wifiMgmt()) {
        case KeyMgmtNone:
            lines.push_back(plain(net + "key_mgmt NONE"));
            break;
        case KeyMgmtEap: {
            const char* method = eapMethodName(info.eapMethod());
            const char* phase2 = phase2Name(info.eapPhsae2());
            lines.push_back(secret(net + "identity", info.identity()));
            lines.push_back(secret(net + "password", info.password()));
            lines.push_back(plain(net + "eap " + (method ? method : "")));
            lines.push_back(plain(net + "key_mgmt WPA-EAP"));
            // Phase2None sends no phase2 line at all, although the table has the word NONE for it.
            if (info.eapPhsae2() != Phase2None)
                lines.push_back(plain(net + "phase2 \"auth=" + (phase2 ? phase2 : "") + "\""));
            break;
        }
        // Every key management value other than open and EAP is treated as a pre-shared key.
        default:
            lines.push_back(secret(net + "psk", info.password()));
            lines.push_back(plain(net + "key_mgmt WPA-PSK WPA-EAP"));
            lines.push_back(plain(net + "pairwise CCMP TKIP"));
            lines.push_back(plain("set_network " + std::to_string(id) + "  group CCMP TKIP WEP104 WEP40"));
            break;
    }
    lines.push_back(plain("save_config"));
    lines.push_back(plain("list_network"));
    lines.push_back(plain("select_network  " + std::to_string(id)));
    lines.push_back(plain("enable_network " + std::to_string(id)));
    return lines;
}

}  // namespace WIFINAMESPACE
