#pragma once

#include "core/files/RegistrationDocument.h"

#include <QString>

namespace vexamat {

struct AppState;

// The side files of the norm kinds, written from and read into the state's norm inputs
// (AppState::normInputs), whether the norm windows were ever opened or not. Reading does what
// the kind's window would: the activity norm and the ketogenic norm are made anew from what
// was read. Then the views hear of it through normInputsRead.
class NormSideFiles {
public:
    // The handler of a norm kind of RegistrationDocument::sideFileKinds(); an empty one for
    // any other kind. state is not owned and must outlive the handler.
    static RegistrationDocument::SideFileHandler handler(const QString& normKind, AppState& state);
};

} // namespace vexamat
