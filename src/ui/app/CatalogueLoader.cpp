#include "ui/app/CatalogueLoader.h"

#include "core/catalogue/FoodCatalogue.h"

#include <QThread>

namespace vexamat {

CatalogueLoader::CatalogueLoader(QObject* parent) : QObject(parent) {}

CatalogueLoader::~CatalogueLoader() {
    if (m_thread) {
        m_cancel = true;
        m_thread->wait();
    }
}

void CatalogueLoader::start(const QString& databasePath) {
    m_thread.reset(QThread::create(
        [this, databasePath] { m_read = FoodCatalogue::readTables(databasePath, m_cancel); }));
    connect(m_thread.get(), &QThread::finished, this, &CatalogueLoader::finished);
    // Below the window's own thread, which makes and shows the windows meanwhile, where the
    // system schedules by priority (Linux's ordinary threads do not).
    m_thread->start(QThread::LowestPriority);
}

CatalogueRead CatalogueLoader::take() {
    if (m_thread)
        m_thread->wait();
    return std::move(m_read);
}

} // namespace vexamat
