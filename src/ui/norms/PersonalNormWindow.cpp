/*
 * Collects a person's sex, age, weight, height, activity or illness and BMR, and shows the daily
 * energy need and the BMI, placed on a coloured scale. Every edit or click calls
 * ComputePersonNeed(false), which reads the controls through inputs(), enables the activity groups
 * only for adults, moves the BMI button and writes the need text. OK calls
 * ComputePersonNeed(true), which also turns the estimate into the active norm in m_state.norm and
 * asks the main window to recalculate. setInputs fills the controls while m_settingInputs is set,
 * so none of the fills recomputes, and then recomputes once. The side-file handler saves and loads
 * the same PersonInputs through PersonFile.
 */
#include "ui/norms/PersonalNormWindow.h"

#include "core/AppState.h"
#include "core/files/PersonFile.h"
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
// Width of the BMI button in the same design units as PersonNorm's left-edge range; it is used as
// a stretch factor, not as pixels.
constexpr int kButtonWidth = 60;
// The left edge can reach kBmiLeftMax, so the scale must reach that position plus the button width
// for the button to end flush with the scale.
constexpr int kScaleEnd = PersonNorm::kBmiLeftMax + kButtonWidth;
constexpr int kNormalStart = 307;
constexpr int kNormalWidth = 117;
constexpr int kBandWidth = 90;

// Creates an editable text field carrying the given object name; no validation is added here,
// because NumberBox::guard is applied later in the constructor.
QLineEdit* numberEdit(const QString& name, const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    return edit;
}

