#pragma once

#include <HostDialogs.h>

#include <memory>

class IPMXJobService;
class PMXQelvarLargeEquipmentFeeMarkedFrame;

/// Marks a norm item with the type of large machinery whose inspection fee is charged for it. The marking is the type's
/// number in a field of the item, and the type's text at the end of its description.
///
/// Cancel removes an existing marking: there is no other way to unmark an item.
class PMXQelvarLargeEquipmentFeeMarkedForm final : public TRVDialog
{
    Q_OBJECT

public:
    /// Runs the dialog modally. Shows nothing without a norm item, or for a screen that is not a job's.
    static void showForm(QWidget* parent, ITRVUIService* screenService, MBTRecord normItem);

    void accept() override;
    void reject() override;

private Q_SLOTS:
    void doCmbCheckTypeChanged();

private:
    PMXQelvarLargeEquipmentFeeMarkedForm(QWidget* parent, ITRVUIService* screenService, MBTRecord normItem);

    void loadCheckTypeTable();
    void initUI();
    void initFeeFrame();
    void initCheckTypeCombo();

    bool canBeMarked() const;
    /// The row of the type table that the item is marked with. Empty when there is none.
    MBTRecord markedType() const;

    void applyMarking();
    void clearMarking();
    void removePreviousCheckType();
    void refreshRateDetailGrid();

    PMXQelvarLargeEquipmentFeeMarkedFrame* m_feeFrame = nullptr;
    QString m_previousCheckType;
    std::unique_ptr<TRVComboBox> m_typeCombo;
    IPMXJobService* m_jobService;
    MBTTable m_typeTable;
    MBTRecord m_normItem;
};
