#include "shell/MemoryWindow.h"

namespace velmira {

void MemoryWindow::SetCaption(Caption label, std::string_view text) {
    captions_[Index(label)].assign(text);
    ++writes_[Index(label)];
}

std::string MemoryWindow::Text(TextBox box) const { return texts_[box == TextBox::Text1 ? 0 : 1]; }

void MemoryWindow::SetText(TextBox box, std::string_view text) {
    texts_[box == TextBox::Text1 ? 0 : 1].assign(text);
}

void MemoryWindow::AppendDate(std::string_view label) { dates_.emplace_back(label); }

std::string MemoryWindow::SelectedDate() const {
    if (selected_ < 0 || static_cast<std::size_t>(selected_) >= dates_.size()) return {};
    return dates_[static_cast<std::size_t>(selected_)];
}

void MemoryWindow::SetLiveTimer(bool on) { timerOn_ = on; }

void MemoryWindow::ReportError(std::string_view message) { errors_.emplace_back(message); }

bool MemoryWindow::SelectDate(std::string_view label) {
    for (std::size_t i = 0; i < dates_.size(); ++i) {
        if (dates_[i] == label) {
            selected_ = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

}  // namespace velmira
