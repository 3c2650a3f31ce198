#pragma once
// How this printer model names itself to its peers: the slicer's discovery reply and the update
// servers' requests carry these ids.
namespace device {

// Our vendor id, four upper-case hexadecimal digits. It is this program's own choice: no peer
// checks it against a registry, slicers only show or filter by it.
constexpr char kVendorId[] = "2E3C";
// The product id of this model, parsed in base 16 where a number is sent (0x1001).
constexpr char kProductId[] = "1001";

}  // namespace device
