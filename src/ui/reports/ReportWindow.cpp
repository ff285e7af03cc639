/*
 * Turns the choices of the print dialog into a Report and sends it to a print preview or to an
 * export file. options() maps the radio groups and check boxes to ReportOptions for the day and
 * meal current in the state. buildReport() runs ReportLineBuilder on those options and adds the
 * header, the pie flag and the optional information lines. ButtonSkrivClick builds the report on
 * each press and picks preview or writeFile from "Skriv till fil". The file-type group and the pie
 * box start disabled, and CheckBox1Click keeps them in step with that box.
 */
#include "ui/reports/ReportWindow.h"

#include "core/AppState.h"
#include "core/reports/ReportLineBuilder.h"
#include "core/reports/ReportOwner.h"
#include "output/ReportExport.h"
#include "output/ReportRenderer.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/norms/RadioGroup.h"
#include "ui/reports/ReportPreview.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexamat {

namespace {

// Returns the same pointer it was given, so that creating and naming a widget fit in one
// expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The caption is read as UTF-8 because captions hold Swedish letters such as "ä"; the object name
// is plain Latin-1.
QCheckBox* checkBox(const char* name, const char* caption, bool checked, QWidget* parent) {
    auto* box = named(new QCheckBox(QString::fromUtf8(caption), parent), name);
    box->setChecked(checked);
    return box;
}

} // namespace

ReportWindow::ReportWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(QStringLiteral("Välj typ av utskrift"));

    // The caption order matters: options() casts the selected index straight to
    // ReportOptions::What.
    RadioGroup1 =
        new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Vad ska skrivas ut?"),
                       {QStringLiteral("Aktuell måltid"), QStringLiteral("Aktuell dag"),
                        QStringLiteral("Alla dagar")},
                       0, this);
    // As with RadioGroup1, the four captions map by position onto ReportOptions::Detail.
    RadioGroup2 = new RadioGroup(
        QStringLiteral("RadioGroup2"), QStringLiteral("Hur detaljerad ska utskriften vara?"),
        {QStringLiteral("Alla livsmedel i detalj"), QStringLiteral("Endast måltidssummor"),
         QStringLiteral("Endast dagsummor"), QStringLiteral("Endast periodsumma")},
        0, this);
    CheckBoxDiagram = checkBox("CheckBoxDiagram", "Stapeldiagram", true, this);
    CheckBoxFettsammansattning =
        checkBox("CheckBoxFettsammansattning", "Skriv fettsammansättning", true, this);
    CheckBoxKomprimerad = checkBox("CheckBoxKomprimerad", "Komprimerad utskrift", false, this);
    CheckBoxPersonInfo = checkBox("CheckBoxPersonInfo", "Info om denna beräkning", false, this);
    CheckBox1 = checkBox("CheckBox1", "Skriv till fil", false, this);
    CheckBox1->setToolTip(QStringLiteral(
        "Utskriften läggs i en så kallad RTF-fil som sedan kan  öppnas t.ex. med Word"));
    // writeFile casts this group's index to ReportExport::Format, so the captions must keep the
    // order of that enum; disabled until file output is chosen.
    RadioGroup3 =
        new RadioGroup(QStringLiteral("RadioGroup3"), QStringLiteral("Vilken typ av fil?"),
                       {QStringLiteral("Acrobat Reader (PDF)"), QStringLiteral("Word (RTF)"),
                        QStringLiteral("Excel"), QStringLiteral("Internet (HTML)")},
                       0, this);
    RadioGroup3->setEnabled(false);
    CheckBoxCirkeldiagram = checkBox("CheckBoxCirkeldiagram", "Cirkeldiagram", false, this);
    CheckBoxCirkeldiagram->setEnabled(false);
    EditRubrik = named(new QLineEdit(this), "EditRubrik");
    ButtonSkriv = named(new QPushButton(QStringLiteral("Skriv"), this), "ButtonSkriv");

    // Column 0 holds the two radio groups and column 1 holds the check boxes above the file
    // options; the heading label and its field span both columns in rows 2 and 3, and Skriv sits
    // in row 4, column 1.
    auto* layout = new QGridLayout(this);
    layout->addWidget(RadioGroup1, 0, 0);
    layout->addWidget(RadioGroup2, 1, 0);
    auto* boxes = new QVBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{CheckBoxDiagram, CheckBoxFettsammansattning,
                                         CheckBoxKomprimerad, CheckBoxPersonInfo, CheckBox1})
        boxes->addWidget(w);
    boxes->addStretch();
    layout->addLayout(boxes, 0, 1);
    auto* file = new QVBoxLayout;
    file->addWidget(RadioGroup3);
    file->addWidget(CheckBoxCirkeldiagram);
    layout->addLayout(file, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Utskriftsrubrik"), this), 2, 0, 1, 2);
    layout->addWidget(EditRubrik, 3, 0, 1, 2);
    layout->addWidget(ButtonSkriv, 4, 1);

    // clicked fires only on user activation or click(), not on setChecked, so only those run
    // CheckBox1Click.
    connect(CheckBox1, &QCheckBox::clicked, this, &ReportWindow::CheckBox1Click);
    connect(ButtonSkriv, &QPushButton::clicked, this, &ReportWindow::ButtonSkrivClick);
}

