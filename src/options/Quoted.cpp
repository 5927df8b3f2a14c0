#include "options/Quoted.h"

namespace velmira::options {
namespace {

// The most characters of a user's text that a message repeats.
constexpr std::size_t kShownCharacters = 40;

}  // namespace

std::string Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "«";
    std::size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0u) != 0x80u && characters++ == kShownCharacters) {
            out += "…";
            break;
        }
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += "»";
    return out;
}

}  // namespace velmira::options
