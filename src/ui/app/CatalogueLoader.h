#pragma once

#include "core/catalogue/CatalogueRead.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;

namespace vexamat {

// Reads the food tables on a thread of its own while the windows are made and shown, and
// tells when it is done. Ending it before then stops the read.
class CatalogueLoader : public QObject {
    Q_OBJECT
public:
    explicit CatalogueLoader(QObject* parent = nullptr);
    ~CatalogueLoader() override;

    void start(const QString& databasePath);
    // Waits for the read and hands it over; once only.
    CatalogueRead take();

Q_SIGNALS:
    // On the thread that started the read, once it is done.
    void finished();

private:
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_cancel{false};
    CatalogueRead m_read;
};

} // namespace vexamat
