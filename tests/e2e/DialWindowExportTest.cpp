// The dial's window exports the dial it shows with the bytes velmira-cli
// dial writes for the same options: the three dials of docs/dial.md in
// every format, chosen and saved through the window's own export (its file
// dialog, its file written whole), on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gui/QtDialWindow.h"
#include "testing/MemoryFile.h"

// For the sanitizer build: fontconfig, which cairo asks for the PDF's font,
// keeps a few blocks of its configuration it never frees (LeakSanitizer
// reads this hook of its own; other builds never call it).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace velmira {
namespace {

std::string Quoted(const std::string& arg) { return "'" + arg + "'"; }

std::string CliDial(const std::vector<std::string>& args, const std::string& format) {
    std::string command = std::string(VELMIRA_CLI) + " dial";
    for (const std::string& a : args) command += " " + Quoted(a);
    command += " --format " + format + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 65536> buffer{};
    for (std::size_t n; pipe && (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) {
        out.append(buffer.data(), n);
    }
    return out;
}

std::string Slurp(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(DialWindowExport, TheDocsThreeDialsInEveryFormatAreVelmiraClisBytes) {
    // clang-format off
    const std::vector<std::vector<std::string>> dials{
        {"--lat", "44.49", "--lon", "11.34", "--tz", "Europe/Rome", "--style", "70", "--width", "500", "--height",
         "400", "--foot-y", "40", "--lines", "true,date,equinoctial,substyle", "--hour-step", "30"},
        {"--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--declination", "20", "--inclination", "90",
         "--style", "100", "--width", "600", "--height", "450", "--foot-x", "320", "--foot-y", "440", "--lines",
         "true,mean,italian,babylonian,date,horizon,substyle"},
        {"--lat", "45.07", "--lon", "7.69", "--tz", "Europe/Rome", "--declination", "-35", "--inclination", "90",
         "--style", "300", "--width", "2000", "--height", "1500", "--foot-x", "850", "--foot-y", "1420", "--lines",
         "true,italian,babylonian,date,horizon,substyle", "--paper", "A3"},
    };
    // clang-format on
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const std::vector<std::string>& args : dials) {
        SCOPED_TRACE(args[1]);
        testing::MemoryFile file;
        dialwindow::DialSession session(file, [] { return 2026; });
        const dialwindow::DialSession::Started started = session.Start(args);
        QtDialWindow window(session, started.Inputs, [] {
            return dialwindow::ClockNow{std::chrono::year{2026} / 6 / 21, 12 * 3600, 0};
        });
        window.show();
        auto* format = qobject_cast<QComboBox*>(window.BoxOf("--format"));
        ASSERT_NE(format, nullptr);
        QPushButton* exportButton = nullptr;
        for (QPushButton* b : window.findChildren<QPushButton*>()) {
            if (b->text().startsWith(QStringLiteral("Esporta"))) exportButton = b;
        }
        ASSERT_NE(exportButton, nullptr);
        for (const char* word : {"svg", "pdf", "dxf", "json", "csv"}) {
            SCOPED_TRACE(word);
            format->setCurrentIndex(format->findData(QString::fromLatin1(word)));
            emit format->activated(format->currentIndex());
            exportButton->click();
            QFileDialog* dialog = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = window.findChild<QFileDialog*>()) != nullptr; }));
            const QString path =
                folder.filePath(QString::fromStdString(args[1]) + QLatin1Char('.') + QString::fromLatin1(word));
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<QFileDialog*>() == nullptr; }));
            const std::string expected = CliDial(args, word);
            ASSERT_FALSE(expected.empty());
            EXPECT_TRUE(Slurp(path) == expected) << Slurp(path).size() << " bytes, velmira-cli " << expected.size();
        }
    }
}

}  // namespace
}  // namespace velmira
