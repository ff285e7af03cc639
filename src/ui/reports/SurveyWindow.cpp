/*
 * Lets the user edit a diet survey as a grid over the program-wide SurveyProject, which
 * SurveyGridModel reads directly. Menu actions start, open and save the project. Buttons delete or
 * insert rows and ask the main window to show the summary. An event filter on the table and its
 * viewport watches typing and right clicks. Escape and Enter send focus back to the main window's
 * search box, and other typed text restarts a 500 ms single-shot timer that recomputes the current
 * row once typing pauses. Every edit sets the project's SurveyChanged flag, which startOver checks
 * before any reset. Each change ends by emitting the shared surveyChanged signal.
 */
#include "ui/reports/SurveyWindow.h"

#include "core/AppState.h"
#include "core/files/RegistrationFile.h"
#include "core/registration/FoodRowBuilder.h"
#include "core/reports/SurveyProject.h"
#include "core/reports/SurveyProjectFile.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/reports/SurveyCellDelegate.h"
#include "ui/reports/SurveyGridModel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace vexamat {

namespace {

// Asked by startOver only when SurveyChanged is set: Yes saves first, No discards the rows, and
// Cancel leaves the grid untouched.
const QString kSaveQuestion =
    QStringLiteral("Vill du spara pågående registrering innan ny startas?");

// Joins the lines with newlines, so each list entry becomes one line of the read-only box; the
// object name lets the widget be found by name.
QPlainTextEdit* readOnlyText(QWidget* parent, const char* name, const QStringList& lines) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    m->setPlainText(lines.join(QLatin1Char('\n')));
    return m;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Built once on the first call and reused afterwards; the empty QString entries become blank lines
// between paragraphs after the join.
const QStringList& helpLines() {
    static const QStringList lines{
        QStringLiteral("Här kan du kostregistrera en eller flera personer under en eller flera "
                       "dagar."),
        QStringLiteral("När detta fönster är synligt kommer de livsmedel du väljer att hamna på "
                       "första"),
        QStringLiteral("lediga rad i rutnätet i stället för i de vanliga måltiderna."),
        QString(),
        QStringLiteral("När du fyller i gramrutan beräknas näringen för valda näringsämnen. Om du"),
        QStringLiteral("högerklickar på ett valt livsmedel får du info om vikter."),
        QString(),
        QStringLiteral(
            "När du väljer ett nytt livsmedel kopieras kolumnerna 2-5 från raden ovanför"),
        QStringLiteral("automatiskt, vilket gör att du endast behöver göra ändringar i dessa när "),
        QStringLiteral("t.ex. en dag, person eller måltid ändras."),
        QString(),
        QStringLiteral("Du sparar och hämtar registreringar under Arkiv i detta fönster, ej i "
                       "huvudföntret."),
        QStringLiteral("Registreringarna sparas i så kallat skv-format för att kunna läsas direkt "
                       "av"),
        QStringLiteral("Excel."),
        QString(),
        QStringLiteral("Bestäm från början vilka näringsämnen du vill räkna med eftersom detta "
                       "inte"),
        QStringLiteral("går att ändra när du väl börjat. Detta är särskilt viktigt att tänka på om "
                       "du "),
        QStringLiteral("hämtar en registrering och fortsätter att mata in uppgifter."),
        QString(),
        QStringLiteral("Om du vill se en sammanställning av vad du matat in klickar du på"),
        QStringLiteral("knappen \"Visa resulat\"."),
    };
    return lines;
}

} // namespace

