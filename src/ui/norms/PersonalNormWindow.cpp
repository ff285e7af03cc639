#include "ui/norms/PersonalNormWindow.h"

#include "core/AppState.h"
#include "core/norms/NormRowLookup.h"
#include "core/norms/PersonNorm.h"
#include "core/registration/Conversions.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/norms/NumberBox.h"
#include "ui/norms/RadioGroup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexamat {

namespace {

// The designed scale: from the BMI button's leftmost place to its rightmost end, with the
// coloured fields at 307 (117 wide), 424 (90) and 514 (90).
constexpr int kScaleStart = PersonNorm::kBmiLeftMin;
constexpr int kButtonWidth = 60;
constexpr int kScaleEnd = PersonNorm::kBmiLeftMax + kButtonWidth;
constexpr int kNormalStart = 307;
constexpr int kNormalWidth = 117;
constexpr int kBandWidth = 90;

QLineEdit* numberEdit(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QLineEdit* scaleField(const QString& name, const QString& text, const QString& colour,
                      QWidget* parent) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    if (!colour.isEmpty())
        field->setStyleSheet(
            QStringLiteral("QLineEdit { background: %1; color: black; }").arg(colour));
    return field;
}

} // namespace

PersonalNormWindow::PersonalNormWindow(AppState& state, MainWindowUpdates& mainWindow,
                                       Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("PersonalNormWindow"));
    setWindowTitle(QStringLiteral("Personlig norm"));

    auto* layout = new QGridLayout(this);

    auto* person = new QWidget(this);
    auto* personLayout = new QGridLayout(person);
    personLayout->setContentsMargins(0, 0, 0, 0);
    m_sexChoice = new RadioGroup(QStringLiteral("sexChoice"), QString(),
                                 {QStringLiteral("Kvinna"), QStringLiteral("Man")}, 0, person,
                                 Qt::Horizontal);
    personLayout->addWidget(m_sexChoice, 0, 0, 1, 2);
    m_ageEdit = numberEdit(QStringLiteral("ageEdit"), person);
    m_weightEdit = numberEdit(QStringLiteral("weightEdit"), person);
    m_heightEdit = numberEdit(QStringLiteral("heightEdit"), person);
    personLayout->addWidget(new QLabel(QStringLiteral("Ålder"), person), 1, 0);
    personLayout->addWidget(m_ageEdit, 1, 1);
    personLayout->addWidget(new QLabel(QStringLiteral("Vikt, kg"), person), 2, 0);
    personLayout->addWidget(m_weightEdit, 2, 1);
    personLayout->addWidget(new QLabel(QStringLiteral("Längd, cm"), person), 3, 0);
    personLayout->addWidget(m_heightEdit, 3, 1);
    m_healthyBmrLabel = new QLabel(QStringLiteral("BMR friska vuxna, kJ/kg"), person);
    m_healthyBmrLabel->setObjectName(QStringLiteral("healthyBmrLabel"));
    m_healthyBmrEdit = numberEdit(QStringLiteral("healthyBmrEdit"), person);
    m_healthyBmrEdit->setToolTip(QStringLiteral("Skriv önskad BMR här"));
    personLayout->addWidget(m_healthyBmrLabel, 4, 0);
    personLayout->addWidget(m_healthyBmrEdit, 4, 1);
    m_healthChoice = new RadioGroup(QStringLiteral("healthChoice"), QString(),
                                    {QStringLiteral("Frisk"), QStringLiteral("Sjuk")}, 0, person,
                                    Qt::Horizontal);
    personLayout->addWidget(m_healthChoice, 5, 0, 1, 2);
    personLayout->setRowStretch(6, 1);
    layout->addWidget(person, 0, 0, 2, 1);

    m_workActivityChoice = new RadioGroup(
        QStringLiteral("workActivityChoice"), QStringLiteral("Arbete (endast för vuxna)"),
        {QStringLiteral("Stillasittande (skrivbordsarbete, monteringsarbete)"),
         QStringLiteral("Stående (affärsbiträde,lärare, lätt industri)"),
         QStringLiteral("Gående (brevbärare, vaktmästare, industriarbete)"),
         QStringLiteral("Kroppsarbete (skogsarbete, lantbruk, fiske)")},
        0, this);
    m_leisureActivityChoice = new RadioGroup(
        QStringLiteral("leisureActivityChoice"), QStringLiteral("Fritid (endast för vuxna)"),
        {QStringLiteral("Nästan helt inaktiv (läsning, TV, bio, schack)"),
         QStringLiteral("Någon aktivitet (cykling, promenader)"),
         QStringLiteral("Regelbunden aktivitet (trädgård, gymnastik, golf)"),
         QStringLiteral("Fysisk träning flera ggr/vecka (fotboll, löpning)")},
        0, this);
    layout->addWidget(m_workActivityChoice, 0, 1);
    layout->addWidget(m_leisureActivityChoice, 1, 1);

    auto* sick = new QWidget(this);
    auto* sickLayout = new QVBoxLayout(sick);
    sickLayout->setContentsMargins(0, 0, 0, 0);
    m_illBmrChoice = new RadioGroup(
        QStringLiteral("illBmrChoice"), QStringLiteral("Sjuka vuxna"),
        {QStringLiteral("Sängliggande, BMR=120 kJ"), QStringLiteral("Icke sängbundna BMR=140 kJ"),
         QStringLiteral("Återuppbyggnad BMR=170 kJ"), QStringLiteral("Special, BMR=")},
        1, sick);
    m_specialBmrEdit = numberEdit(QStringLiteral("specialBmrEdit"), sick);
    m_specialBmrEdit->setToolTip(QStringLiteral("Skriv önskad BMR här"));
    sickLayout->addWidget(m_illBmrChoice);
    sickLayout->addWidget(m_specialBmrEdit);
    sickLayout->addStretch(1);
    layout->addWidget(sick, 0, 2, 2, 1);

    auto* need = new QGroupBox(QStringLiteral("Energibehov/dag"), this);
    auto* needLayout = new QHBoxLayout(need);
    m_energyNeedEdit = new QLineEdit(need);
    m_energyNeedEdit->setObjectName(QStringLiteral("energyNeedEdit"));
    m_energyNeedEdit->setReadOnly(true);
    needLayout->addWidget(m_energyNeedEdit);
    layout->addWidget(need, 2, 0);
    layout->addWidget(buildBmiScale(), 2, 1, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_cancelButton = new QPushButton(QStringLiteral("Avbryt"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons, 3, 0, 1, 3);

    for (QLineEdit* edit :
         {m_ageEdit, m_weightEdit, m_heightEdit, m_healthyBmrEdit, m_specialBmrEdit})
        NumberBox::guard(edit, m_dialogs);
    const auto changed = [this] {
        keepInputs();
        computePersonNeed(false);
    };
    for (QLineEdit* edit : {m_ageEdit, m_weightEdit, m_heightEdit, m_healthyBmrEdit})
        connect(edit, &QLineEdit::textChanged, this, changed);
    connect(m_specialBmrEdit, &QLineEdit::textChanged, this, &PersonalNormWindow::specialBmrTyped);
    connect(m_sexChoice, &RadioGroup::clicked, this, changed);
    connect(m_illBmrChoice, &RadioGroup::clicked, this, changed);
    connect(m_healthChoice, &RadioGroup::clicked, this, &PersonalNormWindow::chooseHealth);
    connect(m_workActivityChoice, &RadioGroup::clicked, this, &PersonalNormWindow::chooseActivity);
    connect(m_leisureActivityChoice, &RadioGroup::clicked, this,
            &PersonalNormWindow::chooseActivity);
    connect(m_okButton, &QPushButton::clicked, this, &PersonalNormWindow::activateAndClose);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(&m_state.events, &StateEvents::normInputsRead, this, [this](const QString& kind) {
        if (kind == PersonNorm::kKind)
            showInputs();
    });

    showInputs();
}

QWidget* PersonalNormWindow::buildBmiScale() {
    // Every part is sized by its stretch alone, so the parts keep the designed proportions
    // at any width, and the BMI button's left edge follows the BMI.
    auto* scale = new QWidget(this);
    scale->setObjectName(QStringLiteral("bmiScale"));
    scale->setMinimumWidth(kScaleEnd - kScaleStart);
    auto* column = new QVBoxLayout(scale);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    m_bmiRow = new QHBoxLayout;
    m_bmiRow->setSpacing(0);
    m_bmiButton = new QPushButton(QStringLiteral("BMI ---"), scale);
    m_bmiButton->setObjectName(QStringLiteral("bmiButton"));
    m_bmiButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_bmiButton->setFocusPolicy(Qt::NoFocus);
    m_bmiRow->addStretch(0);
    m_bmiRow->addWidget(m_bmiButton, kButtonWidth);
    m_bmiRow->addStretch(kScaleEnd - kScaleStart - kButtonWidth);
    column->addLayout(m_bmiRow);

    auto* bands = new QHBoxLayout;
    bands->setSpacing(0);
    m_normalWeightBand = scaleField(QStringLiteral("normalWeightBand"),
                                    QStringLiteral("Normalvikt"), QStringLiteral("lime"), scale);
    m_overweightBand = scaleField(QStringLiteral("overweightBand"), QStringLiteral("Övervikt"),
                                  QStringLiteral("yellow"), scale);
    m_obesityBand = scaleField(QStringLiteral("obesityBand"), QStringLiteral("Fetma"),
                               QStringLiteral("red"), scale);
    const int trailing = kScaleEnd - (kNormalStart + kNormalWidth + 2 * kBandWidth);
    bands->addStretch(kNormalStart - kScaleStart);
    bands->addWidget(m_normalWeightBand, kNormalWidth);
    bands->addWidget(m_overweightBand, kBandWidth);
    bands->addWidget(m_obesityBand, kBandWidth);
    bands->addStretch(trailing);
    column->addLayout(bands);

    // The marks stand at the starts of the fields and at the end of the last one.
    auto* marks = new QHBoxLayout;
    marks->setSpacing(0);
    marks->addStretch(kNormalStart - kScaleStart);
    const std::pair<const char*, const char*> markTexts[] = {{"normalWeightMark", "18.5"},
                                                             {"overweightMark", "25"},
                                                             {"obesityMark", "30"},
                                                             {"scaleEndMark", "35"}};
    const int markStretch[] = {kNormalWidth, kBandWidth, kBandWidth, trailing};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* mark = scaleField(QString::fromLatin1(markTexts[i].first),
                                     QString::fromLatin1(markTexts[i].second), QString(), scale);
        mark->setFrame(false);
        mark->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
        marks->addWidget(mark, markStretch[i]);
    }
    column->addLayout(marks);
    return scale;
}

