#pragma once

#include "HostScreens.h"

#include <QList>
#include <QWidget>

class HOST_API TRVToolBar : public QWidget
{
public:
    using QWidget::QWidget;
};

class HOST_API TRVFrame : public QWidget, public virtual ITRVFrame
{
public:
    /// Makes the frame a child of `parent` and builds its content.
    void init(QWidget* parent, ITRVUIService* screen, const QString& frameId, const QString& title);

    TRVToolBar* getToolBar() override;

protected:
    virtual QWidget* createContent() = 0;

private:
    TRVToolBar* m_toolBar = nullptr;
};

class HOST_API TRVGridFrame : public TRVFrame
{};

class HOST_API HJRKGridFrame : public TRVGridFrame
{};

/// A frame that shows its views in a grid. It asks for them and for the layout file in init.
class HOST_API PMXBaseGridFrame : public HJRKGridFrame
{
protected:
    virtual QList<MBTView> createViews() = 0;
    virtual QString getLayoutFileName() = 0;

private:
    QWidget* createContent() final;
};