// m_project points at the project held in AppState rather than at a copy of its own, so the state
// must outlive this window.
SurveyWindow::SurveyWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs), m_project(&state.survey()) {
    setObjectName(QStringLiteral("SurveyWindow"));
    setWindowTitle(QStringLiteral("Kostundersökning"));
    // Keeps this window above other windows, so the grid stays in sight while foods are picked in
    // the main window.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(900, 600);

    auto* outer = new QVBoxLayout(this);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu* fileMenu = m_menuBar->addMenu(QStringLiteral("Arkiv"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    m_newAction = fileMenu->addAction(QStringLiteral("Ny"));
    m_newAction->setObjectName(QStringLiteral("newAction"));
    m_openAction = fileMenu->addAction(QStringLiteral("Hämta"));
    m_openAction->setObjectName(QStringLiteral("openAction"));
    m_saveAction = fileMenu->addAction(QStringLiteral("Spara"));
    m_saveAction->setObjectName(QStringLiteral("saveAction"));
    m_openWithNewNutrientsAction = fileMenu->addAction(QStringLiteral("Hämta med nya nv."));
    m_openWithNewNutrientsAction->setObjectName(QStringLiteral("openWithNewNutrientsAction"));
    // The action is connected below but hidden, so the menu never offers it unless something else
    // makes it visible.
    m_openWithNewNutrientsAction->setVisible(false);
    m_helpAction = m_menuBar->addAction(QStringLiteral("Hjälp"));
    m_helpAction->setObjectName(QStringLiteral("helpAction"));
    outer->setMenuBar(m_menuBar);
    connect(m_newAction, &QAction::triggered, this, &SurveyWindow::startNewProject);
    connect(m_openAction, &QAction::triggered, this, &SurveyWindow::openProject);
    connect(m_saveAction, &QAction::triggered, this, &SurveyWindow::saveProject);
    connect(m_openWithNewNutrientsAction, &QAction::triggered, this,
            &SurveyWindow::openWithNewNutrients);
    connect(m_helpAction, &QAction::triggered, this, &SurveyWindow::showHelp);

    auto* top = new QHBoxLayout;
    m_purposeNote =
        readOnlyText(this, "purposeNote",
                     {QStringLiteral("Denna funktion är avsedd för forskning/kostundersökningar. "
                                     "Kontakta oss om du vill veta mer.")});
    m_nutrientWarning =
        readOnlyText(this, "nutrientWarning",
                     {QStringLiteral("OBS! Innan du börjar, bestäm vilka näringsämnen som ska med, "
                                     "du kan inte ändra detta senare.")});
    m_purposeNote->setMaximumHeight(56);
    m_nutrientWarning->setMaximumHeight(56);
    top->addWidget(m_purposeNote);
    top->addWidget(m_nutrientWarning);
    m_deleteRowButton = button(this, "deleteRowButton", QStringLiteral("Ta bort rad"));
    m_insertRowButton = button(this, "insertRowButton", QStringLiteral("Skjut in tom rad"));
    m_showSummaryButton = button(this, "showSummaryButton", QStringLiteral("Visa resultat"));
    top->addWidget(m_deleteRowButton);
    top->addWidget(m_insertRowButton);
    top->addWidget(m_showSummaryButton);
    outer->addLayout(top);
    connect(m_deleteRowButton, &QPushButton::clicked, this, &SurveyWindow::deleteRow);
    connect(m_insertRowButton, &QPushButton::clicked, this, &SurveyWindow::insertEmptyRow);
    connect(m_showSummaryButton, &QPushButton::clicked, this, &SurveyWindow::showSummary);

    m_leftOutNote = new QLabel(this);
    m_leftOutNote->setObjectName(QStringLiteral("leftOutNote"));
    m_leftOutNote->setWordWrap(true);
    // The note is built only here, from the left-out list as it stands when the window is
    // constructed; with two nutrients left out it names both, comma separated, after the grid's
    // capacity kMaxNutrients.
    const QList<int>& leftOut = m_project->leftOutNutrients();
    if (!leftOut.isEmpty()) {
        QStringList labels;
        for (int n : leftOut)
            labels << m_state.names.label(n);
        m_leftOutNote->setText(
            QStringLiteral("Rutnätet rymmer %1 näringsämnen. Dessa %2 valda får inte plats och "
                           "räknas inte med: %3.")
                .arg(SurveyProject::kMaxNutrients)
                .arg(leftOut.size())
                .arg(labels.join(QStringLiteral(", "))));
    }
    // Hidden when nothing was left out, so the layout shows no empty label.
    m_leftOutNote->setVisible(!leftOut.isEmpty());
    outer->addWidget(m_leftOutNote);

    m_model = new SurveyGridModel(*m_project, this);
    m_surveyTable = new QTableView(this);
    m_surveyTable->setObjectName(QStringLiteral("surveyTable"));
    m_surveyTable->setModel(m_model);
    // Key presses reach eventFilter both from the table and from any watched object named
    // SurveyCellDelegate::kEditorName, which is how typing inside a cell editor is noticed.
    m_surveyTable->setItemDelegate(new SurveyCellDelegate(this, m_surveyTable));
    // Any key starts editing, so typing digits on a cell replaces its value without a double click
    // first.
    m_surveyTable->setEditTriggers(QAbstractItemView::AnyKeyPressed |
                                   QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::EditKeyPressed);
    m_surveyTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_surveyTable->horizontalHeader()->setSectionsMovable(true);
    m_surveyTable->horizontalHeader()->setDefaultSectionSize(64);
    m_surveyTable->verticalHeader()->setDefaultSectionSize(20);
    m_surveyTable->verticalHeader()->setFixedWidth(44);
    // Only the first eleven columns get their own widths; every later column keeps the default of
    // 64 set just above.
    const int widths[] = {64, 64, 64, 64, 41, 189, 45, 48, 51, 54, 54}; // columns 1 to 11
    for (int c = 0; c < int(std::size(widths)); ++c)
        m_surveyTable->horizontalHeader()->resizeSection(c, widths[c]);
    // The filter is installed twice: key presses arrive at the table, while mouse presses arrive
    // at its viewport.
    m_surveyTable->installEventFilter(this);
    m_surveyTable->viewport()->installEventFilter(this);
    outer->addWidget(m_surveyTable, 1);
    connect(m_surveyTable, &QTableView::clicked, this, &SurveyWindow::recalculateAndHideUnits);
    // Edits that go through the model also mark the project as changed, not just key presses seen
    // by the filter.
    connect(m_model, &SurveyGridModel::cellEdited, this,
            [this] { m_project->SurveyChanged = true; });
    connect(&m_state.events, &StateEvents::surveyFoodAdded, this, &SurveyWindow::showAddedFood);

    // The unit list is a child of the window but in no layout, so it floats over the grid at the
    // point showUnitsAt moves it to.
    m_unitList = new QListWidget(this);
    m_unitList->setObjectName(QStringLiteral("unitList"));
    m_unitList->setToolTip(QStringLiteral("Klicka på önskad enhet"));
    m_unitList->setStyleSheet(QStringLiteral("background-color: #a6caf0;"));
    m_unitList->setFont(QFont(QStringLiteral("Courier New")));
    m_unitList->resize(180, 110);
    m_unitList->hide();

    // The help box and its close button are placed by absolute geometry and start hidden; showHelp
    // raises both over the grid.
    m_helpText = readOnlyText(this, "helpText", helpLines());
    m_helpText->setGeometry(40, 60, 560, 380);
    m_helpText->hide();
    m_closeHelpButton = button(this, "closeHelpButton", QStringLiteral("Stäng"));
    m_closeHelpButton->move(40, 445);
    m_closeHelpButton->hide();
    connect(m_closeHelpButton, &QPushButton::clicked, this, &SurveyWindow::hideHelp);

    // Single shot, and each start() restarts it, so typing "150" quickly gives one recompute, 500
    // ms after the last key.
    m_recomputeTimer = new QTimer(this);
    m_recomputeTimer->setObjectName(QStringLiteral("recomputeTimer"));
    m_recomputeTimer->setInterval(500);
    m_recomputeTimer->setSingleShot(true);
    connect(m_recomputeTimer, &QTimer::timeout, this, &SurveyWindow::recomputeCurrentRow);
}

SurveyWindow::~SurveyWindow() {
    // The grid reads the project until it goes; the project goes before the children.
    // The filter must not see the grid's last events: by then it is no table view anymore.
    m_surveyTable->viewport()->removeEventFilter(this);
    m_surveyTable->removeEventFilter(this);
    delete m_surveyTable;
    // Clearing the pointer makes eventFilter's mouse branch, which checks m_surveyTable, skip any
    // event that still comes in.
    m_surveyTable = nullptr;
}

// Runs when a food picked in the main window was stored in the given project row. It refreshes
// that row, shows the hint if there is one, and puts the cursor on the row's gram cell so the
// weight can be typed next.
void SurveyWindow::showAddedFood(int row, const QString& hint) {
    m_model->projectRowChanged(row);
    if (!hint.isEmpty())
        m_dialogs.message(this, hint);
    // indexOf turns a project row and column into a model index; projectRow and projectColumn do
    // the reverse.
    const QModelIndex gram = m_model->indexOf(row, SurveyProject::kGramColumn);
    m_surveyTable->setCurrentIndex(gram);
    m_surveyTable->scrollTo(gram);
    activateWindow();
    m_surveyTable->setFocus();
    recomputeVisibleSummary();
}

// Key presses are not consumed: after the side effects they fall through to WindowBase, so the
// table or editor still handles the key. Right presses on the viewport are consumed after opening
// the unit list.
bool SurveyWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (watched == m_surveyTable ||
         watched->objectName() == QLatin1String(SurveyCellDelegate::kEditorName))) {
        auto* key = static_cast<QKeyEvent*>(event);
        escapeToSearchBox(key->key());
        // Keys without text, such as arrows, neither mark the project changed nor restart the
        // timer.
        if (!key->text().isEmpty())
            afterTyping(key->text());
    } else if (event->type() == QEvent::MouseButtonPress && m_surveyTable &&
               watched == m_surveyTable->viewport()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            showUnitsAt(mouse->position().toPoint());
            return true;
        }
    }
    return WindowBase::eventFilter(watched, event);
}