void PersonalNormWindow::keepInputs() {
    if (m_showing)
        return;
    PersonInputs& in = m_state.normInputs.person;
    in.sex = m_sexChoice->index();
    in.age = m_ageEdit->text();
    in.weight = m_weightEdit->text();
    in.height = m_heightEdit->text();
    in.work = m_workActivityChoice->index();
    in.leisure = m_leisureActivityChoice->index();
    in.healthyBmr = m_healthyBmrEdit->text();
    in.ill = m_healthChoice->index();
    in.illBmr = m_illBmrChoice->index();
    in.specialBmr = m_specialBmrEdit->text();
}

void PersonalNormWindow::showInputs() {
    const PersonInputs& in = m_state.normInputs.person;
    m_showing = true;
    m_sexChoice->setIndex(in.sex);
    m_ageEdit->setText(in.age);
    m_weightEdit->setText(in.weight);
    m_heightEdit->setText(in.height);
    m_workActivityChoice->setIndex(in.work);
    m_leisureActivityChoice->setIndex(in.leisure);
    m_healthyBmrEdit->setText(in.healthyBmr);
    m_specialBmrEdit->setText(in.specialBmr);
    m_healthChoice->setIndex(in.ill);
    m_illBmrChoice->setIndex(in.illBmr);
    m_showing = false;
    showSickGroups();
    computePersonNeed(false);
}

