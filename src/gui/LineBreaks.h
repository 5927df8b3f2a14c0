#pragma once
// Texts cross between the core and Qt here. The core holds UTF-8 with line
// breaks as carriage return + line feed; Qt's text boxes hold a QString whose
// line breaks are "\n" (or U+2029 / U+2028 in a selection or a soft break).
#include <QString>
#include <string>
#include <string_view>

namespace velmira {

// A core text for a Qt widget: every CR LF becomes "\n".
QString FromCoreText(std::string_view text);

// A text box's text for the core, its line breaks as ToCoreLineBreaks
// (core/LineBreaks.h) makes them. Given a box's raw text
// (QTextDocument::toRawText), it is the text as typed.
std::string ToCoreText(const QString& text);

// A caption for a label: UTF-8 to QString, no line-break rewriting.
QString FromUtf8(std::string_view text);

}  // namespace velmira