void SurveyWindow::escapeToSearchBox(int key) {
    if (key == Qt::Key_Escape)
        focusSearchBox();
}

// Any typed text marks the project changed before the cell has even stored it.
void SurveyWindow::afterTyping(const QString& text) {
    m_project->SurveyChanged = true;
    if (text == QLatin1String("\r") || text == QLatin1String("\n")) {
        // After the cell has taken the typed text.
        QTimer::singleShot(0, this, &SurveyWindow::focusSearchBox);
        return;
    }
    // Escape arrives as the ESC character; it only moves focus through escapeToSearchBox and
    // starts no recompute.
    if (text != QLatin1String("\x1b"))
        m_recomputeTimer->start();
}

void SurveyWindow::focusSearchBox() {
    m_mainWindow.focusSearchBox();
}

// Can also run without the timer, so it stops the timer first. It recomputes only when the cursor
// is on the gram column; for any other cell it returns after hiding the unit list.
void SurveyWindow::recomputeCurrentRow() {
    m_recomputeTimer->stop();
    m_unitList->hide();
    const QModelIndex current = m_surveyTable->currentIndex();
    if (!current.isValid() || SurveyGridModel::projectColumn(current) != SurveyProject::kGramColumn)
        return;
    const int row = SurveyGridModel::projectRow(current);
    // The project does the nutrient arithmetic using the state's name table; the model is then
    // told that only this row changed.
    m_project->recomputeRow(row, m_state.names);
    m_model->projectRowChanged(row);
    recomputeVisibleSummary();
}

