#include "storage/SavedInputs.h"

namespace velmira {
namespace {

class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : s_(bytes) {}

    // Reads the next field; false when the end of the file comes first.
    bool Next(std::string& field) {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
        if (pos_ >= s_.size()) return false;
        field.clear();
        if (s_[pos_] == '"') {
            const std::size_t close = s_.find('"', pos_ + 1);
            if (close == std::string_view::npos) {  // unterminated: the rest of the file
                field.assign(s_.substr(pos_ + 1));
                pos_ = s_.size();
                return true;
            }
            field.assign(s_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            SkipToNextField();
            return true;
        }
        std::size_t end = pos_;
        while (end < s_.size() && !IsDelimiter(s_[end])) ++end;
        std::size_t last = end;
        while (last > pos_ && (s_[last - 1] == ' ' || s_[last - 1] == '\t')) --last;
        field.assign(s_.substr(pos_, last - pos_));
        pos_ = end;
        SkipDelimiter();
        return true;
    }

private:
    static bool IsDelimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }

    // After a closing quote: whatever stands before the next delimiter is not
    // part of any field (the writer never puts anything there).
    void SkipToNextField() {
        while (pos_ < s_.size() && !IsDelimiter(s_[pos_])) ++pos_;
        SkipDelimiter();
    }

    void SkipDelimiter() {
        if (pos_ >= s_.size()) return;
        if (s_[pos_] == ',') {
            ++pos_;
        } else if (s_[pos_] == '\r') {
            ++pos_;
            if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
        } else if (s_[pos_] == '\n') {
            ++pos_;
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string EncodeSavedInputs(std::string_view text1, std::string_view text2) {
    std::string line;
    line.reserve(text1.size() + text2.size() + 7);
    line += '"';
    line += text1;
    line += "\",\"";
    line += text2;
    line += "\"\r\n";
    return line;
}

SavedTexts DecodeSavedInputs(std::string_view bytes) {
    SavedTexts texts;
    FieldReader reader(bytes);
    if (reader.Next(texts.Text1)) reader.Next(texts.Text2);
    return texts;
}

SavedTexts ReadSavedInputs(SavedInputsFile& file) {
    SavedInputsFile::ReadResult result = file.Read();
    switch (result.status) {
        case SavedInputsFile::ReadStatus::Ok:
            return DecodeSavedInputs(result.bytes);
        case SavedInputsFile::ReadStatus::NotFound:
            file.CreateEmpty();
            return {};
        case SavedInputsFile::ReadStatus::Failed:
            break;
    }
    return {};
}

void WriteSavedInputs(SavedInputsFile& file, std::string_view text1, std::string_view text2) {
    file.Replace(EncodeSavedInputs(text1, text2));
}

}  // namespace velmira
