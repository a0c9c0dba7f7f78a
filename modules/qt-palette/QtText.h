// QtText.h - conversions between the host's wide strings and Qt's strings.
#pragma once

#include <zrparameter/platform/ZrString.h>

#include <QString>

inline QString toQString(const ZrString& text) {
    return QString::fromWCharArray(text.kwszPtr(), text.length());
}

inline ZrString toZrString(const QString& text) {
    return ZrString(text.toStdWString().c_str());
}

// Text from a plug-in or the user as a tooltip that shows it literally. Qt guesses
// whether a tooltip is rich text, so an escaped text alone could still be read as
// markup (or show its entities); in a paragraph of its own it is always rich text
// that shows the original characters, line breaks kept. Paragraphs may be joined.
inline QString plainToolTip(const QString& text) {
    if (text.isEmpty())
        return QString();
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}