// The list is cleared first, so a press outside any cell returns with the list emptied and its
// visibility unchanged.
void SurveyWindow::showUnitsAt(const QPoint& pos) {
    m_unitList->clear();
    const QModelIndex index = m_surveyTable->indexAt(pos);
    if (!index.isValid())
        return;
    const int row = SurveyGridModel::projectRow(index);
    m_surveyTable->selectRow(index.row());
    m_unitList->addItems(m_project->unitLines(row));
    // Maps the press from viewport to window coordinates and drops the list 36 px lower. With the
    // viewport at window (44, 80), a press at (10, 20) puts the list's corner at (54, 136).
    const QPoint at = m_surveyTable->viewport()->mapTo(this, pos) + QPoint(0, 36);
    m_unitList->move(at);
    m_unitList->show();
    m_unitList->raise();
    // The cursor ends on the row's gram cell, the only column recomputeCurrentRow acts on.
    m_surveyTable->setCurrentIndex(m_model->indexOf(row, SurveyProject::kGramColumn));
}

void SurveyWindow::recalculateAndHideUnits() {
    m_mainWindow.Recalculate();
    m_unitList->hide();
}

// Callers treat any result below 1 as no row, so project row 0 is never deleted or inserted at
// from the buttons.
int SurveyWindow::currentRow() const {
    const QModelIndex current = m_surveyTable->currentIndex();
    return current.isValid() ? SurveyGridModel::projectRow(current) : 0;
}

void SurveyWindow::deleteRow() {
    const int row = currentRow();
    if (row < 1)
        return;
    // The rows below shift up, so the model is reset rather than updated row by row. The cursor
    // then returns to the same row number, which now holds the next food.
    m_project->deleteRow(row);
    m_project->SurveyChanged = true;
    m_model->projectReset();
    m_surveyTable->setCurrentIndex(m_model->indexOf(row, SurveyProject::kGramColumn));
    recomputeVisibleSummary();
}

void SurveyWindow::insertEmptyRow() {
    const int row = currentRow();
    if (row < 1)
        return;
    // Moving every row down would push a food off the end of the grid.
    if (m_project->isUsed(SurveyProject::kRows - 1)) {
        m_dialogs.message(this,
                          QStringLiteral("Sista raden i rutnätet är använd: ta bort en rad innan "
                                         "du skjuter in en tom."),
                          Dialogs::Icon::Warning);
        return;
    }
    // The row at the cursor and every row below it move down one; the cursor goes to the id column
    // of the new empty row.
    m_project->insertEmptyRow(row);
    m_project->SurveyChanged = true;
    m_model->projectReset();
    m_surveyTable->setCurrentIndex(m_model->indexOf(row, SurveyProject::kIdColumn));
}

void SurveyWindow::showSummary() {
    // Only asks the main window to show the summary window; building the summary is left to that
    // window.
    m_mainWindow.setWindowShown(WindowId::SurveySummary, true);
}

