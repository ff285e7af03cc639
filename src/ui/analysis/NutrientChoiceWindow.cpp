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

struct BoxDef {
    int no;
    const char* caption;
};

// The boxes by nutrient number; 18 (ash) is never chosen.
const BoxDef kBoxes[] = {
    {15, "kJ"},
    {16, "kcal"},
    {17, "vatten g"},
    {19, "prot g"},
    {20, "fett g"},
    {21, "kolhydrater g"},
    {22, "retinol ug"},
    {23, "karoten ug"},
    {24, "retinol ekv ug"},
    {25, "D-vit ug"},
    {26, "tokoferol mg"},
    {27, "tiamin mg"},
    {28, "C-vit mg"},
    {29, "riboflavin mg"},
    {30, "niacin mg"},
    {31, "niacin ekv mg"},
    {32, "B6 mg"},
    {33, "B12 ug"},
    {34, "kalcium mg"},
    {35, "fosf mg"},
    {36, "järn mg"},
    {37, "magnesium mg"},
    {38, "natrium mg"},
    {39, "kalium mg"},
    {40, "zink mg"},
    {41, "fett mättat g"},
    {42, "fett enkelomättat g"},
    {43, "fett fleromättat g"},
    {44, "kolesterol mg"},
    {45, "monosackarider g"},
    {46, "disackarider g"},
    {47, "sackaros g"},
    {48, "fiber g"},
    {49, "alkohol g"},
    {50, "F4:0, smörsyra g"},
    {51, "F120, laurinsyra g"},
    {52, "F140, myristinsyra g"},
    {53, "F160, palmitinsyra g"},
    {54, "F180, stearinsyra g"},
    {55, "F200, arakidinsyra g"},
    {56, "F161, palmitoljesyra g"},
    {57, "F181, oljesyra g"},
    {58, "F182, linolsyra g"},
    {59, "F183, linolensyra g"},
    {60, "F204, arakidonsyra g"},
    {61, "F205, eikosapentaensyra g"},
    {62, "F225, dokosapentaensyra g"},
    {63, "F226, dekosahexaensyra"},
    {64, "folacin ug"},
    {65, "selen ug"},
    {66, "ILE mg"},
    {67, "LEU mg"},
    {68, "LYS mg"},
    {69, "MET mg"},
    {70, "CYS mg"},
    {71, "PHE mg"},
    {72, "TYR mg"},
    {73, "THR mg"},
    {74, "TRP mg"},
    {75, "VAL mg"},
    {76, "ARG mg"},
    {77, "HIS mg"},
    {78, "ALA mg"},
    {79, "ASP mg"},
    {80, "GLU mg"},
    {81, "GLY mg"},
    {82, "PRO mg"},
    {83, "SER mg"},
    {84, "Reserv 1"},
    {85, "Reserv 2"},
    {86, "Reserv 3"},
};

constexpr int kFirstAmino = 66;
constexpr int kRowsPerColumn = 17;

} // namespace