// The horizontal size policy is Ignored, so a field's width comes only from its stretch factor in
// the row. An empty colour leaves the default look, which lets the BMI marks set their own
// transparent style.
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
    // Starts on index 0 (Kvinna); RadioGroupSjuk below likewise starts on index 0 (Frisk).
    RadioGroupSex = new RadioGroup(QStringLiteral("RadioGroupSex"), QString(),
                                   {QStringLiteral("Kvinna"), QStringLiteral("Man")}, 0, person,
                                   Qt::Horizontal);
    personLayout->addWidget(RadioGroupSex, 0, 0, 1, 2);
    editage = numberEdit(QStringLiteral("editage"), QString(), person);
    Editkg = numberEdit(QStringLiteral("Editkg"), QString(), person);
    EditLangd = numberEdit(QStringLiteral("EditLangd"), QString(), person);
    personLayout->addWidget(new QLabel(QStringLiteral("Ålder"), person), 1, 0);
    personLayout->addWidget(editage, 1, 1);
    personLayout->addWidget(new QLabel(QStringLiteral("Vikt, kg"), person), 2, 0);
    personLayout->addWidget(Editkg, 2, 1);
    personLayout->addWidget(new QLabel(QStringLiteral("Längd, cm"), person), 3, 0);
    personLayout->addWidget(EditLangd, 3, 1);
    Edit7 = new QLabel(QStringLiteral("BMR friska vuxna, kJ/kg"), person);
    Edit7->setObjectName(QStringLiteral("Edit7"));
    EditBMrFriska = numberEdit(QStringLiteral("EditBMrFriska"), QStringLiteral("140"), person);
    EditBMrFriska->setToolTip(QStringLiteral("Skriv önskad BMR här"));
    personLayout->addWidget(Edit7, 4, 0);
    personLayout->addWidget(EditBMrFriska, 4, 1);
    RadioGroupSjuk = new RadioGroup(QStringLiteral("RadioGroupSjuk"), QString(),
                                    {QStringLiteral("Frisk"), QStringLiteral("Sjuk")}, 0, person,
                                    Qt::Horizontal);
    personLayout->addWidget(RadioGroupSjuk, 5, 0, 1, 2);
    personLayout->setRowStretch(6, 1);
    layout->addWidget(person, 0, 0, 2, 1);

    RGArbete =
        new RadioGroup(QStringLiteral("RGArbete"), QStringLiteral("Arbete (endast för vuxna)"),
                       {QStringLiteral("Stillasittande (skrivbordsarbete, monteringsarbete)"),
                        QStringLiteral("Stående (affärsbiträde,lärare, lätt industri)"),
                        QStringLiteral("Gående (brevbärare, vaktmästare, industriarbete)"),
                        QStringLiteral("Kroppsarbete (skogsarbete, lantbruk, fiske)")},
                       0, this);
    RGFritid =
        new RadioGroup(QStringLiteral("RGFritid"), QStringLiteral("Fritid (endast för vuxna)"),
                       {QStringLiteral("Nästan helt inaktiv (läsning, TV, bio, schack)"),
                        QStringLiteral("Någon aktivitet (cykling, promenader)"),
                        QStringLiteral("Regelbunden aktivitet (trädgård, gymnastik, golf)"),
                        QStringLiteral("Fysisk träning flera ggr/vecka (fotboll, löpning)")},
                       0, this);
    layout->addWidget(RGArbete, 0, 1);
    layout->addWidget(RGFritid, 1, 1);

    auto* sick = new QWidget(this);
    auto* sickLayout = new QVBoxLayout(sick);
    sickLayout->setContentsMargins(0, 0, 0, 0);
    // Starts on index 1 (Icke sängbundna). EditSjuk's 180 belongs to the fourth entry, Special,
    // which EditSjukChange selects as soon as the text is edited.
    RGSjuk = new RadioGroup(
        QStringLiteral("RGSjuk"), QStringLiteral("Sjuka vuxna"),
        {QStringLiteral("Sängliggande, BMR=120 kJ"), QStringLiteral("Icke sängbundna BMR=140 kJ"),
         QStringLiteral("Återuppbyggnad BMR=170 kJ"), QStringLiteral("Special, BMR=")},
        1, sick);
    EditSjuk = numberEdit(QStringLiteral("EditSjuk"), QStringLiteral("180"), sick);
    EditSjuk->setToolTip(QStringLiteral("Skriv önskad BMR här"));
    sickLayout->addWidget(RGSjuk);
    sickLayout->addWidget(EditSjuk);
    sickLayout->addStretch(1);
    layout->addWidget(sick, 0, 2, 2, 1);

    auto* need = new QGroupBox(QStringLiteral("Energibehov/dag"), this);
    auto* needLayout = new QHBoxLayout(need);
    EditKcalBehov = new QLineEdit(need);
    EditKcalBehov->setObjectName(QStringLiteral("EditKcalBehov"));
    EditKcalBehov->setReadOnly(true);
    needLayout->addWidget(EditKcalBehov);
    layout->addWidget(need, 2, 0);
    layout->addWidget(buildBmiScale(), 2, 1, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonAvbryt = new QPushButton(QStringLiteral("Avbryt"), this);
    ButtonAvbryt->setObjectName(QStringLiteral("ButtonAvbryt"));
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonAvbryt);
    layout->addLayout(buttons, 3, 0, 1, 3);

    // All five numeric fields are guarded, but only four recompute directly. EditSjuk goes through
    // EditSjukChange, which first switches RGSjuk to the special BMR.
    for (QLineEdit* edit : {editage, Editkg, EditLangd, EditBMrFriska, EditSjuk})
        NumberBox::guard(edit, m_dialogs);
    for (QLineEdit* edit : {editage, Editkg, EditLangd, EditBMrFriska})
        connect(edit, &QLineEdit::textChanged, this, [this] { ComputePersonNeed(false); });
    connect(EditSjuk, &QLineEdit::textChanged, this, &PersonalNormWindow::EditSjukChange);
    connect(RadioGroupSex, &RadioGroup::clicked, this, [this] { ComputePersonNeed(false); });
    connect(RGSjuk, &RadioGroup::clicked, this, [this] { ComputePersonNeed(false); });
    connect(RadioGroupSjuk, &RadioGroup::clicked, this, &PersonalNormWindow::RadioGroupSjukClick);
    connect(RGArbete, &RadioGroup::clicked, this, &PersonalNormWindow::RGArbeteClick);
    // Both activity groups share one handler, so a click in either is refused for a child in the
    // same way.
    connect(RGFritid, &RadioGroup::clicked, this, &PersonalNormWindow::RGArbeteClick);
    connect(ButtonOK, &QPushButton::clicked, this, &PersonalNormWindow::ButtonOKClick);
    // Cancel only hides the window; the norm and the inputs stay as they are.
    connect(ButtonAvbryt, &QPushButton::clicked, this, &QWidget::hide);

    // Sets which groups are visible for the initial Frisk choice, then shows a first need and BMI
    // without activating anything.
    showSickGroups();
    ComputePersonNeed(false);
}