void ReportWindow::CheckBox1Click() {
    const bool toFile = CheckBox1->isChecked();
    RadioGroup3->setEnabled(toFile);
    CheckBoxCirkeldiagram->setEnabled(toFile);
    // Checking file output also checks the pies and unchecking clears them, so a preview never
    // gets pies.
    CheckBoxCirkeldiagram->setChecked(toFile);
}

ReportOptions ReportWindow::options() const {
    ReportOptions options;
    options.what = ReportOptions::What(RadioGroup1->index());
    options.detail = ReportOptions::Detail(RadioGroup2->index());
    // Day and meal are read when the report is built, so it follows whatever is current when Skriv
    // is pressed, not when the window opened.
    options.day = m_state.CurrentDay;
    options.meal = m_state.CurrentMeal;
    options.bars = CheckBoxDiagram->isChecked();
    options.fatComposition = CheckBoxFettsammansattning->isChecked();
    options.compressed = CheckBoxKomprimerad->isChecked();
    return options;
}

Report ReportWindow::buildReport() const {
    Report report = ReportLineBuilder(m_state).build(options());
    // The owner data is read again from DataDir on every build and combined with the heading typed
    // in EditRubrik.
    report.headerText =
        ReportOwner::headerText(EditRubrik->text(), ReportOwner::read(m_state.DataDir));
    // Pies are offered only when printing to a file: the box follows "Skriv till fil".
    report.pies = CheckBoxCirkeldiagram->isChecked();
    report.showInfo = CheckBoxPersonInfo->isChecked();
    // The information lines are filled only when asked for; otherwise infoLines keeps the Report's
    // default.
    if (report.showInfo)
        report.infoLines = m_state.note.lines();
    return report;
}

void ReportWindow::ButtonSkrivClick() {
    const Report report = buildReport();
    if (CheckBox1->isChecked())
        writeFile(report);
    else
        preview(report);
}

void ReportWindow::preview(const Report& report) {
    // The lambda captures the report by value, so the paint callback holds its own copy and does
    // not rely on the caller's reference.
    ReportPreview::show(this, ReportRenderer::pageLayout(), [report](QPagedPaintDevice& device) {
        ReportRenderer(report).print(device);
    });
}

void ReportWindow::writeFile(const Report& report) {
    // The index maps by position onto Format; RadioGroup3 starts at 0, so PDF is the default.
    const auto format = ReportExport::Format(RadioGroup3->index());
    QString path = m_dialogs.saveFileName(this, QStringLiteral("Spara utskriften"),
                                          ReportExport::defaultPath(m_state.InitDir, format),
                                          ReportExport::fileFilter(format));
    if (path.isEmpty())
        return;
    // A suffix is added only when the name has none: "rapport" becomes "rapport." plus the
    // format's suffix, while "rapport.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + ReportExport::suffix(format);
    QString error;
    // write fills error only on failure; success shows no message.
    if (!ReportExport::write(report, format, path, &error))
        m_dialogs.message(this, error, Dialogs::Icon::Error);
}

} // namespace vexamat
