#include "app/SavedInputs.h"

#include "app/Messages.h"

namespace velmira {
namespace {

class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : s_(bytes) {}

    // Passes over what may stand before the data line of a file edited by
    // hand: a UTF-8 byte order mark, then blank lines.
    void SkipToDataLine() {
        if (s_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n')) {
            ++pos_;
        }
    }

    // Reads the next field; false when the end of the file comes first.
    bool Next(std::string& field) {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
        if (pos_ >= s_.size()) return false;
        field.clear();
        if (s_[pos_] == '"') {
            ReadQuoted(field);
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

    // From the opening quote: the text up to the closing one, a doubled quote
    // standing for one double quote of the text. Unterminated: the rest of
    // the file.
    void ReadQuoted(std::string& field) {
        ++pos_;
        for (;;) {
            const std::size_t quote = s_.find('"', pos_);
            if (quote == std::string_view::npos) {
                field.append(s_.substr(pos_));
                pos_ = s_.size();
                return;
            }
            field.append(s_.substr(pos_, quote - pos_));
            pos_ = quote + 1;
            if (pos_ >= s_.size() || s_[pos_] != '"') break;
            field += '"';
            ++pos_;
        }
        SkipToNextField();
    }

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
    const auto quoted = [&line](std::string_view text) {
        line += '"';
        for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos; text.remove_prefix(quote + 1)) {
            line += text.substr(0, quote + 1);
            line += '"';
        }
        line += text;
        line += '"';
    };
    quoted(text1);
    line += ',';
    quoted(text2);
    line += "\r\n";
    return line;
}

SavedTexts DecodeSavedInputs(std::string_view bytes) {
    SavedTexts texts;
    FieldReader reader(bytes);
    reader.SkipToDataLine();
    if (reader.Next(texts.Latitude)) reader.Next(texts.LongitudeDiff);
    return texts;
}

bool IsStartOfSavedLine(std::string_view bytes) {
    // Each step is what the writer writes next: a quoted text, a comma, a
    // quoted text, CR LF.
    std::size_t pos = 0;
    const auto quoted = [&]() {
        if (pos == bytes.size()) return true;
        if (bytes[pos++] != '"') return false;
        for (;;) {
            const std::size_t quote = bytes.find('"', pos);
            if (quote == std::string_view::npos) {
                pos = bytes.size();
                return true;
            }
            pos = quote + 1;
            if (pos == bytes.size() || bytes[pos] != '"') return true;  // the closing quote
            ++pos;                                                      // a doubled quote of the text
        }
    };
    const auto literal = [&](std::string_view text) {
        const std::string_view rest = bytes.substr(pos, text.size());
        pos += rest.size();
        return text.starts_with(rest);
    };
    return quoted() && literal(",") && quoted() && literal("\r\n") && pos == bytes.size();
}

LoadedInputs ReadSavedInputs(SavedInputsFile& file) {
    SavedInputsFile::ReadResult result = file.Read();
    LoadedInputs loaded;
    switch (result.status) {
        case SavedInputsFile::ReadStatus::Ok: break;
        case SavedInputsFile::ReadStatus::NotFound: file.CreateEmpty(); return loaded;
        case SavedInputsFile::ReadStatus::Failed: return loaded;
        case SavedInputsFile::ReadStatus::TooLarge:
            loaded.Refusal = messages::SavedFileTooLong(file.Location());
            return loaded;
    }
    SavedTexts texts = DecodeSavedInputs(result.bytes);
    if (texts.Latitude.size() > kBoxTextLimit || texts.LongitudeDiff.size() > kBoxTextLimit) {
        loaded.Refusal = messages::SavedFileTooLong(file.Location());
        return loaded;
    }
    static_cast<SavedTexts&>(loaded) = std::move(texts);
    return loaded;
}

std::optional<std::string> WriteSavedInputs(SavedInputsFile& file, std::string_view text1, std::string_view text2) {
    if (text1.size() > kBoxTextLimit || text2.size() > kBoxTextLimit) return messages::SaveTooLong(file.Location());
    if (const std::optional<FileFault> fault = file.Replace(EncodeSavedInputs(text1, text2))) {
        return messages::SaveFailed(file.Location(), *fault);
    }
    return std::nullopt;
}

}  // namespace velmira
