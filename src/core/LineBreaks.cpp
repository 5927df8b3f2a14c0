#include "core/LineBreaks.h"

namespace velmira {

void ToCoreLineBreaks(std::string_view text, std::string& typed) {
    typed.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("\r\n") || rest.starts_with("\u2028") || rest.starts_with("\u2029")) {
            typed += "\r\n";
            i += rest[0] == '\r' ? 1 : 2;
        } else if (rest[0] == '\n') {
            typed += "\r\n";
        } else {
            typed += rest[0];
        }
    }
}

std::string ToCoreLineBreaks(std::string_view text) {
    std::string typed;
    ToCoreLineBreaks(text, typed);
    return typed;
}

}  // namespace velmira
