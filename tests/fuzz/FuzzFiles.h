#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace vexamat {

// The readers under test take paths: one temporary folder per fuzzing process, in which each
// input is written before it is read.
class FuzzFiles {
public:
    static QString write(const QString& name, const QByteArray& content) {
        static QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
        return path;
    }

    static QByteArray bytes(const std::uint8_t* data, std::size_t size) {
        return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    }

    // An input that stands for several files: the parts between the separator lines.
    static QList<QByteArray> parts(const QByteArray& input, int count) {
        static const QByteArray separator("\n====\n");
        QList<QByteArray> out;
        qsizetype from = 0;
        while (out.size() < count - 1) {
            const qsizetype at = input.indexOf(separator, from);
            if (at < 0)
                break;
            out << input.mid(from, at - from);
            from = at + separator.size();
        }
        out << input.mid(from);
        while (out.size() < count)
            out << QByteArray();
        return out;
    }
};

} // namespace vexamat
