/*
 * Lets the user choose a type for a norm item and writes the choice into the item's number field
 * and description. showForm loads the type table, builds the controls and then fills the combo
 * box, in that order, because the last step needs both the table and the box. Filling also
 * remembers the text of the type that the item already carries; accept and reject rely on it to
 * take the old marking out of the description.
 */
#include "dialogs/LargeEquipmentFeeForm.h"

#include "constants/RegionalTexts.h"
#include "dialogs/LargeEquipmentFeeFrame.h"
#include "dialogs/NormItemDialogs.h"

#include <HostFrameURLs.h>
#include <HostNames.h>
#include <HostServices.h>

#include <QBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

namespace {

// The number that clearMarking writes, and the one at which it finds nothing to clear.
constexpr int unmarked = 0;

const QString typeTablePath = QString::fromUtf8("/MBTFiles/LargeEquipmentFee/LargeEquipmentFeeType.TBL");
const QString confirmation = QString::fromUtf8("大型机械设备检测检验费记取在规费");

// Codes and descriptions are the user's. Each filter below escapes them and takes them in one call of arg, so that
// neither a quote nor a "%2" in them can change it.
QString escaped(QString literal)
{
    // A doubled quote stays inside the quoted literal: A'1 becomes A''1.
    return literal.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString typesForCode(const QString& code)
{
    return QString::fromUtf8("Code='%1'").arg(escaped(code));
}

QString typeWithText(const QString& code, const QString& typeText)
{
    return QString::fromUtf8("(Code='%1') and (Description='%2')").arg(escaped(code), escaped(typeText));
}

// The description field's name goes in without quotes, so it stands for the row's own column. A
// row matches when its description occurs somewhere in the item's description.
QString typeNamedIn(const QString& code, int number, const QString& itemDescription)
{
    return QString::fromUtf8("(Code='%1') and (LargeEquipmentMarkedNumber=%2) and (Pos(%3,'%4') > 0)")
        .arg(escaped(code), QString::number(number), pfnDescription, escaped(itemDescription));
}

} // namespace

void PMXQelvarLargeEquipmentFeeMarkedForm::showForm(QWidget* parent, ITRVUIService* screenService, MBTRecord normItem)
{
    // The form uses its job service without further checks, so a screen without one must be turned
    // away here.
    if (normItem.isEmpty() || !jobServiceOf(screenService))
        return;

    NormItemDialogShell shell(parent, screenService);
    PMXQelvarLargeEquipmentFeeMarkedForm form(parent, screenService, std::move(normItem));
    form.loadCheckTypeTable();
    form.initUI();
    form.initCheckTypeCombo();

    shell.addDialog(&form, QString());
    // The title is ready only after initUI, which builds it from the item's code.
    shell.setTitleName(form.windowTitle());
    shell.execAtSizeOf(form);
}

PMXQelvarLargeEquipmentFeeMarkedForm::PMXQelvarLargeEquipmentFeeMarkedForm(QWidget* parent,
                                                                           ITRVUIService* screenService,
                                                                           MBTRecord normItem)
    : TRVDialog(parent, screenService), m_jobService(jobServiceOf(screenService)), m_normItem(std::move(normItem))
{
}

void PMXQelvarLargeEquipmentFeeMarkedForm::accept()
{
    applyMarking();

    // The key is a misnomer, but it is the one under which the log holds the type.
    QJsonObject details;
    // Without a chosen type the details stay empty, but the acceptance is logged all the same.
    if (const QString typeText = m_typeCombo->currentText(); !typeText.isEmpty())
        details.insert(QLatin1String("EavesHeight"), typeText);
    logAccept(*this, details);

    TRVDialog::accept();
}

void PMXQelvarLargeEquipmentFeeMarkedForm::reject()
{
    clearMarking();
    TRVDialog::reject();
}

void PMXQelvarLargeEquipmentFeeMarkedForm::doCmbCheckTypeChanged()
{
    okButton()->setEnabled(!m_typeCombo->currentText().isEmpty());
}

// If the file is missing or no table can be created, m_typeTable stays empty. The dialog still
// opens, with no types to choose, because initCheckTypeCombo and applyMarking both test for that.
void PMXQelvarLargeEquipmentFeeMarkedForm::loadCheckTypeTable()
{
    IPMXRegionInfo* region = m_jobService->getRegionInfo();
    const QString path =
        PMXShellInstallPathUtils::getKZTRegionPath(region->regionKey(), region->regionSubKey()) + typeTablePath;
    if (!fileExists(path))
        return;

    const MBTEngine engine = mbtEngine(QString());
    m_typeTable = engine.createTempTable(QString(), MBTModel(), engine.exprEngine());
    if (m_typeTable.isEmpty())
        return;
    m_typeTable.persistent()->loadFromFile(path, QString(), false);
    m_typeTable.setMode(MBTTableMode::ReadOnly);
}

void PMXQelvarLargeEquipmentFeeMarkedForm::initUI()
{
    auto* label = new QLabel(tr("Qelvar_LargeEquipmentFeeCheck"), this);
    m_typeCombo = std::make_unique<TRVComboBox>(getUIService(), this);
    m_typeCombo->setFixedWidth(319);
    // Connected before initCheckTypeCombo fills the box, so that the changes of text made there
    // already switch the OK button.
    connect(m_typeCombo.get(), &QComboBox::currentTextChanged, this,
            &PMXQelvarLargeEquipmentFeeMarkedForm::doCmbCheckTypeChanged);

    // Rows 0 to 2 are inserted ahead of whatever the main layout already holds.
    QHBoxLayout* typeRow = insertRow(*this, 0);
    typeRow->addWidget(label, 1, Qt::AlignHCenter);
    typeRow->addWidget(m_typeCombo.get(), 3, Qt::AlignLeft);

    initFeeFrame();
    insertRow(*this, 1)->addWidget(m_feeFrame);

    auto* note = new QLabel(tr("Qelvar_LargeEquipmentFeeCheckNote"), this);
    insertRow(*this, 2)->addWidget(note, 0, Qt::AlignLeft);

    okButton()->setText(tr("MBT_doExecute"));
    cancelButton()->setText(tr("MBT_cancelExecute"));
    setWindowTitle(
        QString::fromUtf8("%1-[%2]").arg(tr("Qelvar_LargeEquipmentFeeMarkedTitle"), m_normItem.asString(pfnCode)));
    resize(464, 267);
}

void PMXQelvarLargeEquipmentFeeMarkedForm::initFeeFrame()
{
    // The frame has no parent before init, which reads a file and may throw.
    auto frame = std::make_unique<PMXQelvarLargeEquipmentFeeMarkedFrame>(uiService());
    frame->setStyleSheet(QString::fromUtf8("QWidget{background-color: #F5F5F5}"));
    frame->init(this, uiService(), QString::fromUtf8(""), QString());
    // By now init has given the frame this dialog as its parent, and Qt deletes it with the
    // dialog. The unique_ptr must let go, or the frame would be deleted twice.
    m_feeFrame = frame.release();

    m_feeFrame->setContentsMargins(0, 10, 0, 0);
    if (TRVToolBar* toolBar = m_feeFrame->getToolBar())
        toolBar->setVisible(false);
    m_feeFrame->setAutoFillBackground(true);
}

void PMXQelvarLargeEquipmentFeeMarkedForm::initCheckTypeCombo()
{
    m_typeCombo->clear();
    if (!canBeMarked() || m_typeTable.isEmpty())
        return;

    const MBTRecordList types = m_typeTable.createRecordList(typesForCode(m_normItem.asString(pfnCode)), nullptr);
    for (int index = 0; index < types.count(); ++index)
        m_typeCombo->addItem(types.record(index).asString(pfnDescription));

    // Adding the first entry to an empty combo box selects it, so an unmarked item needs the
    // explicit -1 to start without a choice.
    if (const MBTRecord type = markedType(); type.isEmpty())
        m_typeCombo->setCurrentIndex(-1);
    else
        m_typeCombo->setCurrentText(type.asString(pfnDescription));
    // Empty for an item without a valid marking, which makes removePreviousCheckType do nothing.
    m_previousCheckType = m_typeCombo->currentText();
}

// Asks whether the item has the field at all, not whether a number has been set in it.
bool PMXQelvarLargeEquipmentFeeMarkedForm::canBeMarked() const
{
    return !m_normItem.findField(texts::largeEquipmentMarkedNumberField).isEmpty();
}

MBTRecord PMXQelvarLargeEquipmentFeeMarkedForm::markedType() const
{
    if (m_normItem.isNull(texts::largeEquipmentMarkedNumberField))
        return {};

    // The number alone is not enough: the type's text must still stand in the item's description.
    const int number = m_normItem.asInteger(texts::largeEquipmentMarkedNumberField);
    // If the item's number is 2 but the user has deleted the type's text from the description, no
    // row is found and the dialog treats the item as having no type.
    return m_typeTable.locateEx(typeNamedIn(m_normItem.asString(pfnCode), number, m_normItem.asString(pfnDescription)),
                                0);
}

void PMXQelvarLargeEquipmentFeeMarkedForm::applyMarking()
{
    if (m_typeTable.isEmpty() || !canBeMarked())
        return;

    const QString typeText = m_typeCombo->currentText();
    const MBTRecord type = m_typeTable.locateEx(typeWithText(m_normItem.asString(pfnCode), typeText), 0);
    // A text without a row for this code leaves the item as it was, including any earlier marking.
    if (type.isEmpty())
        return;

    // Read before anything is written, so that a faulty type row cannot leave the item half marked.
    const int number = type.asInteger(texts::largeEquipmentMarkedNumberField);
    // The old text goes before the new one is appended. Accepting the same type again therefore
    // takes its text off and puts it back, and the description does not grow.
    removePreviousCheckType();
    m_normItem.setAsString(pfnDescription, m_normItem.asString(pfnDescription) + c_NameAdditiveSeparator + typeText);
    m_normItem.setAsInteger(texts::largeEquipmentMarkedNumberField, number);

    refreshRateDetailGrid();
    HJRKMessageBox::sucess(confirmation, this, QString());
}

// The number alone decides whether there is something to clear. If it is set but the type's text
// was no longer found in the description, m_previousCheckType is empty and only the number is
// reset.
void PMXQelvarLargeEquipmentFeeMarkedForm::clearMarking()
{
    if (!canBeMarked() || m_normItem.asInteger(texts::largeEquipmentMarkedNumberField) == unmarked)
        return;

    m_normItem.setAsInteger(texts::largeEquipmentMarkedNumberField, unmarked);
    removePreviousCheckType();
    refreshRateDetailGrid();
}

void PMXQelvarLargeEquipmentFeeMarkedForm::removePreviousCheckType()
{
    if (m_previousCheckType.isEmpty())
        return;

    // The user may have edited the separator away.
    const QString description = m_normItem.asString(pfnDescription);
    const QString withSeparator = c_NameAdditiveSeparator + m_previousCheckType;
    // Prefers the longer match so that no separator is left dangling. If the separator before type
    // T was replaced by a space, "N T" loses just the T and keeps the space.
    const QString& marking = description.contains(withSeparator) ? withSeparator : m_previousCheckType;
    m_normItem.setAsString(pfnDescription, stringReplace(description, marking, QString()));
}

void PMXQelvarLargeEquipmentFeeMarkedForm::refreshRateDetailGrid()
{
    ITRVFrame* frame = getUIService()->findFrame(PMXJobFrameURLUtils::bqRateDetailGridFrameURL());
    // The cast gives null both when no frame was found and when it is of another type. The item
    // then keeps its new values without a refresh.
    if (auto* rateDetail = dynamic_cast<PMXViewRateDetailGridFrame*>(frame))
        rateDetail->refreshRateDetail();
}
