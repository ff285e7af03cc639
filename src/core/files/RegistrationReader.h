#pragma once

#include "core/diabetes/CarbohydrateSettings.h"
#include "core/files/FoodLookup.h"
#include "core/files/RegistrationFile.h"
#include "core/norms/ActiveNorm.h"
#include "core/norms/MealSettings.h"

#include <QString>

namespace vexamat {

struct AppState;

// Opens saved registrations one after another into a working state, as the program opens a
// registration without its windows: the norm saved beside the file (".norm") first, then the
// file itself. Every file starts from what the state held when the reader was made (its
// norm, meal settings and carbohydrate settings), so that a file without a ".norm", or of the
// oldest layout, never takes over what the file before it left. The foods are looked up once
// for all the files the reader opens.
//
// For the commands and for reading many files beside the program's own state, each in a
// state of its own: opening here is no undoable step and reads no norm window's side file.
class RegistrationReader {
public:
    // The state's food tables must be open; the state must outlive the reader.
    explicit RegistrationReader(AppState& state);

    // Empties the registration and reads the file and its norm. With status Failed, what
    // was read before the fault stays in the state.
    RegistrationFile::ReadResult read(const QString& path);

private:
    AppState& m_state;
    ActiveNorm m_startNorm;
    MealSettings m_startSettings;
    CarbohydrateSettings m_startCarbohydrate;
    FoodLookup m_lookup;
};

} // namespace vexamat
