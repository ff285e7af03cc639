/*
 * Packs what is needed to bring back an unsaved registration into one UTF-8 text file, and reads
 * it back. The file has a header line, a title line, then three counted sections in a fixed order:
 * note, norm and registration. encode builds the text, write stores it through SafeFileWriter,
 * read opens and decodes it, and restore loads the norm and then the registration into the state.
 * decode accepts only the exact shape encode produces. setAside moves a damaged file out of the
 * way under a time-stamped name.
 */
#include "core/files/RecoveryFile.h"

#include "core/AppState.h"
#include "core/files/FoodLookup.h"
#include "core/files/NormFile.h"
#include "core/files/SafeFileWriter.h"
#include "core/norms/NormActivation.h"
#include "core/registration/MealPickLists.h"
#include "core/registration/RegistrationSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vexamat {

namespace {

const QString kHeader = QStringLiteral("Vexamat återställning 1");
const QString kNoteSection = QStringLiteral("anteckning");
const QString kNormSection = QStringLiteral("norm");
const QString kRegistrationSection = QStringLiteral("registrering");

// The count in the head line lets takeSection find where a section ends, whatever its lines
// contain; a note of "a" and "b" becomes "anteckning 2", "a", "b".
void appendSection(QString& out, const QString& name, const QStringList& lines) {
    out += name + QLatin1Char(' ') + QString::number(lines.size()) + QLatin1Char('\n');
    for (const QString& line : lines) {
        out += line;
        out += QLatin1Char('\n');
    }
}

// Reads "name COUNT" at lines[at] and the COUNT lines after it; false when they are not there.
bool takeSection(const QStringList& lines, qsizetype& at, const QString& name,
                 QStringList* section) {
    if (at >= lines.size())
        return false;
    const QString head = lines.at(at);
    if (!head.startsWith(name + QLatin1Char(' ')))
        return false;
    bool ok = false;
    // The count is the text after the name and its space, so "norm 3" gives 3; it may not reach
    // past the last line, so with 10 lines and at = 4 at most 5 lines can follow.
    const qsizetype count = head.mid(name.size() + 1).toLongLong(&ok);
    if (!ok || count < 0 || count > lines.size() - at - 1)
        return false;
    *section = lines.mid(at + 1, count);
    // Moves past the head line and the section's lines, so the next section must start right
    // after.
    at += count + 1;
    return true;
}

} // namespace

QByteArray RecoveryFile::encode(const AppState& state, const QStringList& noteLines) {
    Contents contents;
    contents.title = state.RegistrationTitle;
    contents.noteLines = noteLines;
    contents.normLines = NormFile::lines(state.norm);
    // The registration's date line is left empty here.
    contents.registrationLines = RegistrationFile::lines(state, QString());
    return encode(contents);
}

QByteArray RecoveryFile::encode(const Contents& contents) {
    QString out;
    out.reserve(64 * contents.registrationLines.size() + 4096);
    out += kHeader + QLatin1Char('\n');
    // A title is one line; a line break in it would shift every section after it.
    out += QString(contents.title).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('\n');
    appendSection(out, kNoteSection, contents.noteLines);
    appendSection(out, kNormSection, contents.normLines);
    appendSection(out, kRegistrationSection, contents.registrationLines);
    return out.toUtf8();
}

bool RecoveryFile::decode(const QByteArray& bytes, Contents* contents) {
    // Text that ends in a line feed splits into a last empty piece: "a\nb\n" gives "a", "b" and
    // "".
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // Every line ends in a line feed: a file cut short has no empty last piece.
    if (lines.size() < 2 || !lines.last().isEmpty())
        return false;
    lines.removeLast();
    if (lines.first() != kHeader)
        return false;
    // Read into a local copy, so that contents is changed only when the whole file is well formed.
    Contents read;
    read.title = lines.at(1);
    qsizetype at = 2;
    // The sections must come in this order, and any line after the last one makes the file
    // damaged.
    if (!takeSection(lines, at, kNoteSection, &read.noteLines) ||
        !takeSection(lines, at, kNormSection, &read.normLines) ||
        !takeSection(lines, at, kRegistrationSection, &read.registrationLines) ||
        at != lines.size())
        return false;
    *contents = std::move(read);
    return true;
}

bool RecoveryFile::write(const QString& path, const QByteArray& bytes, QString* error) {
    return SafeFileWriter::write(path, bytes, error);
}

RecoveryFile::ReadResult RecoveryFile::read(const QString& path) {
    ReadResult result;
    // No file leaves the result at its default status, with no error text.
    if (!QFileInfo::exists(path))
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = Status::Damaged;
        result.error = file.errorString();
        return result;
    }
    if (!decode(file.readAll(), &result.contents)) {
        result.status = Status::Damaged;
        result.error = QStringLiteral("Filen är ofullständig eller skadad.");
        return result;
    }
    result.status = Status::Ok;
    return result;
}

RegistrationFile::ReadResult RecoveryFile::restore(const Contents& contents, AppState& state) {
    // The norm is read and its energy shares computed before the registration is read inside the
    // session's restore step.
    NormFile::readLines(contents.normLines, state.norm);
    NormActivation::ComputeNormEnergyShares(state.norm);
    RegistrationFile::ReadResult result;
    // Reading and the title change both happen inside the session's restore call.
    RegistrationSession(state).restore([&] {
        FoodLookup lookup(state);
        result = RegistrationFile::readLines(contents.registrationLines, state, lookup);
        state.RegistrationTitle = contents.title;
    });
    // The meal pick lists are rebuilt from the registration only after the restore step has
    // finished.
    MealPickLists::rebuild(state.registration, state.MealTypeFoods);
    return result;
}

QString RecoveryFile::setAside(const QString& path, const QDateTime& now, QString* error) {
    const QFileInfo info(path);
    // The new name sits in the same directory: "base.ext" becomes "base-skadad-" plus the time as
    // yyyy-MM-dd-HHmmss, then ".ext", where base is everything before the last dot.
    const QString aside = info.dir().filePath(
        QStringLiteral("%1-skadad-%2.%3")
            .arg(info.completeBaseName(), now.toString(QStringLiteral("yyyy-MM-dd-HHmmss")),
                 info.suffix()));
    // When the rename fails the file stays where it was, the result is an empty path and error is
    // filled in if one was passed.
    if (!QFile::rename(path, aside)) {
        if (error)
            *error = QStringLiteral("Kan inte byta namn på %1.").arg(path);
        return {};
    }
    return aside;
}

} // namespace vexamat