NutrientChoiceWindow::NutrientChoiceWindow(AppState& state, MainWindowUpdates& mainWindow,
                                           Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("NutrientChoiceWindow"));
    setWindowTitle(QStringLiteral("Val av näringämnen"));

    auto* layout = new QVBoxLayout(this);
    m_instruction = new QLabel(QStringLiteral("Markera de näringsämnen du vill räkna med"), this);
    m_instruction->setObjectName(QStringLiteral("instruction"));
    layout->addWidget(m_instruction);

    auto* columns = new QHBoxLayout;
    auto* nutrients = new QGridLayout;
    auto* aminoBox = new QVBoxLayout;
    auto* aminoLabel = new QLabel(QStringLiteral("Aminosyror"), this);
    aminoLabel->setObjectName(QStringLiteral("aminoAcidsLabel"));
    auto* amino = new QGridLayout;
    int index = 0;
    int aminoIndex = 0;
    for (const BoxDef& def : kBoxes) {
        auto* box = new QCheckBox(QString::fromUtf8(def.caption), this);
        box->setObjectName(QStringLiteral("nutrientBox%1").arg(def.no));
        m_boxes[def.no] = box;
        if (def.no < kFirstAmino) {
            nutrients->addWidget(box, index % kRowsPerColumn, index / kRowsPerColumn);
            ++index;
        } else {
            amino->addWidget(box, aminoIndex % 11, aminoIndex / 11);
            ++aminoIndex;
        }
    }
    aminoBox->addWidget(aminoLabel);
    aminoBox->addLayout(amino);
    m_aminoAcidsNote = new QPlainTextEdit(
        QStringLiteral("Endast artiklar med * har\nuppgift om aminosyror"), this);
    m_aminoAcidsNote->setObjectName(QStringLiteral("aminoAcidsNote"));
    m_aminoAcidsNote->setReadOnly(true);
    m_aminoAcidsNote->setFixedHeight(m_aminoAcidsNote->fontMetrics().lineSpacing() * 2 + 12);
    m_aminoAcidsNote->setLineWrapMode(QPlainTextEdit::NoWrap);
    aminoBox->addWidget(m_aminoAcidsNote);
    aminoBox->addStretch();
    columns->addLayout(nutrients);
    columns->addSpacing(16);
    columns->addLayout(aminoBox);
    layout->addLayout(columns);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    m_okButton = button("okButton", QStringLiteral("OK"));
    m_saveButton = button("saveButton", QStringLiteral("Spara"));
    m_fetchButton = button("fetchButton", QStringLiteral("Hämta"));
    buttons->addStretch();
    layout->addLayout(buttons);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &NutrientChoiceWindow::keepAndClose);
    connect(m_saveButton, &QPushButton::clicked, this, &NutrientChoiceWindow::saveGroup);
    connect(m_fetchButton, &QPushButton::clicked, this, &NutrientChoiceWindow::fetchGroup);

    showDraft();
    for (const auto& [no, box] : m_boxes)
        connect(box, &QCheckBox::toggled, this,
                [this, no = no](bool on) { m_state.selectionDraft.setSelected(no, on); });
}

void NutrientChoiceWindow::showDraft() {
    for (const auto& [no, box] : m_boxes) {
        const QSignalBlocker block(box);
        box->setChecked(m_state.selectionDraft.isSelected(no));
    }
}

QString NutrientChoiceWindow::nvvalPath() const {
    return m_state.selectionPath();
}

void NutrientChoiceWindow::LoadSelection(const QString& path) {
    m_state.loadSelection(path);
    showDraft();
    m_mainWindow.nutrientSelectionChanged();
}

bool NutrientChoiceWindow::SaveSelection(const QString& path) {
    // A failure leaves the choice in effect for this run.
    const bool saved = m_state.keepSelection(path);
    m_mainWindow.nutrientSelectionChanged();
    return saved;
}

void NutrientChoiceWindow::keepAndClose() {
    SaveSelection(nvvalPath());
    m_mainWindow.Recalculate();
    hide();
}

void NutrientChoiceWindow::saveGroup() {
    const QString chosen =
        m_dialogs.saveFileName(this, QStringLiteral("Spara valda näringsämnen"), m_state.DataDir,
                               QStringLiteral("nvval (*.nvval)"));
    if (chosen.isEmpty())
        return;
    // The file dialog asked about the name as typed, not with its extension added.
    const QString path = NutrientSelection::withNvvalExtension(chosen);
    if (path != chosen && QFile::exists(path) &&
        m_dialogs.question(this, QStringLiteral("%1 finns redan.\nVill du ersätta den?")
                                     .arg(QDir::toNativeSeparators(path))) != Dialogs::Answer::Yes)
        return;
    if (!SaveSelection(path))
        m_dialogs.message(this,
                          QStringLiteral("Näringsämnesgruppen kunde inte sparas i %1.")
                              .arg(QDir::toNativeSeparators(path)),
                          Dialogs::Icon::Error);
}

void NutrientChoiceWindow::fetchGroup() {
    const QString chosen =
        m_dialogs.openFileName(this, QStringLiteral("Hämta näringsämnesgrupp"), m_state.DataDir,
                               QStringLiteral("nvval (*.nvval)"));
    if (!chosen.isEmpty())
        LoadSelection(NutrientSelection::withNvvalExtension(chosen));
}

void NutrientChoiceWindow::closeEvent(QCloseEvent* event) {
    // Closing keeps the choice, as "OK" does.
    SaveSelection(nvvalPath());
    m_mainWindow.Recalculate();
    event->accept();
}

} // namespace vexamat
