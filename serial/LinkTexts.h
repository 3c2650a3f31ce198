#pragma once
// Texts the link returns in place of a reply. Callers compare against these, so they never change.
namespace linktext {

constexpr char kSendFailed[] = "send failed.";                     // two reads in a row got no line
constexpr char kReadFailed[] = "read data failed,please retry\n";  // a full buffer without line end
constexpr char kGpioMutexTimeout[] = "m_gpio_mutex timeout";       // the slot wait stayed taken 60 s
constexpr char kStatusCheckFailed[] = "statusCheck failed";        // the free-slot wait failed
constexpr char kNoSlotCount[] = "Send failed for parseResult.";    // sent, the reply held no number
constexpr char kFrameTooLong[] = "message size is too long";       // refused before anything was sent

}  // namespace linktext
