#pragma once

#include <HostUIPlugins.h>

#include <QTranslator>

/// Gives the host the region's plug-in for each screen that it opens. The region's translations are installed for as
/// long as it lives: a translator leaves the application when it is destroyed.
class RKAQelvarUIPluginFacade final : public IRKAUIPluginFacade
{
public:
    explicit RKAQelvarUIPluginFacade(const QString& installPath);

    ITRVUIPlugin* createUIPlugin(ITRVUIService* screen) override;

private:
    QTranslator m_rkaTranslator;
    QTranslator m_kztTranslator;
    QTranslator m_wqnTranslator;
};
