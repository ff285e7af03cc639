#pragma once

#include <QString>
#include <QTemporaryDir>

namespace vexamat {

// A real small disk (tmpfs) that a test fills to the last byte, to see what a write does
// when the disk is full. Mounting needs root; without it isMounted() is false and why()
// says why, for the test to skip.
class FullDisk {
public:
    explicit FullDisk(int kilobytes = 256);
    ~FullDisk(); // unmounts

    bool isMounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const;

    // Takes every free byte with a filler file; release() gives them back.
    void fill();
    void release();
    // Mounts the disk again read-only, with what it holds; false when that fails.
    bool makeReadOnly();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};

} // namespace vexamat
