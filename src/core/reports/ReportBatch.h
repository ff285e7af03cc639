#pragma once

#include "core/files/RegistrationReader.h"
#include "core/reports/Report.h"
#include "core/reports/ReportOptions.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vexamat {

struct AppState;

// The printed report of many registrations, one after the other: each file is opened with
// its norm into a working state through RegistrationReader, and its report is built with
// the report window's choices, as the report of the open registration is.
class ReportBatch {
public:
    // The report window's choices.
    struct Choices {
        ReportOptions options;
        QString title;     // "Utskriftsrubrik"
        bool pies = false; // "Cirkeldiagram"
        bool info = false; // "Info om denna beräkning": the note beside the registration
    };
    // Where one registration's report goes.
    struct Target {
        QString source; // the ".vexa" file
        QString path;   // the report file
        bool exists = false;
        bool overwrite = false; // the caller's answer when the file exists
    };

    // The state's food tables must be open and its names, nutrient selection, meal settings
    // and norm set as the report window has them (the norm is that of a file without a
    // ".norm"); it must outlive the batch and is the batch's to change.
    ReportBatch(AppState& state, const Choices& choices);

    // Opens the registration and builds its report. False with the reason, naming the file,
    // when it cannot be read. As opening does, a save of it that was killed half way is
    // finished or cleared first. warnings gets what was found so, and what was read with a
    // remark (foods no table has, what did not fit, amounts out of bounds).
    bool build(const QString& path, Report* report, QString* problem,
               QStringList* warnings = nullptr);

    // Where each file's report goes in the folder: the file's name with the suffix; a name
    // that two files of the batch would share gets " (2)", " (3)", ... after it.
    static QList<Target> targets(const QStringList& files, const QString& folder,
                                 const QString& suffix);

private:
    AppState& m_state;
    Choices m_choices;
    RegistrationReader m_reader;
    QString m_owner;
};

} // namespace vexamat
