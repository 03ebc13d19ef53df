#pragma once

#include "HostScreens.h"
#include "HostUtils.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

class QBoxLayout;
class QLabel;
class QPushButton;

class HOST_API TRVBaseDialog : public QDialog
{
public:
    TRVBaseDialog(QWidget* parent, ITRVUIService* screen);

    ITRVUIService* getUIService() const { return m_screen; }
    ITRVUIService* uiService() const { return m_screen; }

private:
    ITRVUIService* m_screen;
};

/// A dialog whose main layout ends with an OK and a Cancel button, both enabled.
class HOST_API TRVDialog : public TRVBaseDialog, public ITRVMessageBoxIntf
{
public:
    TRVDialog(QWidget* parent, ITRVUIService* screen);

    void accept() override;
    void reject() override;

    QBoxLayout* mainBoxLayout() const { return m_mainBoxLayout; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

private:
    QBoxLayout* m_mainBoxLayout;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

class HOST_API PMXCustomTitleFrame : public QDialog
{
public:
    PMXCustomTitleFrame(QWidget* parent, Qt::WindowFlags flags);

    void setTitleName(const QString& title);

private:
    QLabel* m_title;
};

/// The window around a dialog. It closes with the dialog and never deletes it.
class HOST_API PMXCustomTitleDialog : public PMXCustomTitleFrame
{
public:
    PMXCustomTitleDialog(QWidget* parent, Qt::WindowFlags flags, bool, bool, bool, ITRVUIService* screen, bool, bool,
                         bool);
    ~PMXCustomTitleDialog() override;

    /// An empty title stands for the dialog's window title.
    void addDialog(TRVDialog* dialog, const QString& title);
    int dialogExec();

    /// Closing the window cancels the dialog.
    void reject() override;

private:
    QPointer<TRVDialog> m_dialog;
};

class HOST_API TRVComboBox : public QComboBox
{
public:
    TRVComboBox(ITRVUIService* screen, QWidget* parent);
};

class HOST_API TRVLineEdit : public QLineEdit
{
public:
    TRVLineEdit(ITRVUIService* screen, QWidget* parent, bool framed);
};
