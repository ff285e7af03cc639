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

template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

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

    m_scopeChoice =
        new RadioGroup(QStringLiteral("scopeChoice"), QStringLiteral("Vad ska skrivas ut?"),
                       {QStringLiteral("Aktuell måltid"), QStringLiteral("Aktuell dag"),
                        QStringLiteral("Alla dagar")},
                       0, this);
    m_detailChoice = new RadioGroup(
        QStringLiteral("detailChoice"), QStringLiteral("Hur detaljerad ska utskriften vara?"),
        {QStringLiteral("Alla livsmedel i detalj"), QStringLiteral("Endast måltidssummor"),
         QStringLiteral("Endast dagsummor"), QStringLiteral("Endast periodsumma")},
        0, this);
    m_barChartBox = checkBox("barChartBox", "Stapeldiagram", true, this);
    m_fatCompositionBox = checkBox("fatCompositionBox", "Skriv fettsammansättning", true, this);
    m_compressedBox = checkBox("compressedBox", "Komprimerad utskrift", false, this);
    m_noteBox = checkBox("noteBox", "Info om denna beräkning", false, this);
    m_toFileBox = checkBox("toFileBox", "Skriv till fil", false, this);
    m_toFileBox->setToolTip(QStringLiteral(
        "Utskriften läggs i en så kallad RTF-fil som sedan kan  öppnas t.ex. med Word"));
    m_fileTypeChoice =
        new RadioGroup(QStringLiteral("fileTypeChoice"), QStringLiteral("Vilken typ av fil?"),
                       {QStringLiteral("Acrobat Reader (PDF)"), QStringLiteral("Word (RTF)"),
                        QStringLiteral("Excel"), QStringLiteral("Internet (HTML)")},
                       0, this);
    m_fileTypeChoice->setEnabled(false);
    m_pieChartBox = checkBox("pieChartBox", "Cirkeldiagram", false, this);
    m_pieChartBox->setEnabled(false);
    m_headingEdit = named(new QLineEdit(this), "headingEdit");
    m_printButton = named(new QPushButton(QStringLiteral("Skriv"), this), "printButton");

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_scopeChoice, 0, 0);
    layout->addWidget(m_detailChoice, 1, 0);
    auto* boxes = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_barChartBox, m_fatCompositionBox,
                                                      m_compressedBox, m_noteBox, m_toFileBox})
        boxes->addWidget(w);
    boxes->addStretch();
    layout->addLayout(boxes, 0, 1);
    auto* file = new QVBoxLayout;
    file->addWidget(m_fileTypeChoice);
    file->addWidget(m_pieChartBox);
    layout->addLayout(file, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Utskriftsrubrik"), this), 2, 0, 1, 2);
    layout->addWidget(m_headingEdit, 3, 0, 1, 2);
    layout->addWidget(m_printButton, 4, 1);

    connect(m_toFileBox, &QCheckBox::clicked, this, &ReportWindow::followToFileChoice);
    connect(m_printButton, &QPushButton::clicked, this, &ReportWindow::printReport);
}

void ReportWindow::followToFileChoice() {
    const bool toFile = m_toFileBox->isChecked();
    m_fileTypeChoice->setEnabled(toFile);
    m_pieChartBox->setEnabled(toFile);
    m_pieChartBox->setChecked(toFile);
}

ReportOptions ReportWindow::options() const {
    ReportOptions options;
    options.what = ReportOptions::What(m_scopeChoice->index());
    options.detail = ReportOptions::Detail(m_detailChoice->index());
    options.day = m_state.CurrentDay;
    options.meal = m_state.CurrentMeal;
    options.bars = m_barChartBox->isChecked();
    options.fatComposition = m_fatCompositionBox->isChecked();
    options.compressed = m_compressedBox->isChecked();
    return options;
}

Report ReportWindow::buildReport() const {
    Report report = ReportLineBuilder(m_state).build(options());
    report.headerText =
        ReportOwner::headerText(m_headingEdit->text(), ReportOwner::read(m_state.DataDir));
    // Pies are offered only when printing to a file: the box follows "Skriv till fil".
    report.pies = m_pieChartBox->isChecked();
    report.showInfo = m_noteBox->isChecked();
    if (report.showInfo)
        report.infoLines = m_state.note.lines();
    return report;
}

void ReportWindow::printReport() {
    const Report report = buildReport();
    if (m_toFileBox->isChecked())
        writeFile(report);
    else
        preview(report);
}

void ReportWindow::preview(const Report& report) {
    ReportPreview::show(this, ReportRenderer::pageLayout(), [report](QPagedPaintDevice& device) {
        ReportRenderer(report).print(device);
    });
}

void ReportWindow::writeFile(const Report& report) {
    const auto format = ReportExport::Format(m_fileTypeChoice->index());
    QString path = m_dialogs.saveFileName(this, QStringLiteral("Spara utskriften"),
                                          ReportExport::defaultPath(m_state.InitDir, format),
                                          ReportExport::fileFilter(format));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + ReportExport::suffix(format);
    QString error;
    if (!ReportExport::write(report, format, path, &error))
        m_dialogs.message(this, error, Dialogs::Icon::Error);
}

} // namespace vexamat
