#pragma once

namespace GNLOG {

// The game's logging call: formats into a 16,384-byte buffer (so at most 16,383 characters) and writes it
// to the Android log with debug priority under the tag "main".
void LOG(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Whether lines may show addresses (method ids and the like); on unless a host whose runs must print the same log
// turns it off.
void setAddressesShown(bool shown);
bool addressesShown();

} // namespace GNLOG
