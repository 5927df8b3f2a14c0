// Long texts in the main window's boxes, on the offscreen platform: the load
// of a saved file holding one, a paste of one into Text1, and the "AVVIA"
// that saves it. The argument pairs are the text's length in bytes and
// whether it has a blank every five characters (1) or none at all (0).
//
// Run: build/release/bench/bench_text_boxes
//      build/release/bench/bench_text_boxes --benchmark_filter='/65536/0'
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTextEdit>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/PosixSavedInputsFile.h"
#include "app/MainForm.h"
#include "gui/QtMainWindow.h"
#include "testing/FixedClock.h"

namespace {

// A latitude text: "45.5N" over and over, or "45.5 " over and over. Neither
// reads as a number out of range, so "AVVIA" reports nothing.
std::string LongText(std::size_t length, bool blanks) {
    const char* unit = blanks ? "45.5 " : "45.5N";
    std::string text;
    text.reserve(length);
    while (text.size() < length) text.push_back(unit[text.size() % 5]);
    return text;
}

// The real saved inputs file, in a folder of its own.
class TempSavedInputs {
public:
    TempSavedInputs() {
        char folder[] = "/tmp/velmira-bench-XXXXXX";
        if (::mkdtemp(folder) == nullptr) std::abort();
        folder_ = folder;
        file_ = std::make_unique<velmira::PosixSavedInputsFile>(folder_ + "/Velmira.txt");
    }
    ~TempSavedInputs() {
        std::remove(file_->Path().c_str());
        std::remove(folder_.c_str());
    }
    TempSavedInputs(const TempSavedInputs&) = delete;
    TempSavedInputs& operator=(const TempSavedInputs&) = delete;

    velmira::PosixSavedInputsFile& File() { return *file_; }

private:
    std::string folder_;
    std::unique_ptr<velmira::PosixSavedInputsFile> file_;
};

struct Window {
    velmira::testing::FixedClock clock{"12:00:00"};
    TempSavedInputs saved;
    velmira::MainForm form{clock, saved.File()};
    velmira::QtMainWindow* window = nullptr;

    void Open() {
        window = new velmira::QtMainWindow(form, {});
        window->Load();
        window->show();
        QCoreApplication::processEvents();
    }
    void Close() {
        delete window;
        window = nullptr;
        QCoreApplication::processEvents();
    }
    QTextEdit* Text1() const { return window->findChild<QTextEdit*>(QStringLiteral("Text1")); }
};

void SetArguments(benchmark::internal::Benchmark* b) {
    // 4 KiB: the longest text still wrapped at word boundaries; 64 KiB: the
    // most a box holds (kBoxTextLimit).
    for (const long length : {4L << 10, 64L << 10}) {
        for (const long blanks : {0L, 1L}) b->Args({length, blanks});
    }
    b->ArgNames({"bytes", "blanks"})->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The main window's load and first showing, with the text in the saved file.
void LoadSavedText(benchmark::State& state) {
    Window w;
    const std::string text = LongText(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    w.saved.File().Replace(velmira::EncodeSavedInputs(text, "0"));
    for (auto _ : state) {
        w.Open();
        state.PauseTiming();
        w.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadSavedText)->Apply(SetArguments);

// A paste of the text into the emptied Text1, and the window's repaint.
void PasteIntoText1(benchmark::State& state) {
    Window w;
    w.saved.File().Replace(velmira::EncodeSavedInputs("", "0"));
    w.Open();
    const std::string text = LongText(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    QTextEdit* text1 = w.Text1();
    for (auto _ : state) {
        state.PauseTiming();
        text1->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        text1->paste();
        QCoreApplication::processEvents();
    }
    w.Close();
}
BENCHMARK(PasteIntoText1)->Apply(SetArguments);

// "AVVIA" with the text in Text1: the boxes read and the file saved.
void SaveWithAvvia(benchmark::State& state) {
    Window w;
    const std::string text = LongText(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    w.saved.File().Replace(velmira::EncodeSavedInputs(text, "0"));
    w.Open();
    auto* avvia = w.window->findChild<QPushButton*>(QStringLiteral("Command1"));
    for (auto _ : state) {
        avvia->click();
        QCoreApplication::processEvents();
    }
    w.Close();
}
BENCHMARK(SaveWithAvvia)->Apply(SetArguments);

// The offscreen platform's remark on every window shown goes unsaid.
QtMessageHandler standardHandler = nullptr;

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (standardHandler != nullptr) standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    standardHandler = qInstallMessageHandler(QuietOffscreen);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
