/*
 * Lets the user tick which nutrients count, and keep or fetch that choice as an nvval file. Each
 * check box is built from a table row of nutrient number, object name and caption, and is stored
 * in m_boxes by number. Toggling a box writes straight into the shared selectionDraft, and
 * showDraft copies the draft back into the boxes with their signals blocked. The buttons and
 * closing decide what becomes of the draft: OK and closing keep it at the default path and
 * recalculate, Spara keeps it at a chosen path, and Hämta loads one. Keeping or loading also tells
 * the main window that the selection changed.
 */
#include "ui/analysis/NutrientChoiceWindow.h"

#include "core/AppState.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexamat {

namespace {

// no is the nutrient number used as the key in m_boxes, name becomes the object name, and caption
// is read as UTF-8 for the box text.
struct BoxDef {
    int no;
    const char* name;
    const char* caption;
};

// The boxes by nutrient number, with their names as the window has always had them.
const BoxDef kBoxes[] = {
    {15, "cbox15", "kJ"},
    {16, "cbox16", "kcal"},
    {17, "cbox17", "vatten g"},
    {19, "cbox19", "prot g"},
    {20, "Cbox20", "fett g"},
    {21, "cbox21", "kolhydrater g"},
    {22, "cbox22", "retinol ug"},
    {23, "cbox23", "karoten ug"},
    {24, "cbox24", "retinol ekv ug"},
    {25, "cbox25", "D-vit ug"},
    {26, "cbox26", "tokoferol mg"},
    {27, "cbox27", "tiamin mg"},
    {28, "cbox28", "C-vit mg"},
    {29, "cbox29", "riboflavin mg"},
    {30, "cbox30", "niacin mg"},
    {31, "cbox31", "niacin ekv mg"},
    {32, "cbox32", "B6 mg"},
    {33, "cbox33", "B12 ug"},
    {34, "cbox34", "kalcium mg"},
    {35, "cbox35", "fosf mg"},
    {36, "cbox36", "järn mg"},
    {37, "cbox37", "magnesium mg"},
    {38, "cbox38", "natrium mg"},
    {39, "cbox39", "kalium mg"},
    {40, "cbox40", "zink mg"},
    {41, "cbox41", "fett mättat g"},
    {42, "cbox42", "fett enkelomättat g"},
    {43, "cbox43", "fett fleromättat g"},
    {44, "cbox44", "kolesterol mg"},
    {45, "cbox45", "monosackarider g"},
    {46, "cbox46", "disackarider g"},
    {47, "cbox47", "sackaros g"},
    {48, "cbox48", "fiber g"},
    {49, "cbox49", "alkohol g"},
    {50, "cbox50", "F4:0, smörsyra g"},
    {51, "cbox51", "F120, laurinsyra g"},
    {52, "cbox52", "F140, myristinsyra g"},
    {53, "cbox53", "F160, palmitinsyra g"},
    {54, "cbox54", "F180, stearinsyra g"},
    {55, "cbox55", "F200, arakidinsyra g"},
    {56, "cbox56", "F161, palmitoljesyra g"},
    {57, "cbox57", "F181, oljesyra g"},
    {58, "cbox58", "F182, linolsyra g"},
    {59, "cbox59", "F183, linolensyra g"},
    {60, "cbox60", "F204, arakidonsyra g"},
    {61, "cbox61", "F205, eikosapentaensyra g"},
    {62, "cbox62", "F225, dokosapentaensyra g"},
    {63, "cbox63", "F226, dekosahexaensyra"},
    {64, "cbox64", "folacin ug"},
    {65, "cbox65", "selen ug"},
    {66, "Cbox66", "ILE mg"},
    {67, "cBox67", "LEU mg"},
    {68, "cbox68", "LYS mg"},
    {69, "cbox69", "MET mg"},
    {70, "cbox70", "CYS mg"},
    {71, "cbox71", "PHE mg"},
    {72, "cbox72", "TYR mg"},
    {73, "cbox73", "THR mg"},
    {74, "cbox74", "TRP mg"},
    {75, "cbox75", "VAL mg"},
    {76, "cbox76", "ARG mg"},
    {77, "cbox77", "HIS mg"},
    {78, "cbox78", "ALA mg"},
    {79, "cbox79", "ASP mg"},
    {80, "cbox80", "GLU mg"},
    {81, "cbox81", "GLY mg"},
    {82, "cbox82", "PRO mg"},
    {83, "cbox83", "SER mg"},
    {84, "cbox84", "Reserv 1"},
    {85, "cbox85", "Reserv 2"},
    {86, "cbox86", "Reserv 3"},
};

// Numbers from this one up go to the amino-acid grid, and lower numbers go to the general grid.
// The reserve boxes 84 to 86 are above it, so they land in the amino-acid grid too.
constexpr int kFirstAmino = 66;
// The 50 general boxes, at 17 rows per column, fill columns of 17, 17 and 16.
constexpr int kRowsPerColumn = 17;

} // namespace

