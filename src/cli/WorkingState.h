#pragma once

#include <QString>

#include <memory>

class QTextStream;

namespace vexamat {
struct AppState;
}

// The state a command reads registrations into, as the program has it after start-up: the
// data folder (--data, else the program's) with its food tables, the nutrient names, the
// nutrient selection of nvval.txt, the meal settings of vexamat.para and the norm the
// program starts with. nullptr with the reason on err, after the command's name, when the
// data folder cannot be used.
std::unique_ptr<vexamat::AppState> openWorkingState(const QString& dataOption, const char* command,
                                                    QTextStream& err);