void PersonalNormWindow::showSickGroups() {
    const bool ill = m_healthChoice->index() == 1;
    m_workActivityChoice->setVisible(!ill);
    m_leisureActivityChoice->setVisible(!ill);
    m_healthyBmrLabel->setVisible(!ill);
    m_healthyBmrEdit->setVisible(!ill);
    m_illBmrChoice->setVisible(ill);
    m_specialBmrEdit->setVisible(ill);
}

void PersonalNormWindow::computePersonNeed(bool activate) {
    if (m_showing)
        return;
    const PersonInputs& in = m_state.normInputs.person;
    const bool adult = PersonNorm::activitiesEnabled(in);
    m_workActivityChoice->setEnabled(adult);
    m_leisureActivityChoice->setEnabled(adult);
    showBmi();
    m_energyNeedEdit->setText(PersonNorm::energyText(PersonNorm::energyNeed(in)));
    if (activate)
        activateNorm();
}

void PersonalNormWindow::showBmi() {
    const std::optional<float> bmi = PersonNorm::bmi(m_state.normInputs.person);
    m_bmiButton->setText(PersonNorm::bmiCaption(bmi));
    m_bmiLeft = PersonNorm::bmiLeft(bmi);
    m_bmiRow->setStretch(0, m_bmiLeft - kScaleStart);
    m_bmiRow->setStretch(2, kScaleEnd - m_bmiLeft - kButtonWidth);
}

void PersonalNormWindow::activateNorm() {
    const PersonInputs& in = m_state.normInputs.person;
    const std::optional<NormRow> row =
        NormRowLookup::find(m_state.database, PersonNorm::normNumber(in));
    const std::optional<NormEstimate> estimate = PersonNorm::estimate(in, m_state.norm, row);
    if (!estimate) {
        m_dialogs.message(this, PersonNorm::kRefused, Dialogs::Icon::Warning);
        return;
    }
    PersonNorm::apply(m_state.norm, *estimate, row);
    m_state.NormChanged = true;
    m_state.RegistrationTitle = QStringLiteral("Norm: ") + m_state.norm.NormLabel;
    m_mainWindow.Recalculate();
}

void PersonalNormWindow::chooseHealth() {
    keepInputs();
    showSickGroups();
    computePersonNeed(false);
}

void PersonalNormWindow::chooseActivity() {
    keepInputs();
    if (TextToReal(m_state.normInputs.person.age) >= 12.0f)
        computePersonNeed(false);
    else
        m_dialogs.message(this, PersonNorm::kChildActivity);
}

void PersonalNormWindow::specialBmrTyped() {
    if (m_showing)
        return;
    // A special BMR typed means the special choice.
    m_illBmrChoice->setIndex(PersonNorm::kIllBmrSpecial);
    keepInputs();
    computePersonNeed(false);
}

void PersonalNormWindow::activateAndClose() {
    computePersonNeed(true);
    hide();
}

} // namespace vexamat
