#pragma once

#include <string>
#include <string_view>

namespace ic {

// MD5 (RFC 1321) of the save digests. Not for security: it only has to match the
// digests that earlier versions of the game wrote.
class Md5 {
public:
    // 32 upper-case hexadecimal digits; empty (and logged) if the digest is refused,
    // as on a system whose crypto policy bans MD5.
    static std::string HexUpper(std::string_view bytes);
};

}  // namespace ic
