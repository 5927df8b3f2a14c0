// The saved inputs reader on any file content, and the writer and reader
// together. Checked on every input:
//  - reading never fails, and each text it gives is a piece of the file;
//  - reading again what was just read, written out, gives it back when the
//    texts hold no double quote (the format has no escape for one),
//    whatever follows the line in the file;
//  - a file that holds only the first field gives that text and an empty one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "storage/SavedInputs.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view bytes) {
    std::fprintf(stderr, "saved inputs: %s, input of %zu bytes:", what, bytes.size());
    for (char c : bytes) std::fprintf(stderr, " %02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
    std::fprintf(stderr, "\n");
    std::abort();
}

std::string WithoutQuotes(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c != '"') out.push_back(c);
    }
    return out;
}

void CheckRoundTrip(const std::string& text1, const std::string& text2, std::string_view rest,
                    std::string_view input) {
    const std::string line = velmira::EncodeSavedInputs(text1, text2);
    if (line.size() != text1.size() + text2.size() + 7) Fail("written line has the wrong length", input);
    velmira::SavedTexts back = velmira::DecodeSavedInputs(line);
    if (back.Text1 != text1 || back.Text2 != text2) Fail("written texts do not read back", input);
    back = velmira::DecodeSavedInputs(line + std::string(rest));
    if (back.Text1 != text1 || back.Text2 != text2) Fail("what follows the line changed the texts", input);

    const std::string first = '"' + text1 + "\"\r\n";
    back = velmira::DecodeSavedInputs(first);
    if (back.Text1 != text1 || !back.Text2.empty()) Fail("a file with the first field only", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const velmira::SavedTexts texts = velmira::DecodeSavedInputs(bytes);
    if (texts.Text1.size() + texts.Text2.size() > bytes.size()) Fail("texts longer than the file", bytes);
    if (!texts.Text1.empty() && bytes.find(texts.Text1) == std::string_view::npos) Fail("Text1 is not in the file", bytes);
    if (!texts.Text2.empty() && bytes.find(texts.Text2) == std::string_view::npos) Fail("Text2 is not in the file", bytes);

    // What was read, saved again (double quotes taken out).
    CheckRoundTrip(WithoutQuotes(texts.Text1), WithoutQuotes(texts.Text2), bytes, bytes);

    // Any two texts: the input split at a point chosen by its first byte.
    if (size > 0) {
        const std::string_view body = bytes.substr(1);
        const std::size_t cut = static_cast<std::size_t>(data[0]) % (body.size() + 1);
        CheckRoundTrip(WithoutQuotes(body.substr(0, cut)), WithoutQuotes(body.substr(cut)), body.substr(cut), bytes);
    }
    return 0;
}
