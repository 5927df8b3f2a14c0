// The saved inputs reader on any file content, and the writer and reader
// together. Checked on every input:
//  - reading never fails, and each text it gives is a piece of the file,
//    as it stands or with its double quotes doubled;
//  - any two texts, written out, read back exactly, whatever follows the
//    line in the file; the line is the two texts, each double quote in them
//    twice, and 7 bytes;
//  - a file that holds only the first field gives that text and an empty one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/SavedInputs.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view bytes) {
    std::fprintf(stderr, "saved inputs: %s, input of %zu bytes:", what, bytes.size());
    for (char c : bytes) std::fprintf(stderr, " %02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
    std::fprintf(stderr, "\n");
    std::abort();
}

std::string Doubled(std::string_view s) {
    std::string out;
    for (char c : s) {
        out.push_back(c);
        if (c == '"') out.push_back(c);
    }
    return out;
}

bool InFile(std::string_view bytes, const std::string& text) {
    return text.empty() || bytes.find(text) != std::string_view::npos ||
           bytes.find(Doubled(text)) != std::string_view::npos;
}

void CheckRoundTrip(std::string_view text1, std::string_view text2, std::string_view rest, std::string_view input) {
    const std::string line = velmira::EncodeSavedInputs(text1, text2);
    if (line != '"' + Doubled(text1) + "\",\"" + Doubled(text2) + "\"\r\n")
        Fail("written line is not the two texts", input);
    velmira::SavedTexts back = velmira::DecodeSavedInputs(line);
    if (back.Latitude != text1 || back.LongitudeDiff != text2) Fail("written texts do not read back", input);
    back = velmira::DecodeSavedInputs(line + std::string(rest));
    if (back.Latitude != text1 || back.LongitudeDiff != text2) Fail("what follows the line changed the texts", input);

    const std::string first = '"' + Doubled(text1) + "\"\r\n";
    back = velmira::DecodeSavedInputs(first);
    if (back.Latitude != text1 || !back.LongitudeDiff.empty()) Fail("a file with the first field only", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const velmira::SavedTexts texts = velmira::DecodeSavedInputs(bytes);
    if (texts.Latitude.size() + texts.LongitudeDiff.size() > bytes.size()) Fail("texts longer than the file", bytes);
    if (!InFile(bytes, texts.Latitude)) Fail("Text1 is not in the file", bytes);
    if (!InFile(bytes, texts.LongitudeDiff)) Fail("Text2 is not in the file", bytes);

    // What was read, saved again.
    CheckRoundTrip(texts.Latitude, texts.LongitudeDiff, bytes, bytes);

    // Any two texts: the input split at a point chosen by its first byte.
    if (size > 0) {
        const std::string_view body = bytes.substr(1);
        const std::size_t cut = static_cast<std::size_t>(data[0]) % (body.size() + 1);
        CheckRoundTrip(body.substr(0, cut), body.substr(cut), body.substr(cut), bytes);
    }
    return 0;
}
