#include "ui/files/AdviceTextsWindow.h"

#include "core/AppState.h"
#include "core/files/InfoTexts.h"
#include "core/text/TextCodec.h"
#include "ui/Dialogs.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vexamat {

AdviceTextsWindow::AdviceTextsWindow(AppState& state, MainWindowUpdates& mainWindow,
                                     Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("AdviceTextsWindow"));
    setWindowTitle(QStringLiteral("Klicka på SPARA INFOTEXTER när du ändrat texterna!"));
    resize(760, 480);

    m_textChoice = new QGroupBox(this);
    m_textChoice->setObjectName(QStringLiteral("textChoice"));
    m_textButtons = new QButtonGroup(this);
    auto* grid = new QGridLayout(m_textChoice);
    const QStringList captions = InfoTexts::captions();
    for (int i = 0; i < InfoTexts::kCount; ++i) {
        auto* b = new QRadioButton(captions.at(i), m_textChoice);
        b->setObjectName(QStringLiteral("textChoiceItem%1").arg(i));
        m_textButtons->addButton(b, i);
        grid->addWidget(b, i % 8, i / 8);
    }
    m_textButtons->button(0)->setChecked(true);
    connect(m_textButtons, &QButtonGroup::idClicked, this, &AdviceTextsWindow::showChosenText);

    auto* textArea = new QWidget(this);
    auto* textLayout = new QVBoxLayout(textArea);
    textLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < InfoTexts::kCount; ++i) {
        m_textEdits[i] = new QPlainTextEdit(textArea);
        m_textEdits[i]->setObjectName(QStringLiteral("textEdit%1").arg(i + 1));
        textLayout->addWidget(m_textEdits[i]);
    }
    m_saveButton = new QPushButton(QStringLiteral("Spara infotexter"), this);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    connect(m_saveButton, &QPushButton::clicked, this, &AdviceTextsWindow::saveTexts);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_textChoice);
    layout->addWidget(textArea, 1);
    layout->addWidget(m_saveButton, 0, Qt::AlignLeft);
    readTexts();
    showChosenText();
}

void AdviceTextsWindow::readTexts() {
    // A missing info.txt leaves the texts empty: there is nothing to edit yet, and saving
    // makes the file.
    QStringList lines;
    TextCodec::readLines(m_state.dataPath(InfoTexts::kFileName), &lines);
    const InfoTexts::Texts texts = InfoTexts::parse(lines);
    for (int i = 0; i < InfoTexts::kCount; ++i)
        m_textEdits[i]->setPlainText(texts[i].join(QLatin1Char('\n')));
}

void AdviceTextsWindow::showChosenText() {
    const int selected = m_textButtons->checkedId();
    for (int i = 0; i < InfoTexts::kCount; ++i)
        m_textEdits[i]->setVisible(i == selected);
}

void AdviceTextsWindow::saveTexts() {
    InfoTexts::Texts texts;
    for (int i = 0; i < InfoTexts::kCount; ++i) {
        const QString text = m_textEdits[i]->toPlainText();
        if (!text.isEmpty())
            texts[i] = text.split(QLatin1Char('\n'));
    }
    if (!TextCodec::writeLines(m_state.dataPath(InfoTexts::kFileName), InfoTexts::lines(texts)))
        m_dialogs.message(this, InfoTexts::kSaveFailed, Dialogs::Icon::Error);
}

} // namespace vexamat