void SurveyWindow::recomputeVisibleSummary() {
    // Signals through the shared state events that the survey changed; no summary is rebuilt in
    // this window itself.
    Q_EMIT m_state.events.surveyChanged();
}

void SurveyWindow::showHelp() {
    m_helpText->show();
    m_helpText->raise();
    m_closeHelpButton->show();
    m_closeHelpButton->raise();
}

void SurveyWindow::hideHelp() {
    m_helpText->hide();
    m_closeHelpButton->hide();
}

// An empty path means the dialog was cancelled. The ".skv" extension is put on when it is missing,
// and write returns the number of lines written, or a negative number with the error text. The
// message counts one line fewer: 13 lines written show "12 rader sparade." SurveyChanged is
// cleared only after a successful write.
bool SurveyWindow::save() {
    QString path = m_dialogs.saveFileName(this, QStringLiteral("Spara projekt"), m_state.InitDir,
                                          SurveyProjectFile::kFilter);
    if (path.isEmpty())
        return false;
    path = RegistrationFile::withExtension(path, QStringLiteral(".skv"));
    QString error;
    const int lines = SurveyProjectFile::write(*m_project, path, &error);
    if (lines < 0) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return false;
    }
    m_project->SurveyChanged = false;
    m_dialogs.message(this, QString::number(lines - 1) + QStringLiteral(" rader sparade."));
    return true;
}

void SurveyWindow::saveProject() {
    save();
}

// An unchanged project is cleared without asking. After Yes or No the rows are emptied, the flag
// is cleared and the model is reset; the nutrient selection is not touched here.
bool SurveyWindow::startOver() {
    if (m_project->SurveyChanged) {
        const Dialogs::Answer answer =
            m_dialogs.question(this, kSaveQuestion, Dialogs::Buttons::YesNoCancel);
        if (answer == Dialogs::Answer::Cancel)
            return false;
        // A save that was cancelled or failed would lose the rows.
        if (answer == Dialogs::Answer::Yes && !save())
            return false;
    }
    m_project->clearRows();
    m_project->SurveyChanged = false;
    m_model->projectReset();
    m_unitList->hide();
    return true;
}

void SurveyWindow::startNewProject() {
    if (!startOver())
        return;
    // The title goes back to the plain caption, dropping any file path an earlier open put there.
    setWindowTitle(QStringLiteral("Kostundersökning"));
    recomputeVisibleSummary();
    m_dialogs.message(
        this, QStringLiteral("Bestäm vilka näringsämnen du vill räkna med, du kan inte ändra det "
                             "sedan."));
}

void SurveyWindow::openProject() {
    if (!startOver())
        return;
    QString path = m_dialogs.openFileName(this, QStringLiteral("Öppna registrering"),
                                          m_state.InitDir, SurveyProjectFile::kFilter);
    if (path.isEmpty())
        return;
    path = RegistrationFile::withExtension(path, QStringLiteral(".skv"));
    // The model reset and the survey signal come before the ok check, so the grid shows whatever
    // the read left in the project whether or not it succeeded.
    const SurveyProjectFile::ReadResult read = SurveyProjectFile::read(path, *m_project);
    m_model->projectReset();
    recomputeVisibleSummary();
    if (!read.ok) {
        m_dialogs.message(this, read.error, Dialogs::Icon::Warning);
        return;
    }
    // Only a successful read puts the file path in the title.
    setWindowTitle(path);
    m_dialogs.message(this, QStringLiteral("Kolla att du räknar med samma näringsämnen som "
                                           "tidgare, annars blir det fel."));
}

void SurveyWindow::openWithNewNutrients() {
    if (!startOver())
        return;
    QString path = m_dialogs.openFileName(this, QStringLiteral("Öppna registrering"),
                                          m_state.InitDir, SurveyProjectFile::kFilter);
    if (path.isEmpty())
        return;
    path = RegistrationFile::withExtension(path, QStringLiteral(".skv"));
    // Unlike read, this variant also receives the food table livtab100 and the name table. On
    // success the main window recalculates and the survey signal is emitted; a failed read skips
    // both.
    const SurveyProjectFile::ReadResult read =
        SurveyProjectFile::readWithNewSelection(path, *m_project, m_state.livtab100, m_state.names);
    m_model->projectReset();
    if (!read.ok) {
        m_dialogs.message(this, read.error, Dialogs::Icon::Warning);
        return;
    }
    setWindowTitle(path);
    m_mainWindow.Recalculate();
    recomputeVisibleSummary();
}

} // namespace vexamat