NutrientChoiceWindow::NutrientChoiceWindow(AppState& state, MainWindowUpdates& mainWindow,
                                           Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("NutrientChoiceWindow"));
    setWindowTitle(QStringLiteral("Val av näringämnen"));

    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Markera de näringsämnen du vill räkna med"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);

    auto* columns = new QHBoxLayout;
    auto* nutrients = new QGridLayout;
    auto* aminoBox = new QVBoxLayout;
    auto* aminoLabel = new QLabel(QStringLiteral("Aminosyror"), this);
    aminoLabel->setObjectName(QStringLiteral("Label2"));
    auto* amino = new QGridLayout;
    // Separate counters let each grid fill from its own first cell.
    int index = 0;
    int aminoIndex = 0;
    for (const BoxDef& def : kBoxes) {
        auto* box = new QCheckBox(QString::fromUtf8(def.caption), this);
        box->setObjectName(QString::fromLatin1(def.name));
        m_boxes[def.no] = box;
        if (def.no < kFirstAmino) {
            // Fills down and then across: index 17 goes to row 0 of column 1.
            nutrients->addWidget(box, index % kRowsPerColumn, index / kRowsPerColumn);
            ++index;
        } else {
            // The 21 boxes from 66 up fill columns of 11 and 10.
            amino->addWidget(box, aminoIndex % 11, aminoIndex / 11);
            ++aminoIndex;
        }
    }
    aminoBox->addWidget(aminoLabel);
    aminoBox->addLayout(amino);
    Memo1 = new QPlainTextEdit(QStringLiteral("Endast artiklar med * har\nuppgift om aminosyror"),
                               this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // A fixed height for two lines; turning wrapping off keeps the text's own line break as the
    // only one.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 2 + 12);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    aminoBox->addWidget(Memo1);
    aminoBox->addStretch();
    columns->addLayout(nutrients);
    columns->addSpacing(16);
    columns->addLayout(aminoBox);
    layout->addLayout(columns);

    auto* buttons = new QHBoxLayout;
    // Buttons are appended to the row in the order they are made, and the stretch after them
    // pushes them to the left.
    const auto button = [this, buttons](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    Button1 = button("Button1", QStringLiteral("OK"));
    Button2 = button("Button2", QStringLiteral("Spara"));
    Button3 = button("Button3", QStringLiteral("Hämta"));
    buttons->addStretch();
    layout->addLayout(buttons);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &NutrientChoiceWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &NutrientChoiceWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &NutrientChoiceWindow::Button3Click);

    // The boxes take the draft's state first and the toggled connections are made afterwards.
    // showDraft also blocks signals, so showing the draft never writes back into it.
    showDraft();
    for (const auto& [no, box] : m_boxes)
        connect(box, &QCheckBox::toggled, this,
                [this, no = no](bool on) { m_state.selectionDraft.setSelected(no, on); });
}

void NutrientChoiceWindow::showDraft() {
    for (const auto& [no, box] : m_boxes) {
        // The blocker re-enables the box's signals when it goes out of scope at the end of each
        // pass.
        const QSignalBlocker block(box);
        box->setChecked(m_state.selectionDraft.isSelected(no));
    }
}

QCheckBox* NutrientChoiceWindow::box(int nutrientNo) const {
    const auto it = m_boxes.find(nutrientNo);
    // Returns null for any number not in kBoxes, such as 14 or 87.
    return it == m_boxes.end() ? nullptr : it->second;
}

QString NutrientChoiceWindow::nvvalPath() const {
    return m_state.selectionPath();
}

void NutrientChoiceWindow::LoadSelection(const QString& path) {
    // The draft now holds the loaded choice, so the boxes are redrawn from it before the main
    // window is told.
    m_state.loadSelection(path);
    showDraft();
    m_mainWindow.nutrientSelectionChanged();
}

bool NutrientChoiceWindow::SaveSelection(const QString& path) {
    // A failure leaves the choice in effect for this run.
    const bool saved = m_state.keepSelection(path);
    // The main window is told whether or not the write succeeded, so it follows the choice held in
    // memory.
    m_mainWindow.nutrientSelectionChanged();
    return saved;
}

void NutrientChoiceWindow::Button1Click() {
    // The result is ignored here. hide is used rather than close, so closeEvent does not keep the
    // choice a second time.
    SaveSelection(nvvalPath());
    m_mainWindow.Recalculate();
    hide();
}

void NutrientChoiceWindow::Button2Click() {
    const QString chosen =
        m_dialogs.saveFileName(this, QStringLiteral("Spara valda näringsämnen"), m_state.DataDir,
                               QStringLiteral("nvval (*.nvval)"));
    // A cancelled dialog gives an empty name and leaves everything as it was.
    if (chosen.isEmpty())
        return;
    // The file dialog asked about the name as typed, not with its extension added.
    const QString path = NutrientSelection::withNvvalExtension(chosen);
    // A confirmation is needed only when the extension changed the name. For example, if "mina"
    // becomes "mina.nvval" and that file exists, the dialog never asked about it; a name typed
    // with the extension was already confirmed by the dialog.
    if (path != chosen && QFile::exists(path) &&
        m_dialogs.question(this, QStringLiteral("%1 finns redan.\nVill du ersätta den?")
                                     .arg(QDir::toNativeSeparators(path))) != Dialogs::Answer::Yes)
        return;
    // On a write failure, only the error message is added; the choice still applies, because
    // SaveSelection has already told the main window.
    if (!SaveSelection(path))
        m_dialogs.message(this,
                          QStringLiteral("Näringsämnesgruppen kunde inte sparas i %1.")
                              .arg(QDir::toNativeSeparators(path)),
                          Dialogs::Icon::Error);
}

void NutrientChoiceWindow::Button3Click() {
    const QString chosen =
        m_dialogs.openFileName(this, QStringLiteral("Hämta näringsämnesgrupp"), m_state.DataDir,
                               QStringLiteral("nvval (*.nvval)"));
    // Cancelling loads nothing. A chosen name gets the extension before loading, just as when
    // saving.
    if (!chosen.isEmpty())
        LoadSelection(NutrientSelection::withNvvalExtension(chosen));
}

// Any close, including from the title bar, keeps the choice at the default path and recalculates
// before the window goes.
void NutrientChoiceWindow::closeEvent(QCloseEvent* event) {
    // Closing keeps the choice, as "OK" does.
    SaveSelection(nvvalPath());
    m_mainWindow.Recalculate();
    event->accept();
}

} // namespace vexamat
