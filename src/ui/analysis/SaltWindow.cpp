/*
 * Shows the day's salt, or the daily average in the days view, against a fixed coloured scale for
 * women and men. The constructor builds a grid with the row names in column 0 and the scale fields
 * in columns 1 to 40, each a half gram wide. The progress bar spans those same 40 columns on the
 * third row, and a read-only text box sits below. SaltSummary::compute supplies both the bar value
 * and the text. refresh only recomputes while the window is visible, and showEvent recomputes on
 * every show, so a hidden window catches up when it opens.
 */
#include "ui/analysis/SaltWindow.h"

#include "core/AppState.h"
#include "core/analysis/SaltSummary.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <algorithm>

namespace vexamat {

namespace {

// Both the progress bar's maximum and half the column count, so 20 g gives 40 columns and a bar
// value of g grams ends at column 2g.
constexpr int kMaxGrams = 20;
// The scale is laid out in half grams, so that a field of whole grams centres on its value
// and lines up with the progress bar below it.
constexpr int kColumns = 2 * kMaxGrams;

// One coloured field of the scale, placed by half-gram columns within its row.
struct ScaleField {
    int row;   // 0 "Kvinna", 1 "Man"
    int first; // first half-gram column
    int span;  // half-gram columns
    QRgb colour;
    const char* text;
};

constexpr QRgb kLime = qRgb(0, 255, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);

// Each row's fields must tile all 40 columns with no gap or overlap. Row 0 runs 0+9=9, 9+4=13,
// 13+2=15, 15+25=40; row 1 runs 0+9=9, 9+6=15, 15+2=17, 17+23=40. The leading blanks move each
// text within its field.
const ScaleField kScale[] = {
    {0, 0, 9, kRed, "        < 4 g För lite"},
    {0, 9, 4, kLime, "  5 - 6 g"},
    {0, 13, 2, kYellow, "  7 g"},
    {0, 15, 25, kRed, "                     > 7 gram   För mycket"},
    {1, 0, 9, kRed, "     < 4 g  För lite"},
    {1, 9, 6, kLime, "       5 - 7 g"},
    {1, 15, 2, kYellow, "  8 g"},
    {1, 17, 23, kRed, "              > 8 gram   För mycket"},
};

// The text shown before the first showSalt call replaces it.
const QStringList kDesignText{
    QStringLiteral("Kvinnor bör äta högst 6 gram salt per dag och män högst 7 gram."),
    QStringLiteral("En ytterligare sänkning till 5-6 gram salt per dag är önskvärd."),
};

} // namespace

SaltWindow::SaltWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("SaltWindow"));
    setWindowTitle(QStringLiteral("Salt (NaCl) i förhållande till behovet"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);

    auto* grid = new QGridLayout;
    // No horizontal spacing, so neighbouring fields join and the columns line up exactly with the
    // bar.
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(2);
    const char* const rowNames[] = {"Label1", "Label2", "Label3"};
    const char* const rowTexts[] = {"Kvinna", "Man", "Du"};
    // Rows 0 and 1 match ScaleField::row, and row 2 is the progress bar's row.
    for (int r = 0; r < 3; ++r) {
        auto* label = new QLabel(QString::fromUtf8(rowTexts[r]), this);
        label->setObjectName(QString::fromLatin1(rowNames[r]));
        label->setContentsMargins(0, 0, 8, 0);
        grid->addWidget(label, r, 0);
    }

    // Every column as wide as the most crowded field needs, so that each text shows whole.
    int columnWidth = 1;
    int index = 0;
    for (const ScaleField& field : kScale) {
        auto* label = new QLabel(QString::fromUtf8(field.text), this);
        // Names run Scale1 to Scale8 in kScale order.
        label->setObjectName(QStringLiteral("Scale%1").arg(++index));
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor(field.colour));
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->setMinimumHeight(label->sizeHint().height() + 4);
        grid->addWidget(label, field.row, 1 + field.first, 1, field.span);
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 6;
        // Rounded-up division spreads a field's text width over its columns; for example, 180 px
        // over 9 columns gives (180+8)/9 = 20 px. Every column then takes the largest such value.
        columnWidth = std::max(columnWidth, (needed + field.span - 1) / field.span);
    }
    for (int c = 1; c <= kColumns; ++c) {
        grid->setColumnMinimumWidth(c, columnWidth);
        // Equal stretch keeps the columns the same width as the window grows, so the scale and the
        // bar stay aligned.
        grid->setColumnStretch(c, 1);
    }

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, kMaxGrams);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    // Spanning the same 40 columns makes a value of v grams fill up to column 2v, where the
    // scale's gram boundaries lie.
    grid->addWidget(ProgressBar1, 2, 1, 1, kColumns);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(kDesignText.join(QLatin1Char('\n')));
    // Room for five text lines plus the frame.
    Memo1->setMinimumHeight(Memo1->fontMetrics().lineSpacing() * 5 + 2 * Memo1->frameWidth() + 8);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(Memo1, 1);
    // Sized after the layout is complete, so the column minimum widths count.
    resize(sizeHint());
}

void SaltWindow::refresh(const AppState& state) {
    // Skips the work while hidden; showEvent brings the window up to date later.
    if (!isVisible())
        return;
    showSalt(state);
}

void SaltWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    // After the base show handling, the figures come from the state the window was made with.
    showSalt(m_state);
}

void SaltWindow::showSalt(const AppState& state) {
    // Requires state.results to hold results, since it is dereferenced.
    const SaltSummary salt = SaltSummary::compute(*state.results, state.ViewMode, state.CurrentDay);
    // A QProgressBar ignores values outside its range, so without the clamp a value of 25 would
    // leave the old value showing instead of a full bar.
    ProgressBar1->setValue(std::clamp(salt.progress, 0, kMaxGrams));
    Memo1->setPlainText(salt.lines.join(QLatin1Char('\n')));
}

} // namespace vexamat
