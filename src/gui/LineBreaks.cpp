#include "gui/LineBreaks.h"

#include <QByteArray>
#include <QChar>

#include "core/LineBreaks.h"

namespace velmira {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString FromCoreText(std::string_view text) {
    QString result = FromUtf8(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

std::string ToCoreText(const QString& text) { return ToCoreLineBreaks(text.toUtf8().toStdString()); }

}  // namespace velmira
