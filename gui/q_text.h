// Text at the edge between the program and Qt: the program's texts are
// Windows-1252 bytes that may carry UTF-8 runs (file names, XMP), Qt's are
// Unicode; file names are the file system's bytes.
#pragma once
#include <QFile>
#include <QString>
#include <string>
#include <string_view>

#include "core/e_encoding.h"

inline QString ToQt(std::string_view aText) {
  const std::string utf8 = ShownAsUtf8(aText);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string FromQt(const QString& aText) {
  const QByteArray utf8 = aText.toUtf8();
  return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

inline QString PathToQt(const std::string& aPath) {
  return QFile::decodeName(QByteArray(aPath.data(), static_cast<qsizetype>(aPath.size())));
}

inline std::string PathFromQt(const QString& aPath) {
  const QByteArray bytes = QFile::encodeName(aPath);
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
