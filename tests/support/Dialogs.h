#pragma once

#include "support/Support.h"
#include "widgets/DialogUser.h"
#include "widgets/GridView.h"

#include <HostDialogs.h>

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>

using Act = std::function<void(TRVDialog&)>;

/// Shows the form with `act` as its user. Returns how the run ended: "not shown", "left open" or "closed".
template <class Form>
QString runForm(ITRVUIService* screen, const MBTRecord& normItem, const Act& act)
{
    journal() = {};
    QString ending = "not shown";
    const DialogUser user([&](TRVDialog& dialog) {
        act(dialog);
        ending = dialog.window()->isVisible() ? "left open" : "closed";
    });
    Form::showForm(nullptr, screen, normItem);
    return ending;
}

inline void clickOk(TRVDialog& dialog)
{
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
}

inline void clickCancel(TRVDialog& dialog)
{
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
}

inline void pressEscape(TRVDialog& dialog)
{
    QTest::keyClick(dialog.window()->focusWidget(), Qt::Key_Escape);
}

inline void closeWindow(TRVDialog& dialog)
{
    dialog.window()->close();
}

/// Every way to turn a dialog down, by name.
inline const std::pair<const char*, Act> waysToCancel[] = {
    {"Cancel", clickCancel},
    {"Escape", pressEscape},
    {"closing the window", closeWindow},
};

/// The log as lines of "ACTION DETAILS". An entry without its two times does not count.
inline QStringList logLines()
{
    QStringList lines;
    for (const LogEntry& entry : journal().log) {
        if (entry.start.isValid() && entry.end.isValid())
            lines << entry.action + ' ' + QJsonDocument(entry.details).toJson(QJsonDocument::Compact);
    }
    return lines;
}

/// The window has the given size, and each of its texts is translated and has the room that it needs.
inline void verifyAppearance(TRVDialog& dialog, const QString& title, QSize size)
{
    QCOMPARE(dialog.window()->windowTitle(), title);
    QCOMPARE(dialog.window()->size(), size);
    QCoreApplication::processEvents();

    for (const QWidget* widget : dialog.window()->findChildren<QWidget*>()) {
        if (!qobject_cast<const QLabel*>(widget) && !qobject_cast<const QPushButton*>(widget))
            continue;
        const QString text = widget->property("text").toString();
        QVERIFY2(!text.contains('_'), qPrintable(text));
        QVERIFY2(widget->rect().contains(QRect({}, widget->sizeHint())), qPrintable(text));
    }
}

template <class Form>
void verifyNeedsAnItemAndAJob(ITRVUIService* jobScreen, const MBTRecord& normItem)
{
    BidService<IRKAYSBidService> bid;
    ScreenOf<IPMXBidUIService> bidScreen(&bid);
    QCOMPARE(runForm<Form>(jobScreen, {}, clickOk), "not shown");
    QCOMPARE(runForm<Form>(&bidScreen, normItem, clickOk), "not shown");
    QCOMPARE(runForm<Form>(nullptr, normItem, clickOk), "not shown");
}
