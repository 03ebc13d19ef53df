/*
 * Asks for a tower's height and converts the norm item by a factor derived from it. The text of
 * the edit field is the single source of the height: the OK button, the factor, the remark and the
 * log entry all read it anew through typedHeight. On accept the conversion runs first, and its
 * remark is recorded only if the handler reports success; the log entry is written in either case.
 */
#include "dialogs/TowerCraneForm.h"

#include "dialogs/NormItemDialogs.h"

#include <HostNormConversion.h>
#include <HostServices.h>

#include <QBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegExpValidator>

#include <algorithm>
#include <cmath>

namespace {

// The norm's fee covers a tower of 45 m, and rises by 5 % for each further 10 m that is started.
constexpr double coveredHeight = 45;
constexpr double heightStep = 10;
constexpr double surchargePerStep = 0.05;
constexpr double unchangedFactor = 1.0;

const QString remarkFormat = QString::fromUtf8("（实际塔高：%1m 子目*%2）");

} // namespace

void PMXQelvarTowerCraneFreeConvertForm::showForm(QWidget* parent, ITRVUIService* screenService, MBTRecord normItem)
{
    // applyTowerHeightConversion uses the job service without a check, so it must be known to
    // exist before the form is built.
    if (normItem.isEmpty() || !jobServiceOf(screenService))
        return;

    NormItemDialogShell shell(parent, screenService);
    PMXQelvarTowerCraneFreeConvertForm form(parent, screenService, std::move(normItem));
    form.initUI();

    shell.addDialog(&form, QString());
    shell.execAtSizeOf(form);
}

PMXQelvarTowerCraneFreeConvertForm::PMXQelvarTowerCraneFreeConvertForm(QWidget* parent, ITRVUIService* screenService,
                                                                       MBTRecord normItem)
    : TRVDialog(parent, screenService), m_normItem(std::move(normItem)), m_jobService(jobServiceOf(screenService))
{
}

void PMXQelvarTowerCraneFreeConvertForm::accept()
{
    applyTowerHeightConversion();

    // The key is misspelt, but it is the one under which the log holds the height.
    QJsonObject details;
    // An empty field is logged without a height, because towerHeight would report it as 0.
    if (!m_heightEdit->text().isEmpty())
        details.insert(QLatin1String("TowerHight"), towerHeight());
    logAccept(*this, details);

    TRVDialog::accept();
}

void PMXQelvarTowerCraneFreeConvertForm::doEdtNumLineChanged()
{
    okButton()->setEnabled(typedHeight().has_value());
}

void PMXQelvarTowerCraneFreeConvertForm::initUI()
{
    auto* label = new QLabel(tr("Qelvar_TowerHigh"), this);
    m_heightEdit = std::make_unique<TRVLineEdit>(getUIService(), this, true);
    m_heightEdit->setFixedWidth(232);

    const QRegExp positiveDecimal(QString::fromUtf8(R"(([1-9]\d*|[1-9]\d*\.{1}\d+|[0]\.{1}\d+))"));
    // A line edit does not take ownership of its validator, so the form is made the parent that
    // deletes it.
    m_heightEdit->setValidator(new QRegExpValidator(positiveDecimal, this));
    m_heightEdit->clear();
    connect(m_heightEdit.get(), &QLineEdit::textChanged, this,
            &PMXQelvarTowerCraneFreeConvertForm::doEdtNumLineChanged);

    QHBoxLayout* heightRow = insertRow(*this, 0);
    heightRow->addStretch();
    heightRow->addWidget(label);
    heightRow->addWidget(m_heightEdit.get());
    heightRow->addStretch();

    auto* note = new QLabel(QString::fromUtf8("注：自升式塔式起重机的安拆费是按45m内确定的，如果塔\r\n"
                                              "高超高45m，每增高10m，安拆费增加5%"),
                            this);
    insertRow(*this, 1)->addWidget(note, 0, Qt::AlignLeft);

    // The empty field has sent no change signal, so the button must be disabled by hand until a
    // number is typed.
    okButton()->setEnabled(false);
    setWindowTitle(tr("Qelvar_TowerCraneFreeTitle"));
    resize(350, 180);
}

std::optional<double> PMXQelvarTowerCraneFreeConvertForm::typedHeight() const
{
    // The validator also lets in full-width digits, and more digits than a double can hold.
    bool isNumber = false;
    const double metres = m_heightEdit->text().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(metres))
        return std::nullopt;
    return metres;
}

double PMXQelvarTowerCraneFreeConvertForm::towerHeight() const
{
    return typedHeight().value_or(0);
}

double PMXQelvarTowerCraneFreeConvertForm::towerHeightFactor() const
{
    // At 46 m, 1 / 10 is rounded up to one step and the factor is 1.05; at 56 m, 1.1 becomes two
    // steps and 1.1. At 20 m the result is -2 steps and 0.9, which the lower bound raises to 1, so
    // a low tower never makes the fee cheaper.
    const double startedSteps = std::ceil((towerHeight() - coveredHeight) / heightStep);
    return std::max(startedSteps * surchargePerStep + unchangedFactor, unchangedFactor);
}

void PMXQelvarTowerCraneFreeConvertForm::fillConvItem(HJRKNormFactorConvItem* item) const
{
    const double factor = towerHeightFactor();
    // QString::number writes at most six significant digits, so 50 m appears as 50 with the factor
    // 1.05. The value set on the item is the factor itself, not this text.
    const QString remark = remarkFormat.arg(QString::number(towerHeight()), QString::number(factor));
    item->setValue(factor);
    item->setConvRemark(remark);
    item->setConvShortRemark(remark);
    item->setAddToDesc(true);
}

void PMXQelvarTowerCraneFreeConvertForm::applyTowerHeightConversion()
{
    HJRKNormFactorConvItem item;
    fillConvItem(&item);
    // Up to 45 m the factor is exactly 1, as it is for a field without a number, and the item is
    // left untouched.
    if (item.getValue() <= unchangedFactor)
        return;

    // Before anything can throw: otherwise the handler would free the item, which is ours.
    PMXNormFactorConvItemHandler handler(m_jobService->getNormItemService(), &item);
    handler.setNeedFreeConvItem(false);

    // A remark on an item whose price did not change would mislead the auditor.
    if (!handler.execute(m_normItem))
        return;

    // Records the conversion on the item as a custom one. The long and the short remark are the
    // same text, set by fillConvItem.
    PMXNormConvManager manager;
    manager.addCustomConvWithShortRemark(m_normItem, PMXConvReason::Custom, item.toString(), item.getConvRemark(),
                                         item.getConvShortRemark(), item.getAddToDesc(), QString(), false, QString());
}
