/*
 * Edits the recipe draft in m_state.recipe: its title, two groups and method, while the
 * ingredients are the current meal. Every edit writes all four fields into the draft unless
 * m_showing is set, and showDraft writes the draft back into the fields at construction and on
 * each recipeDraftChanged. Saving encodes the current meal and stores it with the draft texts in
 * the own or the general register; deleting removes the draft's title from the draft's register.
 * After either change the recipe index is reloaded and the main window's food list is cleared.
 */
#include "ui/recipes/RecipeWindow.h"

#include "core/AppState.h"
#include "core/recipes/Kodgram.h"
#include "core/recipes/RecipeIndex.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/recipes/MealRecipeTools.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace vexamat {

namespace {

// Names the widget for lookup by object name and hands it back, so creation and naming fit in one
// expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

const QStringList kInstructions = {
    QStringLiteral("Instruktioner:"),
    QStringLiteral("För att skapa ett recept fyller du i de livsmedel som ska ingå i receptet "),
    QStringLiteral("i en måltid, t.ex. lunch eller middag."),
    QStringLiteral("Därefter kan du fylla i rubrik och arbetsgång i rutorna ovan."),
    QStringLiteral("Du söker recept på samma sätt som du söker livsmedel, med ett "),
    QStringLiteral("sökord."),
    QStringLiteral("Vid utskrift kan du ange önskat antal portioner."),
    QStringLiteral("Det är enklast om du lägger upp grundrecepten på 1 port."),
};

// Longest title the title field accepts; the group fields accept 30 characters.
constexpr int kTitleLength = 100;

} // namespace

RecipeWindow::RecipeWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("RecipeWindow"));
    setWindowTitle(QStringLiteral("Recept"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(600, 480);

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Rubrik"), this), 0, 0);
    m_titleEdit = named(new QLineEdit(this), "titleEdit");
    m_titleEdit->setMaxLength(kTitleLength);
    fields->addWidget(m_titleEdit, 1, 0, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("Grupp1"), this), 2, 0);
    fields->addWidget(new QLabel(QStringLiteral("Grupp2"), this), 2, 1);
    m_group1Edit = named(new QLineEdit(this), "group1Edit");
    m_group2Edit = named(new QLineEdit(this), "group2Edit");
    m_group1Edit->setMaxLength(30);
    m_group2Edit->setMaxLength(30);
    fields->addWidget(m_group1Edit, 3, 0);
    fields->addWidget(m_group2Edit, 3, 1);
    layout->addLayout(fields);
    layout->addWidget(new QLabel(QStringLiteral("Arbetsgång:"), this));
    m_methodEdit = named(new QPlainTextEdit(this), "methodEdit");
    layout->addWidget(m_methodEdit, 1);

    auto* buttons = new QGridLayout;
    m_saveOwnButton =
        named(new QPushButton(QStringLiteral("Spara i egna recept"), this), "saveOwnButton");
    m_saveGeneralButton = named(new QPushButton(QStringLiteral("Spara i allmänna recept"), this),
                                "saveGeneralButton");
    m_printButton = named(new QPushButton(QStringLiteral("Skriv ut"), this), "printButton");
    m_clearMethodButton =
        named(new QPushButton(QStringLiteral("Radera arbetsgång"), this), "clearMethodButton");
    m_deleteButton =
        named(new QPushButton(QStringLiteral("Ta bort detta recept"), this), "deleteButton");
    buttons->addWidget(m_saveOwnButton, 0, 0);
    buttons->addWidget(m_saveGeneralButton, 0, 1);
    buttons->addWidget(m_clearMethodButton, 1, 0);
    buttons->addWidget(m_deleteButton, 1, 1);
    buttons->addWidget(m_printButton, 2, 0);
    layout->addLayout(buttons);

    m_instructions = named(new QPlainTextEdit(this), "instructions");
    m_instructions->setReadOnly(true);
    m_instructions->setPlainText(kInstructions.join(QLatin1Char('\n')));
    m_instructions->setMaximumHeight(140);
    layout->addWidget(m_instructions);

    // Filling the fields before connecting keep means the first display is never written back into
    // the draft.
    showDraft();
    // One handler for all editors: any change rewrites the whole draft from all four fields.
    const auto keep = [this] {
        if (m_showing)
            return;
        RecipeDraft& draft = m_state.recipe;
        draft.title = m_titleEdit->text();
        draft.group1 = m_group1Edit->text();
        draft.group2 = m_group2Edit->text();
        draft.method = m_methodEdit->toPlainText();
    };
    for (QLineEdit* edit : {m_titleEdit, m_group1Edit, m_group2Edit})
        connect(edit, &QLineEdit::textChanged, this, keep);
    connect(m_methodEdit, &QPlainTextEdit::textChanged, this, keep);
    connect(m_saveOwnButton, &QPushButton::clicked, this, &RecipeWindow::saveToOwnRecipes);
    connect(m_saveGeneralButton, &QPushButton::clicked, this, &RecipeWindow::saveToGeneralRecipes);
    connect(m_deleteButton, &QPushButton::clicked, this, &RecipeWindow::deleteRecipe);
    connect(m_clearMethodButton, &QPushButton::clicked, this, &RecipeWindow::clearMethod);
    connect(m_printButton, &QPushButton::clicked, this, &RecipeWindow::printRecipe);
    connect(&m_state.events, &StateEvents::recipeDraftChanged, this, &RecipeWindow::showDraft);
}