QWidget* PersonalNormWindow::buildBmiScale() {
    // Every part is sized by its stretch alone, so the parts keep the designed proportions
    // at any width, and the BMI button's left edge follows the BMI.
    auto* scale = new QWidget(this);
    scale->setObjectName(QStringLiteral("BmiScale"));
    // The minimum width equals the designed span, so each design unit gets at least one pixel.
    scale->setMinimumWidth(kScaleEnd - kScaleStart);
    auto* column = new QVBoxLayout(scale);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    // Kept as a member because ShowBmi rewrites the stretch of items 0 and 2. The order of the
    // added items (leading stretch, button, trailing stretch) must stay as it is. The three
    // stretches always add up to kScaleEnd - kScaleStart.
    m_bmiRow = new QHBoxLayout;
    m_bmiRow->setSpacing(0);
    SpeedButtonBMI = new QPushButton(QStringLiteral("BMI ---"), scale);
    SpeedButtonBMI->setObjectName(QStringLiteral("SpeedButtonBMI"));
    SpeedButtonBMI->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    SpeedButtonBMI->setFocusPolicy(Qt::NoFocus);
    m_bmiRow->addStretch(0);
    m_bmiRow->addWidget(SpeedButtonBMI, kButtonWidth);
    m_bmiRow->addStretch(kScaleEnd - kScaleStart - kButtonWidth);
    column->addLayout(m_bmiRow);

    auto* bands = new QHBoxLayout;
    bands->setSpacing(0);
    EditNormal = scaleField(QStringLiteral("EditNormal"), QStringLiteral("Normalvikt"),
                            QStringLiteral("lime"), scale);
    EditOvervikt = scaleField(QStringLiteral("EditOvervikt"), QStringLiteral("Övervikt"),
                              QStringLiteral("yellow"), scale);
    EditObesitas = scaleField(QStringLiteral("EditObesitas"), QStringLiteral("Fetma"),
                              QStringLiteral("red"), scale);
    // The space from the end of the Fetma field to the scale end. The stretches of this row are
    // (kNormalStart - kScaleStart) + 117 + 90 + 90 + trailing, which equals kScaleEnd -
    // kScaleStart, the same total as the BMI row, so both rows share one scale.
    const int trailing = kScaleEnd - (kNormalStart + kNormalWidth + 2 * kBandWidth);
    bands->addStretch(kNormalStart - kScaleStart);
    bands->addWidget(EditNormal, kNormalWidth);
    bands->addWidget(EditOvervikt, kBandWidth);
    bands->addWidget(EditObesitas, kBandWidth);
    bands->addStretch(trailing);
    column->addLayout(bands);

    // The marks stand at the starts of the fields and at the end of the last one.
    auto* marks = new QHBoxLayout;
    marks->setSpacing(0);
    marks->addStretch(kNormalStart - kScaleStart);
    // The marks use the same leading stretch and the same stretch per field as the bands row. Each
    // mark's left edge, and so its left-aligned text, falls on a band boundary.
    const std::pair<const char*, const char*> markTexts[] = {
        {"Edit9", "18.5"}, {"Edit8", "25"}, {"Edit10", "30"}, {"Edit11", "35"}};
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

// Texts are taken raw, with no parsing. Parsing and range checks are left to PersonNorm and
// PersonFile.
PersonInputs PersonalNormWindow::inputs() const {
    PersonInputs in;
    in.sex = RadioGroupSex->index();
    in.age = editage->text();
    in.weight = Editkg->text();
    in.height = EditLangd->text();
    in.work = RGArbete->index();
    in.leisure = RGFritid->index();
    in.healthyBmr = EditBMrFriska->text();
    in.ill = RadioGroupSjuk->index();
    in.illBmr = RGSjuk->index();
    in.specialBmr = EditSjuk->text();
    return in;
}

// The flag stops the textChanged and click handlers from recomputing, and stops EditSjukChange
// from forcing the special BMR, while fields are filled one by one. EditSjuk is set before RGSjuk,
// so the stored illBmr index is the one that remains.
void PersonalNormWindow::setInputs(const PersonInputs& in) {
    m_settingInputs = true;
    RadioGroupSex->setIndex(in.sex);
    editage->setText(in.age);
    Editkg->setText(in.weight);
    EditLangd->setText(in.height);
    RGArbete->setIndex(in.work);
    RGFritid->setIndex(in.leisure);
    EditBMrFriska->setText(in.healthyBmr);
    EditSjuk->setText(in.specialBmr);
    RadioGroupSjuk->setIndex(in.ill);
    RGSjuk->setIndex(in.illBmr);
    m_settingInputs = false;
    showSickGroups();
    ComputePersonNeed(false);
}

// Index 1 of RadioGroupSjuk means Sjuk. Illness hides the work, leisure and healthy-BMR controls
// and shows the sick-BMR choice and its field instead.
void PersonalNormWindow::showSickGroups() {
    const bool ill = RadioGroupSjuk->index() == 1;
    RGArbete->setVisible(!ill);
    RGFritid->setVisible(!ill);
    Edit7->setVisible(!ill);
    EditBMrFriska->setVisible(!ill);
    RGSjuk->setVisible(ill);
    EditSjuk->setVisible(ill);
}

// Does nothing while setInputs is filling the controls. The activity groups stay visible but are
// disabled when PersonNorm says the person is not an adult.
void PersonalNormWindow::ComputePersonNeed(bool activateNorm) {
    if (m_settingInputs)
        return;
    const PersonInputs in = inputs();
    const bool adult = PersonNorm::activitiesEnabled(in);
    RGArbete->setEnabled(adult);
    RGFritid->setEnabled(adult);
    ShowBmi();
    EditKcalBehov->setText(PersonNorm::energyText(PersonNorm::energyNeed(in)));
    if (activateNorm)
        activate();
}

// The button's stretches are set from the left edge. Example: at m_bmiLeft == kScaleStart the
// leading stretch is 0, and at kBmiLeftMax the trailing stretch is kScaleEnd - kBmiLeftMax -
// kButtonWidth = 0. m_bmiLeft is also kept for bmiLeft().
void PersonalNormWindow::ShowBmi() {
    const std::optional<float> bmi = PersonNorm::bmi(inputs());
    SpeedButtonBMI->setText(PersonNorm::bmiCaption(bmi));
    m_bmiLeft = PersonNorm::bmiLeft(bmi);
    m_bmiRow->setStretch(0, m_bmiLeft - kScaleStart);
    m_bmiRow->setStretch(2, kScaleEnd - m_bmiLeft - kButtonWidth);
}

// Looks up the norm row whose number PersonNorm derives from the inputs. If no estimate results,
// only a warning is shown and m_state is left untouched. Otherwise the norm is applied, marked as
// changed, titled with its label, and the main window recalculates.
void PersonalNormWindow::activate() {
    const PersonInputs in = inputs();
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

void PersonalNormWindow::RadioGroupSjukClick() {
    showSickGroups();
    ComputePersonNeed(false);
}

// The age is parsed with TextToReal and compared with 12. Below that, a message is shown instead
// of recomputing the need.
void PersonalNormWindow::RGArbeteClick() {
    if (TextToReal(editage->text()) >= 12.0f)
        ComputePersonNeed(false);
    else
        m_dialogs.message(this, PersonNorm::kChildActivity);
}

// Ignored while setInputs fills the controls. Otherwise, typing a value selects the Special entry,
// so the typed BMR is the one used.
void PersonalNormWindow::EditSjukChange() {
    if (m_settingInputs)
        return;
    RGSjuk->setIndex(PersonNorm::kIllBmrSpecial);
    ComputePersonNeed(false);
}

// Activates and then hides. If PersonNorm refuses the estimate, the warning from activate is shown
// and the window still closes.
void PersonalNormWindow::ButtonOKClick() {
    ComputePersonNeed(true);
    hide();
}

QString PersonalNormWindow::sideFileNormKind() const {
    return PersonNorm::kKind;
}

// Both lambdas capture this, so the handler must not outlive the window. The error pointer may be
// null. When it is given, the message joins kSaveFailed and PersonFile's reason.
RegistrationDocument::SideFileHandler PersonalNormWindow::sideFileHandler() {
    RegistrationDocument::SideFileHandler handler;
    handler.write = [this](const QString& path, QString* error) {
        QString reason;
        if (PersonFile::write(path, inputs(), &reason))
            return true;
        if (error)
            *error = PersonFile::kSaveFailed + QStringLiteral(": ") + reason;
        return false;
    };
    // PersonFile::read fills a copy of the present inputs, and setInputs runs whether or not the
    // read succeeded, so the controls and the shown need always follow what was read.
    handler.read = [this](const QString& path, QString* error) {
        // What was read before a damaged line is shown; the norm of the ".norm" file stays.
        PersonInputs in = inputs();
        const bool ok = PersonFile::read(path, in, error);
        setInputs(in);
        return ok;
    };
    return handler;
}

} // namespace vexamat
