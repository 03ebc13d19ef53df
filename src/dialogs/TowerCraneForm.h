#pragma once

#include <HostDialogs.h>

#include <memory>
#include <optional>

class HJRKNormFactorConvItem;
class IPMXJobService;

/// Converts the norm item for installing and removing a self-raising tower crane by the crane's actual height.
class PMXQelvarTowerCraneFreeConvertForm final : public TRVDialog
{
    Q_OBJECT

public:
    /// Runs the dialog modally. Shows nothing without a norm item, or for a screen that is not a job's.
    static void showForm(QWidget* parent, ITRVUIService* screenService, MBTRecord normItem);

    void accept() override;

private Q_SLOTS:
    void doEdtNumLineChanged();

private:
    PMXQelvarTowerCraneFreeConvertForm(QWidget* parent, ITRVUIService* screenService, MBTRecord normItem);

    void initUI();

    /// In metres. Nothing while the text is no finite number.
    std::optional<double> typedHeight() const;
    /// The typed height, or 0.
    double towerHeight() const;
    double towerHeightFactor() const;

    void fillConvItem(HJRKNormFactorConvItem* item) const;
    void applyTowerHeightConversion();

    MBTRecord m_normItem;
    std::unique_ptr<TRVLineEdit> m_heightEdit;
    IPMXJobService* m_jobService;
};
