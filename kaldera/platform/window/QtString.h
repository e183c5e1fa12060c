#pragma once

#include <QString>

#include <string>
#include <string_view>

// The layer's texts are UTF-8 strings; Qt's are QString.
inline QString ToQt(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string FromQt(const QString& s) {
    return s.toStdString();
}
