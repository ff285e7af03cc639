#include "core/files/RegistrationReader.h"

#include "core/AppState.h"
#include "core/files/NormFile.h"
#include "core/norms/NormActivation.h"

#include <QFileInfo>

namespace vexamat {

RegistrationReader::RegistrationReader(AppState& state)
    : m_state(state), m_startNorm(state.norm), m_startSettings(state.settings),
      m_startCarbohydrate(state.carbohydrate), m_lookup(state) {}

RegistrationFile::ReadResult RegistrationReader::read(const QString& path) {
    // Where each meal's rows end, so that emptying the registration passes over the rows
    // the file before left empty (most of its 18,900) instead of emptying them again.
    for (int d = 0; d < Registration::kDays; ++d)
        for (int m = 0; m < Registration::kMeals; ++m)
            m_state.registration.filledExtent(d, m);
    m_state.norm = m_startNorm;
    m_state.settings = m_startSettings;
    m_state.carbohydrate = m_startCarbohydrate;
    m_state.NewRegistration();

    // As the program opens it: the norm beside the file first, then the file.
    const QString normPath = RegistrationFile::withExtension(path, QStringLiteral(".norm"));
    if (QFileInfo::exists(normPath))
        NormFile::read(normPath, m_state.norm);
    NormActivation::ComputeNormEnergyShares(m_state.norm);
    return RegistrationFile::read(path, m_state, m_lookup);
}

} // namespace vexamat
