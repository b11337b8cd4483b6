/*
 * Hashes the bytes with OpenSSL in one call and spells the digest as upper-case hex text. A
 * refused digest is logged and gives an empty string.
 */
#include "platform/core/Md5.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include "platform/core/Log.h"

namespace ic {

std::string Md5::HexUpper(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        // The refusal stays on OpenSSL's error queue unless it is taken off.
        ERR_clear_error();
        Log::Error("[Md5] The MD5 digest is not available.");
        return {};
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first, so the byte 0x3A becomes "3A" and leading zeros are kept.
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0F];
    }
    return text;
}

}  // namespace ic
