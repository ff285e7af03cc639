#pragma once

#include <QByteArray>
#include <QString>

namespace vexamat {

// Every file the program writes goes through here, whole or not at all: the bytes go to a
// temporary file beside the target, each write is checked, the file is synced, and only then
// does it replace the target. QSaveFile::commit() alone is not enough: Qt 6.4 reports success
// when its buffered data never reached a full disk, leaving an empty file in place of the old
// one. On failure the earlier file is untouched and the reason is given in Swedish.
class SafeFileWriter {
public:
    enum class Access { Default, OwnerOnly };
    struct Outcome {
        bool written = false;
        bool opened = false; // the temporary file could be made: the folder takes files
        QString reason;      // when not written
    };

    static Outcome save(const QString& path, const QByteArray& bytes,
                        Access access = Access::Default);
    // As save(): false with the reason in error (a sentence such as "Disken är full.") when any
    // byte did not reach the disk; the file at path is then as it was.
    static bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                      Access access = Access::Default);
    // The Swedish sentence for a failed system call's error number.
    static QString reason(int errorNumber);
};

} // namespace vexamat
