#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// Internationalised domain names (RFC 3492), for the code points up to U+FFFF.

namespace quelt::util::utf8str {

class PunycodeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// "München" becomes "xn--mnchen-3ya"; an ASCII label stays as it is. Throws PunycodeException.
std::string encodeLabel(std::string_view label);

/// A label that does not start with "xn--" stays as it is. Throws PunycodeException.
std::string decodeLabel(std::string_view label);

/// Transforms each label of a domain name or, behind the last '@', of an e-mail address.
std::string transformDomain(std::string_view text, const std::function<std::string(std::string_view)>& transformLabel);

/// On failure `encoded` is empty.
bool encodeDomain(std::string_view text, std::string& encoded);

/// On failure `decoded` is the text itself.
bool tryDecodeDomain(std::string_view text, std::string& decoded);

}  // namespace quelt::util::utf8str