// Each setText emits textChanged, so m_showing stays set until all four fields hold the draft.
void RecipeWindow::showDraft() {
    const RecipeDraft& draft = m_state.recipe;
    m_showing = true;
    m_titleEdit->setText(draft.title);
    m_group1Edit->setText(draft.group1);
    m_group2Edit->setText(draft.group2);
    m_methodEdit->setPlainText(draft.method);
    m_showing = false;
    // A fetched recipe names the window; an emptied draft leaves its caption.
    if (!draft.title.isEmpty())
        setWindowTitle(draft.title);
}

void RecipeWindow::saveToOwnRecipes() {
    save(RecipeRegister::Kind::Own);
}

// Both "No" and "Cancel" leave the general register untouched.
void RecipeWindow::saveToGeneralRecipes() {
    if (m_dialogs.question(this, QStringLiteral("Säkert du vill spara i ALLMÄNNA RECEPTREGISTRET?"),
                           Dialogs::Buttons::YesNoCancel) != Dialogs::Answer::Yes)
        return;
    save(RecipeRegister::Kind::General);
}

// The trimmed title is used for the lookup and is stored, while draft.title keeps what was typed.
void RecipeWindow::save(RecipeRegister::Kind kind) {
    const RecipeDraft& draft = m_state.recipe;
    // A title of blanks only would be a recipe nobody can find by name.
    const QString title = draft.title.trimmed();
    if (title.isEmpty()) {
        m_dialogs.message(this, QStringLiteral("Du måste ange en rubrik"));
        return;
    }
    RecipeRegister reg(m_state.database, kind);
    QString error;
    const bool exists = reg.find(title, &error).has_value();
    // A lookup error aborts before anything is asked or saved.
    if (!error.isEmpty()) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return;
    }
    // An existing recipe of that title is replaced only after a "Yes".
    if (exists &&
        m_dialogs.question(
            this, QStringLiteral("Recept med detta namn finns redan, vill du ersätta det?"),
            Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    Recipe recipe;
    recipe.rubrik = title;
    recipe.grupp1 = draft.group1;
    recipe.grupp2 = draft.group2;
    recipe.beskrivning = draft.method;
    // The ingredients are the current meal as it is at the moment of saving.
    recipe.kodgram = Kodgram::encode(
        std::as_const(m_state.registration).meal(m_state.CurrentDay, m_state.CurrentMeal));
    if (!reg.save(recipe, &error)) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return;
    }
    // Reloads the index before the confirmation, so the new recipe is searchable when the message
    // appears.
    afterRegisterChange();
    m_dialogs.message(this, title + (kind == RecipeRegister::Kind::Own
                                         ? QStringLiteral(" upplagd i egna receptregistret.")
                                         : QStringLiteral(" upplagd i allmänna receptregistret.")));
}

// Deletes by the untrimmed draft title from the register of the draft's kind, which fetchRecipe
// sets.
void RecipeWindow::deleteRecipe() {
    const QString title = m_state.recipe.title;
    if (m_dialogs.question(this, QStringLiteral("Säkert att du vill radera: ") + title,
                           Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    QString error;
    switch (RecipeRegister(m_state.database, m_state.recipe.kind).remove(title, &error)) {
    case RecipeRegister::Removed::Done:
        m_dialogs.message(this, QStringLiteral("Receptet borttaget"));
        break;
    // A recipe not found still leads to the draft being cleared and the window hidden below.
    case RecipeRegister::Removed::NotFound:
        m_dialogs.message(this, QStringLiteral("Hittar inte receptet ") + title);
        break;
    case RecipeRegister::Removed::Failed:
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return; // the recipe is still there: keep what the window shows
    }
    // After clear, showDraft empties the fields but leaves the caption, because the title is now
    // empty.
    m_state.recipe.clear();
    showDraft();
    afterRegisterChange();
    hide();
}

// Clearing emits textChanged, so keep also empties draft.method.
void RecipeWindow::clearMethod() {
    m_methodEdit->clear();
}

// Prints through the static tool, with this window as the dialogs' parent.
void RecipeWindow::printRecipe() {
    MealRecipeTools::printRecipe(m_state, m_dialogs, this);
}

// A failed index reload is only a warning; the food list is cleared in any case.
void RecipeWindow::afterRegisterChange() {
    QString error;
    if (!RecipeIndex::LoadRecipeIndex(m_state.database, m_state.catalogue, &error))
        m_dialogs.message(this, error, Dialogs::Icon::Warning);
    m_mainWindow.clearFoodList();
}

} // namespace vexamat
