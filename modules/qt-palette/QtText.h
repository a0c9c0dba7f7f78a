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
