/*
 * Builds the body of a form post by encoding names and values byte by byte, so that the "=" and
 * "&" that join them cannot occur inside them.
 */
#include "engine/net/Form.h"

#include <fmt/core.h>

#include <cctype>

namespace engine {

std::string formEncoded(std::string_view text) {
    constexpr std::string_view plainMarks = "-._~";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // Bytes from 0x80 up are escaped whatever isalnum() says of them in the current locale: in
        // UTF-8, "é" becomes "%C3%A9".
        if ((byte < 0x80 && std::isalnum(byte) != 0) ||
            plainMarks.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        body += (body.empty() ? "" : "&") + formEncoded(name) + "=" + formEncoded(value);
    }
    return body;
}

} // namespace engine
